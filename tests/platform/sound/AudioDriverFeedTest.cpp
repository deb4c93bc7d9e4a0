// The mixer's feeds: sound queued piece by piece, capped to the newest seconds, mixed at
// the feed's volume, and a closed feed that takes nothing more.
#include "platform/sound/AudioDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(AudioDriverFeed, KeepsOnlyTheNewestSecondsAndTakesNothingOnceClosed)
{
    platform::AudioDriver mixer;
    const int feed = mixer.OpenFeed();
    ASSERT_GE(feed, 0);
    // Three seconds of a steady level at the mixer's own rate and channels: the oldest
    // second is dropped.
    const size_t second = static_cast<size_t>(mixer.Rate());
    std::vector<int16_t> level(3 * second * static_cast<size_t>(mixer.Channels()), 1000);
    ASSERT_TRUE(mixer.QueueFeed(feed, level.data(), 3 * second, mixer.Channels(), mixer.Rate()));
    EXPECT_EQ(mixer.FeedQueuedFrames(feed), platform::AudioDriver::kFeedSeconds * second);
    std::vector<int16_t> out(static_cast<size_t>(16 * mixer.Channels()));
    mixer.Mix(out.data(), 16);
    EXPECT_EQ(out[0], 1000);
    mixer.CloseFeed(feed);
    EXPECT_EQ(mixer.FeedQueuedFrames(feed), 0u);
    EXPECT_FALSE(mixer.QueueFeed(feed, level.data(), second, mixer.Channels(), mixer.Rate()));
    mixer.Mix(out.data(), 16);
    EXPECT_EQ(out[0], 0);
}

} // namespace
