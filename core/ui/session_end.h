#pragma once
// The desktop ending the session: the program is told to end, or the session manager asks it
// to keep its data before the logout. Nothing is asked then; a game with chips on the table is
// kept in a slot of its own (never over the player's saved game) and offered at the next start.
namespace quintaro {

class Game;

// Keeps the game on the table, unless nothing is at stake or the player's saved game holds it;
// from now on leaving asks nothing.
void KeepGameAtSessionEnd(Game &g);
// The program is told to end: the game is kept and the program ends without a question.
void EndWithTheSession(Game &g);
// Once per run, when the table is first in sight: a game kept at the last session's end is
// offered; Ok continues it as a load does. Either way it is offered no more, and the player's
// own saved game stays as it was.
void OfferKeptGame(Game &g);

} // namespace quintaro
