#pragma once
// Cards turned and covered one by one, the double-up buttons and the win blink.
#include "engine/cards.h"
#include "engine/rule_events.h"

namespace quintaro {

class Game;

void RevealPlayerCards(Game &g, double pause);
void CoverCards(Game &g, const CardArray &hand, Row row, bool withSound, bool all);
void ShowComputerCard(Game &g, int position, int index, bool withSound);
void ShowPlayerCard(Game &g, int position, int index, bool withSound);
void EnableDoubleButtons(Game &g);
void DisableDoubleButtons(Game &g);
// The guess, Ok and Pass buttons and the Heartbeat sign go; play and double come back.
void HideDoubleUpButtons(Game &g);
void StopWinBlink(Game &g);
void BlinkTick(Game &g);

} // namespace quintaro
