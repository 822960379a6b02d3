#include "storage/saved_game.h"

#include "engine/money.h"
#include "engine/rounding.h"
#include "language/language.h"
#include "ports/message_boxes.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
#include "presentation/stage.h"
#include "storage/settings.h"

#include "engine/number_text.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace quintaro {
namespace {

// The shift of the scrambled form; with the short number texts stored, k plus the length
// stays far below the ring's 224 codes.
constexpr int kShift = 7;
constexpr int kRingStart = 32;
constexpr int kRingSize = 224;

constexpr std::array<const char *, 7> kStatisticKeys = {"S1", "S2", "S3", "S4", "S5", "S6", "S7"};

// The game writes whole numbers of at most 16 digits, whose scrambled form stays within
// ASCII; a longer stored text was not written by the game.
constexpr std::size_t kLongestStoredText = 20;
// Counts stay exact in a double up to 2^53.
constexpr double kLargestCount = 9007199254740992.0;

// A stored number as the game writes it: the plain decimal text of a whole number from 0 to
// most. Anything else (garbage, a fraction, a negative count, an infinity, a value the game
// cannot reach) does not convert.
std::optional<double> ParseCount(const std::string &text, double most) {
    if (text.size() > kLongestStoredText)
        return std::nullopt;
    double value = 0;
    const char *first = text.data();
    const char *last = first + text.size();
    while (first < last && *first == ' ')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last || !(value >= 0 && value <= most) ||
        value != std::trunc(value))
        return std::nullopt;
    return value;
}

std::string KeyIn(SaveSlot slot, const char *key) {
    return slot == SaveSlot::kPlayer ? key : std::string("K") + key;
}

// The saved value of key, when it is one the game could have written.
std::optional<double> ReadSavedNumber(Stage &g, SaveSlot slot, const char *key, double most) {
    return ParseCount(DecodeStoredValue(ReadSetting(g, KeyIn(slot, key), "")), most);
}

double *StatisticField(Statistics &s, std::size_t i) {
    double *fields[] = {&s.HandsPlayed,  &s.HandsWon,      &s.UpDownWins,
                        &s.RedBlackWins, &s.HeartbeatWins, &s.BiggestWin};
    return i < 6 ? fields[i] : nullptr;
}

// The largest value of each statistic: wins are paid as 32-bit amounts.
double LargestStatistic(std::size_t i) {
    return i == 5 ? std::numeric_limits<int32_t>::max() : kLargestCount;
}

// The win that waits to be collected or doubled, or that is at stake in a double-up game.
double PendingWin(const TableState &s) {
    return s.Phase == TablePhase::HandOver || s.Phase == TablePhase::Doubling ? s.Win : 0;
}

// A saved credit is at least the chip that the new game stakes and at most the ceiling.
std::optional<double> StoredCredit(Stage &g, SaveSlot slot = SaveSlot::kPlayer) {
    const auto credit = ReadSavedNumber(g, slot, "P1", kCreditCeiling);
    return credit && *credit >= 1 ? credit : std::nullopt;
}

} // namespace

std::string EncodeStoredValue(const std::string &text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        int c = static_cast<unsigned char>(out[i]) + static_cast<int>(i + 1) + kShift;
        while (c > kRingStart + kRingSize - 1)
            c -= kRingSize;
        out[i] = static_cast<char>(c);
    }
    return out;
}

std::string DecodeStoredValue(const std::string &text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        int c = static_cast<unsigned char>(out[i]) - static_cast<int>(i + 1) - kShift;
        while (c < kRingStart)
            c += kRingSize;
        out[i] = static_cast<char>(c);
    }
    return out;
}

bool HoldingSaved(Stage &g) {
    const TableState &s = g.state;
    const double holding = std::min(Holding(s), kCreditCeiling);
    if (holding == 0)
        return true; // nothing that a save would keep
    // Saved just now, or loaded and not played since: a load stakes one chip of the saved
    // credit, which the holding still counts.
    const auto stored = StoredCredit(g);
    return stored && *stored == holding;
}

bool AnotherGameLosesChips(Stage &g) {
    return !HoldingSaved(g) && Holding(g.state) != SavedHolding{}.Credit;
}

void SaveGame(Stage &g) {
    if (Holding(g.state) == 0)
        return;
    std::string question = GetText(g, "savep");
    if (HasSavedGame(g))
        question += " " + GetText(g, "saveR");
    if (g.ports.boxes.Show(question, g.info.productName, BoxButtons::OkCancel,
                           BoxIcon::Information) != BoxAnswer::Ok)
        return;
    const bool saved = WriteSavedGame(g);
    ShowMessage(g, GetText(g, saved ? "saved" : "savef"), 3000, 0);
    PlayClick(g);
}

bool WriteSavedGame(Stage &g, SaveSlot slot) {
    const TableState &s = g.state;
    // The chips on the bet and a win waiting to be collected or doubled are the player's too.
    const double holding = std::min(Holding(s), kCreditCeiling);
    SettingsStore::Values values{{KeyIn(slot, "P1"), EncodeStoredValue(WholeNumberText(holding))}};
    Statistics stats = s.Stats;
    if (const double win = PendingWin(s); win > stats.BiggestWin)
        stats.BiggestWin = win;
    for (std::size_t i = 0; i < 6; ++i)
        values.emplace_back(KeyIn(slot, kStatisticKeys[i]),
                            EncodeStoredValue(WholeNumberText(*StatisticField(stats, i))));
    values.emplace_back(KeyIn(slot, "S7"), EncodeStoredValue(std::to_string(stats.BestCategory)));
    // A store that cannot be written must not be reported as a saved game.
    return g.ports.settings.WriteAll(SettingsAppName(g), kSettingsSection, values);
}

bool HasSavedGame(Stage &g, SaveSlot slot) {
    return StoredCredit(g, slot).has_value();
}

SavedHolding ReadSavedHolding(Stage &g, SaveSlot slot) {
    SavedHolding holding;
    if (const auto credit = StoredCredit(g, slot))
        holding.Credit = *credit;
    for (std::size_t i = 0; i < 6; ++i)
        if (const auto value = ReadSavedNumber(g, slot, kStatisticKeys[i], LargestStatistic(i)))
            *StatisticField(holding.Stats, i) = *value;
    if (const auto best = ReadSavedNumber(g, slot, "S7", kStraightFlush))
        holding.Stats.BestCategory = ToInt16(*best);
    return holding;
}

double SavedCredit(Stage &g, SaveSlot slot) {
    return StoredCredit(g, slot).value_or(0);
}

void ForgetSavedGame(Stage &g, SaveSlot slot) {
    if (HasSavedGame(g, slot))
        WriteSetting(g, KeyIn(slot, "P1"), "");
}

} // namespace quintaro
