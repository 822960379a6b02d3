#pragma once
// The table state: everything the engine knows about the game in progress.
#include "engine/cards.h"
#include "engine/evaluation.h"

#include <array>
#include <cstdint>

namespace quintaro {

// The phases of the table. Their names (PhaseName) are the ones the state dump shows.
enum class TablePhase : int8_t {
    Attract,    // "Presentazione": no game, the piles and the paytable play by themselves
    Opening,    // "Inizializzazione": the table is being set up
    NewGame,    // "NewGame": fifty chips, statistics reset
    Betting,    // "Puntata": chips go on the bet
    Holding,    // "Giocata": the hand is dealt, cards are held
    HandOver,   // "FineMano": the draw is done
    Collecting, // "Incasso": a win goes to the credit
    DoubleLost, // "PerditaRaddoppio": a double-up game was lost or passed
    Doubling,   // "Raddoppio": a double-up game runs
};

const char *PhaseName(TablePhase phase);

enum DoubleGameKind : int16_t {
    kNoDoubleGame = 0,
    kRedAndBlack = 1,
    kUpAndDown = 2,
    kHeartbeat = 3,
};

struct Statistics {
    double HandsPlayed = 0;
    double HandsWon = 0;
    double UpDownWins = 0;
    double RedBlackWins = 0;
    double HeartbeatWins = 0;
    double BiggestWin = 0;
    int16_t BestCategory = 0;
    bool operator==(const Statistics &) const = default;
};

// The chips and the statistics a game starts from: a new game's fifty chips and no
// statistics, or those of the saved game.
struct SavedHolding {
    double Credit = 50;
    Statistics Stats{};
    bool operator==(const SavedHolding &) const = default;
};

struct TableState {
    TablePhase Phase = TablePhase::Attract;
    double Credit = 0;
    int32_t Bet = 0;
    int32_t LastBet = 0;
    int32_t Win = 0;
    double RaiseAmount = 0;
    double RaiseLimit = 0;
    bool ChipsEnabled = false;
    int16_t DoubleGame = kNoDoubleGame;
    int16_t ComputerShown = 0;
    int16_t ComputerNext = 0;
    int16_t PlayerShown = 0;
    bool ComputerAhead = false;
    bool FirstReveal = false;
    int16_t WinStreak = 0;
    // The player's own chips in Heartbeat's pot, calls and raises: they come back with the
    // pot, but they are no win.
    double OwnStakeInPot = 0;
    CardArray PlayerHand{};
    CardArray ComputerHand{};
    CardArray DealtCards{};
    HandResult PlayerResult{};
    Statistics Stats{};
    bool LoadRequested = false;
    // The player's holds, slots 1..5; the HOLD bars are drawn from them.
    std::array<bool, 6> Held{};
    // The double-up games the player allows, by DoubleGameKind; the menu's ticks show them.
    std::array<bool, 4> GamesAllowed{false, true, true, true};
    // The last turn of the double-up rotation, 1..4.
    int16_t DoubleGameTurn = 0;
    // The player's choice: every hand is dealt from the full deck, also a new game's first.
    bool FairDeal = false;
    // The hand's first five cards came from the high ranks that welcome a new game's player.
    bool WelcomeDeal = false;

    bool operator==(const TableState &) const = default;
};

} // namespace quintaro
