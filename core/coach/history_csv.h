#pragma once
// The hand history as RFC 4180 CSV: a header row, then one row per hand, lines ending in
// CRLF; fields holding a comma, a quote or a line break are quoted. Numbers are written the
// same whatever the locale.
#include "coach/hand_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quintaro::coach {

// The columns, in the order of the rows; the same names as the database's.
const std::vector<std::string> &HistoryColumns();
// The same in that order.
enum class HistoryColumn {
    kId,
    kPlayedAt,
    kGame,
    kBet,
    kStaked,
    kDealt,
    kHeld,
    kBestHold,
    kHeldEv,
    kBestEv,
    kCost,
    kFinal,
    kCategory,
    kWin,
    kDoubleGame,
    kDoubleSteps,
    kOutcome,
    kPayout,
    kCreditAfter,
    kWelcomeDeal
};
constexpr std::size_t kHistoryColumnCount =
    static_cast<std::size_t>(HistoryColumn::kWelcomeDeal) + 1;

// Calls use() with the value of one column of the hand: an int64_t, a double, a
// std::string_view (a text) or the cards (const std::array<int16_t, 5> &).
template <typename Use>
void UseHistoryField(const HandRecord &hand, HistoryColumn column, Use &&use) {
    using Whole = int64_t;
    switch (column) {
    case HistoryColumn::kId:
        return use(Whole{hand.Id});
    case HistoryColumn::kPlayedAt:
        return use(std::string_view(hand.PlayedAt));
    case HistoryColumn::kGame:
        return use(Whole{hand.GameNumber});
    case HistoryColumn::kBet:
        return use(Whole{hand.Bet});
    case HistoryColumn::kStaked:
        return use(Whole{hand.Staked});
    case HistoryColumn::kDealt:
        return use(hand.Dealt);
    case HistoryColumn::kHeld:
        return use(Whole{hand.Held});
    case HistoryColumn::kBestHold:
        return use(Whole{hand.BestHold});
    case HistoryColumn::kHeldEv:
        return use(hand.HeldValue);
    case HistoryColumn::kBestEv:
        return use(hand.BestValue);
    case HistoryColumn::kCost:
        return use(hand.Cost);
    case HistoryColumn::kFinal:
        return use(hand.Final);
    case HistoryColumn::kCategory:
        return use(Whole{hand.Category});
    case HistoryColumn::kWin:
        return use(Whole{hand.Win});
    case HistoryColumn::kDoubleGame:
        return use(Whole{hand.DoubleGame});
    case HistoryColumn::kDoubleSteps:
        return use(Whole{hand.DoubleSteps});
    case HistoryColumn::kOutcome:
        return use(HandEndName(hand.End));
    case HistoryColumn::kPayout:
        return use(Whole{hand.Payout});
    case HistoryColumn::kCreditAfter:
        return use(hand.CreditAfter);
    case HistoryColumn::kWelcomeDeal:
        return use(Whole{hand.WelcomeDeal ? 1 : 0});
    }
}

// A whole number in plain digits.
void AppendWhole(std::string &out, int64_t value);
// The shortest text that reads back as the same double, laid out as printf's "%.15g" would
// (or at the 16 or 17 digits the value needs).
void AppendReal(std::string &out, double value);

// The hands in the order given, after the header: the columns of HistoryColumns(), then the
// cards as a player reads them, dealt_cards and final_cards ("J♥ J♠ 10♣ Q♦ K♥").
std::string HistoryCsv(const std::vector<HandRecord> &hands);
// The same in parts, for a history written out a page at a time.
std::string HistoryCsvHeader();
void AppendHistoryCsvRows(std::string &out, const std::vector<HandRecord> &hands);

} // namespace quintaro::coach
