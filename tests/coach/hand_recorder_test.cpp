// What the game hands to its history: one record per finished hand with the hold's verdict,
// the double-up game and the money, hands kept while another program holds the history, and
// one notice when the history fails.
#include "coach/hold_verdict.h"
#include "coach/trainer.h"
#include "engine/analysis/rules.h"
#include "ports/hand_history.h"
#include "sqlite_hand_history.h"
#include "table_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>

namespace quintaro {
namespace {

using coach::HandEnd;
using coach::HandRecord;

// Stands in for the real history: Append answers with whatever the test has put in result, and the
// counters and kept records let the test see what the game handed over.
class MemoryHistory : public HandHistory {
  public:
    HistoryWrite Append(const HandRecord &hand) override {
        ++appends;
        // Both of these answers mean the hand was stored, so hands grows for either. A busy or
        // failed Append still counts in appends but leaves no record here.
        if (result == HistoryWrite::kWritten || result == HistoryWrite::kWrittenAfterMovingAside)
            hands.push_back(hand);
        // Nothing lowers this count again, so after five busy answers Waiting reports 5.
        if (result == HistoryWrite::kBusy)
            ++waiting;
        return result;
    }
    std::size_t Waiting() override { return waiting; }
    bool ReadNewest(std::size_t, StoredHands &) override { return false; }
    std::string Detail() const override { return "the reason"; }

