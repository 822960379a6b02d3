#pragma once
// The table window as data: every control of Main with the ids the engine uses.
#include "engine/chip_counts.h"
#include "model/form.h"

#include <array>

namespace quintaro {

constexpr int kChipsPerRow = 20; // 0..9 credit pile, 10..19 bet pile
constexpr std::size_t kPileChips = 10;
// The message's text box inside the speech bubble, from the bubble's top left corner (twips):
// the balloon is the bubble's upper four fifths, with corners of 540 twips.
constexpr int kBubbleTextLeft = 240, kBubbleTextTop = 210;
constexpr int kBubbleTextWidth = 2580, kBubbleTextHeight = 1860;
// The combination's glow reaches this far beyond its card (twips).
constexpr int kCombinationRim = 90;
// The paid row's band behind the paytable's names and values (twips); its top follows the row.
constexpr int kPaidRowLeft = 7035, kPaidRowWidth = 2400, kPaidRowHeight = 255;
constexpr int kPaidRowRaise = 15; // above the row's name label

constexpr std::array<const char *, kChipRows> kChipRowNames = {
    "ImgButfiche1",   "ImgButfiche10",   "ImgButfiche100", "ImgButfiche1000",
    "ImgButfiche10m", "ImgButfiche100m", "ImgButfichemm"};

struct MainForm : Form {
    MainForm();
    MainForm(const MainForm &) = delete; // the timer pointers point into this form
    MainForm &operator=(const MainForm &) = delete;

    // Index 0 unused where the set starts at 1.
    std::array<ControlId, 6> computerCards{}, cards{}, holds{};
    // The glow around each card of the paying combination, behind the card.
    std::array<ControlId, 6> combinationMarks{};
    // The band behind the paytable's row that the hand on the table pays.
    ControlId paidRow{};
    std::array<ControlId, 19> paytableNames{}, paytableWins{}; // 1..8 and shadows 11..18
    // The meters: credit, bet, raise, and the win (during a double-up what is at stake).
    ControlId creditDigitsBox{}, betDigitsBox{}, raiseDigitsBox{}, winDigitsBox{};
    std::array<ControlId, 8> blankDigits{};
    std::array<ControlId, 10> creditDigits{};
    std::array<ControlId, 9> betDigits{}, raiseDigits{}, winDigits{};
    // Chip rows, indices 0..9 the credit pile and 10..19 the bet pile.
    std::array<std::array<ControlId, kChipsPerRow>, kChipRows> chips{};
    std::array<ControlId, kChipRows> flyingChips{};
    ControlId guessFirst{}, guessSecond{}, ok{}, pass{}, heartbeatPicture{};
    ControlId leave{}, menu{}, help{}, load{}, newGame{}, save{};
    ControlId play{}, doubleUp{}, collect{}, about{};
    ControlId soundOnButton{}, soundOffButton{};
    ControlId messageBubble{}, message{}, messageShadow{}, raiseLabel{}, raiseShadow{}, trayIcon{};
    // The advisor's panel: the best hold of the dealt hand and its expected value.
    ControlId LblAdvisor{};
    // The trainer's plaque after the draw, and the double-up odds beside the guess buttons.
    ControlId LblTrainer{}, LblOdds1{}, LblOdds2{}, LblOdds3{};
    ControlId LblFeltPlaceBet{}, LblFeltBet{}, LblFeltCredit{}, LblFeltWin{};

    // The pop-up menu menupop3.
    ControlId mnuGames{}, mnuHeartbeat{}, mnuRedAndBlack{}, mnuUpAndDown{}, mnuAutostart{},
        mnuAdvisor{}, mnuLanguages{};
    ControlId mnuTrainer{}, mnuOdds{}, mnuHistory{}, mnuFullScreen{};
    // The ranked holds of the dealt hand, while one is dealt.
    ControlId mnuRanking{};
    // The speed of the table's pauses: its submenu, then normal, fast and instant.
    ControlId mnuSpeed{};
    std::array<ControlId, 4> mnuSpeeds{}; // by TableSpeed
    ControlId mnuFairDeal{};
    std::array<ControlId, 20> mnuLanguage{};
    ControlId mnuRestart{}, mnuLoad{}, mnuStatistic{}, mnuUpgrade{}, mnuClose{};

    Timer *winBlink{};
    Timer *attractStep{};
    Timer *messageHide{};
    Timer *messageShow{};
    Timer *music{};

    // Each control's row in the table of controls (presentation/table_controls.h), -1 none.
    std::vector<int> controlRows;

    // The menu item of a double-up game (kHeartbeat, kRedAndBlack, kUpAndDown).
    ControlId DoubleGameItem(int game) const;
    // Which chip row a control is, or -1.
    int ChipRowOf(ControlId id) const;
};

} // namespace quintaro
