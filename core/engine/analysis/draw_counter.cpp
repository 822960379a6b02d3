/*
 * Counts completed hands by recursion over the ranks instead of over single cards. The constructor
 * tallies the live cards by rank and suit, Count sets up the held cards, Draw chooses how many
 * cards of each rank come, and Score books the finished pattern. Count leaves its target rows and
 * open suits in members, so a counter can serve only one Count at a time.
 */
#include "engine/analysis/draw_counter.h"

#include "engine/analysis/binomial.h"

#include <algorithm>
#include <bit>

namespace quintaro::analysis {

DrawCounter::DrawCounter(RuleSet rules, CardMask live) : rules_(rules) {
    for (int index = 0; index < kDeckSize; ++index) {
        if ((live >> index & 1) == 0)
            continue;
        ++live_[IndexRank(index)];
        liveRanksBySuit_[IndexSuit(index)] |= static_cast<uint16_t>(1u << IndexRank(index));
    }
    // Live cards of this rank or higher. The extra last entry stays 0, which stops Draw at rank 13
    // before it reads past live_.
    for (int rank = kRanks - 1; rank >= 0; --rank)
        liveFrom_[rank] = liveFrom_[rank + 1] + live_[rank];
}

void DrawCounter::Count(std::span<const int> held, RowCounts &rows) {
    RankShape shape;
    unsigned suits = 0;
    for (const int card : held) {
        shape.Add(IndexRank(card));
        suits |= 1u << IndexSuit(card);
    }
    // Nothing held leaves every suit open; held cards of two suits close them all.
    flushSuits_ = held.empty() ? (1u << kSuits) - 1 : std::has_single_bit(suits) ? suits : 0;
    rows_ = &rows;
    Draw(0, kHandSize - static_cast<int>(held.size()), shape, 0, 1);
}

void DrawCounter::Draw(int rank, int left, const RankShape &shape, uint16_t drawnRanks,
                       int64_t ways) {
    if (left == 0) {
        Score(shape, drawnRanks, ways);
        return;
    }
    if (liveFrom_[rank] < left)
        return;
    const int most = std::min(live_[rank], left);
    RankShape next = shape;
    for (int taken = 0; taken <= most; ++taken) {
        // Only single cards are recorded: two or more of a rank make a pair, and Score then never
        // looks at drawnRanks.
        const uint16_t drawn =
            taken == 1 ? static_cast<uint16_t>(drawnRanks | 1u << rank) : drawnRanks;
        Draw(rank + 1, left - taken, next, drawn, ways * Binomial(live_[rank], taken));
        // Added after the call, so that each round passes on a shape with exactly `taken` cards of
        // this rank.
        next.Add(rank);
    }
}

// Only a draw of distinct ranks can complete a flush, and then it does in exactly one way per
// suit that holds all of those ranks.
void DrawCounter::Score(const RankShape &shape, uint16_t drawnRanks, int64_t ways) {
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
    // With four hearts held and a new rank whose three live cards include the heart, ways is 3:
    // one flush and two other hands.
    rows[ClassifyShape(rules_, shape, false)] += ways - flushes;
}

} // namespace quintaro::analysis
