#include "engine/analysis/subset_outcome_table.h"

#include "engine/analysis/binomial.h"
#include "engine/analysis/hand_classifier.h"

#include <algorithm>
#include <bit>
#include <thread>
#include <utility>

namespace quintaro::analysis {
namespace {

constexpr unsigned kWholeHand = (1u << kHandSize) - 1;

// The sizes of the 32 subsets of a hand and their highest cards, by mask; tables, as these
// run for every hold of every deal and a population count is a library call where the
// processor lacks one.
constexpr auto kSubsetSize = [] {
    std::array<int, 1 << kHandSize> sizes{};
    for (unsigned mask = 1; mask < sizes.size(); ++mask)
        sizes[mask] = sizes[mask >> 1] + static_cast<int>(mask & 1);
    return sizes;
}();
constexpr auto kHighestCard = [] {
    std::array<int, 1 << kHandSize> highest{};
    for (unsigned mask = 2; mask < highest.size(); ++mask)
        highest[mask] = highest[mask >> 1] + 1;
    return highest;
}();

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

// The subtractions of the inversion below in their order, card by card: each mask without the
// card loses what the same mask with the card counts.
struct ExclusionStep {
    unsigned Without;
    unsigned With;
};
constexpr auto kExclusionSteps = [] {
    std::array<ExclusionStep, kHandSize << (kHandSize - 1)> steps{};
    std::size_t next = 0;
    for (unsigned card = 1; card <= kWholeHand; card <<= 1)
        for (unsigned mask = 0; mask <= kWholeHand; ++mask)
            if ((mask & card) == 0)
                steps[next++] = {mask, mask | card};
    return steps;
}();

template <typename Value, typename Subtract, std::size_t... Step>
void TakeExclusionSteps(std::array<Value, 1 << kHandSize> &holds, Subtract subtract,
                        std::index_sequence<Step...>) {
    (subtract(holds[kExclusionSteps[Step].Without], holds[kExclusionSteps[Step].With]), ...);
}

// Möbius inversion over the held cards: the hands that contain the held cards and none of the
// discarded ones are the alternating sum over the supersets of the hold within the hand. Taken
// one card at a time, that is 80 subtractions for the 32 holds, written out in full as they run
// for every deal.
template <typename Value, typename Subtract>
void KeepOnlyTheHeldCards(std::array<Value, 1 << kHandSize> &holds, Subtract subtract) {
    TakeExclusionSteps(holds, subtract, std::make_index_sequence<kExclusionSteps.size()>());
}

// A hand that contains a set of k cards contains 5 - k of its (k + 1)-card supersets, so each
// superset's counts, given to every set it has one card more than, add up to 5 - k times the
// set's.
template <typename Count, typename NextCount>
void FillLevelFromNext(const std::vector<std::array<NextCount, kRowCount>> &next,
                       std::vector<std::array<Count, kRowCount>> &level, int size) {
    std::vector<RowCounts32> sums(static_cast<std::size_t>(Binomial(kDeckSize, size)));
    std::array<int, kHandSize> superset{0, 1, 2, 3, 4};
    for (const auto &counts : next) {
        // Without one of its cards, those above it move down a place in the set.
        for (int dropped = 0; dropped <= size; ++dropped) {
            int64_t index = 0;
            for (int i = 0; i < dropped; ++i)
                index += Binomial(superset[i], i + 1);
            for (int i = dropped + 1; i <= size; ++i)
                index += Binomial(superset[i], i);
            RowCounts32 &sum = sums[static_cast<std::size_t>(index)];
            for (int row = 0; row < kRowCount; ++row)
                sum[row] += counts[row];
        }
        NextSet(superset.data(), size + 1);
    }
    level.resize(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i)
        for (int row = 0; row < kRowCount; ++row)
            level[i][row] = static_cast<Count>(sums[i][row] / (kHandSize - size));
}

// Four ranks in ascending order as their colex index among the 1,820 multisets of four ranks:
// lifting the i-th rank by i makes them distinct.
int RankPattern(const std::array<int, 4> &ranks) {
    int64_t index = 0;
    for (int i = 0; i < 4; ++i)
        index += Binomial(ranks[i] + i, i + 1);
    return static_cast<int>(index);
}

constexpr int kRankPatterns = static_cast<int>(Binomial(kRanks + 3, 4));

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

SubsetWeights::SubsetWeights() {
    for (int size = 0; size < kHandSize; ++size)
        Levels[static_cast<std::size_t>(size)].resize(
            static_cast<std::size_t>(Binomial(kDeckSize, size)));
}

void SubsetWeights::AddHold(const HandSubsets &subsets, unsigned heldMask, int64_t weight) {
    const unsigned discarded = kWholeHand & ~heldMask;
    // Every superset of the hold within the hand, by the discarded cards it adds.
    for (unsigned added = discarded;; added = (added - 1) & discarded) {
        const unsigned mask = heldMask | added;
        const int64_t signedWeight = kSubsetSize[added] % 2 == 0 ? weight : -weight;
        if (mask == kWholeHand)
            WholeHands[subsets.Row] += signedWeight;
        else
            Levels[static_cast<std::size_t>(kSubsetSize[mask])]
                  [static_cast<std::size_t>(subsets.Index[mask])] += signedWeight;
        if (added == 0)
            break;
    }
}

SubsetOutcomeTable::SubsetOutcomeTable(RuleSet rules) : rules_(rules) {
    FillFourCardLevel();
    FillLevelFromNext(four_, three_, 3);
    FillLevelFromNext(three_, two_, 2);
    FillLevelFromNext(two_, one_, 1);
    FillLevelFromNext(one_, none_, 0);
}

// A four-card set is completed by the cards of each rank alike, except that the one card of
// the set's suit completes a flush when the set is of one suit and lacks the rank. So what
// completes a set depends only on its ranks and on whether it is of one suit: each pattern of
// ranks is scored once, rank by rank, and the sets take the counts of their pattern.
void SubsetOutcomeTable::FillFourCardLevel() {
    std::vector<std::array<uint8_t, kRowCount>> mixedSuits(kRankPatterns);
    std::vector<std::array<uint8_t, kRowCount>> oneSuit(kRankPatterns);
    std::array<int, 4> ranks{};
    for (ranks[3] = 0; ranks[3] < kRanks; ++ranks[3])
        for (ranks[2] = 0; ranks[2] <= ranks[3]; ++ranks[2])
            for (ranks[1] = 0; ranks[1] <= ranks[2]; ++ranks[1])
                for (ranks[0] = 0; ranks[0] <= ranks[1]; ++ranks[0]) {
                    RankShape shape;
                    std::array<int, kRanks> left{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
                    for (const int rank : ranks) {
                        shape.Add(rank);
                        --left[static_cast<std::size_t>(rank)];
                    }
                    const auto pattern = static_cast<std::size_t>(RankPattern(ranks));
                    auto &mixed = mixedSuits[pattern];
                    auto &suited = oneSuit[pattern];
                    for (int rank = 0; rank < kRanks; ++rank) {
                        const int others = left[static_cast<std::size_t>(rank)];
                        if (others == 0)
                            continue;
                        RankShape hand = shape;
                        hand.Add(rank);
                        const PayRow row = ClassifyShape(rules_, hand, false);
                        mixed[row] = static_cast<uint8_t>(mixed[row] + others);
                        if (others == 4) {
                            ++suited[ClassifyShape(rules_, hand, true)];
                            suited[row] = static_cast<uint8_t>(suited[row] + others - 1);
                        } else {
                            suited[row] = static_cast<uint8_t>(suited[row] + others);
                        }
                    }
                }

    four_.resize(static_cast<std::size_t>(Binomial(kDeckSize, 4)));
    std::array<int, 4> set{0, 1, 2, 3};
    for (auto &counts : four_) {
        for (int i = 0; i < 4; ++i)
            ranks[static_cast<std::size_t>(i)] = IndexRank(set[static_cast<std::size_t>(i)]);
        std::sort(ranks.begin(), ranks.end());
        const bool sameSuit = IndexSuit(set[0]) == IndexSuit(set[3]);
        counts = (sameSuit ? oneSuit : mixedSuits)[static_cast<std::size_t>(RankPattern(ranks))];
        NextSet(set.data(), 4);
    }
}

RowCounts32 SubsetOutcomeTable::Counts(int size, int32_t index) const {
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

// A subset's highest card comes last, so its index is that of the subset without it plus one
// binomial.
HandSubsets SubsetOutcomeTable::Subsets(const std::array<int, kHandSize> &hand) const {
    HandSubsets subsets;
    for (unsigned mask = 1; mask < kWholeHand; ++mask) {
        const int highest = kHighestCard[mask];
        subsets.Index[mask] = subsets.Index[mask & ~(1u << highest)] +
                              static_cast<int32_t>(Binomial(hand[static_cast<std::size_t>(highest)],
                                                            kSubsetSize[mask]));
    }
    subsets.Row = ClassifyHand(rules_, hand);
    return subsets;
}

void SubsetOutcomeTable::CountHolds(const std::array<int, kHandSize> &hand,
                                    std::array<RowCounts32, 1 << kHandSize> &holds) const {
    const HandSubsets subsets = Subsets(hand);
    for (unsigned mask = 0; mask < kWholeHand; ++mask)
        holds[mask] = Counts(kSubsetSize[mask], subsets.Index[mask]);
    holds[kWholeHand] = RowCounts32{};
    ++holds[kWholeHand][subsets.Row];
    KeepOnlyTheHeldCards(holds, [](RowCounts32 &hold, const RowCounts32 &more) {
        for (int row = 0; row < kRowCount; ++row)
            hold[row] -= more[row];
    });
}

SubsetOutcomeTable::PayoutLevels SubsetOutcomeTable::Payouts(const Paytable &paytable) const {
    return {PayLevel(none_, paytable), PayLevel(one_, paytable), PayLevel(two_, paytable),
            PayLevel(three_, paytable), PayLevel(four_, paytable)};
}

void SubsetOutcomeTable::PayHolds(const PayoutLevels &payouts, const Paytable &paytable,
                                  const HandSubsets &subsets, SubsetPayouts &holds) const {
    for (unsigned mask = 0; mask < kWholeHand; ++mask)
        holds[mask] = payouts[static_cast<std::size_t>(kSubsetSize[mask])]
                             [static_cast<std::size_t>(subsets.Index[mask])];
    holds[kWholeHand] = paytable.Multiplier[subsets.Row];
    KeepOnlyTheHeldCards(holds, [](int64_t &hold, int64_t more) { hold -= more; });
}

std::array<int64_t, kRowCount>
SubsetOutcomeTable::CountWeighted(const SubsetWeights &weights) const {
    std::array<int64_t, kRowCount> rows = weights.WholeHands;
    auto add = [&](const auto &level, const std::vector<int64_t> &levelWeights) {
        for (std::size_t i = 0; i < level.size(); ++i)
            if (const int64_t weight = levelWeights[i]; weight != 0)
                for (int row = 0; row < kRowCount; ++row)
                    rows[row] += weight * level[i][row];
    };
    add(none_, weights.Levels[0]);
    add(one_, weights.Levels[1]);
    add(two_, weights.Levels[2]);
    add(three_, weights.Levels[3]);
    add(four_, weights.Levels[4]);
    return rows;
}

} // namespace quintaro::analysis
