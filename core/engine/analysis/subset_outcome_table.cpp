#include "engine/analysis/subset_outcome_table.h"

#include "engine/analysis/binomial.h"
#include "engine/analysis/draw_counter.h"
#include "engine/analysis/hand_classifier.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>
#include <utility>

namespace quintaro::analysis {
namespace {

constexpr unsigned kWholeHand = (1u << kHandSize) - 1;
constexpr CardMask kWholeDeck = (CardMask{1} << kDeckSize) - 1;

// The sizes of the 32 subsets of a hand, by mask; a table, as this runs for every hold of every
// deal and a population count is a library call where the processor lacks one.
constexpr auto kSubsetSize = [] {
    std::array<int, 1 << kHandSize> sizes{};
    for (unsigned mask = 1; mask < sizes.size(); ++mask)
        sizes[mask] = sizes[mask >> 1] + static_cast<int>(mask & 1);
    return sizes;
}();

// The highest card of each subset by mask, and the subset without it.
constexpr auto kHighestCard = [] {
    std::array<int, 1 << kHandSize> highest{};
    for (unsigned mask = 2; mask < highest.size(); ++mask)
        highest[mask] = highest[mask >> 1] + 1;
    return highest;
}();
constexpr unsigned WithoutHighest(unsigned mask) {
    return mask & ~(1u << kHighestCard[mask]);
}

// A pattern is a multiset of ranks, numbered among those of its size by the colex index of its
// ranks in ascending order, each lifted by its place (which makes them distinct), and whether
// the cards share a suit. The patterns of each size follow those of the sizes below.
constexpr auto kFirstPatternOfSize = [] {
    std::array<int32_t, kHandSize + 1> first{};
    for (int size = 0; size < kHandSize; ++size)
        first[size + 1] = first[size] + 2 * static_cast<int32_t>(Binomial(kRanks + size - 1, size));
    return first;
}();
constexpr int32_t kPatternCount = kFirstPatternOfSize[kHandSize];

// The part of a pattern's number that the last of its ranks in ascending order adds.
constexpr int32_t LastRankPart(int rank, int size) {
    return static_cast<int32_t>(
        kBinomial[static_cast<std::size_t>(rank + size - 1)][static_cast<std::size_t>(size)]);
}

int32_t PatternOf(int size, int32_t ranks, bool oneSuit) {
    return kFirstPatternOfSize[size] + 2 * ranks + (oneSuit ? 1 : 0);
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

// The patterns of the subsets of cards in ascending order of rank, by mask, but for the empty
// set and the whole hand. A subset's highest card is its highest rank, so it comes last in the
// pattern, after the ranks of the subset without it; and the subset's suits are that card's
// and those of the rest. Written out in full, as this runs for every deal.
template <std::size_t... Before>
void ClimbSubsets(const std::array<int, kHandSize> &ranks,
                  const std::array<unsigned, kHandSize> &suitBits,
                  std::array<int32_t, 1 << kHandSize> &patterns, std::index_sequence<Before...>) {
    std::array<int32_t, 1 << kHandSize> ranksPart{};
    std::array<unsigned, 1 << kHandSize> suits{};
    ((ranksPart[Before + 1] =
          ranksPart[WithoutHighest(Before + 1)] +
          LastRankPart(ranks[kHighestCard[Before + 1]], kSubsetSize[Before + 1]),
      suits[Before + 1] = suits[WithoutHighest(Before + 1)] | suitBits[kHighestCard[Before + 1]],
      patterns[Before + 1] = PatternOf(kSubsetSize[Before + 1], ranksPart[Before + 1],
                                       (suits[Before + 1] & (suits[Before + 1] - 1)) == 0)),
     ...);
}

// The masks in ascending order of rank of the masks in the hand's order: a mask is the mask
// without its lowest card, and that card. Written out in full, as this runs for every deal.
template <std::size_t... Before>
void SortMasks(const std::array<unsigned, kHandSize> &bitByRank,
               std::array<unsigned, 1 << kHandSize> &byRankMask, std::index_sequence<Before...>) {
    ((byRankMask[Before + 1] = byRankMask[(Before + 1) & Before] |
                               bitByRank[static_cast<std::size_t>(std::countr_zero(Before + 1))]),
     ...);
}

} // namespace

unsigned MachineCores() {
    // The processors the process may run on, which taskset or a container can make fewer than
    // the machine has.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    return std::max(1u, std::thread::hardware_concurrency());
}

SubsetWeights::SubsetWeights() : OfPattern(static_cast<std::size_t>(kPatternCount)) {}

void SubsetWeights::AddHold(const HandSubsets &subsets, unsigned heldMask, int64_t weight) {
    const unsigned discarded = kWholeHand & ~heldMask;
    // Every superset of the hold within the hand, by the discarded cards it adds.
    for (unsigned added = discarded;; added = (added - 1) & discarded) {
        const unsigned mask = heldMask | added;
        const int64_t signedWeight = kSubsetSize[added] % 2 == 0 ? weight : -weight;
        if (mask == kWholeHand)
            WholeHands[subsets.Row] += signedWeight;
        else
            OfPattern[static_cast<std::size_t>(subsets.Pattern[mask])] += signedWeight;
        if (added == 0)
            break;
    }
}

// Every multiset of up to four ranks in ascending order, and for each one set of cards of each
// pattern it makes: on suits 0, 1, 2, 3 in turn (never one suit, never a card twice), and on
// suit 0 when the ranks differ (one suit). A single card is always of one suit, and no cards of
// none. The sets are listed first, then counted on the threads, each taking the next set left.
SubsetOutcomeTable::SubsetOutcomeTable(RuleSet rules, unsigned threads)
    : rules_(rules), ofPattern_(static_cast<std::size_t>(kPatternCount)) {
    struct Set {
        std::array<int, kHandSize> Ranks;
        int Size;
        int32_t RanksPart;
        bool OneSuit;
    };
    std::vector<Set> sets;
    std::array<int, kHandSize> ranks{};
    auto visit = [&](auto &self, int size, int32_t ranksPart, bool distinct) -> void {
        if (size != 1)
            sets.push_back({ranks, size, ranksPart, false});
        if (size != 0 && distinct)
            sets.push_back({ranks, size, ranksPart, true});
        if (size == kHandSize - 1)
            return;
        const int lowest = size == 0 ? 0 : ranks[static_cast<std::size_t>(size - 1)];
        for (int rank = lowest; rank < kRanks; ++rank) {
            ranks[static_cast<std::size_t>(size)] = rank;
            self(self, size + 1, ranksPart + LastRankPart(rank, size + 1),
                 distinct && (size == 0 || rank != lowest));
        }
    };
    visit(visit, 0, 0, true);

    std::atomic<std::size_t> next = 0;
    auto count = [&] {
        for (std::size_t s = next++; s < sets.size(); s = next++) {
            const Set &set = sets[s];
            std::array<int, kHandSize> cards{};
            CardMask mask = 0;
            for (std::size_t i = 0; i < static_cast<std::size_t>(set.Size); ++i) {
                cards[i] = MakeIndex(set.OneSuit ? 0 : static_cast<int>(i), set.Ranks[i]);
                mask |= CardMask{1} << cards[i];
            }
            RowCounts rows{};
            DrawCounter(rules_, kWholeDeck & ~mask)
                .Count(std::span(cards).first(static_cast<std::size_t>(set.Size)), rows);
            RowCounts32 &counts = ofPattern_[static_cast<std::size_t>(
                PatternOf(set.Size, set.RanksPart, set.OneSuit))];
            std::copy(rows.begin(), rows.end(), counts.begin());
        }
    };
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(count);
    count();
    for (std::thread &worker : workers)
        worker.join();
}

HandSubsets SubsetOutcomeTable::Subsets(const std::array<int, kHandSize> &hand) const {
    // The hand's places in ascending order of rank.
    std::array<int, kHandSize> ranks{};
    std::array<std::size_t, kHandSize> byRank{0, 1, 2, 3, 4};
    for (std::size_t i = 0; i < hand.size(); ++i)
        ranks[i] = IndexRank(hand[i]);
    for (std::size_t i = 1; i < ranks.size(); ++i)
        for (std::size_t j = i; j > 0 && ranks[j - 1] > ranks[j]; --j) {
            std::swap(ranks[j - 1], ranks[j]);
            std::swap(byRank[j - 1], byRank[j]);
        }
    std::array<unsigned, kHandSize> suitBits{};
    std::array<unsigned, kHandSize> bitByRank{};
    for (std::size_t k = 0; k < byRank.size(); ++k) {
        suitBits[k] = 1u << IndexSuit(hand[byRank[k]]);
        bitByRank[byRank[k]] = 1u << k;
    }
    HandSubsets subsets;
    ClimbSubsets(ranks, suitBits, subsets.Pattern, std::make_index_sequence<kWholeHand - 1>());
    subsets.Row = ClassifyHand(rules_, hand);
    SortMasks(bitByRank, subsets.ByRankMask, std::make_index_sequence<kWholeHand>());
    return subsets;
}

void SubsetOutcomeTable::CountHolds(const std::array<int, kHandSize> &hand,
                                    std::array<RowCounts32, 1 << kHandSize> &holds) const {
    const HandSubsets subsets = Subsets(hand);
    std::array<RowCounts32, 1 << kHandSize> byRank{};
    for (unsigned mask = 0; mask < kWholeHand; ++mask)
        byRank[mask] = ofPattern_[static_cast<std::size_t>(subsets.Pattern[mask])];
    ++byRank[kWholeHand][subsets.Row];
    KeepOnlyTheHeldCards(byRank, [](RowCounts32 &hold, const RowCounts32 &more) {
        for (int row = 0; row < kRowCount; ++row)
            hold[row] -= more[row];
    });
    for (unsigned mask = 0; mask <= kWholeHand; ++mask)
        holds[mask] = byRank[subsets.ByRankMask[mask]];
}

std::vector<int64_t> SubsetOutcomeTable::Payouts(const Paytable &paytable) const {
    std::vector<int64_t> payouts(ofPattern_.size());
    for (std::size_t i = 0; i < ofPattern_.size(); ++i)
        for (int row = 0; row < kRowCount; ++row)
            payouts[i] += ofPattern_[i][row] * paytable.Multiplier[row];
    return payouts;
}

void SubsetOutcomeTable::PayHolds(const std::vector<int64_t> &payouts, const Paytable &paytable,
                                  const HandSubsets &subsets, SubsetPayouts &holds) const {
    for (unsigned mask = 0; mask < kWholeHand; ++mask)
        holds[mask] = payouts[static_cast<std::size_t>(subsets.Pattern[mask])];
    holds[kWholeHand] = paytable.Multiplier[subsets.Row];
    KeepOnlyTheHeldCards(holds, [](int64_t &hold, int64_t more) { hold -= more; });
}

std::array<int64_t, kRowCount>
SubsetOutcomeTable::CountWeighted(const SubsetWeights &weights) const {
    std::array<int64_t, kRowCount> rows = weights.WholeHands;
    for (std::size_t i = 0; i < ofPattern_.size(); ++i)
        for (int row = 0; row < kRowCount; ++row)
            rows[row] += weights.OfPattern[i] * ofPattern_[i][row];
    return rows;
}

} // namespace quintaro::analysis
