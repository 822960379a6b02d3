// The table's timeline: the frames a move records carry what changed since the frame before,
// with the sounds started meanwhile, and played or finished they end on the move's last state.
#include "presentation/timeline.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

std::vector<Control> Controls(std::initializer_list<int> pictures) {
    std::vector<Control> controls;
    for (const int picture : pictures) {
        Control c;
        c.picture = picture;
        controls.push_back(c);
    }
    return controls;
}

// A move that turns two cards with a pause after each and ends with a third change.
Timeline RecordedMove() {
    Timeline timeline;
    timeline.Begin(Controls({0, 0, 0}));
    timeline.Cue({"/S1.wav"});
    timeline.Hold(Controls({11, 0, 0}), 200);
    timeline.Cue({"/S2.wav"});
    timeline.Hold(Controls({11, 12, 0}), 200);
    timeline.Cue({"/Sclick.wav"});
    timeline.Close(Controls({11, 12, 13}));
    return timeline;
}

TEST(Timeline, FramesCarryTheChangesAndSoundsInTheirOrder) {
    Timeline timeline = RecordedMove();
    ASSERT_TRUE(timeline.Active());
    EXPECT_EQ(timeline.Shown()[0].picture, 0) << "nothing is shown before the first frame";

    const auto first = timeline.Next();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->changes.size(), 1U);
    EXPECT_EQ(first->changes[0].first, 0);
    EXPECT_EQ(first->sounds, std::vector<SoundCue>{{"/S1.wav"}});
    EXPECT_EQ(first->holdMs, 200);
    EXPECT_EQ(timeline.Shown()[0].picture, 11);
    EXPECT_EQ(timeline.Shown()[1].picture, 0);

    const auto second = timeline.Next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->sounds, std::vector<SoundCue>{{"/S2.wav"}});
    const auto last = timeline.Next();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->holdMs, 0) << "the move's last state stays until the next";
    EXPECT_EQ(last->sounds, std::vector<SoundCue>{{"/Sclick.wav"}});
    EXPECT_EQ(timeline.Shown()[2].picture, 13);
    EXPECT_FALSE(timeline.Next());

    timeline.End();
    EXPECT_FALSE(timeline.Active());
}

TEST(Timeline, FinishShowsTheLastStateAtOnceWithoutTheSounds) {
    Timeline timeline = RecordedMove();
    ASSERT_TRUE(timeline.Next()); // the first card is on the screen
    timeline.Finish();
    EXPECT_EQ(timeline.Shown()[1].picture, 12);
    EXPECT_EQ(timeline.Shown()[2].picture, 13);
    EXPECT_FALSE(timeline.Next()) << "no frame, and so no sound, is left";
}

TEST(Timeline, NothingIsRecordedOutsideAMoveThatPauses) {
    Timeline timeline;
    timeline.Hold(Controls({1}), 100);
    timeline.Close(Controls({2}));
    EXPECT_FALSE(timeline.Active());
    EXPECT_FALSE(timeline.Next());

    // A move without a change after its last pause adds no frame of its own.
    timeline.Begin(Controls({0}));
    timeline.Hold(Controls({1}), 100);
    timeline.Close(Controls({1}));
    ASSERT_TRUE(timeline.Next());
    EXPECT_FALSE(timeline.Next());
}

} // namespace
} // namespace quintaro
