// What waits for the first frame runs once, in the order it was asked for, so the start-up
// measurement notes the frame before the loading that follows it.
#include "window/first_frame.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quintaro::shell {
namespace {

TEST(FirstFrame, WaitingWorkRunsOnceInTheOrderAskedAfterAWindowIsPainted) {
    std::vector<std::string> ran;
    AfterFirstFrame([&] { ran.push_back("without a window"); }, 0);
    AfterFirstFrame([&] { ran.push_back("first"); }, -1);
    AfterFirstFrame([&] { ran.push_back("second"); }, -1);
    QTRY_VERIFY(!ran.empty());
    EXPECT_EQ(ran.front(), "without a window") << "a time limit runs work without a frame";

    QWidget window;
    window.resize(64, 48);
    window.show();
    QTRY_COMPARE(ran.size(), size_t(3));
    EXPECT_EQ(ran, (std::vector<std::string>{"without a window", "first", "second"}));

    AfterFirstFrame([&] { ran.push_back("after the frame"); }, -1);
    QTRY_COMPARE(ran.size(), size_t(4));
    EXPECT_EQ(ran.back(), "after the frame");
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), size_t(4)) << "each runs once";

    // The table drawn for real is a moment of its own, which the window's paint does not make.
    AfterTableDrawn([&] { ran.push_back("table drawn"); }, -1);
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), size_t(4));
    TableDrawn();
    QTRY_COMPARE(ran.size(), size_t(5));
    EXPECT_EQ(ran.back(), "table drawn");
}

} // namespace
} // namespace quintaro::shell
