// Every picture of the artwork library drawn offscreen: the right size at each pixel ratio,
// real content, distinct cards, and true detail at 2x rather than an enlarged 1x image.
#include "artwork/artwork.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace quintaro::artwork;

// Distinct colours, capped: enough to tell a drawing from a flat fill.
int distinctColours(const QImage &image, int enough = 64) {
    // A set keeps each colour once, and the early return stops the scan as soon as the cap is
    // reached, which is soon in a shaded picture.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
            if (static_cast<int>(colours.size()) >= enough) {
                return enough;
            }
        }
    }
    return static_cast<int>(colours.size());
}

// Sum of squared steps between neighbouring pixels: sharp edges score high, blurred ones low.
double edgeEnergy(const QImage &image) {
    // One known format with plain alpha, so the colour channels are not already multiplied by it
    // when grey() weights them.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double energy = 0;
    auto grey = [&](int x, int y) {
        const QRgb p = argb.pixel(x, y);
        // The mean of the three channels weighted by alpha, from 0 to 255: opaque white gives 255
        // * 765 / 765 = 255, and a fully transparent pixel gives 0 whatever colour it carries.
        return qAlpha(p) * (qRed(p) + qGreen(p) + qBlue(p)) / (3.0 * 255);
    };
    // Both loops stop one short, so the right and lower neighbours read below exist.
    for (int y = 0; y + 1 < argb.height(); ++y) {
        for (int x = 0; x + 1 < argb.width(); ++x) {
            const double here = grey(x, y);
            energy += std::pow(grey(x + 1, y) - here, 2) + std::pow(grey(x, y + 1) - here, 2);
        }
    }
    return energy;
}

// Share of the aligned 2 x 2 blocks whose four pixels are not all alike; a picture enlarged
// by repeating pixels has none.
double unevenBlocks(const QImage &image) {
    int uneven = 0, blocks = 0;
    // Steps of two keep the blocks aligned with the pixels of a 1x picture; an odd last row or
    // column is left out. The image must be at least 2 x 2, or there is no block to divide by.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            // The comparison counts as 1 or 0, so a block adds at most one however many of its
            // pixels differ.
            uneven += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                      image.pixel(x + 1, y + 1) != p;
            ++blocks;
        }
    }
    return static_cast<double>(uneven) / blocks;
}

// The image holds logical size times ratio in pixels: 125 x 177 at 2x must be 250 x 354. A failed
// ASSERT leaves only this helper, so the calling loop goes on to its next picture.
void expectDrawnAt(const QImage &image, QSize logical, qreal dpr) {
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), logical * dpr);
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), dpr);
    EXPECT_GE(distinctColours(image), 8) << "looks blank";
}

TEST(NumberedPictures, EveryNumberDrawsAtItsSizeAt1xAnd2x) {
    const std::vector<int> numbers = pictureNumbers();
    // Cards, back, HOLD bars, combination and paid row marks, play buttons, bars, discs, bars of
    // New Load Save, ovals, the Heartbeat sign, digits.
    EXPECT_EQ(numbers.size(), 52U + 1 + 2 + 2 + 2 + 4 + 3 + 3 + 2 + 1 + 11);
    for (int number : numbers) {
        SCOPED_TRACE(number);
        const QSize size = pictureSize(number);
        ASSERT_TRUE(size.isValid());
        for (qreal dpr : {1.0, 2.0}) {
            expectDrawnAt(renderPicture(number, dpr), size, dpr);
        }
    }
}

TEST(NumberedPictures, SizesTheLayoutDependsOn) {
    const std::pair<int, QSize> cases[] = {
        {101, {125, 177}}, {413, {125, 177}}, {501, {124, 175}}, {601, {123, 20}}, {702, {55, 49}},
        {704, {61, 23}},   {707, {56, 26}},   {708, {36, 35}},   {710, {38, 32}},  {712, {91, 23}},
        {716, {60, 15}},   {718, {48, 30}},   {805, {8, 20}},    {810, {8, 20}},
    };
    for (const auto &[number, size] : cases) {
        EXPECT_EQ(pictureSize(number), size) << number;
    }
}

TEST(NumberedPictures, NumbersOutsideTheCatalogueGiveNothing) {
    // Several of these sit right beside valid numbers: 100 and 114 enclose the suit's 101 to 113,
    // and 500 and 502 enclose the card back 501. The last is a valid number with its sign turned.
    for (int number : {0, 100, 114, 500, 502, 600, 701, 711, 715, 799, 811, -101}) {
        EXPECT_TRUE(renderPicture(number, 1).isNull()) << number;
        EXPECT_FALSE(pictureSize(number).isValid()) << number;
    }
}

TEST(NumberedPictures, EveryCardLooksDifferentAndUnlikeTheBack) {
    std::set<QByteArray> seen;
    auto bytesOf = [](const QImage &image) {
        // This constructor copies the bytes, so the key stays valid after the temporary image is
        // gone.
        return QByteArray(reinterpret_cast<const char *>(image.constBits()),
                          static_cast<int>(image.sizeInBytes()));
    };
    // The back is 124 x 175 and a card 125 x 177. Without scaling, the byte arrays would differ in
    // length and the comparison would say nothing about the content.
    const QImage back = renderPicture(501, 1).scaled(125, 177);
    seen.insert(bytesOf(back));
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            // insert() reports false in second when the same bytes are already there, be it from
            // the back or from an earlier card.
            EXPECT_TRUE(seen.insert(bytesOf(renderPicture(suit * 100 + rank, 1))).second)
                << "card " << suit * 100 + rank << " looks like another";
        }
    }
}

