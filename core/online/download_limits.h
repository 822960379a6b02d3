#pragma once
// What one download of the upgrade may take: a bound on its bytes and on its time, so that
// no server can fill the disk or hold the check.
#include <cstdint>

namespace quintaro {

class Stage;

struct DownloadLimits {
    int64_t maxBytes = 0;   // a longer body fails the download
    int64_t deadlineMs = 0; // the whole request, from opening the URL to its last byte
};

// The largest package that an offer may announce and a manifest may name.
constexpr int64_t kMaxPackageBytes = int64_t{256} * 1024 * 1024;

// The limits of a body of at most maxBytes: the time for maxBytes at the lowest rate that
// the game waits for (setting "RequestMinKbPerSecond", default 8), never less than the
// floor (setting "RequestFloorSeconds", default 30) nor more than the ceiling (setting
// "RequestCeilingSeconds", default 3600).
DownloadLimits LimitsFor(Stage &g, int64_t maxBytes);

} // namespace quintaro
