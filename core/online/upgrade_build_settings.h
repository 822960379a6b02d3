#pragma once
// The upgrade settings built into the program (see the build settings
// QUINTARO_UPGRADE_SERVER and QUINTARO_UPGRADE_PUBLIC_KEY).
#include "ports/processes.h"

namespace quintaro {

// The key that every upgrade package must be signed with.
const PublicKey &UpgradePublicKey();
// The maker's web server, e.g. "https://www.quintaro-games.example"; the setting "Server"
// overrides it.
const char *UpgradeDefaultServer();

} // namespace quintaro
