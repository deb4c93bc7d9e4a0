// The mixer's feeds: sound queued piece by piece, capped to the newest seconds, mixed at
// the feed's volume, and a closed feed that takes nothing more.
#include "platform/sound/AudioDriver.h"
#include "tests/support/AudioDriverAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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
    const size_t second = static_cast<size_t>(TestAccess<platform::AudioDriver>::Rate(mixer));
    std::vector<int16_t> level(3 * second * static_cast<size_t>(mixer.Channels()), 1000);
    ASSERT_TRUE(mixer.QueueFeed(feed, level.data(), 3 * second, mixer.Channels(),
                                TestAccess<platform::AudioDriver>::Rate(mixer)));
    EXPECT_EQ(TestAccess<platform::AudioDriver>::FeedQueuedFrames(mixer, feed),
              platform::AudioDriver::kFeedSeconds * second);
    std::vector<int16_t> out(static_cast<size_t>(16 * mixer.Channels()));
    mixer.Mix(out.data(), 16);
    EXPECT_EQ(out[0], 1000);
    mixer.CloseFeed(feed);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::FeedQueuedFrames(mixer, feed), 0u);
    EXPECT_FALSE(mixer.QueueFeed(feed, level.data(), second, mixer.Channels(),
                                 TestAccess<platform::AudioDriver>::Rate(mixer)));
    mixer.Mix(out.data(), 16);
    EXPECT_EQ(out[0], 0);
}

TEST(AudioDriverFeed, APieceAtAFewHertzOrOfManyMinutesKeepsOnlyItsNewestSeconds)
{
    struct Case
    {
        int rate;
        int channels;
        size_t frames;
    };
    // Converted whole, the first would be tens of gigabytes at the mixer's rate.
    const Case cases[] = {{1, 1, 2'000'000}, {8, 2, 500'000}, {4000, 1, 4000 * 600}};
    for (const Case& c : cases)
    {
        platform::AudioDriver mixer;
        const int feed = mixer.OpenFeed();
        ASSERT_GE(feed, 0);
        // Silence, then a level for the last kFeedSeconds: the level is what stays.
        const size_t newest = static_cast<size_t>(platform::AudioDriver::kFeedSeconds) * static_cast<size_t>(c.rate);
        std::vector<int16_t> piece(c.frames * static_cast<size_t>(c.channels), 0);
        std::fill(piece.end() - static_cast<std::ptrdiff_t>(newest * static_cast<size_t>(c.channels)), piece.end(),
                  int16_t{1000});
        ASSERT_TRUE(mixer.QueueFeed(feed, piece.data(), c.frames, c.channels, c.rate)) << c.rate;
        const size_t most = static_cast<size_t>(platform::AudioDriver::kFeedSeconds) *
                            static_cast<size_t>(TestAccess<platform::AudioDriver>::Rate(mixer));
        EXPECT_LE(TestAccess<platform::AudioDriver>::FeedQueuedFrames(mixer, feed), most) << c.rate;
        EXPECT_GE(TestAccess<platform::AudioDriver>::FeedQueuedFrames(mixer, feed),
                  most - static_cast<size_t>(TestAccess<platform::AudioDriver>::Rate(mixer)) / 100)
            << c.rate;
        std::vector<int16_t> out(static_cast<size_t>(16 * mixer.Channels()));
        mixer.Mix(out.data(), 16);
        EXPECT_EQ(out[0], 1000) << c.rate;
    }
}

} // namespace
