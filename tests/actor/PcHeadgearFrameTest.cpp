// A headgear with more frames than the head plays them in step with the head, timed from
// the character's own animation start.
#include "actor/CPc.h"
#include "actor/CPcBodyLayer.h"
#include "foundation/math/Matrix.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

std::unique_ptr<CActRes> Actions(int motions, float delay)
{
    const std::vector<uint8_t> bytes = fixtures::ActWriter::FrameBytes(motions, delay);
    auto act = std::make_unique<CActRes>();
    EXPECT_TRUE(act->LoadFromMemory("layer.act", bytes.data(), bytes.size()));
    return act;
}

} // namespace

TEST(PcHeadgearFrame, FollowsTheHeadFromTheCharactersAnimationStart)
{
    testsupport::ManualClock clock(5000);
    CPc pc; // its animation starts now
    clock.Advance(50000);
    pc.SetAction(0, 0, 0); // and starts again with the standing action
    const Matrix view{};
    CPcBodyLayer layer(pc, view);
    const auto head = Actions(1, 4.0f);
    const auto fourFrames = Actions(4, 4.0f); // 96 ms a frame
    const auto sameFrames = Actions(1, 4.0f);

    EXPECT_EQ(layer.GetHeadSyncedMotion(*head, *fourFrames, 0, 0), 0);
    clock.Advance(96 * 2 + 10);
    EXPECT_EQ(layer.GetHeadSyncedMotion(*head, *fourFrames, 0, 0), 2);
    clock.Advance(96 * 2);
    EXPECT_EQ(layer.GetHeadSyncedMotion(*head, *fourFrames, 0, 0), 0) << "the frames go round";
    EXPECT_EQ(layer.GetHeadSyncedMotion(*head, *sameFrames, 0, 0), -1) << "as many frames as the head: its own";
}
