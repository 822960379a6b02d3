// The online services' module for the windowed game: libcurl and libsodium are loaded with it,
// when the upgrade check first needs them.
#include "curl_internet.h"
#include "online_module.h"
#include "posix_processes.h"

extern "C" __attribute__((visibility("default"))) quintaro::OnlineServices
quintaro_online_services() {
    static quintaro::CurlInternet internet;
    static quintaro::PosixProcesses processes;
    return {&internet, &processes};
}
