#include "probe.h"

#include <cstdio>

namespace pollr {

void DeleteMarkers(const std::string &folder) {
    std::remove((folder + "/pollron").c_str());
    std::remove((folder + "/pollroff").c_str());
}

void WriteMarker(const std::string &folder, const std::string &name) {
    // Written aside and renamed, so that the game never sees a half-written marker.
    std::string temporary = folder + "/." + name + ".new";
    FILE *file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return;
    bool written = std::fputs("X\r\n", file) >= 0;
    if (std::fclose(file) == 0 && written)
        std::rename(temporary.c_str(), (folder + "/" + name).c_str());
    else
        std::remove(temporary.c_str());
}

} // namespace pollr
