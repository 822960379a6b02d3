#pragma once
// The table state: everything the engine knows about the game in progress.
#include "engine/cards.h"
#include "engine/evaluation.h"

#include <cstdint>
#include <string>

namespace quintaro {

// Phase names, compared as exact strings.
namespace phase {
inline constexpr const char *kPresentazione = "Presentazione";
inline constexpr const char *kInizializzazione = "Inizializzazione";
inline constexpr const char *kNewGame = "NewGame";
inline constexpr const char *kPuntata = "Puntata";
inline constexpr const char *kGiocata = "Giocata";
inline constexpr const char *kFineMano = "FineMano";
inline constexpr const char *kIncasso = "Incasso";
inline constexpr const char *kPerditaRaddoppio = "PerditaRaddoppio";
inline constexpr const char *kRaddoppio = "Raddoppio";
} // namespace phase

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
};

// &HBBGGRR colours of the window system.
using Colour = int64_t;

struct TableState {
    std::string Phase;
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
    CardArray PlayerHand{};
    CardArray ComputerHand{};
    CardArray DealtCards{};
    HandResult PlayerResult{};
    Statistics Stats{};
    bool LoadRequested = false;
    float DealPause = 0;
    float CoverPause = 0;
    int CardBack = 0;
    Colour PaytableNameColour = 0;
    Colour PaytableValueColour = 0;
    Colour PaytableShadowColour = 0;
    Colour BlinkNameColour = 0;
    Colour BlinkValueColour = 0;
    bool Win1Played = false;
    bool Win2Played = false;
};

} // namespace quintaro
