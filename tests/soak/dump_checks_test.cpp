// The dump's JSON strings, and the table's rules judged on the parts of a dump they read.
#include "json_writer.h"
#include "table_invariants.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

TEST(JsonString, EscapesWhatJsonMustAndKeepsTheRest) {
    const struct {
        std::string text, json;
    } cases[] = {
        {"", R"("")"},
        {"Credit 50", R"("Credit 50")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"a\nb\rc\td", R"("a\nb\rc\td")"},
        {std::string("\x01\x1f", 2) + "\x7f", "\"\\u0001\\u001f\x7f\""},
        {"Qu\xC3\xA0 \xE2\x99\xA5", "\"Qu\xC3\xA0 \xE2\x99\xA5\""}, // UTF-8 as it is
        {"bad \xC3 end \xFF", R"("bad \ufffd end \ufffd")"},        // a broken sequence
        {std::string("nul\0in", 6), R"("nul\u0000in")"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(JsonEscape(c.text), c.json) << c.text;
        // What JSON reads back is the text, but for the bytes that were not UTF-8.
        const bool utf8 = c.text.find("bad") == std::string::npos;
        EXPECT_EQ(nlohmann::json::parse(c.json).get<std::string>() == c.text, utf8) << c.text;
    }
}

// A dump with the parts the rules read, and much they do not.
nlohmann::json Dump(int credit, int bet, int firstCard, int secondCard, const char *creditRow) {
    nlohmann::json controls = nlohmann::json::object();
    for (const char *row : {"ImgButCarta", "ImgButCartaCpu"})
        for (int slot = 1; slot <= 5; ++slot)
            controls[std::string(row) + "(" + std::to_string(slot) + ")"] = {
                {"visible", true}, {"picture", 0}, {"caption", "x"}};
    controls["ImgButCarta(1)"]["picture"] = firstCard;
    controls["ImgButCartaCpu(1)"]["picture"] = secondCard;
    controls["ImgButGioca"] = {{"visible", true}, {"picture", 7}};
    return {{"Credit", credit},
            {"Bet", bet},
            {"LastBet", bet},
            {"Win", 0},
            {"Phase", "Puntata"},
            {"digits",
             {{"ImgNumeriCred", creditRow},
              {"ImgNumeriPunt", "000000001"},
              {"ImgNumeriVinc", "000000000"}}},
            {"Statistics", {{"HandsPlayed", 3}, {"Biggest", 12}}},
            {"controls", controls},
            {"sounds", {"Deal", "Win"}}};
}

TEST(TableInvariants, ThePartsOfADumpAreJudgedAsTheWholeDump) {
    const std::vector<std::pair<std::string, nlohmann::json>> steps = {
        {"press ImgButGioca", Dump(49, 1, 101, 202, "0000000049")},
        {"press ImgButGioca", Dump(49, 1, 101, 101, "0000000049")},  // a card twice
        {"press ImgButGioca", Dump(49, 1, 101, 202, "0000000048")},  // the row lies
        {"press ImgButRaise1", Dump(50, 1, 101, 202, "0000000050")}, // a chip from nowhere
        {"press ImgButNew", Dump(60, 1, 101, 202, "0000000060")},    // a new game may
    };
    TableInvariants whole, parts;
    for (const auto &[action, dump] : steps) {
        const nlohmann::json read = TableInvariants::ParseForCheck(dump.dump());
        EXPECT_FALSE(read.contains("sounds"));
        EXPECT_FALSE(read["controls"].contains("ImgButGioca"));
        EXPECT_EQ(parts.Check(read, action), whole.Check(dump, action)) << action;
    }
    EXPECT_NE(whole.Check(Dump(49, 1, 101, 101, "0000000049"), "wait 1"), "");
    EXPECT_TRUE(TableInvariants::ParseForCheck(R"({"Credit": 1, "controls": {)").is_discarded());
}

} // namespace
} // namespace quintaro
