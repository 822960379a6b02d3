#pragma once
// The words of a showdown's ending: who won, both hands named with their ranks, and what the
// rules decided by: the categories, the card or suit of one category that differs, or a tie,
// which goes to the computer.
#include "engine/evaluation.h"

#include <functional>
#include <string>
#include <string_view>

namespace quintaro {

// A text of the language pack by its key.
using PackText = std::function<std::string(std::string_view key)>;

// Four lines parted by the message's line break: the result, the player's hand, the
// computer's hand and what decided between them.
std::string ShowdownEndingText(const PackText &text, const HandResult &player,
                               const HandResult &computer);

} // namespace quintaro
