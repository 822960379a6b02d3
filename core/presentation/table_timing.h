#pragma once
// Every length of time the table takes, in one place: the pauses that hold a frame of the
// table on the screen, in milliseconds at the normal speed, scaled by the speed chosen here;
// and the intervals of the table's timers, which pace what plays by itself.
#include "presentation/table_look.h"

#include <cstdint>

namespace quintaro::timing {

// The deal and the draw.
inline constexpr int64_t kDealCardMs = 200; // between the player's cards as they turn
inline constexpr int64_t kCoverCardMs = 10; // between cards as they are covered
inline constexpr int64_t kDrawMs = 700;     // the unheld cards lie covered before the draw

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

// A pause at the chosen speed: the whole of it, 40 % of it, or none.
constexpr int64_t Scaled(TableSpeed speed, int64_t ms) {
    switch (speed) {
    case TableSpeed::Normal:
        return ms;
    case TableSpeed::Fast:
        return ms * 2 / 5;
    case TableSpeed::Instant:
        return 0;
    }
    return ms;
}

} // namespace quintaro::timing
