#pragma once
// The words on the table's lettered buttons, in the player's language: the artwork draws each
// button blank and the shell letters it with its control's caption.
#include "presentation/stage.h"

namespace quintaro {

// Gives every lettered button the caption of the picture it shows now. Ok says what it does
// in a Heartbeat: it calls the computer's raise ("Call 25") or makes the player's own.
void LetterButtons(Stage &g);

} // namespace quintaro
