// The attract mode woken once a frame of the screen: each frame shows what the table showed at
// that time when it woke for every tick.
#include "table_fixture.h"
#include "ui/events.h"
#include "ui/timer_pacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintaro {
namespace {

// What the table shows of the attract mode: the chips of the piles and the paytable's colours.
std::vector<int64_t> Shown(Game &g) {
    std::vector<int64_t> shown;
    for (const Control &c : g.main.Controls()) {
        shown.push_back(c.visible);
        shown.push_back(c.colour);
    }
    return shown;
}

TEST(TimerPacing, FramesShowWhatEveryTickOnTimeWouldHaveShown) {
    constexpr int kFrameMs = 17;
    test::Table onTime, paced;
    onTime.Start(5);
    paced.Start(5);
    ASSERT_EQ(Shown(paced.g()), Shown(onTime.g()));
    int64_t lastWake = paced.clock.NowMs();
    int wakes = 0;
    while (paced.clock.NowMs() < 1000) {
        const int64_t wake = PacedWake(paced.g(), NextTimerDue(paced.g()), lastWake, kFrameMs);
        ASSERT_GE(wake, lastWake + kFrameMs);
        paced.clock.Hold(wake - paced.clock.NowMs()); // no tick on the way
        RunHeldTimers(paced.g(), wake, wake);
        lastWake = wake;
        ++wakes;
        onTime.Wait(wake - onTime.clock.NowMs()); // a tick at each due time
        ASSERT_EQ(Shown(paced.g()), Shown(onTime.g())) << "at " << wake << " ms";
    }
    EXPECT_LE(wakes, 1000 / kFrameMs + 1);
}

// A wake that comes late for reasons of its own (a busy machine) runs the held ticks on time
// and the late one once, as a late timer ticks.
TEST(TimerPacing, ALateWakeTicksOnceForWhatIsLateBeyondTheHeldTicks) {
    test::Table late, onTime;
    late.Start(5);
    onTime.Start(5);
    const int64_t due = NextTimerDue(late.g());
    const int64_t wake = PacedWake(late.g(), due, late.clock.NowMs(), 17);
    late.clock.Hold(wake + 100 - late.clock.NowMs());
    RunHeldTimers(late.g(), wake, late.clock.NowMs());
    const Timer &attract = *late.g().main.attractStep;
    EXPECT_EQ(attract.nextDue, late.clock.NowMs() + attract.interval);
    // The same as ticking on time up to the wake and once more, late, at its end.
    onTime.Wait(wake - 1 - onTime.clock.NowMs());
    onTime.clock.Hold(wake + 100 - onTime.clock.NowMs());
    RunDueTimers(onTime.g(), onTime.clock.NowMs());
    EXPECT_EQ(Shown(late.g()), Shown(onTime.g()));
}

} // namespace
} // namespace quintaro
