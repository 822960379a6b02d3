/*
 * Runs the analysis command in-process on argument lists and checks its exit status and the text
 * it leaves on two string streams. Bad arguments must give status 2 with a reason and the usage
 * text; good ones must give status 0 and a table, or JSON with --json. Output is matched by
 * fragments, so the expected numbers and labels are pinned while most of the layout is free.
 */
#include "analysis_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quintaro::cli {
namespace {

struct CommandRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};

// The arguments start at the subcommand, with no program name before it.
CommandRun RunCommand(const std::vector<std::string> &args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunAnalysisCommand(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(AnalysisCommand, RefusesBadArgumentsWithAReason) {
    // A card code is suit times 100 plus rank, so 114 fails on its rank and 501 on its suit.
    // 4294967397 is 2^32 + 101: cut to 32 bits it would pass as card 101, so the range has to be
    // checked before any narrowing. The paytable cases also fix the row order, in which flush and
    // full house swap places between the two rule sets.
    const struct {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"analyze", "--rules", "casino"}, "unknown rule set 'casino'"},
        {{"analyze", "--rules"}, "--rules needs a value"},
        {{"analyze", "--paytable", "1,2,3,4,6,9,25,50,800"},
         "need 8 paytable multipliers (Jacks or better, Two pair, Three of a kind, "
         "Straight, Full house, Flush, Four of a kind, Straight flush), got 9"},
        {{"analyze", "--rules", "standard", "--paytable", "1,2,3,4,7,10,12,20"},
         "need 9 paytable multipliers (Jacks or better, Two pair, Three of a kind, "
         "Straight, Flush, Full house, Four of a kind, Straight flush, Royal flush), got 8"},
        {{"analyze", "--paytable", "1,2,,4,7,10,12,20"}, "bad paytable multiplier ''"},
        {{"analyze", "--paytable", "1,2,3,4,7,10,12,-20"}, "bad paytable multiplier '-20'"},
        {{"analyze", "--fast"}, "unknown option --fast"},
        {{"analyze", "101"}, "analyze takes no cards"},
        {{"advise", "101", "113", "112", "111"}, "five card codes, got 4"},
        {{"advise", "101", "113", "112", "111", "1x0"}, "bad card code '1x0'"},
        {{"advise", "101", "113", "112", "111", "114"}, "bad card code '114'"},
        {{"advise", "101", "113", "112", "111", "501"}, "bad card code '501'"},
        {{"advise", "4294967397", "113", "112", "111", "110"}, "bad card code '4294967397'"},
        {{"advise", "101", "113", "112", "113", "110"}, "card 113 is dealt twice"},
        {{"advice", "101"}, "unknown analysis command 'advice'"},
    };
    for (const auto &c : cases) {
        const CommandRun run = RunCommand(c.args);
        EXPECT_EQ(run.Status, 2) << c.reason;
        EXPECT_NE(run.Err.find(c.reason), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("usage:"), std::string::npos);
        // The reason belongs on the error stream alone, so a reader of the normal output never
        // gets it mixed with results.
        EXPECT_TRUE(run.Out.empty()) << c.reason;
    }
}

TEST(AnalysisCommand, AdviseRanksTheHoldsBestFirst) {
    const CommandRun table = RunCommand({"advise", "101", "113", "112", "111", "401"});
    ASSERT_EQ(table.Status, 0) << table.Err;
    // Four to the straight flush: 2 straight flushes, 7 flushes, 6 straights and 11 paying
    // pairs among the 47 draws pay 2 x 20 + 7 x 10 + 6 x 4 + 11 = 145.
    EXPECT_NE(table.Out.find("   1        3.085106  101 113 112 111\n"), std::string::npos)
        << table.Out;
    EXPECT_NE(table.Out.find("(discard all)"), std::string::npos);

    const CommandRun json =
        RunCommand({"advise", "--rules", "standard", "--json", "101", "113", "112", "111", "110"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    // Holding all five cards leaves a single outcome, the royal flush, hence 800 over 1 draw.
    EXPECT_EQ(json.Out.rfind("{\"rules\":\"standard\",\"hand\":[101,113,112,111,110],\"holds\":["
                             "{\"hold\":[101,113,112,111,110],\"expectedValue\":800,\"draws\":1}",
                             0),
              0u)
        << json.Out;
}

TEST(AnalysisCommand, AnalyzePrintsTheReturnAndEachFinalHand) {
    const CommandRun json = RunCommand(
        {"analyze", "--rules", "standard", "--paytable", "1,2,3,4,6,9,25,50,250", "--json"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    EXPECT_NE(json.Out.find("\"paytable\":[1,2,3,4,6,9,25,50,250],\"return\":0.983734569484"),
              std::string::npos)
        << json.Out;
    // The fragment stops after 1.942, leaving the later digits and the exponent unchecked.
    EXPECT_NE(json.Out.find("{\"hand\":\"Royal flush\",\"pays\":250,\"probability\":1.942"),
              std::string::npos)
        << json.Out;

    const CommandRun table = RunCommand({"analyze"});
    ASSERT_EQ(table.Status, 0) << table.Err;
    EXPECT_NE(table.Out.find("Rules: quintaro"), std::string::npos);
    EXPECT_NE(table.Out.find("Flush                   10"), std::string::npos) << table.Out;
    // Under the default rules a royal is counted as a straight flush, so it must not get a row of
    // its own.
    EXPECT_EQ(table.Out.find("Royal flush"), std::string::npos);
    EXPECT_NE(table.Out.find("\nReturn: "), std::string::npos) << table.Out;
}

} // namespace
} // namespace quintaro::cli
