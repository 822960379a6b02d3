#include "coach/history_pages.h"

#include <limits>

namespace quintaro::coach {
namespace {

// About a megabyte of hands.
constexpr std::size_t kPageRows = 4096;

} // namespace

bool ForEachPageOldestFirst(HandHistory &history,
                            const std::function<bool(const std::vector<HandRecord> &)> &each,
                            std::size_t &unreadable) {
    int64_t after = std::numeric_limits<int64_t>::min();
    while (true) {
        StoredHands page;
        if (!history.ReadOldestAfter(after, kPageRows, page))
            return false;
        unreadable += page.unreadable;
        if (!page.hands.empty() && !each(page.hands))
            return false;
        if (page.hands.size() + page.unreadable < kPageRows)
            return true;
        after = page.lastRead;
    }
}

} // namespace quintaro::coach
