#include "engine/analysis/subset_outcome_table.h"

#include "engine/analysis/binomial.h"
#include "engine/analysis/hand_classifier.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

namespace quintaro::analysis {
namespace {

constexpr unsigned kWholeHand = (1u << kHandSize) - 1;

// Position of an ascending set of cards in the colexicographic order of the sets of its size.
int64_t ColexIndex(const int *cards, int size) {
    int64_t index = 0;
    for (int i = 0; i < size; ++i)
        index += Binomial(cards[i], i + 1);
    return index;
}

// The sizes of the 32 subsets of a hand, by mask; a table, as this runs for every hold of
// every deal and a population count is a library call where the processor lacks one.
constexpr auto kSubsetSize = [] {
    std::array<int, 1 << kHandSize> sizes{};
    for (unsigned mask = 1; mask < sizes.size(); ++mask)
        sizes[mask] = sizes[mask >> 1] + static_cast<int>(mask & 1);
    return sizes;
}();

// The colex indexes of the subsets of a hand of ascending cards, by mask: a subset's highest
// card comes last, so its index is that of the subset without it plus one binomial.
std::array<int64_t, 1 << kHandSize> SubsetIndexes(const std::array<int, kHandSize> &hand) {
    std::array<int64_t, 1 << kHandSize> indexes{};
    for (unsigned mask = 1; mask < indexes.size(); ++mask) {
        const int highest = std::bit_width(mask) - 1;
        const unsigned rest = mask & ~(1u << highest);
        indexes[mask] = indexes[rest] + Binomial(hand[highest], kSubsetSize[mask]);
    }
    return indexes;
}

// Steps an ascending set to the next one in colexicographic order; false after the last.
bool NextSet(int *cards, int size) {
    for (int i = 0; i < size; ++i) {
        const int limit = i + 1 < size ? cards[i + 1] : kDeckSize;
        if (cards[i] + 1 < limit) {
            ++cards[i];
            for (int j = 0; j < i; ++j)
                cards[j] = j;
            return true;
        }
    }
    return false;
}

// A hand that contains a set of k cards contains 5 - k of its (k + 1)-card supersets, so the
// supersets' counts add up to 5 - k times the set's.
template <typename Count, typename NextCount>
void FillLevelFromNext(const std::vector<std::array<NextCount, kRowCount>> &next,
                       std::vector<std::array<Count, kRowCount>> &level, int size) {
    level.resize(static_cast<std::size_t>(Binomial(kDeckSize, size)));
    std::array<int, kHandSize> set{0, 1, 2, 3, 4};
    int64_t index = 0;
    do {
        RowCounts32 sum{};
        std::array<int, kHandSize> superset{};
        for (int card = 0; card < kDeckSize; ++card) {
            int filled = 0;
            bool inSet = false;
            for (int i = 0; i < size; ++i) {
                if (card == set[i])
                    inSet = true;
                if (filled == i && card < set[i])
                    superset[filled++] = card;
                superset[filled++] = set[i];
            }
            if (inSet)
                continue;
            if (filled == size)
                superset[filled++] = card;
            const auto &more =
                next[static_cast<std::size_t>(ColexIndex(superset.data(), size + 1))];
            for (int row = 0; row < kRowCount; ++row)
                sum[row] += more[row];
        }
        auto &counts = level[static_cast<std::size_t>(index++)];
        for (int row = 0; row < kRowCount; ++row)
            counts[row] = static_cast<Count>(sum[row] / (kHandSize - size));
    } while (NextSet(set.data(), size));
}

template <typename Count>
std::vector<int64_t> PayLevel(const std::vector<std::array<Count, kRowCount>> &level,
                              const Paytable &paytable) {
    std::vector<int64_t> payouts(level.size());
    for (std::size_t i = 0; i < level.size(); ++i) {
        int64_t payout = 0;
        for (int row = 0; row < kRowCount; ++row)
            payout += level[i][row] * paytable.Multiplier[row];
        payouts[i] = payout;
    }
    return payouts;
}

} // namespace

unsigned MachineCores() {
    return std::max(1u, std::thread::hardware_concurrency());
}

SubsetOutcomeTable::SubsetOutcomeTable(RuleSet rules, unsigned threads) : rules_(rules) {
    FillFourCardLevel(threads == 0 ? 1 : threads);
    FillLevelFromNext(four_, three_, 3);
    FillLevelFromNext(three_, two_, 2);
    FillLevelFromNext(two_, one_, 1);
    FillLevelFromNext(one_, none_, 0);
}

// A four-card set is completed by the cards of each rank alike, except that the one card of
// the set's suit completes a flush when the set is of one suit and lacks the rank. So each
// set is scored once per rank, not once per card. The sets are shared out by their highest
// card, a run of the colex order, so every thread writes its own part of the level.
void SubsetOutcomeTable::FillFourCardLevel(unsigned threads) {
    four_.resize(static_cast<std::size_t>(Binomial(kDeckSize, 4)));
    std::atomic<int> nextHighest{kDeckSize - 1};
    auto work = [&] {
        for (int highest; (highest = nextHighest--) >= 3;) {
            auto index = static_cast<std::size_t>(Binomial(highest, 4));
            std::array<int, 4> set{0, 0, 0, highest};
            for (set[2] = 2; set[2] < highest; ++set[2])
                for (set[1] = 1; set[1] < set[2]; ++set[1])
                    for (set[0] = 0; set[0] < set[1]; ++set[0]) {
                        RankShape shape;
                        bool oneSuit = true;
                        std::array<int, kRanks> left{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
                        for (const int card : set) {
                            shape.Add(IndexRank(card));
                            --left[IndexRank(card)];
                            oneSuit = oneSuit && IndexSuit(card) == IndexSuit(highest);
                        }
                        auto &counts = four_[index++];
                        for (int rank = 0; rank < kRanks; ++rank) {
                            if (left[rank] == 0)
                                continue;
                            RankShape hand = shape;
                            hand.Add(rank);
                            int others = left[rank];
                            if (oneSuit && left[rank] == 4) {
                                ++counts[ClassifyShape(rules_, hand, true)];
                                --others;
                            }
                            counts[ClassifyShape(rules_, hand, false)] +=
                                static_cast<uint8_t>(others);
                        }
                    }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
}

RowCounts32 SubsetOutcomeTable::Counts(int size, int64_t index) const {
    RowCounts32 counts{};
    const auto i = static_cast<std::size_t>(index);
    auto widen = [&](const auto &level) {
        for (int row = 0; row < kRowCount; ++row)
            counts[row] = level[i][row];
    };
    switch (size) {
    case 0:
        widen(none_);
        break;
    case 1:
        widen(one_);
        break;
    case 2:
        widen(two_);
        break;
    case 3:
        widen(three_);
        break;
    default:
        widen(four_);
        break;
    }
    return counts;
}

// Möbius inversion over the held cards: the hands that contain the held cards and none of the
// discarded ones are the alternating sum over the supersets of the hold within the hand.
void SubsetOutcomeTable::CountHolds(const std::array<int, kHandSize> &hand,
                                    std::array<RowCounts32, 1 << kHandSize> &holds) const {
    const auto indexes = SubsetIndexes(hand);
    for (unsigned mask = 0; mask < kWholeHand; ++mask)
        holds[mask] = Counts(kSubsetSize[mask], indexes[mask]);
    holds[kWholeHand] = RowCounts32{};
    ++holds[kWholeHand][ClassifyHand(rules_, hand)];
    for (unsigned bit = 1; bit <= kWholeHand; bit <<= 1)
        for (unsigned mask = 0; mask < kWholeHand; ++mask)
            if ((mask & bit) == 0)
                for (int row = 0; row < kRowCount; ++row)
                    holds[mask][row] -= holds[mask | bit][row];
}

RowCounts32 SubsetOutcomeTable::CountHold(const std::array<int, kHandSize> &hand,
                                          unsigned heldMask) const {
    RowCounts32 counts{};
    const auto indexes = SubsetIndexes(hand);
    const unsigned discarded = kWholeHand & ~heldMask;
    // Every superset of the hold within the hand, by the discarded cards it adds.
    for (unsigned added = discarded;; added = (added - 1) & discarded) {
        const unsigned mask = heldMask | added;
        const int sign = kSubsetSize[added] % 2 == 0 ? 1 : -1;
        if (mask == kWholeHand) {
            counts[ClassifyHand(rules_, hand)] += sign;
        } else {
            const RowCounts32 more = Counts(kSubsetSize[mask], indexes[mask]);
            for (int row = 0; row < kRowCount; ++row)
                counts[row] += sign * more[row];
        }
        if (added == 0)
            break;
    }
    return counts;
}

SubsetOutcomeTable::PayoutLevels SubsetOutcomeTable::Payouts(const Paytable &paytable) const {
    return {PayLevel(none_, paytable), PayLevel(one_, paytable), PayLevel(two_, paytable),
            PayLevel(three_, paytable), PayLevel(four_, paytable)};
}

void SubsetOutcomeTable::PayHolds(const PayoutLevels &payouts, const Paytable &paytable,
                                  const std::array<int, kHandSize> &hand,
                                  SubsetPayouts &holds) const {
    const auto indexes = SubsetIndexes(hand);
    for (unsigned mask = 0; mask < kWholeHand; ++mask)
        holds[mask] = payouts[static_cast<std::size_t>(kSubsetSize[mask])]
                             [static_cast<std::size_t>(indexes[mask])];
    holds[kWholeHand] = paytable.Multiplier[ClassifyHand(rules_, hand)];
    for (unsigned bit = 1; bit <= kWholeHand; bit <<= 1)
        for (unsigned mask = 0; mask < kWholeHand; ++mask)
            if ((mask & bit) == 0)
                holds[mask] -= holds[mask | bit];
}

} // namespace quintaro::analysis
