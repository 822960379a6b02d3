#pragma once
// What going on is worth in Red and Black and Up and Down, against collecting now: a right
// guess doubles the stake, a wrong one loses it, and each guess draws from what is left of
// the hand's deck. Values are multiples of the stake now, so collecting is worth 1.
#include "coach/double_up_odds.h"

#include <cstdint>

namespace quintaro::coach {

struct GuessValues {
    double once = 0; // one more guess, the likelier one, then collecting
    // The best play from here: collecting, or guessing on while that is worth more.
    double best = 0;
    bool bestExact = true; // false: best plays only the next bestGuesses guesses, then collects
    int bestGuesses = 0;
};

// guessesLeft: the guesses that can still be judged before the run ends by itself, when the
// last card left is drawn.
GuessValues RedBlackValues(CardSet out, int guessesLeft);
GuessValues UpDownValues(int previousCode, CardSet out, int guessesLeft,
                         int64_t stateLimit = 150'000);

} // namespace quintaro::coach
