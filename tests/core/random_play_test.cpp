// Many games of random presses on whatever the table lets the player press, checking after
// every press what must always hold. Seeded: a failure names its game and repeats.
#include "engine/money.h"
#include "table_fixture.h"
#include "ui/events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>
#include <set>
#include <span>
#include <sstream>

namespace quintaro {
namespace {

constexpr int kGames = 300;
constexpr int kActionsPerGame = 150;

// Menu items left out: the upgrade reaches the network, and the exact analyses of the advisor,
// the trainer and the odds would take most of the run while they change nothing on the table.
// The automatic start item writes its entry under the tests' own configuration folder.
bool LeftOut(const std::string &name) {
    return name == "mnuUpgrade" || name == "mnuAdvisor" || name == "mnuTrainer" ||
           name == "mnuOdds";
}

// The actions after which the player may hold more or fewer chips: the draw pays or takes
// the stake, the double-up games pay and take (and the computer's Heartbeat raise, made as
// the game starts, puts its chips in the pot), a new game, restart or load starts from other
// chips. Every other action only moves chips between the credit and the stake.
bool MayPayOrTake(const std::string &action) {
    for (const char *name : {"ImgButGioca", "ImgButRaddSi", "ImgButRaise", "ImgButPass",
                             "ImgButNew", "ImgButLoad", "mnurestart", "mnuLoad"})
        if (action.find(name) != std::string::npos)
            return true;
    return false;
}

class RandomPlayer {
  public:
    RandomPlayer(test::Table &t, uint32_t seed) : t_(t), random_(seed) {}

    // One action of a player; a line describing it for the log.
    std::string Act() {
        Game &g = t_.g();
        if (const Form *modal = g.windows.Modal(); modal && Chance(0.5)) {
            const std::string name = modal->Name();
            CloseBox(g, *g.windows.Find(name));
            return "close " + name;
        }
        if (Chance(0.5))
            t_.boxes.answers.push_back(Chance(0.5) ? BoxAnswer::Ok : BoxAnswer::Cancel);
        const double roll = Uniform();
        if (roll < 0.04) {
            const int ms = static_cast<int>(Uniform() * 3000);
            t_.Wait(ms);
            return "wait " + std::to_string(ms);
        }
        if (roll < 0.08)
            return ChooseMenu();
        if (roll < 0.3)
            return PressControl(Kind::Chip);
        return PressControl(roll < 0.9 ? Kind::Play : Kind::Other);
    }

  private:
    bool Chance(double p) { return Uniform() < p; }
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    template <typename T> const T &Pick(const std::vector<T> &from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
    }

    std::string ChooseMenu() {
        Game &g = t_.g();
        std::vector<ControlId> items;
        for (ControlId id = 0; id < static_cast<ControlId>(g.main.Controls().size()); ++id) {
            const Control &c = g.main[id];
            if (c.kind == ControlKind::MenuItem && c.visible && c.enabled && !c.separator &&
                !LeftOut(c.name))
                items.push_back(id);
        }
        const ControlId item = Pick(items);
        ChooseMenuItem(g, item);
        return "menu " + g.main[item].Key();
    }

    enum class Kind { Chip, Play, Other };

    // The controls that move a game on; with them pressed most, games get to the draw and
    // into the double-up games.
    static bool Plays(const std::string &name) {
        return name == "ImgButGioca" || name.starts_with("ImgButRadd") ||
               name.starts_with("ImgButRaise") || name == "ImgButPass" || name == "ImgButHold" ||
               name == "ImgButCarta" || name == "ImgButNew";
    }

    // A control of that kind that takes input, of the table or an open window; any control
    // when none of that kind does.
    std::string PressControl(Kind kind) {
        Game &g = t_.g();
        std::vector<std::pair<Form *, ControlId>> targets, any;
        std::vector<Form *> forms{&g.main};
        for (auto &w : g.windows)
            forms.push_back(w.get());
        for (Form *form : forms)
            for (ControlId id = 0; id < static_cast<ControlId>(form->Controls().size()); ++id) {
                const Control &c = (*form)[id];
                if (c.kind == ControlKind::MenuItem || !CanReceiveInput(g, *form, id))
                    continue;
                const Kind is = form == &g.main && g.main.ChipRowOf(id) >= 0 ? Kind::Chip
                                : form == &g.main && Plays(c.name)           ? Kind::Play
                                                                             : Kind::Other;
                any.emplace_back(form, id);
                if (is == kind)
                    targets.emplace_back(form, id);
            }
        if (any.empty())
            return "nothing to press";
        const auto [form, id] = Pick(targets.empty() ? any : targets);
        const std::string what = form->Name() + "." + (*form)[id].Key();
        Press(g, *form, id);
        return "press " + what;
    }

