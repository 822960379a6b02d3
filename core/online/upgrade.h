#pragma once
// The upgrade: the menu command "UpGrade" finds, offers, downloads, verifies and starts a
// newer version; a program started under the name "upgrade" completes the hand-over.
#include <string>
#include <vector>

namespace quintaro {

class CNetGet;
class Game;

// The upgrade check under way, and its downloads, innermost last, so that a second check is
// refused and Cancel reaches the fetcher that runs now.
struct UpgradeSession {
    bool checkRunning = false;
    std::vector<CNetGet *> downloads;
};

// The maker's web server: the setting "Server" when it is set, else the one built in; no
// trailing slash.
std::string UpgradeServer(Game &g);

// The pop-up menu command "UpGrade". A second command while a check runs is ignored.
void CheckForUpgrade(Game &g);
// Run at every start, before the tray icon is created: when this program is named "upgrade"
// (any case) it copies itself over the installed program named by the setting "Path", starts
// that copy and ends.
void FinishUpgrade(Game &g);

} // namespace quintaro
