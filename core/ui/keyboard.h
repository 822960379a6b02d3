#pragma once
// Keyboard play: each key presses one control of the table exactly as the mouse would, so a
// hidden or disabled control refuses the key as it refuses the click.
#include "engine/moves.h"
#include "presentation/key_bindings.h"

#include <string_view>
#include <vector>

namespace quintaro {

class Game;

// keyName: a portable key name ("Return", "F10", "X"). False when no control took it.
bool PressKey(Game &g, std::string_view keyName);
// The key, pressed while the table still shows a move, answers the question on the screen
// (AnswersQuestionShown).
bool KeyAnswersQuestionShown(const Game &g, std::string_view keyName,
                             const std::vector<MoveKind> &answersShown);

} // namespace quintaro
