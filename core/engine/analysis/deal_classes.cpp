#include "engine/analysis/deal_classes.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace quintaro::analysis {

// A deal is four rank masks, one per suit; renaming suits permutes them, so a class is the
// multiset of the four masks. The masks are taken in a fixed order (most cards first) without
// going back, and a class weighs the number of distinct ways to hand its masks out to the
// suits: 4! over the factorials of the repeats.
std::vector<DealClass> SuitIsomorphicDeals() {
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

    std::vector<DealClass> deals;
    deals.reserve(kDealClassCount);
    std::array<std::size_t, kSuits> chosen{};
    auto choose = [&](auto &self, int suit, std::size_t from, int left) -> void {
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
            self(self, suit + 1, i, left - size);
        }
    };
    choose(choose, 0, 0, kHandSize);
    return deals;
}

} // namespace quintaro::analysis
