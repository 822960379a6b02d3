// The double-up odds in the dump, against counts made here of the cards that can still come:
// the row's next card in Red and Black and in Up and Down, and every showdown that Heartbeat
// can still deal.
#include "cli_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace quintaro::test {
namespace {

using nlohmann::json;

// The first hand: three kings dealt with the ten and jack of spades, the two drawn to them.
const std::vector<int> kHandCards = {113, 213, 313, 410, 411, 102, 305};

// Only the given games ticked, then a new game whose first hand is three kings paying 3.
std::string PaidHandWith(const std::string &untickedGames) {
    return "close Info\n" + untickedGames + "press ImgButNew\n" +
           UniformsLine({113, 213, 313, 410, 411}, 10) + "press ImgButGioca\n" +
           UniformsLine({102, 305}, 1) + "press ImgButGioca\n";
}

int Rank(int card) {
    return card % 100;
}

int Suit(int card) {
    return card / 100;
}

// The cards of the deck that are not in seen.
std::vector<int> CardsLeft(const std::vector<int> &seen) {
    std::vector<int> left;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (std::find(seen.begin(), seen.end(), suit * 100 + rank) == seen.end())
                left.push_back(suit * 100 + rank);
    return left;
}

double ShareOf(const std::vector<int> &cards, const std::function<bool(int)> &wanted) {
    return static_cast<double>(std::count_if(cards.begin(), cards.end(), wanted)) /
           static_cast<double>(cards.size());
}

// The row of a guessing game: the computer's cards dealt so far.
std::vector<int> Row(const json &dump) {
    std::vector<int> row;
    for (const json &slot : dump["ComputerHand"])
        if (slot[0].get<int>() > 0)
            row.push_back(slot[0].get<int>());
    return row;
}

std::vector<int> Joined(std::vector<int> a, const std::vector<int> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Odds, RedAndBlackCountsTheColoursLeftInTheDeck) {
    CliMachine machine;
    const CliResult run =
        machine.Run(PaidHandWith("menu mnuHeartbeat\nmenu mnuUD\n") + UniformsLine({107}, 1) +
                    "press ImgButRaddSi\ndump\n" + UniformsLine({205}, 1) +
                    "uniforms 0.5\npress ImgButRaise1\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);
    for (const json &dump : run.dumps) {
        ASSERT_EQ(dump["Phase"], "Raddoppio");
        ASSERT_EQ(dump["odds"]["DoubleGame"], 1);
        const std::vector<int> left = CardsLeft(Joined(kHandCards, Row(dump)));
        const auto red = [](int card) { return Suit(card) <= 2; };
        EXPECT_DOUBLE_EQ(dump["odds"]["First"].get<double>(), ShareOf(left, red));
        EXPECT_DOUBLE_EQ(dump["odds"]["Second"].get<double>(),
                         ShareOf(left, [&](int card) { return !red(card); }));
    }
    // After the red five of diamonds, one red card fewer: 21 red and 22 black of 43.
    EXPECT_DOUBLE_EQ(run.dumps[1]["odds"]["First"].get<double>(), 21.0 / 43);
}

TEST(Odds, UpAndDownCountsTheRanksLeftAboveAndBelowWithTheAceLow) {
    CliMachine machine;
    const CliResult run =
        machine.Run(PaidHandWith("menu mnuHeartbeat\nmenu mnuRB\n") + UniformsLine({407}, 1) +
                    "press ImgButRaddSi\ndump\n" + UniformsLine({212}, 1) +
                    "uniforms 0\npress ImgButRaise1\ndump\n" + UniformsLine({101}, 1) +
                    "uniforms 0\npress ImgButRaise2\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3U);
    for (const json &dump : run.dumps) {
        ASSERT_EQ(dump["Phase"], "Raddoppio");
        ASSERT_EQ(dump["odds"]["DoubleGame"], 2);
        const std::vector<int> row = Row(dump);
        const int previous = Rank(row.back());
        const std::vector<int> left = CardsLeft(Joined(kHandCards, row));
        EXPECT_DOUBLE_EQ(dump["odds"]["First"].get<double>(),
                         ShareOf(left, [&](int card) { return Rank(card) > previous; }));
        EXPECT_DOUBLE_EQ(dump["odds"]["Second"].get<double>(),
                         ShareOf(left, [&](int card) { return Rank(card) < previous; }))
            << previous;
    }
    // Above a queen only the king of spades is left; below an ace nothing at all.
    EXPECT_DOUBLE_EQ(run.dumps[1]["odds"]["First"].get<double>(), 1.0 / 43);
    EXPECT_EQ(run.dumps[2]["odds"]["Second"], 0);
}

// A showdown hand made only of tens to kings: neither straight nor flush can form, so a hand
// is its groups of equal ranks. Its strength: the category, then the ranks of its groups, the
// larger group first; kickers do not count and an equal hand goes to the computer.
std::vector<int> Strength(const std::vector<int> &hand) {
    std::map<int, int> counts;
    for (int card : hand) {
        EXPECT_GE(Rank(card), 10) << card;
        ++counts[Rank(card)];
    }
    std::vector<std::pair<int, int>> groups; // (size, rank), the largest and highest first
    for (const auto &[rank, count] : counts)
        if (count > 1)
            groups.emplace_back(count, rank);
    std::sort(groups.rbegin(), groups.rend());
    std::vector<int> sizes;
    for (const auto &group : groups)
        sizes.push_back(group.first);
    const std::map<std::vector<int>, int> categories = {{{}, 0},  {{2}, 1},    {{2, 2}, 2},
                                                        {{3}, 3}, {{3, 2}, 4}, {{4}, 5}};
    std::vector<int> strength{categories.at(sizes)};
    for (const auto &group : groups)
        strength.push_back(group.second);
    return strength;
}

// Calls visit with every set of k cards of pool.
void ForEachChoice(const std::vector<int> &pool, std::size_t k,
                   const std::function<void(const std::vector<int> &)> &visit,
                   std::vector<int> chosen = {}, std::size_t from = 0) {
    if (chosen.size() == k) {
        visit(chosen);
        return;
    }
    for (std::size_t i = from; i < pool.size(); ++i) {
        chosen.push_back(pool[i]);
        ForEachChoice(pool, k, visit, chosen, i + 1);
        chosen.pop_back();
    }
}

TEST(Odds, HeartbeatCountsEveryShowdownStillToDealFromTheTensToKings) {
    CliMachine machine;
    // Queens full of tens against three jacks; the computer raises after its second card.
    const CliResult run =
        machine.Run(PaidHandWith("menu mnuRB\nmenu mnuUD\n") +
                    UniformsLine({112, 212, 312, 110, 210, 111, 211, 311, 412, 413}, 10) +
                    "uniforms 0 0 0.5\npress ImgButRaddSi\ndump\npress ImgButRaise3\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2U);
    std::set<double> chances;
    for (const json &dump : run.dumps) {
        ASSERT_EQ(dump["odds"]["DoubleGame"], 3);
        std::vector<int> player, computer;
        for (int i = 0; i < dump["PlayerShown"].get<int>(); ++i)
            player.push_back(dump["PlayerHand"][i][0].get<int>());
        for (int i = 0; i < dump["ComputerShown"].get<int>(); ++i)
            computer.push_back(dump["ComputerHand"][i][0].get<int>());
        // The ten cards come from the tens to kings that the hand did not deal: eleven of them.
        std::vector<int> pool;
        for (int card : CardsLeft(Joined(kHandCards, Joined(player, computer))))
            if (Rank(card) >= 10)
                pool.push_back(card);
        ASSERT_EQ(pool.size() + player.size() + computer.size(), 11U);

        long deals = 0, wins = 0;
        ForEachChoice(pool, 5 - player.size(), [&](const std::vector<int> &playerHidden) {
            std::vector<int> rest;
            for (int card : pool)
                if (std::find(playerHidden.begin(), playerHidden.end(), card) == playerHidden.end())
                    rest.push_back(card);
            const std::vector<int> playerStrength = Strength(Joined(player, playerHidden));
            ForEachChoice(rest, 5 - computer.size(), [&](const std::vector<int> &computerHidden) {
                ++deals;
                wins += playerStrength > Strength(Joined(computer, computerHidden)) ? 1 : 0;
            });
        });
        EXPECT_TRUE(dump["odds"]["Exact"]);
        EXPECT_EQ(dump["odds"]["StandardError"], 0);
        EXPECT_EQ(dump["odds"]["Deals"], deals);
        EXPECT_DOUBLE_EQ(dump["odds"]["PlayerWins"].get<double>(),
                         static_cast<double>(wins) / static_cast<double>(deals));
        chances.insert(dump["odds"]["PlayerWins"].get<double>());
    }
    // The computer's second card changed the player's chance.
    EXPECT_EQ(chances.size(), 2U);
}

} // namespace
} // namespace quintaro::test
