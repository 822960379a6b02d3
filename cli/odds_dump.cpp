#include "odds_dump.h"

#include "coach/double_up_odds_panel.h"
#include "engine/table_state.h"
#include "program/game.h"

namespace quintaro {

void WriteOdds(JsonWriter &json, const Game &g) {
    const auto odds = coach::CurrentOdds(g);
    if (!odds)
        return;
    json.Key("odds").BeginObject().Key("DoubleGame").Number(odds->DoubleGame);
    if (odds->DoubleGame == kHeartbeat) {
        const coach::ShowdownOdds &s = odds->Showdown;
        json.Key("PlayerWins").Number(s.PlayerWins).Key("Exact").Bool(s.Exact);
        json.Key("StandardError").Number(s.StandardError);
        json.Key("Deals").Number(static_cast<double>(s.Deals));
        // The choices' expected chips against the credit and the player's own chips in the
        // pot; only when the search solved the position within its limit.
        const coach::HeartbeatValues &v = odds->Decision;
        json.Key("Decision").BeginObject().Key("Solved").Bool(v.solved);
        json.Key("Positions").Number(static_cast<double>(v.positions));
        if (v.solved) {
            json.Key("ComputerLeads").Bool(v.computerLeads);
            if (v.computerLeads) {
                json.Key("Call").Number(v.call).Key("Pass").Number(v.pass);
            } else {
                json.Key("Raises").BeginArray();
                for (double value : v.raises)
                    json.Number(value);
                json.EndArray().Key("BestRaise").Number(static_cast<double>(v.bestRaise));
                json.Key("Pass").Number(v.pass);
            }
        }
        json.EndObject();
    } else {
        json.Key("First").Number(odds->Guess.First).Key("Second").Number(odds->Guess.Second);
        // Going on against collecting, as multiples of the stake: one more guess, and the
        // best play over the next BestGuesses guesses (all that are left when BestExact).
        const coach::GuessValues &v = odds->Values;
        json.Key("Values").BeginObject().Key("Once").Number(v.once).Key("Best").Number(v.best);
        json.Key("BestExact").Bool(v.bestExact).Key("BestGuesses").Number(v.bestGuesses);
        json.EndObject();
    }
    json.EndObject();
}

} // namespace quintaro
