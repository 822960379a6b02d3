#pragma once
// The upgrade: the menu command "UpGrade" finds, offers, downloads, verifies and starts a
// newer version; a program started under the name "upgrade" completes the hand-over.
#include "online/steps.h"
#include "presentation/stage.h"

#include <string>

namespace quintaro {

class BackgroundDownload;

// The upgrade check under way, run a step at a time from the program's event loop, and its
// download that runs now, so that a second check is refused and Cancel reaches the transfer.
struct UpgradeSession {
    bool checkRunning = false;
    BackgroundDownload *download = nullptr;
    StepRunner check;
};

// The stage with what the online services keep from one call to the next.
class OnlineStage : public Stage {
  public:
    using Stage::Stage;
    UpgradeSession upgrade;
};

// The maker's web server: the setting "Server" when it is set, else the one built in; no
// trailing slash.
std::string UpgradeServer(Stage &g);

// The pop-up menu command "UpGrade", in steps. A second check while one runs ends at once.
// True when the new version has been started and this program is to end now.
Task<bool> CheckForUpgrade(OnlineStage &g);
// Run at every start, before the tray icon is created: when this program is named "upgrade"
// (any case) it copies itself over the installed program named by the setting "Path" and
// starts that copy; true then (also when that failed, after saying so): this program is to
// end now.
[[nodiscard]] bool FinishUpgrade(Stage &g);
// Whether this program is the one that finishes an upgrade: it is no table of its own.
bool IsUpgradeProgram(const ProgramInfo &info);

} // namespace quintaro
