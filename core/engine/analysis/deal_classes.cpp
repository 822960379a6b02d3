#include "engine/analysis/deal_classes.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <thread>

namespace quintaro::analysis {

// A deal is four rank masks, one per suit; renaming suits permutes them, so a class is the
// multiset of the four masks. The masks are taken in a fixed order (most cards first) without
// going back, and a class weighs the number of distinct ways to hand its masks out to the
// suits: 4! over the factorials of the repeats.
std::vector<DealClass> SuitIsomorphicDeals(unsigned threads) {
    std::vector<uint16_t> masks;
    for (unsigned mask = 0; mask < 1u << kRanks; ++mask)
        if (std::popcount(mask) <= kHandSize)
            masks.push_back(static_cast<uint16_t>(mask));
    std::stable_sort(masks.begin(), masks.end(),
                     [](uint16_t a, uint16_t b) { return std::popcount(a) > std::popcount(b); });
    std::vector<int> sizes(masks.size());
    std::array<std::size_t, kHandSize + 1> firstOfSize{};
    for (std::size_t i = masks.size(); i-- > 0;) {
        sizes[i] = std::popcount(masks[i]);
        firstOfSize[static_cast<std::size_t>(sizes[i])] = i;
    }

    // The deals of each mask of the first suit are listed on the threads, each taking the next
    // mask left, and joined in the order of the masks: the same list on any number of threads.
    std::vector<std::size_t> firstSuit;
    for (std::size_t i = 0; i < masks.size() && sizes[i] * kSuits >= kHandSize; ++i)
        firstSuit.push_back(i);
    std::vector<std::vector<DealClass>> listed(firstSuit.size());
    std::atomic<std::size_t> next = 0;
    auto list = [&] {
        std::array<std::size_t, kSuits> chosen{};
        auto choose = [&](auto &self, std::vector<DealClass> &deals, int suit, std::size_t from,
                          int left) -> void {
            if (suit == kSuits) {
                DealClass deal;
                int filled = 0;
                int weight = 24;
                int repeats = 1;
                for (int s = 0; s < kSuits; ++s) {
                    for (unsigned ranks = masks[chosen[s]]; ranks != 0; ranks &= ranks - 1)
                        deal.Cards[filled++] = MakeIndex(s, std::countr_zero(ranks));
                    repeats = s > 0 && chosen[s] == chosen[s - 1] ? repeats + 1 : 1;
                    weight /= repeats;
                }
                deal.Weight = weight;
                deals.push_back(deal);
                return;
            }
            for (std::size_t i = std::max(from, firstOfSize[left]); i < masks.size(); ++i) {
                const int size = sizes[i];
                if (size * (kSuits - suit) < left) // the suits left cannot take the cards left
                    break;
                chosen[suit] = i;
                self(self, deals, suit + 1, i, left - size);
            }
        };
        for (std::size_t f = next++; f < firstSuit.size(); f = next++) {
            chosen[0] = firstSuit[f];
            choose(choose, listed[f], 1, firstSuit[f], kHandSize - sizes[firstSuit[f]]);
        }
    };
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(list);
    list();
    for (std::thread &worker : workers)
        worker.join();

    std::vector<DealClass> deals;
    deals.reserve(kDealClassCount);
    for (const std::vector<DealClass> &part : listed)
        deals.insert(deals.end(), part.begin(), part.end());
    return deals;
}

} // namespace quintaro::analysis
