#pragma once
// A fast scorer of five-card hands into paytable rows, for both rule sets. It works on rank
// bit masks so that the analysers can score rank patterns as well as cards.
#include "engine/analysis/deck.h"
#include "engine/analysis/rules.h"

#include <array>
#include <cstdint>

namespace quintaro::analysis {

// The ranks of a hand as bit masks (bit r = rank r, ace bit 0): ranks present at least once,
// twice, three times and four times.
struct RankShape {
    uint16_t Once = 0;
    uint16_t Twice = 0;
    uint16_t Thrice = 0;
    uint16_t Four = 0;

    void Add(int rank) {
        const auto bit = static_cast<uint16_t>(1u << rank);
        Four |= Thrice & bit;
        Thrice |= Twice & bit;
        Twice |= Once & bit;
        Once |= bit;
    }
};

// The row of a five-card hand of that shape; flush says all five share a suit.
PayRow ClassifyShape(RuleSet rules, const RankShape &shape, bool flush);

// The row of five distinct deck indexes.
PayRow ClassifyHand(RuleSet rules, const std::array<int, kHandSize> &indexes);

} // namespace quintaro::analysis
