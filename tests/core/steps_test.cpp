// Work run in steps: a chain of tasks waits without holding the caller, goes on only when its
// wait is over, and lets go of everything it holds however it ends.
#include "online/steps.h"

#include <gtest/gtest.h>

#include <string>

namespace quintaro {
namespace {

// Counts the tasks that hold one, as a check holds its files.
struct Held {
    explicit Held(int &count) : count_(count) { ++count_; }
    ~Held() { --count_; }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    int &count_;
};

Task<std::string> Answer(const bool &ready, int &held) {
    const Held hold(held);
    co_await Until([&] { return ready; });
    co_return "answer";
}

Task<void> Ask(const bool &ready, int &held, std::string &result) {
    const Held hold(held);
    auto answer = Answer(ready, held);
    result = co_await answer;
}

TEST(Steps, ATaskWaitsInStepsAndGoesOnOnlyOnceItsWaitIsOver) {
    StepRunner runner;
    bool ready = false;
    int held = 0;
    std::string result;
    ASSERT_TRUE(runner.Start(Ask(ready, held, result)));
    // The start ran up to the wait and returned.
    EXPECT_TRUE(runner.Running());
    EXPECT_EQ(held, 2);
    runner.Step();
    runner.Step();
    EXPECT_TRUE(runner.Running());
    EXPECT_EQ(result, "");
    // A second task is refused while the first runs.
    bool otherReady = true;
    int otherHeld = 0;
    std::string other;
    EXPECT_FALSE(runner.Start(Ask(otherReady, otherHeld, other)));
    EXPECT_EQ(other, "");
    EXPECT_EQ(otherHeld, 0);

    ready = true;
    runner.Step();
    EXPECT_FALSE(runner.Running());
    EXPECT_EQ(result, "answer");
    EXPECT_EQ(held, 0);
}

TEST(Steps, AWaitAlreadyOverStillGivesTheLoopItsTurn) {
    StepRunner runner;
    bool ready = true;
    int held = 0;
    std::string result;
    ASSERT_TRUE(runner.Start(Ask(ready, held, result)));
    EXPECT_TRUE(runner.Running());
    EXPECT_EQ(result, "");
    runner.Step();
    EXPECT_FALSE(runner.Running());
    EXPECT_EQ(result, "answer");
    EXPECT_EQ(held, 0);
}

TEST(Steps, ATaskStoppedInItsWaitLetsGoOfWhatItHolds) {
    bool ready = false;
    int held = 0;
    std::string result;
    {
        StepRunner runner;
        ASSERT_TRUE(runner.Start(Ask(ready, held, result)));
        EXPECT_EQ(held, 2);
    }
    EXPECT_EQ(held, 0);
    EXPECT_EQ(result, "");
}

TEST(Steps, AStepAskedForWithinAStepDoesNothing) {
    StepRunner runner;
    int looks = 0;
    bool ready = false;
    ASSERT_TRUE(runner.Start([](StepRunner &self, int &count, bool &done) -> Task<void> {
        co_await Until([&] {
            ++count;
            if (count == 2)
                self.Step(); // as a modal box's own event loop would
            return done;
        });
    }(runner, looks, ready)));
    EXPECT_EQ(looks, 0);
    runner.Step();
    EXPECT_EQ(looks, 1);
    runner.Step();
    EXPECT_EQ(looks, 2);
    ready = true;
    runner.Step();
    EXPECT_FALSE(runner.Running());
}

} // namespace
} // namespace quintaro
