#include "coach/stored_hand.h"

#include "engine/analysis/rules.h"
#include "engine/cards.h"
#include "engine/evaluation.h"
#include "engine/money.h"
#include "engine/table_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quintaro::coach {
namespace {

constexpr int64_t kLargestAmount = std::numeric_limits<int32_t>::max(); // bets and wins
// Hands and games are numbered from 1 by one at a time; every number up to this is exact as a
// double too, as the exports write it.
constexpr int64_t kLargestNumber = int64_t{1} << 53;
constexpr int64_t kAllFiveCards = 31;

bool Within(const std::optional<int64_t> &value, int64_t least, int64_t most) {
    return value && *value >= least && *value <= most;
}

bool Within(const std::optional<double> &value, double least, double most) {
    return value && std::isfinite(*value) && *value >= least && *value <= most;
}

// UTC as the history stamps it: 2026-12-15T10:42:00.123Z.
bool IsTimeStamp(const std::string &text) {
    constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (text.size() != kPattern.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (kPattern[i] == 'd' ? text[i] < '0' || text[i] > '9' : text[i] != kPattern[i])
            return false;
    return true;
}

// Five valid card codes separated by single blanks.
std::optional<std::array<int16_t, 5>> CardsFromText(const std::string &text) {
    std::array<int16_t, 5> cards{};
    const char *next = text.data();
    const char *end = text.data() + text.size();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0 && (next == end || *next++ != ' '))
            return std::nullopt;
        const auto [after, error] = std::from_chars(next, end, cards[i]);
        if (error != std::errc{} || !IsValidCard(cards[i]))
            return std::nullopt;
        next = after;
    }
    return next == end ? std::optional(cards) : std::nullopt;
}

// The most a hold can be expected to pay, in multiples of the bet: the top of the paytable.
double LargestExpectedValue() {
    static const double most = [] {
        const auto multipliers = analysis::GamePaytable().Multiplier;
        return static_cast<double>(*std::max_element(multipliers.begin(), multipliers.end()));
    }();
    return most;
}

} // namespace

std::optional<HandRecord> HandFromStored(const StoredHand &row) {
    const double mostValue = LargestExpectedValue();
    // The bet and what the player added in a showdown, which came out of a credit that
    // never passes the ceiling.
    if (!Within(row.id, 1, kLargestNumber) || !Within(row.game, 1, kLargestNumber) ||
        !Within(row.bet, 1, kLargestAmount) ||
        !Within(row.staked, row.bet.value_or(0),
                row.bet.value_or(0) + static_cast<int64_t>(kCreditCeiling)) ||
        !Within(row.held, 0, kAllFiveCards) || !Within(row.bestHold, 0, kAllFiveCards) ||
        !Within(row.heldValue, 0, mostValue) || !Within(row.bestValue, 0, mostValue) ||
        !Within(row.cost, 0, mostValue * static_cast<double>(row.bet.value_or(0))) ||
        !Within(row.category, 0, kStraightFlush) || !Within(row.win, 0, kLargestAmount) ||
        !Within(row.doubleGame, 0, kHeartbeat) || !Within(row.doubleSteps, 0, kLargestAmount) ||
        !Within(row.payout, 0, kLargestAmount) || !Within(row.welcomeDeal, 0, 1) ||
        !Within(row.creditAfter, 0, kCreditCeiling) || !row.playedAt ||
        !IsTimeStamp(*row.playedAt) || !row.outcome)
        return std::nullopt;
    const auto end = HandEndFromName(*row.outcome);
    const auto dealt = row.dealt ? CardsFromText(*row.dealt) : std::nullopt;
    const auto final = row.final ? CardsFromText(*row.final) : std::nullopt;
    if (!end || !dealt || !final)
        return std::nullopt;
    HandRecord hand;
    hand.Id = *row.id;
    hand.PlayedAt = *row.playedAt;
    hand.GameNumber = *row.game;
    hand.Bet = static_cast<int32_t>(*row.bet);
    hand.Staked = *row.staked;
    hand.Dealt = *dealt;
    hand.Held = static_cast<unsigned>(*row.held);
    hand.BestHold = static_cast<unsigned>(*row.bestHold);
    hand.HeldValue = *row.heldValue;
    hand.BestValue = *row.bestValue;
    hand.Cost = *row.cost;
    hand.Final = *final;
    hand.Category = static_cast<int16_t>(*row.category);
    hand.Win = static_cast<int32_t>(*row.win);
    hand.DoubleGame = static_cast<int16_t>(*row.doubleGame);
    hand.DoubleSteps = static_cast<int32_t>(*row.doubleSteps);
    hand.End = *end;
    hand.Payout = *row.payout;
    hand.CreditAfter = *row.creditAfter;
    hand.WelcomeDeal = *row.welcomeDeal == 1;
    return hand;
}

} // namespace quintaro::coach
