// Cutting values out of a fetched page.
#include "online/net_get.h"
#include "page_internet.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

// The address given to ReadUrl does not matter, as PageInternet answers every URL with page. A
// missing delimiter reaches ParseHTML as std::nullopt and selects its default ones.
std::vector<std::string> Parse(const std::string &page, const std::string &token,
                               std::optional<std::string> delimiter = std::nullopt,
                               bool *result = nullptr) {
    PageInternet internet(page);
    CNetGet net(internet, "tests");
    net.Init();
    net.ReadUrl("http://page/");
    KeyedTexts items;
    bool ok = net.ParseHTML(token, items, delimiter);
    if (result)
        *result = ok;
    return items.Items();
}

using Items = std::vector<std::string>;

TEST(ParseHTML, ValuesAfterTheTokenUpToADefaultDelimiter) {
    // The lower-case token also finds HREF, and the second value is cut at #.
    EXPECT_EQ(Parse("<a HREF=\"one.html\">x</a><a href=\"two.html#top\">", "href=\""),
              (Items{"one.html", "two.html"}));
    // Each value ends at a different character, so this page covers >, ?, # and the quote.
    EXPECT_EQ(Parse("v=1>v=2?v=3#v=4\"", "v="), (Items{"1", "2", "3", "4"}));
}

TEST(ParseHTML, RepeatedValuesAreAddedOnceWithoutRegardToCase) {
    // The spelling met first is the one kept.
    EXPECT_EQ(Parse("k=abc;k=ABC;k=abc;k=d;", "k=", ";"), (Items{"abc", "d"}));
}

TEST(ParseHTML, LineBreaksInsideAValueAreRemoved) {
    EXPECT_EQ(Parse("k=a\r\nb\tc;", "k=", ";"), (Items{"abc"}));
}

TEST(ParseHTML, DelimitersCompareWithoutRegardToCase) {
    EXPECT_EQ(Parse("id:12x34X56", "id:", "X"), (Items{"12"}));
}

TEST(ParseHTML, TokenAtTheEndAddsNothing) {
    bool result = false;
    EXPECT_EQ(Parse("k=first;k=", "k=", ";", &result), (Items{"first"}));
    EXPECT_TRUE(result);
    // With nothing after the only token the list stays empty.
    EXPECT_EQ(Parse("some text k=", "k="), Items{});
}

TEST(ParseHTML, TextNoLongerThanTheTokenGivesFalse) {
    bool result = true;
    // Page and token are both three characters long.
    EXPECT_EQ(Parse("abc", "abc", std::nullopt, &result), Items{});
    EXPECT_FALSE(result);
}

TEST(StripControlChars, RemovesCodesNineToThirteenOnly) {
    // Codes 8 and 14 lie just outside the range and must survive, as must the space.
    EXPECT_EQ(StripControlChars(std::string("a\tb\nc\vd\fe\rf\x08g\x0eh ")),
              std::string("abcdef\x08g\x0eh "));
}

} // namespace
} // namespace quintaro
