#pragma once
// The cards a player holds, named as a strategy names them: "High pair", "Four to a flush",
// "Three to a straight flush"... A name depends only on the ranks held and whether they share
// a suit; holds a strategy has no use for are "other".
#include "engine/analysis/rules.h"

#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace quintaro::analysis {

// A pattern's name: the key of its text in the language packs, and what fills the text's %1
// and %2 (counts of high cards and of ways to a straight, or ranks as "AKQ").
struct PatternName {
    std::string Key; // empty: a hold no strategy names
    std::vector<std::string> Values;
    bool operator<(const PatternName &other) const {
        return std::tie(Key, Values) < std::tie(other.Key, other.Values);
    }
    bool operator==(const PatternName &) const = default;
};

// The pattern of the held cards (deck indexes).
PatternName HoldPattern(RuleSet rules, std::span<const int> held);
// A pack's text with %1, %2... replaced by the values.
std::string FillIn(std::string text, const std::vector<std::string> &values);

} // namespace quintaro::analysis
