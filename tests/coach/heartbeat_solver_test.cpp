// The Heartbeat solver against the game itself: every deal of the cards still down, every raise
// the computer can draw and every raise the player can make, played through the rules' own
// steps and judged only on what the player sees; and, where that is too much to walk through,
// showdowns played to their end by the solver's choices.
#include "coach/double_up_odds_panel.h"
#include "coach/heartbeat_solver.h"
#include "engine/heartbeat.h"
#include "hand_builder.h"
#include "recording_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

namespace quintaro::coach {
namespace {

struct World {
    TableState state;
    double chance = 1;
};

bool Over(const TableState &s) {
    return s.Phase != TablePhase::Doubling || s.DoubleGame != kHeartbeat;
}

// The player's chips when the showdown is over: the stake of the next hand is 0.
double FinalChips(const TableState &s) {
    return s.Phase == TablePhase::Doubling ? s.Credit + s.Bet : s.Credit;
}

// What the player sees: the cards face up and the money.
std::vector<double> Seen(const TableState &s) {
    std::vector<double> seen{s.Credit, static_cast<double>(s.Bet), s.RaiseAmount};
    for (int i = 1; i <= s.PlayerShown; ++i)
        seen.push_back(s.PlayerHand[static_cast<std::size_t>(i)].Card);
    seen.push_back(0);
    for (int i = 1; i <= s.ComputerShown; ++i)
        seen.push_back(s.ComputerHand[static_cast<std::size_t>(i)].Card);
    return seen;
}

// Runs the rules' step after Ok with the computer's next raise, if it makes one, drawn as the
// given whole number.
TableState Step(TableState s, int64_t computerRaise, int64_t pot) {
    RandomSource random{1};
    random.Queue({(static_cast<double>(computerRaise) - 0.5) / static_cast<double>(pot)});
    test::RecordingEvents events;
    test::RecordingFacts facts;
    Table t{s, random, events, facts};
    HeartbeatStep(t);
    return s;
}

double Decide(const std::vector<World> &worlds);

// The expected final chips when the player presses Ok with raise chips put in (0 to call).
double Continue(const std::vector<World> &worlds, int64_t raise) {
    std::map<std::vector<double>, std::vector<World>> next;
    double total = 0, over = 0;
    for (const World &world : worlds) {
        total += world.chance;
        TableState s = world.state;
        s.Credit -= static_cast<double>(raise);
        s.Bet += static_cast<int32_t>(raise);
        if (!s.ComputerAhead)
            s.RaiseAmount = static_cast<double>(raise);
        const int64_t pot = s.Bet + static_cast<int64_t>(s.RaiseAmount);
        const TableState first = Step(s, 1, pot);
        const bool raised = !Over(first) && first.ComputerAhead;
        for (int64_t r = 1; r <= (raised ? pot : 1); ++r) {
            const TableState after = r == 1 ? first : Step(s, r, pot);
            const double chance = world.chance / static_cast<double>(raised ? pot : 1);
            if (Over(after))
                over += chance * FinalChips(after);
            else
                next[Seen(after)].push_back({after, chance});
        }
    }
    double sum = over;
    for (const auto &[seen, group] : next) {
        double chance = 0;
        for (const World &w : group)
            chance += w.chance;
        sum += chance * Decide(group);
    }
    return sum / total;
}

// The best the player can do from a decision, knowing only what the worlds share.
double Decide(const std::vector<World> &worlds) {
    const TableState &s = worlds.front().state;
    double best = s.Credit; // passing
    if (s.ComputerAhead)
        return std::max(best, Continue(worlds, 0));
    for (int64_t raise = 0; raise <= std::min<int64_t>(s.Bet, static_cast<int64_t>(s.Credit));
         ++raise)
        best = std::max(best, Continue(worlds, raise));
    return best;
}

struct Case {
    const char *name;
    std::vector<int> player, computer; // the cards face up
    std::vector<int> seenBefore;
    int64_t pot, credit, stake;
};

std::ostream &operator<<(std::ostream &out, const Case &c) {
    return out << c.name;
}

bool Has(const std::vector<int> &cards, int card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The cards that can fill the slots still down: slots 0 to 4 the player's, 5 to 9 the
// computer's, tens to kings below highLeft.
struct Pools {
    std::vector<int> high, low;
    int highLeft = 0;
};

Pools PoolsOf(const Case &c) {
    Pools pools;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            const int card = suit * 100 + rank;
            if (Has(c.seenBefore, card))
                continue;
            pools.highLeft += rank >= 10 ? 1 : 0;
            if (!Has(c.player, card) && !Has(c.computer, card))
                (rank >= 10 ? pools.high : pools.low).push_back(card);
        }
    return pools;
}

// The table as the case leaves it after the cards turned, with the hands filled up.
TableState TableOf(const Case &c, const std::vector<int> &player,
                   const std::vector<int> &computer) {
    TableState s;
    s.Phase = TablePhase::Doubling;
    s.DoubleGame = kHeartbeat;
    s.PlayerHand = test::HandOf(player);
    s.ComputerHand = test::HandOf(computer);
    s.PlayerShown = static_cast<int16_t>(c.player.size());
    s.ComputerShown = s.ComputerNext = static_cast<int16_t>(c.computer.size());
    s.Bet = static_cast<int32_t>(c.pot);
    s.Win = static_cast<int32_t>(c.stake);
    s.RaiseLimit = s.Bet;
    s.Credit = static_cast<double>(c.credit);
    const HandResult p = EvaluateHand(s.PlayerHand, s.PlayerShown);
    const HandResult q = EvaluateHand(s.ComputerHand, s.ComputerShown);
    ClearMarks(s.PlayerHand);
    ClearMarks(s.ComputerHand);
    s.ComputerAhead = ComputerWinsShowdown(p, q);
    return s;
}

// Every deal of the cards still down, slot by slot as the game deals them.
std::vector<World> Deals(const Case &c) {
    const Pools pools = PoolsOf(c);
    std::vector<World> worlds;
    std::vector<int> player = c.player, computer = c.computer;
    const auto deal = [&](auto &self) -> void {
        const bool playerSlot = player.size() < 5;
        if (!playerSlot && computer.size() == 5) {
            worlds.push_back({TableOf(c, player, computer), 1});
            return;
        }
        std::vector<int> &hand = playerSlot ? player : computer;
        const int slot = static_cast<int>(playerSlot ? player.size() : 5 + computer.size());
        for (int card : slot < pools.highLeft ? pools.high : pools.low) {
            if (Has(player, card) || Has(computer, card))
                continue;
            hand.push_back(card);
            self(self);
            hand.pop_back();
        }
    };
    deal(deal);
    return worlds;
}

std::vector<int16_t> Codes(const std::vector<int> &cards) {
    return {cards.begin(), cards.end()};
}

HeartbeatPosition PositionOf(const Case &c, int64_t raise) {
    HeartbeatPosition p;
    p.cards.PlayerShown = Codes(c.player);
    p.cards.ComputerShown = Codes(c.computer);
    for (int card : c.seenBefore)
        p.cards.SeenBefore |= CardBit(card);
    p.pot = c.pot;
    p.credit = c.credit;
    p.stake = c.stake;
    p.raise = raise;
    return p;
}

// The high cards not in the list, for cases that leave only a few of them to come.
std::vector<int> HighsBut(std::initializer_list<int> kept) {
    std::vector<int> seen;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 10; rank <= 13; ++rank)
            if (std::find(kept.begin(), kept.end(), suit * 100 + rank) == kept.end())
                seen.push_back(suit * 100 + rank);
    return seen;
}

class SmallShowdowns : public ::testing::TestWithParam<Case> {};

TEST_P(SmallShowdowns, EveryDecisionIsWorthWhatTheWholeGameTreeGives) {
    const Case &c = GetParam();
    std::vector<World> worlds = Deals(c);
    ASSERT_FALSE(worlds.empty());
    const double held = static_cast<double>(c.credit + c.stake);
    HeartbeatSolver solver;
    if (worlds.front().state.ComputerAhead) {
        // The rules raise when the cards turn; here each raise is put on the table by hand.
        // Raises above the credit are cut to it.
        for (int64_t cut = std::min<int64_t>(1, c.credit); cut <= std::min(c.pot, c.credit);
             ++cut) {
            std::vector<World> raised = worlds;
            for (World &w : raised) {
                w.state.RaiseAmount = static_cast<double>(cut);
                w.state.Bet += static_cast<int32_t>(cut);
                w.state.RaiseLimit = w.state.Bet;
            }
            const HeartbeatValues v = solver.Values(PositionOf(c, cut));
            ASSERT_TRUE(v.solved);
            EXPECT_TRUE(v.computerLeads);
            EXPECT_NEAR(v.call, Continue(raised, 0) - held, 1e-9) << "raise " << cut;
            EXPECT_NEAR(v.pass, -static_cast<double>(c.stake), 1e-9);
        }
        return;
    }
    const HeartbeatValues v = solver.Values(PositionOf(c, 0));
    ASSERT_TRUE(v.solved);
    EXPECT_FALSE(v.computerLeads);
    ASSERT_EQ(v.raises.size(), static_cast<std::size_t>(std::min(c.pot, c.credit) + 1));
    for (std::size_t raise = 0; raise < v.raises.size(); ++raise)
        EXPECT_NEAR(v.raises[raise], Continue(worlds, static_cast<int64_t>(raise)) - held, 1e-9)
            << "raise " << raise;
    EXPECT_EQ(v.raises[static_cast<std::size_t>(v.bestRaise)],
              *std::max_element(v.raises.begin(), v.raises.end()));
}

// Hearts 1xx, diamonds 2xx, clubs 3xx, spades 4xx; 10 to 13 are ten to king.
INSTANTIATE_TEST_SUITE_P(
    Positions, SmallShowdowns,
    ::testing::Values(
        // One card each to come, the computer ahead with a pair of kings.
        Case{"LastCardsComputerAhead",
             {110, 211, 312, 410},
             {113, 213, 111, 212},
             HighsBut({110, 211, 312, 410, 113, 213, 111, 212, 310, 311, 411, 313}),
             3,
             5,
             2},
        // The player ahead with two pair; the computer's last card makes it fold or call.
        Case{"ComputerTurnsItsLastCard",
             {110, 210, 111, 211},
             {112, 213, 312, 313},
             HighsBut({110, 210, 111, 211, 112, 213, 312, 313, 310, 410, 311, 411}),
             4,
             6,
             4},
        // All the player's cards up: only the computer's two cards are to come.
        Case{"PlayerAllUp",
             {113, 213, 313, 110, 210},
             {111, 211, 112},
             HighsBut({113, 213, 313, 110, 210, 111, 211, 112, 212, 312, 412, 311}),
             3,
             4,
             1},
        // Too little credit for the computer's raises: they are cut to it.
        Case{"RaisesCutToTheCredit",
             {110, 111, 112},
             {113, 213, 210},
             HighsBut({110, 111, 112, 113, 213, 210, 211, 212, 311, 411}),
             5,
             2,
             3},
        // No credit at all: the computer raises nothing, the player cannot raise.
        Case{"NoCredit",
             {113, 313, 111},
             {110, 210, 112},
             HighsBut({113, 313, 111, 110, 210, 112, 211, 411, 212, 412}),
             4,
             0,
             4},
        // Two cards each to come, the player ahead: raises, calls and folds four steps deep.
        Case{"TwoEachToCome",
             {113, 212, 311},
             {111, 210, 412},
             HighsBut({113, 212, 311, 111, 210, 412, 110, 112, 211, 313}),
             2,
             4,
             2},
        // Few tens to kings left: the computer's last cards come from the other ranks.
        Case{"LowCardsAfterTheHighOnes",
             {113, 213, 112, 111},
             {110, 210, 310},
             [] {
                 std::vector<int> seen = HighsBut({113, 213, 112, 111, 110, 210, 310, 410});
                 for (int suit = 1; suit <= 4; ++suit)
                     for (int rank = 1; rank <= 9; ++rank)
                         if (rank > 3 || suit > 2)
                             seen.push_back(suit * 100 + rank);
                 return seen;
             }(),
             3,
             4,
             3}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// One deal of the cards still down, at random as the game deals them.
TableState RandomDeal(const Case &c, const Pools &pools, std::mt19937_64 &random) {
    std::vector<int> high = pools.high, low = pools.low;
    std::shuffle(high.begin(), high.end(), random);
    std::shuffle(low.begin(), low.end(), random);
    std::vector<int> player = c.player, computer = c.computer;
    std::size_t nextHigh = 0, nextLow = 0;
    for (int slot = static_cast<int>(player.size()); slot < 5; ++slot)
        player.push_back(slot < pools.highLeft ? high[nextHigh++] : low[nextLow++]);
    for (int slot = 5 + static_cast<int>(computer.size()); slot < 10; ++slot)
        computer.push_back(slot < pools.highLeft ? high[nextHigh++] : low[nextLow++]);
    return TableOf(c, player, computer);
}

// The solver's best choice at the start, followed by its best choice at every later step of
// showdowns played by the rules with their own random raises: the mean result lies within five
// standard errors of the value the solver gives the start. QUINTARO_SHOWDOWNS sets how many
// are played (a million for a long run).
TEST(LongShowdowns, PlayedByTheSolversChoicesEarnWhatItSays) {
    const Case c{"ThreeEachToComeFromTenHighs", {113, 212}, {111, 210}, {}, 6, 30, 6};
    const char *wanted = std::getenv("QUINTARO_SHOWDOWNS");
    const int64_t showdowns = wanted ? std::atoll(wanted) : 30'000;
    HeartbeatSolver solver(10'000'000);
    const TableState start = TableOf(c, c.player, c.computer);
    ASSERT_FALSE(start.ComputerAhead);
    const HeartbeatValues first = solver.Values(HeartbeatPositionOf(start, false));
    ASSERT_TRUE(first.solved);
    const double expected = first.raises[static_cast<std::size_t>(first.bestRaise)];
    const Pools pools = PoolsOf(c);
    std::mt19937_64 deals(20270104);
    RandomSource raises(99);
    test::RecordingEvents events;
    test::RecordingFacts facts;
    double sum = 0, squares = 0;
    for (int64_t n = 0; n < showdowns; ++n) {
        TableState s = RandomDeal(c, pools, deals);
        Table t{s, raises, events, facts};
        bool knownLost = false;
        while (!Over(s)) {
            const HeartbeatValues v = solver.Values(HeartbeatPositionOf(s, knownLost));
            ASSERT_TRUE(v.solved);
            if (v.computerLeads) {
                if (v.pass > v.call) {
                    s.Phase = TablePhase::DoubleLost; // passing: the pot is lost
                    break;
                }
            } else {
                const auto raise = static_cast<int32_t>(v.bestRaise);
                s.Credit -= raise;
                s.Bet += raise;
                s.RaiseAmount = raise;
                knownLost = knownLost || (raise > 0 && s.ComputerShown >= 4);
            }
            HeartbeatStep(t);
            events.Take();
            facts.Take();
        }
        const double result = FinalChips(s) - static_cast<double>(c.credit + c.stake);
        sum += result;
        squares += result * result;
    }
    const double mean = sum / static_cast<double>(showdowns);
    const double error = std::sqrt((squares / static_cast<double>(showdowns) - mean * mean) /
                                   static_cast<double>(showdowns));
    EXPECT_GT(error, 0);
    EXPECT_NEAR(mean, expected, 5 * error) << showdowns << " showdowns";
    RecordProperty("solver", std::to_string(expected));
    RecordProperty("mean", std::to_string(mean));
    RecordProperty("standardError", std::to_string(error));
}

} // namespace
} // namespace quintaro::coach
