#pragma once
// Asks the probe program pollr whether the web can be reached: pollr leaves "pollron" or
// "pollroff" in the folder it is told (the user's runtime folder, never the program's), and
// the game waits for one of them in steps while its table keeps running.
#include "online/steps.h"

#include <string>

namespace quintaro {

class Stage;

// Seconds that the game waits for pollr's answer (setting "ProbeWait", default 15); no
// answer in that time counts as no connection.
int ProbeWaitSeconds(Stage &g);

// True when pollr reported that its address could be opened. A non-empty argument is passed
// to pollr as its address. No marker survives the check.
Task<bool> CheckConnection(Stage &g, std::string argument);
void DeleteProbeMarkers(Stage &g);

} // namespace quintaro
