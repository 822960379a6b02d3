// The double-up odds against brute-force counts of the cards that can come, and the
// simulated Heartbeat estimate against the exact count.
#include "coach/double_up_odds.h"
#include "engine/evaluation.h"
#include "hand_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quintaro::coach {
namespace {

std::vector<int> AllCards() {
    std::vector<int> cards;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            cards.push_back(suit * 100 + rank);
    return cards;
}

CardSet AllBut(const std::vector<int> &left) {
    CardSet out = 0;
    for (int card : AllCards())
        if (std::find(left.begin(), left.end(), card) == left.end())
            out |= CardBit(card);
    return out;
}

TEST(GuessOdds, CountTheCardsLeftInTheDeck) {
    // Red and Black with A♥, 2♠ and 3♣ left: one red card in three.
    const GuessOdds colours = RedBlackOdds(AllBut({101, 402, 303}));
    EXPECT_DOUBLE_EQ(colours.First, 1.0 / 3);
    EXPECT_DOUBLE_EQ(colours.Second, 2.0 / 3);
    // Up and Down after a seven with 7♥, 7♠, K♣ and 2♦ left: an equal rank loses both guesses.
    const GuessOdds sevens = UpDownOdds(407, AllBut({107, 407, 313, 202}));
    EXPECT_DOUBLE_EQ(sevens.First, 1.0 / 4);
    EXPECT_DOUBLE_EQ(sevens.Second, 1.0 / 4);
    // After an ace nothing is lower: the ace is the lowest rank.
    const GuessOdds ace = UpDownOdds(101, AllBut({201, 213, 305}));
    EXPECT_DOUBLE_EQ(ace.First, 2.0 / 3);
    EXPECT_DOUBLE_EQ(ace.Second, 0);
}

TEST(GuessOdds, AnEmptyDeckDealsFromAllTheCardsAgain) {
    const CardSet everything = AllBut({});
    EXPECT_DOUBLE_EQ(RedBlackOdds(everything).First, 0.5);
    const GuessOdds afterKing = UpDownOdds(113, everything);
    EXPECT_DOUBLE_EQ(afterKing.First, 0);
    EXPECT_DOUBLE_EQ(afterKing.Second, 48.0 / 52);
}

// Every ordered deal of the hidden cards, slot by slot in the order the game deals them: the
// player's five, then the computer's, tens to kings while any are left, then any rank.
double BruteForceShowdown(const ShowdownView &view) {
    std::vector<int> high, low;
    int highLeft = 0;
    CardSet shown = 0;
    for (int16_t c : view.PlayerShown)
        shown |= CardBit(c);
    for (int16_t c : view.ComputerShown)
        shown |= CardBit(c);
    for (int card : AllCards()) {
        if (CardBit(card) & view.SeenBefore)
            continue;
        highLeft += CardRank(card) >= 10 ? 1 : 0;
        if (!(CardBit(card) & shown))
            (CardRank(card) >= 10 ? high : low).push_back(card);
    }
    std::vector<int> hiddenSlots; // deal order 0..9
    for (int slot = static_cast<int>(view.PlayerShown.size()); slot < 5; ++slot)
        hiddenSlots.push_back(slot);
    for (int slot = 5 + static_cast<int>(view.ComputerShown.size()); slot < 10; ++slot)
        hiddenSlots.push_back(slot);
    int64_t deals = 0, wins = 0;
    std::vector<int> deal(10);
    std::vector<bool> used(500, false);
    const auto recurse = [&](auto &self, std::size_t next) -> void {
        if (next == hiddenSlots.size()) {
            std::vector<int> player(view.PlayerShown.begin(), view.PlayerShown.end());
            std::vector<int> computer(view.ComputerShown.begin(), view.ComputerShown.end());
            for (int slot : hiddenSlots)
                (slot < 5 ? player : computer).push_back(deal[static_cast<std::size_t>(slot)]);
            CardArray p = test::HandOf(player), c = test::HandOf(computer);
            ++deals;
            wins += ComputerWinsShowdown(EvaluateHand(p, 5), EvaluateHand(c, 5)) ? 0 : 1;
            return;
        }
        const int slot = hiddenSlots[next];
        for (int card : slot < highLeft ? high : low) {
            if (used[static_cast<std::size_t>(card)])
                continue;
            used[static_cast<std::size_t>(card)] = true;
            deal[static_cast<std::size_t>(slot)] = card;
            self(self, next + 1);
            used[static_cast<std::size_t>(card)] = false;
        }
    };
    recurse(recurse, 0);
    return static_cast<double>(wins) / static_cast<double>(deals);
}

struct ShowdownCase {
    const char *name;
    ShowdownView view;
};

class Showdowns : public ::testing::TestWithParam<ShowdownCase> {};

TEST_P(Showdowns, CountExactlyWhatEveryOrderedDealGives) {
    const ShowdownView &view = GetParam().view;
    const ShowdownOdds odds = HeartbeatOdds(view);
    EXPECT_TRUE(odds.Exact);
    EXPECT_NEAR(odds.PlayerWins, BruteForceShowdown(view), 1e-12);
}

CardSet Cards(std::initializer_list<int> codes) {
    CardSet set = 0;
    for (int c : codes)
        set |= CardBit(c);
    return set;
}

INSTANTIATE_TEST_SUITE_P(
    SmallCases, Showdowns,
    ::testing::Values(
        // One card left on each side, the hand had no high cards.
        ShowdownCase{
            "LastCards",
            {{110, 210, 311, 412}, {113, 213, 112, 111}, Cards({102, 203, 304, 405, 106})}},
        // Two hidden cards on each side.
        ShowdownCase{"TwoHiddenEach",
                     {{110, 111, 112}, {213, 313, 410}, Cards({102, 203, 304, 405, 106})}},
        // The hand used eight of the sixteen high cards: the computer's last two cards come
        // from the other ranks.
        ShowdownCase{"HighCardsRunOut",
                     {{110, 111, 112},
                      {411, 412, 413},
                      Cards({210, 211, 212, 213, 310, 311, 312, 313, 105, 206})}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Showdowns, SimulationLiesWithinItsStatedErrorOfTheExactCount) {
    const ShowdownView view{{110}, {213}, Cards({102, 203, 304, 405, 106})};
    const ShowdownOdds exact = HeartbeatOdds(view);
    ASSERT_TRUE(exact.Exact);
    const ShowdownOdds estimate = HeartbeatOdds(view, 0, 7);
    EXPECT_FALSE(estimate.Exact);
    EXPECT_GE(estimate.Deals, 200'000);
    EXPECT_GT(estimate.StandardError, 0);
    EXPECT_LT(estimate.StandardError, 0.002);
    EXPECT_NEAR(estimate.PlayerWins, exact.PlayerWins, 4 * estimate.StandardError);
    // Seeded: the same seed gives the same estimate.
    EXPECT_EQ(HeartbeatOdds(view, 0, 7).PlayerWins, estimate.PlayerWins);
}

} // namespace
} // namespace quintaro::coach
