#pragma once
#include <string>

// Signs a package with the secret key of this build (package + ".sig"); false when the build
// trusts an outside key whose secret half it does not hold.
bool SignWithBuildKey(const std::string &package);
bool BuildKeyAvailable();
