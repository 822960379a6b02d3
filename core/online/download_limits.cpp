/*
 * Derives a download's time limit from its byte bound and the lowest accepted rate.
 */
#include "online/download_limits.h"

#include "online/online_settings.h"

#include <algorithm>

namespace quintaro {

DownloadLimits LimitsFor(Stage &g, int64_t maxBytes) {
    const int64_t floorMs = int64_t{1000} * PositiveWholeSetting(g, "RequestFloorSeconds", 30);
    // std::clamp needs floor <= ceiling, so a lower ceiling setting is raised to the floor.
    const int64_t ceilingMs =
        std::max(floorMs, int64_t{1000} * PositiveWholeSetting(g, "RequestCeilingSeconds", 3600));
    const int64_t bytesPerSecond =
        int64_t{1024} * PositiveWholeSetting(g, "RequestMinKbPerSecond", 8);
    // Every factor is bounded, so the product stays far inside 64 bits.
    const int64_t bytes = std::clamp<int64_t>(maxBytes, 0, kMaxPackageBytes);
    // With the defaults, 65536 bytes at 8192 per second give 8000 ms, which the floor lifts to
    // 30000.
    const int64_t transferMs =
        bytes / bytesPerSecond * 1000 + bytes % bytesPerSecond * 1000 / bytesPerSecond;
    return {bytes, std::clamp(transferMs, floorMs, ceilingMs)};
}

} // namespace quintaro