TEST(NumberedPictures, LitAndUnlitStatesDiffer) {
    for (auto [lit, unlit] : {std::pair{601, 602}, std::pair{702, 703}, std::pair{708, 709}}) {
        EXPECT_NE(renderPicture(lit, 1), renderPicture(unlit, 1)) << lit << " / " << unlit;
    }
}

// A picture drawn at 2x has the same content as at 1x, with sharper edges than the 1x picture
// smoothly enlarged, and with detail that the 1x picture's pixels repeated would not have.
TEST(NumberedPictures, TwiceThePixelRatioDrawsFinerDetail) {
    for (int number : {101, 113, 210, 501, 601, 702, 708, 710, 718, 803}) {
        SCOPED_TRACE(number);
        const QImage normal = renderPicture(number, 1);
        const QImage doubled = renderPicture(number, 2);
        const QImage blownUp =
            normal.scaled(doubled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Smooth enlargement spreads each edge over more pixels, and the squared steps then add up
        // to less, so a real 2x drawing must score more than double.
        EXPECT_GT(edgeEnergy(doubled), 2 * edgeEnergy(blownUp));
        // Repeating pixels at 2x would make each aligned block uniform and score 0.
        EXPECT_GT(unevenBlocks(doubled), 0.1);
        const QImage shrunk =
            doubled.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Shrunk back to 1x, the drawing must have about the same amount of edges, within half of
        // the 1x score either way. This catches a 2x picture that is sharp but shows something
        // else.
        EXPECT_LT(std::abs(edgeEnergy(shrunk) - edgeEnergy(normal)), 0.5 * edgeEnergy(normal));
    }
}

TEST(NamedPictures, EveryPictureDrawsAtItsSize) {
    for (NamedPicture picture : namedPictures()) {
        SCOPED_TRACE(static_cast<int>(picture));
        for (qreal dpr : {1.0, 2.0}) {
            expectDrawnAt(renderNamed(picture, dpr), namedSize(picture), dpr);
        }
    }
    EXPECT_EQ(namedSize(NamedPicture::TableBackground), QSize(640, 480));
    EXPECT_EQ(namedSize(NamedPicture::SpeechBubble), QSize(206, 185));
    EXPECT_EQ(namedSize(NamedPicture::AboutBackground), QSize(248, 283));
    EXPECT_EQ(namedSize(NamedPicture::MakerLogo), QSize(98, 34));
    EXPECT_EQ(namedSize(NamedPicture::SpeakerOn), QSize(34, 21));
}

TEST(NamedPictures, ChipPilesMapToRoundChipsThenPlaques) {
    // Piles 0 to 2 have the round chip's size and piles 3 to 6 the plaque's.
    for (int pile = 0; pile < 7; ++pile) {
        EXPECT_EQ(namedSize(chipPicture(pile)), pile < 3 ? QSize(35, 38) : QSize(65, 35)) << pile;
    }
    EXPECT_EQ(chipPicture(0), NamedPicture::Chip1);
    EXPECT_EQ(chipPicture(6), NamedPicture::Chip1000000);
}

TEST(NamedPictures, TableIsOpaqueAndBubbleIsTransparentAroundItself) {
    const QImage table = renderNamed(NamedPicture::TableBackground, 1);
    int seeThrough = 0;
    for (int y = 0; y < table.height(); ++y) {
        for (int x = 0; x < table.width(); ++x) {
            // Adds one for each pixel that is not fully opaque, so a single one fails the test.
            seeThrough += qAlpha(table.pixel(x, y)) < 255;
        }
    }
    EXPECT_EQ(seeThrough, 0);
    const QImage bubble = renderNamed(NamedPicture::SpeechBubble, 1);
    // The bubble is 206 x 185, so row 184 and column 205 are its last ones.
    EXPECT_EQ(qAlpha(bubble.pixel(0, 184)), 0) << "bottom left, away from the tail";
    EXPECT_EQ(qAlpha(bubble.pixel(205, 0)), 0) << "top right corner";
    const QRgb inside = bubble.pixel(100, 70);
    EXPECT_EQ(qAlpha(inside), 255);
    EXPECT_GT(qGray(inside), 230) << "white inside";
}

TEST(ProgramIcon, DrawsAtAnySquareSize) {
    for (int side : {16, 48, 256}) {
        expectDrawnAt(renderProgramIcon(side, 1), QSize(side, side), 1);
    }
    // A side of 32 at ratio 2 must give 64 x 64 pixels.
    expectDrawnAt(renderProgramIcon(32, 2), QSize(32, 32), 2);
}

} // namespace

int main(int argc, char **argv) {
    // The lettering needs the font database, hence an application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Set only when the caller has not chosen a platform, and before the application is
        // constructed, since that is when the platform plugin is picked.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Constructed before the test library reads the arguments, so Qt takes its own options out of
    // argc and argv first.
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
