#pragma once
// How the table shows the rules' steps: pauses, card back, paytable colours and which win
// sounds of the hand have played.
#include "engine/chip_counts.h"
#include "engine/moves.h"

#include <cstdint>
#include <vector>

namespace quintaro {

// &HBBGGRR colours of the window system.
using Colour = int64_t;

// How long the table's pauses last: at a casino machine's pace, shorter, none at all, or at the
// slower pace of the game's earlier versions. The values are the menu's items in order of
// their indexes.
enum class TableSpeed { Normal, Fast, Instant, Relaxed };

struct TableLook {
    TableSpeed Speed = TableSpeed::Normal;
    int CardBack = 0;
    Colour PaytableNameColour = 0;
    Colour PaytableValueColour = 0;
    Colour PaytableShadowColour = 0;
    Colour BlinkNameColour = 0;
    Colour BlinkValueColour = 0;
    bool Win1Played = false;
    bool Win2Played = false;
    // The message on show tells how a game ended: it stays until the player's next press.
    bool MessageUntilPress = false;
    // The game is over: its message follows the ending on show when that goes.
    bool GameOverAfterMessage = false;
    // The moves that answer the question the message on show asks (the computer's raise: call
    // or pass); none while it asks nothing. Once the question is on the screen, a press that
    // answers it is never lost to the rest of the move that asked it.
    std::vector<MoveKind> Answers;
};

// The attract mode's piles: the random counts shown, and the denomination each changes next.
struct AttractPiles {
    ChipCounts credit, bet;
    int creditStep = 0, betStep = 0;
};

} // namespace quintaro
