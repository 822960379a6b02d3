/*
 * Converts between the chosen table speed, its word in the settings and its tick in the menu, and
 * scales the table's pauses by it.
 */
#include "presentation/table_speed.h"

#include "presentation/stage.h"
#include "presentation/table_timing.h"
#include "storage/settings.h"

namespace quintaro {
namespace {

constexpr const char *kSpeedKey = "Speed";
// The order must match mnuSpeeds, because ShowSpeed pairs the two by index.
constexpr TableSpeed kSpeeds[] = {TableSpeed::Normal, TableSpeed::Fast, TableSpeed::Instant,
                                  TableSpeed::Relaxed};

} // namespace

int64_t ScaledPauseMs(const Stage &g, int64_t ms) {
    return timing::Scaled(g.look.Speed, ms);
}

// For kDraw this gives 60 ms at normal speed, 700 at relaxed, 24 at fast and 0 at instant.
int64_t ScaledPauseMs(const Stage &g, timing::PaceLength length) {
    return timing::Scaled(g.look.Speed, length);
}

const char *SpeedWord(TableSpeed speed) {
    // "normal" was the word of the slower pace before the normal speed took a casino's: a
    // stored "normal" keeps meaning that pace.
    switch (speed) {
    case TableSpeed::Normal:
        return "casino";
    case TableSpeed::Relaxed:
        return "normal";
    case TableSpeed::Fast:
        return "fast";
    case TableSpeed::Instant:
        return "instant";
    }
    return "casino";
}

std::optional<TableSpeed> SpeedOfWord(const std::string &word) {
    // Searching through SpeedWord keeps reading and writing in step. The match is exact, so "Fast"
    // with a capital is not found.
    for (const TableSpeed speed : kSpeeds)
        if (word == SpeedWord(speed))
            return speed;
    return std::nullopt;
}

void ReadSpeed(Stage &g) {
    g.look.Speed = SpeedOfWord(ReadSetting(g, kSpeedKey, "")).value_or(TableSpeed::Normal);
    ShowSpeed(g);
}

void ChooseSpeed(Stage &g, TableSpeed speed) {
    // Set before ShowSpeed, which takes the ticks from the look.
    g.look.Speed = speed;
    ShowSpeed(g);
    WriteSetting(g, kSpeedKey, SpeedWord(speed));
}

void ShowSpeed(Stage &g) {
    for (std::size_t i = 0; i < std::size(kSpeeds); ++i)
        g.main[g.main.mnuSpeeds[i]].checked = g.look.Speed == kSpeeds[i];
}

} // namespace quintaro
