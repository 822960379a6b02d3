#pragma once
// Cards turned and covered one by one, the double-up buttons and the win blink.
#include "engine/cards.h"
#include "engine/rule_events.h"

namespace quintaro {

class Stage;

// The player's cards turn; paced: one by one, with the deal's pause between them.
void RevealPlayerCards(Stage &g, bool paced);
void CoverCards(Stage &g, const CardArray &hand, Row row, bool withSound, bool all);
void ShowComputerCard(Stage &g, int position, int index, bool withSound);
void ShowPlayerCard(Stage &g, int position, int index, bool withSound);
void EnableDoubleButtons(Stage &g);
void DisableDoubleButtons(Stage &g);
// The guess, Ok and Pass buttons and the Heartbeat sign go; play and double come back.
void HideDoubleUpButtons(Stage &g);
void StopWinBlink(Stage &g);
void BlinkTick(Stage &g);

} // namespace quintaro