    test::Table &t_;
    std::mt19937 random_;
};

// The digits a row shows, read back from the pictures 800 + d.
std::string Shown(const Game &g, std::span<const ControlId> cells) {
    std::string digits;
    for (ControlId id : cells) {
        const int picture = g.main[id].picture;
        digits += picture >= 800 && picture <= 809 ? static_cast<char>('0' + picture - 800) : '?';
    }
    return digits;
}

std::string Expected(double value, std::size_t cells) {
    std::string text = std::to_string(static_cast<long long>(value));
    if (text.size() < cells)
        text.insert(0, cells - text.size(), '0');
    return text.substr(0, cells);
}

int VisibleChips(const Game &g, int row, int first) {
    int count = 0;
    for (int i = first; i < first + 10; ++i)
        count +=
            g.main[g.main.chips[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)]].visible
                ? 1
                : 0;
    return count;
}

// What must hold after every action; the faults found, or "".
std::string Broken(const Game &g) {
    const TableState &s = g.state;
    std::ostringstream faults;
    if (s.Credit < 0 || s.Credit != std::floor(s.Credit))
        faults << "credit " << s.Credit << "; ";
    std::set<int> player;
    for (int i = 1; i <= 5; ++i)
        if (const int card = s.PlayerHand[static_cast<std::size_t>(i)].Card; card != 0)
            if (!player.insert(card).second)
                faults << "player holds " << card << " twice; ";
    if (s.Phase == TablePhase::Doubling && s.DoubleGame == kHeartbeat)
        for (int i = 1; i <= 5; ++i)
            if (const int card = s.ComputerHand[static_cast<std::size_t>(i)].Card;
                card != 0 && !player.insert(card).second)
                faults << "Heartbeat deals " << card << " twice; ";
    if (s.Phase == TablePhase::Attract)
        return faults.str();
    if (Shown(g, g.main.creditDigits) != Expected(s.Credit, 10))
        faults << "credit digits " << Shown(g, g.main.creditDigits) << " for " << s.Credit << "; ";
    // While a paid hand's win is at stake the bet pile holds it, the win meter shows it and
    // the bet meter keeps the hand's bet.
    const bool atStake = (s.Phase == TablePhase::HandOver || s.Phase == TablePhase::Doubling) &&
                         IsWinningHand(s.PlayerResult);
    const int32_t handBet = atStake ? s.LastBet : s.Bet;
    if (Shown(g, g.main.betDigits) != Expected(handBet, 9))
        faults << "bet digits " << Shown(g, g.main.betDigits) << " for " << handBet << "; ";
    if (Shown(g, g.main.winDigits) != Expected(atStake ? s.Bet : 0, 9))
        faults << "win digits " << Shown(g, g.main.winDigits) << " for " << s.Bet << "; ";
    const ChipCounts credit = CreditChipCounts(s.Credit);
    const ChipCounts bet = BetChipCounts(s.Bet);
    for (int row = 0; row < kChipRows; ++row) {
        const int creditShown = std::min(10, CountOfRow(credit, row));
        const int betShown = s.Bet > 9999999 ? 10 : std::min(10, CountOfRow(bet, row));
        if (VisibleChips(g, row, 0) != creditShown)
            faults << kChipRowNames[static_cast<std::size_t>(row)] << " credit pile shows "
                   << VisibleChips(g, row, 0) << " for " << s.Credit << "; ";
        if (VisibleChips(g, row, 10) != betShown)
            faults << kChipRowNames[static_cast<std::size_t>(row)] << " bet pile shows "
                   << VisibleChips(g, row, 10) << " for " << s.Bet << "; ";
    }
    return faults.str();
}

TEST(RandomPlay, WhatMustAlwaysHoldHolds) {
    for (int game = 0; game < kGames; ++game) {
        test::Table t;
        t.Start(static_cast<uint64_t>(game));
        RandomPlayer player(t, static_cast<uint32_t>(game));
        std::deque<std::string> log;
        for (int action = 0; action < kActionsPerGame && !t.g().exited; ++action) {
            const double chipsBefore = t.s().Credit + t.s().Bet;
            const std::string done = player.Act();
            log.push_back(done + " -> " + PhaseName(t.s().Phase));
            if (log.size() > 12)
                log.pop_front();
            std::string fault = Broken(t.g());
            if (const double chips = t.s().Credit + t.s().Bet;
                chips != chipsBefore && !MayPayOrTake(done))
                fault += "chips " + std::to_string(chipsBefore) + " became " +
                         std::to_string(chips) + "; ";
            if (!fault.empty()) {
                std::string recent;
                for (const auto &line : log)
                    recent += "\n  " + line;
                FAIL() << "game " << game << ", action " << action << ": " << fault
                       << "\nlast actions:" << recent;
            }
        }
    }
}

} // namespace
} // namespace quintaro
