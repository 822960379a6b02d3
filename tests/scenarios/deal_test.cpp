// The deal as the player chooses it: the welcome of a new game's first hands, or fair deals
// from the first hand; and Enter, which collects a waiting win and deals the next hand.
#include "cli_run.h"

#include <gtest/gtest.h>

#include <set>

namespace quintaro::test {
namespace {

using nlohmann::json;

int RankOf(int card) {
    return card % 100;
}

struct FirstDeals {
    std::set<int> ranks;  // every rank seen in the first deals
    int allHigh = 0;      // first deals of tens to kings only
    int deals = 0;        // first deals seen
    int welcomeHints = 0; // new games that told of the welcome
};

// The first deal of many new games, each started from the menu, over several seeds.
FirstDeals DealNewGames(const CliMachine &machine) {
    FirstDeals seen;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        std::string script = "close Info\n";
        for (int game = 0; game < 25; ++game)
            script += "answer no\nmenu mnurestart\ndump\npress ImgButGioca\ndump\n";
        const CliResult run = machine.Run(script, seed);
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        for (std::size_t i = 0; i + 1 < run.dumps.size(); i += 2) {
            const json &started = run.dumps[i];
            const json &dealt = run.dumps[i + 1];
            EXPECT_EQ(dealt["Phase"], "Giocata");
            EXPECT_EQ(dealt["Statistics"]["HandsPlayed"], 1) << "the first hand of its game";
            bool high = true;
            for (const json &slot : dealt["PlayerHand"]) {
                seen.ranks.insert(RankOf(slot[0].get<int>()));
                high = high && RankOf(slot[0].get<int>()) >= 10;
            }
            seen.allHigh += high ? 1 : 0;
            ++seen.deals;
            const std::string message = started["message"]["text"];
            seen.welcomeHints += message.find("Fair deal from the first hand") != std::string::npos;
        }
    }
    return seen;
}

// Without the choice, every new game's first hand comes from tens to kings, and the first new
// game says so once, naming the menu's choice. Chosen (and kept for the next start), the first
// deals come from all thirteen ranks, as seldom all high as chance has it (0.17 % a hand).
TEST(Deal, FairDealFromTheFirstHandIsChosenInTheMenuAndKept) {
    CliMachine machine;
    const FirstDeals welcome = DealNewGames(machine);
    EXPECT_EQ(welcome.deals, 200);
    EXPECT_EQ(welcome.allHigh, welcome.deals);
    EXPECT_EQ(welcome.ranks, (std::set<int>{10, 11, 12, 13}));
    EXPECT_EQ(welcome.welcomeHints, 1) << "told once, at the first new game";

    ASSERT_EQ(machine.Run("close Info\nmenu mnuFairDeal\n").exitStatus, 0);
    const CliResult ticked = machine.Run("close Info\ndump\n");
    ASSERT_EQ(ticked.dumps.size(), 1U);
    EXPECT_TRUE(ticked.dumps[0]["controls"]["mnuFairDeal"]["checked"]);
    EXPECT_EQ(ticked.dumps[0]["controls"]["mnuFairDeal"]["caption"],
              "Fair deal from the first hand");

    const FirstDeals fair = DealNewGames(machine);
    EXPECT_EQ(fair.deals, 200);
    EXPECT_EQ(fair.ranks.size(), 13U);
    EXPECT_LE(fair.allHigh, 2);
    EXPECT_EQ(fair.welcomeHints, 0);

    // Ticked off again, the welcome is back.
    ASSERT_EQ(machine.Run("close Info\nmenu mnuFairDeal\n").exitStatus, 0);
    const FirstDeals again = DealNewGames(machine);
    EXPECT_EQ(again.allHigh, again.deals);
}

// A paid hand's win waits after the draw: Enter collects it and deals the next hand with the
// same bet at once; C collects alone and leaves the bet for the next deal.
TEST(Deal, EnterCollectsTheWinAndDealsTheNextHandWithTheSameBet) {
    const std::string paidHand = "close Info\n"
                                 "press ImgButNew\n"
                                 "key F2\nkey F2\n" + // a bet of three
                                 UniformsLine({113, 213, 313, 410, 411}, 10) +
                                 "key Return\n" + UniformsLine({102, 305}, 1) + "key Return\n" +
                                 "dump\n";
    CliMachine machine;
    const CliResult entered =
        machine.Run(paidHand + UniformsLine({109, 209, 311, 412, 413}, 9) + "key Return\ndump\n");
    ASSERT_EQ(entered.exitStatus, 0) << entered.errors;
    ASSERT_EQ(entered.dumps.size(), 2U);
    const json &paid = entered.dumps[0];
    EXPECT_EQ(paid["Phase"], "FineMano");
    EXPECT_EQ(paid["Win"], 9); // three kings on a bet of three
    EXPECT_EQ(paid["Credit"], 47);
    const json &next = entered.dumps[1];
    EXPECT_EQ(next["Phase"], "Giocata");
    EXPECT_EQ(next["Bet"], 3);
    EXPECT_EQ(next["Credit"], 53); // 47 + 9, less the new hand's bet
    EXPECT_EQ(next["Statistics"]["HandsPlayed"], 2);
    EXPECT_EQ(next["PlayerHand"][0][0], 109);

    const CliResult collected = machine.Run(paidHand + "key C\ndump\n");
    ASSERT_EQ(collected.exitStatus, 0) << collected.errors;
    ASSERT_EQ(collected.dumps.size(), 2U);
    const json &waiting = collected.dumps[1];
    EXPECT_EQ(waiting["Phase"], "Puntata");
    EXPECT_EQ(waiting["Bet"], 3);
    EXPECT_EQ(waiting["Credit"], 53);
    EXPECT_EQ(waiting["Statistics"]["HandsPlayed"], 1);
}

} // namespace
} // namespace quintaro::test
