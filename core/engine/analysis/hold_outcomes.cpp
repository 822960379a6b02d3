#include "engine/analysis/hold_outcomes.h"

#include "engine/analysis/binomial.h"
#include "engine/analysis/hand_classifier.h"

#include <algorithm>
#include <bit>

namespace quintaro::analysis {
namespace {

// Walks the ranks of the draw: how many cards of each rank come, and in how many ways. Only
// a draw of distinct ranks can complete a flush, and then it does in exactly one way per suit
// that holds all of those ranks.
class DrawCounter {
  public:
    DrawCounter(RuleSet rules, CardMask live) : rules_(rules) {
        for (int index = 0; index < kDeckSize; ++index) {
            if ((live >> index & 1) == 0)
                continue;
            ++live_[IndexRank(index)];
            liveRanksBySuit_[IndexSuit(index)] |= static_cast<uint16_t>(1u << IndexRank(index));
        }
        for (int rank = kRanks - 1; rank >= 0; --rank)
            liveFrom_[rank] = liveFrom_[rank + 1] + live_[rank];
    }

    void Count(const RankShape &held, unsigned flushSuits, int draws, RowCounts &rows) {
        flushSuits_ = flushSuits;
        rows_ = &rows;
        Draw(0, draws, held, 0, 1);
    }

  private:
    void Draw(int rank, int left, const RankShape &shape, uint16_t drawnRanks, int64_t ways) {
        if (left == 0) {
            Score(shape, drawnRanks, ways);
            return;
        }
        if (liveFrom_[rank] < left)
            return;
        const int most = std::min(live_[rank], left);
        RankShape next = shape;
        for (int taken = 0; taken <= most; ++taken) {
            const uint16_t drawn =
                taken == 1 ? static_cast<uint16_t>(drawnRanks | 1u << rank) : drawnRanks;
            Draw(rank + 1, left - taken, next, drawn, ways * Binomial(live_[rank], taken));
            next.Add(rank);
        }
    }

    void Score(const RankShape &shape, uint16_t drawnRanks, int64_t ways) {
        RowCounts &rows = *rows_;
        if (shape.Twice != 0) {
            rows[ClassifyShape(rules_, shape, false)] += ways;
            return;
        }
        int64_t flushes = 0;
        for (int suit = 0; suit < kSuits; ++suit)
            if ((flushSuits_ >> suit & 1) != 0 && (drawnRanks & ~liveRanksBySuit_[suit]) == 0)
                ++flushes;
        if (flushes != 0)
            rows[ClassifyShape(rules_, shape, true)] += flushes;
        rows[ClassifyShape(rules_, shape, false)] += ways - flushes;
    }

    RuleSet rules_;
    std::array<int, kRanks> live_{};
    std::array<int, kRanks + 1> liveFrom_{};
    std::array<uint16_t, kSuits> liveRanksBySuit_{};
    unsigned flushSuits_ = 0;
    RowCounts *rows_ = nullptr;
};

} // namespace

std::array<HoldOutcomes, kHoldCount>
CountHoldOutcomes(RuleSet rules, const std::array<int, kHandSize> &hand, CardMask outOfDeck) {
    CardMask handMask = 0;
    for (const int index : hand)
        handMask |= CardMask{1} << index;
    const CardMask live = ~(handMask | outOfDeck) & ((CardMask{1} << kDeckSize) - 1);
    const int liveCount = std::popcount(live);
    DrawCounter counter(rules, live);

    std::array<HoldOutcomes, kHoldCount> holds{};
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        RankShape held;
        unsigned suits = 0;
        for (int i = 0; i < kHandSize; ++i) {
            if ((mask >> i & 1) == 0)
                continue;
            held.Add(IndexRank(hand[i]));
            suits |= 1u << IndexSuit(hand[i]);
        }
        // Nothing held leaves every suit open; held cards of two suits close them all.
        const unsigned flushSuits = mask == 0                    ? (1u << kSuits) - 1
                                    : std::has_single_bit(suits) ? suits
                                                                 : 0;
        const int draws = kHandSize - std::popcount(mask);
        HoldOutcomes &hold = holds[mask];
        hold.HeldMask = mask;
        hold.Draws = Binomial(liveCount, draws);
        counter.Count(held, flushSuits, draws, hold.Rows);
    }
    return holds;
}

std::array<HoldOutcomes, kHoldCount> CountHoldOutcomes(const SubsetOutcomeTable &table,
                                                       const std::array<int, kHandSize> &hand) {
    // The table takes the cards in ascending order: sorted[k] is the hand's position of the
    // k-th lowest card.
    std::array<int, kHandSize> sorted{0, 1, 2, 3, 4};
    std::sort(sorted.begin(), sorted.end(), [&](int a, int b) { return hand[a] < hand[b]; });
    std::array<int, kHandSize> ascending{};
    std::array<unsigned, kHandSize> bitOfPosition{};
    for (int k = 0; k < kHandSize; ++k) {
        ascending[k] = hand[sorted[k]];
        bitOfPosition[sorted[k]] = 1u << k;
    }
    std::array<RowCounts32, kHoldCount> counts;
    table.CountHolds(ascending, counts);

    std::array<HoldOutcomes, kHoldCount> holds{};
    std::array<unsigned, kHoldCount> ascendingMask{};
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        if (mask != 0) // the mask without its lowest card, and that card
            ascendingMask[mask] = ascendingMask[mask & (mask - 1)] |
                                  bitOfPosition[static_cast<std::size_t>(std::countr_zero(mask))];
        HoldOutcomes &hold = holds[mask];
        hold.HeldMask = mask;
        hold.Draws = Binomial(kLeftInDeck, kHandSize - std::popcount(mask));
        const RowCounts32 &rows = counts[ascendingMask[mask]];
        std::copy(rows.begin(), rows.end(), hold.Rows.begin());
    }
    return holds;
}

double ExpectedValue(const Paytable &paytable, const HoldOutcomes &hold) {
    int64_t total = 0;
    for (int row = 0; row < kRowCount; ++row)
        total += hold.Rows[row] * paytable.Multiplier[row];
    return static_cast<double>(total) / static_cast<double>(hold.Draws);
}

} // namespace quintaro::analysis
