// The rules driven by moves alone, legal and illegal, chosen at random: an illegal move is
// refused and changes nothing, and no legal move creates or loses chips where the rules do not
// pay or take them.
#include "engine/chip_counts.h"
#include "engine/moves.h"
#include "recording_events.h"

#include <gtest/gtest.h>
#include <random>

namespace quintaro {
namespace {

constexpr MoveKind kAllKinds[] = {MoveKind::NewGame,    MoveKind::LoadGame,   MoveKind::DealOrDraw,
                                  MoveKind::Hold,       MoveKind::MoveChip,   MoveKind::Double,
                                  MoveKind::Collect,    MoveKind::GuessFirst, MoveKind::GuessSecond,
                                  MoveKind::Call,       MoveKind::Fold,       MoveKind::OpenTable,
                                  MoveKind::ShowAttract};

class Moves : public testing::Test {
  protected:
    TableState s;
    RandomSource random{11};
    test::RecordingEvents events;
    test::RecordingFacts facts;
    Table t{s, random, events, facts};
};

// The moves that must leave the player's chips (credit and bet) as they are. A Heartbeat opened
// by Double may start with the computer's raise on the pot: its chips, not the player's.
bool KeepsTheChips(MoveKind kind) {
    return kind == MoveKind::Hold || kind == MoveKind::MoveChip || kind == MoveKind::Double ||
           kind == MoveKind::Collect;
}
double ComputersRaise(const Move &move, const TableState &s) {
    return move.kind == MoveKind::Double && s.DoubleGame == kHeartbeat && s.ComputerAhead
               ? s.RaiseAmount
               : 0;
}

TEST_F(Moves, RandomMovesKeepTheRulesWhole) {
    std::mt19937 pick(2026);
    const auto below = [&](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    ASSERT_TRUE(Play(t, Move{MoveKind::NewGame}));
    int played = 0, refused = 0;
    for (int step = 0; step < 60000; ++step) {
        Move move;
        if (below(2) == 0) {
            // Anything at all, out-of-range places included.
            move.kind = kAllKinds[below(std::size(kAllKinds))];
            move.slot = below(9) - 2;
            move.row = below(kChipRows + 3) - 1;
            move.index = below(24) - 2;
        } else {
            const std::vector<Move> legal = LegalMoves(s);
            ASSERT_FALSE(legal.empty()) << "no move left in phase " << PhaseName(s.Phase);
            // A kind first, so that the many chips do not crowd out the rest.
            const MoveKind kind =
                legal[static_cast<std::size_t>(below(static_cast<int>(legal.size())))].kind;
            std::vector<Move> ofKind;
            for (const Move &m : legal)
                if (m.kind == kind)
                    ofKind.push_back(m);
            move = ofKind[static_cast<std::size_t>(below(static_cast<int>(ofKind.size())))];
        }
        if (s.Phase == TablePhase::Attract && move.kind != MoveKind::NewGame &&
            move.kind != MoveKind::LoadGame && below(4) == 0)
            move = Move{MoveKind::NewGame}; // a game over starts again soon

        const TableState before = s;
        const bool legal = IsLegal(s, move);
        ASSERT_EQ(Play(t, move), legal) << MoveName(move);
        if (!legal) {
            ++refused;
            ASSERT_EQ(s, before) << MoveName(move) << " refused in " << PhaseName(before.Phase)
                                 << " changed the state";
            ASSERT_TRUE(events.Take().empty()) << MoveName(move) << " refused, yet shown";
            ASSERT_TRUE(facts.Take().empty()) << MoveName(move) << " refused, yet reported";
            continue;
        }
        ++played;
        events.Take();
        facts.Take();
        ASSERT_GE(s.Credit, 0) << MoveName(move);
        ASSERT_GE(s.Bet, 0) << MoveName(move);
        ASSERT_GE(s.Win, 0) << MoveName(move);
        if (KeepsTheChips(move.kind)) {
            ASSERT_EQ(s.Credit + s.Bet - ComputersRaise(move, s), before.Credit + before.Bet)
                << MoveName(move) << " in " << PhaseName(before.Phase);
        }
        // A win is paid once: once collected, nothing is left to collect.
        if (move.kind == MoveKind::Collect) {
            ASSERT_FALSE(IsLegal(s, Move{MoveKind::Collect}));
        }
    }
    EXPECT_GT(played, 10000);
    EXPECT_GT(refused, 10000);
}

// The moves a table offers in each phase of a hand, as a player meets them.
TEST_F(Moves, EachPhaseOffersItsOwnMoves) {
    struct Case {
        TablePhase phase;
        int16_t doubleGame;
        int32_t win;
        std::vector<MoveKind> legal;
        std::vector<MoveKind> refused;
    };
    const std::vector<Case> cases = {
        {TablePhase::Attract,
         kNoDoubleGame,
         0,
         {MoveKind::NewGame, MoveKind::LoadGame},
         {MoveKind::DealOrDraw, MoveKind::Collect, MoveKind::MoveChip, MoveKind::Hold}},
        {TablePhase::Betting,
         kNoDoubleGame,
         40,
         {MoveKind::DealOrDraw, MoveKind::MoveChip},
         {MoveKind::Collect, MoveKind::Double, MoveKind::Call, MoveKind::GuessFirst,
          MoveKind::Hold}},
        {TablePhase::Holding,
         kNoDoubleGame,
         0,
         {MoveKind::DealOrDraw, MoveKind::Hold},
         {MoveKind::Collect, MoveKind::MoveChip}},
        {TablePhase::HandOver,
         kNoDoubleGame,
         10,
         {MoveKind::Double, MoveKind::Collect},
         {MoveKind::DealOrDraw, MoveKind::Hold, MoveKind::GuessSecond}},
        {TablePhase::Doubling,
         kRedAndBlack,
         10,
         {MoveKind::GuessFirst, MoveKind::GuessSecond, MoveKind::Collect},
         {MoveKind::Call, MoveKind::Fold, MoveKind::DealOrDraw, MoveKind::Double}},
        {TablePhase::Doubling,
         kHeartbeat,
         10,
         {MoveKind::Call, MoveKind::Fold},
         {MoveKind::Collect, MoveKind::GuessFirst, MoveKind::DealOrDraw}},
    };
    for (const Case &c : cases) {
        s = TableState{};
        s.Phase = c.phase;
        s.DoubleGame = c.doubleGame;
        s.Win = c.win;
        s.Credit = 49;
        s.Bet = c.win > 0 ? c.win : 1;
        s.ChipsEnabled = c.phase == TablePhase::Betting;
        const auto offered = [&](MoveKind kind) {
            const Move move = kind == MoveKind::Hold       ? Move::Hold(1)
                              : kind == MoveKind::MoveChip ? Move::Chip(0, 0)
                                                           : Move{kind};
            return IsLegal(s, move);
        };
        for (const MoveKind kind : c.legal)
            EXPECT_TRUE(offered(kind)) << PhaseName(c.phase) << ": " << MoveName(Move{kind});
        for (const MoveKind kind : c.refused)
            EXPECT_FALSE(offered(kind)) << PhaseName(c.phase) << ": " << MoveName(Move{kind});
    }
}

// Only chips that lie in a pile can be moved: none beyond what the credit holds.
TEST_F(Moves, OnlyAChipInAPileMoves) {
    s.Phase = TablePhase::Betting;
    s.ChipsEnabled = true;
    s.Credit = 12; // one ten and two ones
    s.Bet = 1;
    EXPECT_TRUE(IsLegal(s, Move::Chip(0, 1)));
    EXPECT_FALSE(IsLegal(s, Move::Chip(0, 2)));
    EXPECT_TRUE(IsLegal(s, Move::Chip(1, 0)));
    EXPECT_FALSE(IsLegal(s, Move::Chip(2, 0)));
    EXPECT_TRUE(IsLegal(s, Move::Chip(0, 10))); // the one on the bet
    EXPECT_FALSE(IsLegal(s, Move::Chip(0, 11)));
    EXPECT_FALSE(Play(t, Move::Chip(2, 0)));
    EXPECT_EQ(s.Credit, 12);
}

} // namespace
} // namespace quintaro
