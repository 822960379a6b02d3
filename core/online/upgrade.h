#pragma once
// The upgrade: the menu command "UpGrade" finds, offers, downloads, verifies and starts a
// newer version; a program started under the name "upgrade" completes the hand-over.
#include "presentation/stage.h"

#include <string>
#include <vector>

namespace quintaro {

class CNetGet;

// The upgrade check under way, and its downloads, innermost last, so that a second check is
// refused and Cancel reaches the fetcher that runs now.
struct UpgradeSession {
    bool checkRunning = false;
    std::vector<CNetGet *> downloads;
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

// The pop-up menu command "UpGrade". A second command while a check runs is ignored. True
// when the new version has been started and this program is to end now.
[[nodiscard]] bool CheckForUpgrade(OnlineStage &g);
// Run at every start, before the tray icon is created: when this program is named "upgrade"
// (any case) it copies itself over the installed program named by the setting "Path" and
// starts that copy; true then (also when that failed, after saying so): this program is to
// end now.
[[nodiscard]] bool FinishUpgrade(Stage &g);

} // namespace quintaro
