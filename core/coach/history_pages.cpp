#include "coach/history_pages.h"

#include <utility>

namespace quintaro::coach {
namespace {

// About a megabyte of hands.
constexpr std::size_t kPageRows = 4096;

} // namespace

bool OldestFirstPages::Next(std::vector<HandRecord> &hands) {
    hands.clear();
    if (done_)
        return true;
    StoredHands page;
    if (!history_.ReadOldestAfter(after_, kPageRows, page))
        return false;
    unreadable_ += page.unreadable;
    // A page that ends on rows holding no hand goes on after them.
    after_ = page.lastRead;
    done_ = page.hands.size() + page.unreadable < kPageRows;
    hands = std::move(page.hands);
    return true;
}

} // namespace quintaro::coach
