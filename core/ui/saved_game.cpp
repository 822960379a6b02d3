#include "ui/saved_game.h"

#include "engine/money.h"
#include "engine/rounding.h"
#include "language/language.h"
#include "ports/message_boxes.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
#include "ui/game.h"
#include "ui/settings.h"

#include "engine/number_text.h"
#include <charconv>
#include <cmath>
#include <optional>

namespace quintaro {
namespace {

// The shift of the scrambled form; with the short number texts stored, k plus the length
// stays far below the ring's 224 codes.
constexpr int kShift = 7;
constexpr int kRingStart = 32;
constexpr int kRingSize = 224;

constexpr std::array<const char *, 7> kStatisticKeys = {"S1", "S2", "S3", "S4", "S5", "S6", "S7"};

// A stored number: plain decimal text of a finite, non-negative value. Anything else
// (garbage, a negative count, an infinity) does not convert.
std::optional<double> ParseCount(const std::string &text) {
    double value = 0;
    const char *first = text.data();
    const char *last = first + text.size();
    while (first < last && *first == ' ')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

double *StatisticField(Statistics &s, std::size_t i) {
    double *fields[] = {&s.HandsPlayed,  &s.HandsWon,      &s.UpDownWins,
                        &s.RedBlackWins, &s.HeartbeatWins, &s.BiggestWin};
    return i < 6 ? fields[i] : nullptr;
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

void SaveGame(Game &g) {
    const TableState &s = g.state;
    if (s.Credit == 0)
        return;
    if (g.ports.boxes.Show(GetText(g, "savep"), g.info.productName, BoxButtons::OkCancel,
                           BoxIcon::Information) != BoxAnswer::Ok)
        return;
    SettingsStore::Values values{{"P1", EncodeStoredValue(WholeNumberText(s.Credit))}};
    Statistics stats = s.Stats;
    for (std::size_t i = 0; i < 6; ++i)
        values.emplace_back(kStatisticKeys[i],
                            EncodeStoredValue(WholeNumberText(*StatisticField(stats, i))));
    values.emplace_back("S7", EncodeStoredValue(std::to_string(stats.BestCategory)));
    // A store that cannot be written must not be reported as a saved game.
    const bool saved = g.ports.settings.WriteAll(SettingsAppName(g), kSettingsSection, values);
    ShowMessage(g, GetText(g, saved ? "saved" : "savef"), 3000, 0);
    PlayClick(g);
}

void RestoreSavedGame(Game &g) {
    TableState &s = g.state;
    const std::string fallback = EncodeStoredValue("50");
    const auto read = [&](const char *key) {
        return ParseCount(DecodeStoredValue(ReadSetting(g, key, fallback)));
    };
    // A saved credit is at least the chip that the new game stakes and at most the ceiling.
    if (const auto credit = read("P1"); credit && *credit >= 1 && *credit <= kCreditCeiling)
        s.Credit = std::nearbyint(*credit) - 1;
    for (std::size_t i = 0; i < 6; ++i)
        if (const auto value = read(kStatisticKeys[i]))
            *StatisticField(s.Stats, i) = *value;
    if (const auto best = read("S7"); best && *best <= 32767)
        s.Stats.BestCategory = ToInt16(*best);
}

} // namespace quintaro
