#pragma once
// Every length of time the table takes, in one place: the pauses that hold a frame of the
// table on the screen, in milliseconds at the normal speed, scaled by the speed chosen here;
// and the intervals of the table's timers, which pace what plays by itself.
//
// The normal speed deals at a casino machine's pace: five cards within half a second, the
// first one step after the press, and the drawn cards within one step of the covers. The
// relaxed speed keeps the table's slower pace of earlier versions.
#include "presentation/table_look.h"

#include <cstdint>

namespace quintaro::timing {

// A pause that the relaxed speed holds longer than the normal one.
struct PaceLength {
    int64_t normalMs = 0;
    int64_t relaxedMs = 0;
};

// The deal and the draw.
inline constexpr PaceLength kDealCard{100, 200}; // between the player's cards as they turn
inline constexpr int64_t kCoverCardMs = 10;      // between cards as they are covered
// The unheld cards lie covered before the draw: with the covers of four cards, one card's step
// at the normal speed.
inline constexpr PaceLength kDraw{kDealCard.normalMs - 4 * kCoverCardMs, 700};

// Chips.
inline constexpr int64_t kChipStepMs = 100;      // each chip that joins a pile chip by chip
inline constexpr int64_t kChipFlightStepMs = 14; // each step of a chip flying between piles

// The double-up games.
inline constexpr int64_t kGuessMs = 500;        // a guess is made before its card is drawn
inline constexpr int64_t kCollectOkMs = 300;    // Ok pressed before the win goes to the credit
inline constexpr int64_t kRaiseWaitMs = 1500;   // the computer's raise is read before it is bet
inline constexpr int64_t kFoldMs = 300;         // the computer's fold is told before the pot pays
inline constexpr int64_t kCelebrationMs = 1000; // a showdown won waits before its ending

// The timers' intervals (not scaled: what plays by itself keeps its pace).
inline constexpr int kWinBlinkMs = 180;           // the winning paytable row blinks
inline constexpr int kAttractStepMs = 10;         // the attract mode's piles and paytable
inline constexpr int kMusicMs = 2500;             // the game-over tune waits before it plays
inline constexpr int kStatisticsRefreshMs = 1500; // the statistics window reads the state again
// The first new game's word on the welcome deal: read twice over, unless the deal hides it.
inline constexpr int kWelcomeMessageMs = 10000;
// How long the message of what a paid hand pays covers the paytable.
inline constexpr int kPaidMessageMs = 3000;
// A game lost at a showdown or by a pass: its ending stays this long before Game Over.
inline constexpr int kEndingBeforeGameOverMs = 4000;

// A pause at the chosen speed: the whole of it (its relaxed length where it has one), 40 % of
// its normal length, or none.
constexpr int64_t Scaled(TableSpeed speed, PaceLength length) {
    switch (speed) {
    case TableSpeed::Normal:
        return length.normalMs;
    case TableSpeed::Relaxed:
        return length.relaxedMs;
    case TableSpeed::Fast:
        return length.normalMs * 2 / 5;
    case TableSpeed::Instant:
        return 0;
    }
    return length.normalMs;
}
// A pause as long at the relaxed speed as at the normal one.
constexpr int64_t Scaled(TableSpeed speed, int64_t ms) {
    return Scaled(speed, PaceLength{ms, ms});
}

} // namespace quintaro::timing
