#pragma once
// What the table marks of a hand that pays: the cards of its combination, and the paytable's
// row it is paid by, told in the message.
#include <array>

namespace quintaro {

class Stage;

// The glow around the cards at the places marked, 1..5, and none around the others.
void MarkCombination(Stage &g, const std::array<bool, 6> &places);
// The band behind the paytable's row of category 1..8, and the message of what it pays.
void MarkPaidRow(Stage &g, int category, int win);
// The hand's marks go: its cards left play.
void ClearHandMarks(Stage &g);

} // namespace quintaro
