// The version in a package name, and the description file reader.
#include "online/ini_file.h"
#include "online/upgrade_manifest.h"
#include "online/upgrade_version.h"
#include "test_folder.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

// The parts stay texts, which lets a case hold a number too large for any integer type.
VersionNumbers V(const std::string &a, const std::string &b, const std::string &c) {
    return {a, b, c};
}

// In the second name the parts after the three underscores are b, 01 and 007x, which give 0, 1 and
// 7.
TEST(UpgradeVersion, ParsesNameAndThreeNumbers) {
    auto v = ParseOfferedVersion("quintaro_1_3_0.run");
    // Stops the test here if parsing fails, because the next line dereferences the result.
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Text(), "1.3.0");
    // Leading zeros go, text after the number is ignored, no number is 0.
    EXPECT_EQ(ParseOfferedVersion("a_b_01_007x.tar.gz")->Text(), "0.1.7");
}

// The third name has its dot before the numbers and only two underscores; the last two have all
// three underscores but no dot.
TEST(UpgradeVersion, RejectsNamesWithoutThreeUnderscoresAndADotAfterThem) {
    for (const char *ver : {"", "quintaro_1_3.run", "quintaro.1_3_0", "quintaro_1_3_0", "q_1_2_3"})
        EXPECT_FALSE(ParseOfferedVersion(ver)) << ver;
}

// The first part that differs decides, so 2.0.0 beats 1.9.9, and equal versions are not newer. As
// texts, 1.10.0 would sort before 1.9.0. The twenty-digit number does not fit in 64 bits and must
// still compare as larger than 9.
TEST(UpgradeVersion, ComparesNumbersNotTexts) {
    struct Case {
        VersionNumbers offered, installed;
        bool newer;
    } cases[] = {
        {V("1", "3", "0"), V("1", "2", "0"), true},
        {V("1", "2", "0"), V("1", "2", "0"), false},
        {V("2", "0", "0"), V("1", "9", "9"), true},
        {V("1", "10", "0"), V("1", "9", "0"), true},
        {V("1", "1", "9"), V("1", "2", "0"), false},
        {V("1", "2", "10"), V("1", "2", "9"), true},
        {V("99999999999999999999", "0", "0"), V("9", "0", "0"), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsNewer(c.offered, c.installed), c.newer)
            << c.offered.Text() << " vs " << c.installed.Text();
}

// Besides path separators, a backslash, a line break and two dots in a row are refused, even where
// the two dots are inside the name, as in q_1_3_0..run.
TEST(UpgradeVersion, PlainFileNamesOnly) {
    EXPECT_TRUE(IsPlainFileName("quintaro_1_3_0.run"));
    for (const char *name : {"", ".", "../quintaro_1_3_0.run", "sub/quintaro_1_3_0.run",
                             "/tmp/q_1_3_0.run", "a\\b_1_3_0.run", "q_1_3_0..run", "q_1_3_0\n.run"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

// The offered name spells its second number 03 on purpose: the manifest must repeat the file name
// exactly, yet give the version in its plain form, 1.3.0.
TEST(UpgradeManifest, OnlyAManifestOfExactlyTheOfferFits) {
    const std::string digest(64, 'a');
    const std::string good = "product=Quintaro\nversion=1.3.0\nfile=quintaro_1_03_0.run\n"
                             "size=27\nsha256=" +
                             digest + "\n";
    const VersionNumbers installed{"1", "0", "0"};
    auto fits = ManifestForOffer(good, "Quintaro", "quintaro_1_03_0.run", installed);
    ASSERT_TRUE(fits);
    // Writing the parsed fields out again must give the same bytes, so nothing in the text was
    // dropped or altered by the parsing.
    EXPECT_EQ(ManifestText(*fits), good);
    EXPECT_EQ(fits->size, 27);

    // Works on a copy and replaces only the first match. The searched text must occur in good,
    // otherwise replace throws std::out_of_range. "Quintaro" hits the product line, as the file
    // name is in lower case.
    auto changed = [&](const std::string &from, const std::string &to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    // Each entry differs from the good text in one respect. The sizes cover zero, a leading zero,
    // a sign, one byte more than 256 MiB (268435456 + 1) and a number beyond 64 bits. The digests
    // are upper case or one digit short, and the last texts have an extra line, no final line
    // break, or nothing at all.
    const std::string misfits[] = {
        changed("Quintaro", "Other"),
        changed("version=1.3.0", "version=1.4.0"),
        changed("version=1.3.0", "version=1.03.0"),
        changed("file=quintaro_1_03_0.run", "file=quintaro_1_3_0.run"),
        changed("size=27", "size=0"),
        changed("size=27", "size=027"),
        changed("size=27", "size=-27"),
        changed("size=27", "size=268435457"),
        changed("size=27", "size=99999999999999999999"),
        changed(digest, std::string(64, 'A')),
        changed(digest, std::string(63, 'a')),
        changed("\nsize", "\r\nsize"),
        good + "extra=1\n",
        good.substr(0, good.size() - 1),
        "",
    };
    for (const auto &text : misfits)
        EXPECT_FALSE(ManifestForOffer(text, "Quintaro", "quintaro_1_03_0.run", installed)) << text;
    // A manifest of the version installed, or of an older one, offers nothing new.
    EXPECT_FALSE(ManifestForOffer(good, "Quintaro", "quintaro_1_03_0.run", {"1", "3", "0"}));
    EXPECT_FALSE(ManifestForOffer(good, "Quintaro", "quintaro_1_03_0.run", {"2", "0", "0"}));
}

TEST(ReadIniValue, ProfileStringRules) {
    TestFolder folder;
    const std::string file = folder.Path("upgrade.txt");
    // Ver stands before any section, in another section and twice in the wanted one, so a reader
    // that ignores sections or takes the last match returns the wrong value.
    WriteFile(file, "Ver=outside\r\n[Other]\r\nVer=other\r\n[ quintaro ]\r\n; a comment\r\n"
                    "  ver  =  quintaro_1_3_0.run   \r\nVer=second\r\nMessage=\"quoted\"\r\n"
                    "Empty=\r\nLong=" +
                        std::string(300, 'L') + "\r\n");
    // Section and key match whatever their case, the spaces around them and the value are dropped,
    // and the first Ver of the section wins over "second".
    EXPECT_EQ(ReadIniValue(file, "Quintaro", "VER"), "quintaro_1_3_0.run");
    EXPECT_EQ(ReadIniValue(file, "Quintaro", "Message"), "quoted");
    EXPECT_EQ(ReadIniValue(file, "Quintaro", "Empty"), "");
    // A value of 300 characters is cut to its first 254 without an error.
    EXPECT_EQ(ReadIniValue(file, "Quintaro", "Long"), std::string(254, 'L'));
    // A missing key, section or file reads the same as an empty value, so a caller cannot tell
    // these cases apart.
    EXPECT_EQ(ReadIniValue(file, "Quintaro", "Dim"), "");
    EXPECT_EQ(ReadIniValue(file, "Missing", "Ver"), "");
    EXPECT_EQ(ReadIniValue(folder.Path("none.txt"), "Quintaro", "Ver"), "");
}

} // namespace
} // namespace quintaro
