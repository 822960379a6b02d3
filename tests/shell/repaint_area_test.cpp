// The repaint area: thin bands of one chip pile become one rectangle, things far apart stay
// apart, and nothing to be painted is ever left out.
#include "window/repaint_area.h"

#include <gtest/gtest.h>

namespace quintaro::shell {
namespace {

// A pile of chips, each a step up and to the left of the one below, as the table lays them.
QRegion Pile(QPoint bottom, int chips) {
    QRegion pile;
    for (int i = 0; i < chips; ++i)
        pile += QRect(bottom - QPoint(3 * i, 3 * i), QSize(30, 20));
    return pile;
}

TEST(RepaintArea, APileIsPaintedAsTheRectangleAroundIt) {
    const QRegion pile = Pile({100, 300}, 10);
    ASSERT_GT(pile.rectCount(), 10);
    const QRegion coarse = Coarsened(pile);
    EXPECT_EQ(coarse.rectCount(), 1);
    EXPECT_EQ(coarse.boundingRect(), pile.boundingRect());
}

TEST(RepaintArea, ThingsFarApartStayApartAndAllIsCovered) {
    const QRegion labels = QRegion(10, 10, 120, 14) + QRegion(500, 200, 120, 14);
    const QRegion piles = Pile({100, 400}, 6) + Pile({400, 420}, 9);
    const QRegion region = labels + piles;
    const QRegion coarse = Coarsened(region);
    EXPECT_TRUE((region - coarse).isEmpty()) << "a part to paint was left out";
    // Two labels and two piles, each one rectangle; the band-wise region may cut them up
    // where their heights overlap, but it is no larger than their rectangles.
    qint64 area = 0;
    for (const QRect &rect : coarse)
        area += qint64(rect.width()) * rect.height();
    qint64 expected = 2 * 120 * 14;
    for (const QRegion &pile : {Pile({100, 400}, 6), Pile({400, 420}, 9)})
        expected += qint64(pile.boundingRect().width()) * pile.boundingRect().height();
    EXPECT_EQ(area, expected);
}

TEST(RepaintArea, NothingAndOneRectangleAreKept) {
    EXPECT_TRUE(Coarsened(QRegion()).isEmpty());
    EXPECT_EQ(Coarsened(QRegion(5, 6, 7, 8)), QRegion(5, 6, 7, 8));
}

} // namespace
} // namespace quintaro::shell