    // Stays in force for all later calls until a test changes it.
    HistoryWrite result = HistoryWrite::kWritten;
    int appends = 0;
    std::size_t waiting = 0;
    std::vector<HandRecord> hands;
};

// Plays whole hands by pressing the table's buttons with queued cards, then looks at what reached
// the history. The table holds a plain pointer to the history, so whatever the port points at must
// live as long as hands are played.
class Recorder : public testing::Test {
  protected:
    void SetUp() override {
        // The second language for the trainer test: its words differ from the English ones, so a
        // switch of language must change the verdict's caption.
        t.AddPack("Italiano", "TrnOk;GIUSTO\r\nTrnBs;MEGLIO\r\nTrnEV;VA\r\nTrnYo;TU\r\n"
                              "TrnCo;COSTO\r\n");
        t.Start(3);
        t.g().ports.history = &history;
        ASSERT_TRUE(t.Press("ImgButNew"));
    }
    // Deals the five cards, sets the holds and draws the cards asked for.
    void PlayHand(std::initializer_list<int> dealt, unsigned held,
                  std::initializer_list<int> drawn) {
        // The lowest rank the coming deal may use, taken from the hands played before the deal: 10
        // for the first hand of a game, 9 for the second, down to 1 for the tenth. The cards the
        // tests deal are all tens or higher, so they fit each of these bounds.
        const int minRank = t.s().FairDeal || t.s().Stats.HandsPlayed >= 10
                                ? 1
                                : 10 - static_cast<int>(t.s().Stats.HandsPlayed);
        t.QueueCards(dealt, minRank);
        ASSERT_TRUE(t.Press("ImgButGioca"));
        ASSERT_EQ(t.s().Phase, TablePhase::Holding);
        // Hands count their cards from 1 while the mask counts from bit 0, so 0b00011 holds cards
        // 1 and 2.
        for (int i = 1; i <= 5; ++i) {
            const bool keep = (held >> (i - 1)) & 1U;
            // The hold button flips the mark, so it is pressed only where the mark differs from
            // the one wanted; a card already marked after the deal would otherwise be let go.
            if (t.s().PlayerHand[static_cast<std::size_t>(i)].Marked != keep) {
                ASSERT_TRUE(t.Press("ImgButHold(" + std::to_string(i) + ")"));
            }
        }
        // One card is needed for each one not held: five with mask 0b00000, three with 0b00011.
        // The draw has no welcome bound, hence rank 1.
        t.QueueCards(drawn, 1);
        ASSERT_TRUE(t.Press("ImgButGioca"));
    }
    test::Table t;
    MemoryHistory history;
};

TEST_F(Recorder, LostHandCarriesTheHoldAndItsVerdict) {
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    ASSERT_EQ(history.hands.size(), 1U);
    const HandRecord &hand = history.hands[0];
    EXPECT_TRUE(hand.StartsGame);
    EXPECT_EQ(hand.Bet, 1);
    EXPECT_EQ(hand.Staked, 1);
    EXPECT_EQ(hand.Dealt, (std::array<int16_t, 5>{111, 411, 310, 212, 113}));
    EXPECT_EQ(hand.Held, 0U);
    // The expected figures come from the same judge the game uses, so this checks that the record
    // carries the verdict unaltered, not that the odds are right.
    const coach::HoldVerdict verdict =
        coach::JudgeHold(analysis::GamePaytable(), hand.Dealt, hand.Held);
    EXPECT_EQ(hand.BestHold, verdict.BestMask);
    EXPECT_DOUBLE_EQ(hand.HeldValue, verdict.HeldValue);
    EXPECT_DOUBLE_EQ(hand.BestValue, verdict.BestValue);
    EXPECT_GT(hand.Cost, 0) << "throwing a paying pair away is a mistake";
    EXPECT_TRUE(hand.Mistake());
    EXPECT_EQ(hand.Final, (std::array<int16_t, 5>{102, 203, 304, 405, 108}));
    // 2, 3, 4, 5 and 8 in mixed suits make nothing, so the bet of 1 is gone and the credit falls
    // from 50 to 49.
    EXPECT_EQ(hand.Category, 0);
    EXPECT_EQ(hand.Win, 0);
    EXPECT_EQ(hand.End, HandEnd::kNotPaid);
    EXPECT_EQ(hand.Payout, 0);
    EXPECT_EQ(hand.CreditAfter, 49);
}

TEST_F(Recorder, PaidHandsCollectedOrLostInADoubleUp) {
    // The two jacks are kept and 2, 3, 4 drawn: a pair, which pays 1 on a bet of 1.
    PlayHand({111, 411, 310, 212, 113}, 0b00011, {102, 203, 304});
    ASSERT_TRUE(t.Press("ImgButRaddNo"));
    PlayHand({111, 411, 310, 212, 113}, 0b00011, {102, 203, 304});
    ASSERT_TRUE(t.Press("ImgButRaddSi")); // the first double-up of a run is Heartbeat
    ASSERT_EQ(t.s().DoubleGame, kHeartbeat);
    ASSERT_TRUE(t.Press("ImgButPass"));
    ASSERT_EQ(history.hands.size(), 2U);

    const HandRecord &collected = history.hands[0];
    EXPECT_TRUE(collected.StartsGame);
    EXPECT_EQ(collected.Category, 1);
    EXPECT_EQ(collected.Win, 1);
    EXPECT_EQ(collected.End, HandEnd::kCollected);
    EXPECT_EQ(collected.Payout, 1);
    EXPECT_EQ(collected.DoubleGame, 0);
    // 50 less the bet of 1 plus the payout of 1.
    EXPECT_EQ(collected.CreditAfter, 50);

    const HandRecord &lost = history.hands[1];
    EXPECT_FALSE(lost.StartsGame);
    EXPECT_EQ(lost.DoubleGame, kHeartbeat);
    // The run was lost before any double-up was won.
    EXPECT_EQ(lost.DoubleSteps, 0);
    EXPECT_EQ(lost.End, HandEnd::kLost);
    EXPECT_EQ(lost.Payout, 0);
    EXPECT_EQ(lost.CreditAfter, 49);
}

TEST_F(Recorder, NewGameOpensTheNextGameNumber) {
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    ASSERT_TRUE(t.Menu("mnurestart"));
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    ASSERT_EQ(history.hands.size(), 2U);
    // Without the restart the second hand would carry false, as in the test of paid hands above.
    EXPECT_TRUE(history.hands[1].StartsGame);
}

// A new game's first nine hands are the welcome deals, from the high cards, and say so; the
// tenth is fair, and so is every hand once the fair deal from the first hand is chosen.
TEST_F(Recorder, WelcomeDealsAreMarkedUnlessTheFairDealIsChosen) {
    for (int hand = 0; hand < 10; ++hand)
        PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    // The restart would bring welcome deals again, so the last hand comes out unmarked because of
    // this choice and not because of the number of hands played.
    ASSERT_TRUE(t.Menu("mnuFairDeal"));
    ASSERT_TRUE(t.Menu("mnurestart"));
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    std::vector<bool> marked;
    for (const HandRecord &hand : history.hands)
        marked.push_back(hand.WelcomeDeal);
    EXPECT_EQ(marked, (std::vector<bool>{true, true, true, true, true, true, true, true, true,
                                         false, false}));
}

TEST_F(Recorder, FailingHistoryIsToldOnceAndLeftAlone) {
    history.result = HistoryWrite::kFailed;
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    // After a failure the game stops handing hands over, so the second hand never reaches Append.
    // A busy history, by contrast, goes on being given hands.
    EXPECT_EQ(history.appends, 1);
    ASSERT_EQ(t.boxes.shown.size(), 1U);
    EXPECT_NE(t.boxes.shown[0].text.find("the reason"), std::string::npos);
    EXPECT_EQ(t.s().Stats.HandsPlayed, 2) << "the game goes on";
}

// A history that another program holds for a few hands is not worth a word; one that stays
// held is told once.
TEST_F(Recorder, HistoryThatStaysBusyIsToldOnce) {
    history.result = HistoryWrite::kBusy;
    for (int hand = 1; hand <= 6; ++hand) {
        PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
        // Four busy hands pass in silence, the fifth brings the notice and the sixth adds no
        // second one.
        EXPECT_EQ(t.boxes.shown.size(), hand < 5 ? 0U : 1U) << "after hand " << hand;
    }
    // The game does not repeat a busy hand; keeping it until it can be written is the history's
    // job.
    EXPECT_EQ(history.appends, 6) << "every hand is handed over once";
    EXPECT_EQ(t.s().Stats.HandsPlayed, 6) << "the game goes on";
}

// A real history file whose write lock another connection holds: the hands wait beside it and
// go in, in their order, with the first hand after it is let go.
TEST_F(Recorder, AHistoryFileLockedByAnotherProgramLosesNoHand) {
    std::string folder = (std::filesystem::temp_directory_path() / "quintaro-busy-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so the string must be modifiable; path
    // is built only afterwards.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/history.sqlite3";
    SqliteHandHistory file(path);
    t.g().ports.history = &file;
    const auto play = [this] {
        PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    };
    // This hand is written unhindered, so the file is there before the second connection opens it.
    play();
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first
    // statement, and the next hands would not be held up.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    play();
    play();
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    // Its Append finds the lock gone and must write the two waiting hands before this one.
    play();
    std::vector<std::string> credits;
    sqlite3_exec(
        other, "SELECT credit_after, game FROM hands ORDER BY id",
        [](void *into, int, char **values, char **) {
            static_cast<std::vector<std::string> *>(into)->push_back(std::string(values[0]) + "/" +
                                                                     values[1]);
            // Zero tells SQLite to go on to the next row; any other value would stop the query.
            return 0;
        },
        &credits, nullptr);
    sqlite3_close(other);
    std::filesystem::remove_all(folder);
    // Each lost hand costs 1 from 50, so falling credits in id order prove that no hand is
    // missing, doubled or out of turn. All four belong to game 1.
    EXPECT_EQ(credits, (std::vector<std::string>{"49.0/1", "48.0/1", "47.0/1", "46.0/1"}));
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(Recorder, MovedAsideHistoryIsToldOnceAndKeepsRecording) {
    history.result = HistoryWrite::kWrittenAfterMovingAside;
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    EXPECT_EQ(history.hands.size(), 2U);
    // Both writes report the move, yet the player is told once.
    EXPECT_EQ(t.boxes.shown.size(), 1U);
}

TEST_F(Recorder, TrainerShowsTheVerdictFromTheDrawToTheNextDeal) {
    ASSERT_TRUE(t.Menu("mnuTrainer"));
    EXPECT_EQ(*t.settings.Find("Trainer"), "S");
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    // Kept as a reference, so the checks below see the control as it is after each press.
    const Control &plaque = t.C("LblTrainer");
    ASSERT_TRUE(plaque.visible);
    const coach::HoldVerdict verdict =
        coach::JudgeHold(analysis::GamePaytable(), {111, 411, 310, 212, 113}, 0b00000);
    EXPECT_EQ(plaque.caption, coach::TrainerText(t.g(), verdict, 1));
    EXPECT_NE(plaque.caption.find(coach::HoldPositions(verdict.BestMask)), std::string::npos);
    // A switch of language letters the verdict anew, there and back.
    const std::string english = plaque.caption;
    ASSERT_TRUE(t.Menu("mnuLanguage(1)"));
    // The expected text is built again because it follows the language now chosen.
    EXPECT_EQ(plaque.caption, coach::TrainerText(t.g(), verdict, 1));
    EXPECT_NE(plaque.caption, english);
    ASSERT_TRUE(t.Menu("mnuLanguage(0)"));
    EXPECT_EQ(plaque.caption, english);
    // One hand has been played, so the bound is 10 - 1 = 9. The deal is made by hand because
    // PlayHand would go on to the draw, which shows a new verdict.
    t.QueueCards({111, 411, 310, 212, 113}, 9);
    ASSERT_TRUE(t.Press("ImgButGioca"));
    EXPECT_FALSE(plaque.visible) << "a new deal forgets the verdict";
}

TEST_F(Recorder, UntickedTrainerShowsNothing) {
    PlayHand({111, 411, 310, 212, 113}, 0b00000, {102, 203, 304, 405, 108});
    EXPECT_FALSE(t.C("LblTrainer").visible);
    // The setting is absent, not stored as off, until the trainer is first ticked.
    EXPECT_EQ(t.settings.Find("Trainer"), nullptr);
}

} // namespace
} // namespace quintaro
