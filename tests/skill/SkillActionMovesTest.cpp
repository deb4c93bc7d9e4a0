// The moves the skill actions share: the cast time handed to a cast effect in 16 ms
// frames, the shuffled slots and the jittered 2 by 2 scatter, both drawn from the
// run-time generator in a fixed order.
#include "skill/SkillActionMoves.h"
#include "actor/ActorHooks.h"
#include "effect/launcher/CVelEffect.h"
#include "platform/text/Random.h"
#include "tests/skill/NamedEffectFixture.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace
{

class SkillActionMovesTest : public NamedEffectFixture
{
protected:
    std::vector<std::string> Names() const override { return {"moves_clip"}; }
};

// The draws the generator gives after a seed, for the expected values.
std::vector<int> Draws(uint32_t seed, int count)
{
    platform::Random::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(platform::Random::Next());
    platform::Random::Seed(seed);
    return out;
}

TEST_F(SkillActionMovesTest, ACastEffectGetsTheCastTimeInWholeSixteenMillisecondFrames)
{
    // Launcher effects made as the game makes them, in the fixture's world.
    ScopedRestore<std::function<VelEffectMade()>> maker{g_actorHooks.makeVelEffect, []
                                                        {
                                                            auto* effect = new CVelEffect;
                                                            return VelEffectMade{effect, effect};
                                                        }};
    ScopedRestore<std::function<CWorld*()>> world{g_actorHooks.currentWorld, [this] { return env.GetWorld(); }};
    const struct
    {
        int ms, frames;
    } cases[] = {{0, 0}, {15, 0}, {16, 1}, {31, 1}, {1615, 100}, {1616, 101}};
    for (const auto& c : cases)
    {
        SkillActionMoves::CastEffectOn(source, 841, c.ms);
        IVelEffect* cast = source->FindEffect(841);
        ASSERT_NE(cast, nullptr) << c.ms;
        auto* effect = dynamic_cast<CVelEffect*>(&cast->Object());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetParam(), c.frames) << c.ms;
        source->SendMsg(nullptr, CAbleToMakeEffect::MSG_RELEASE_EFFECTS);
    }
    SkillActionMoves::CastEffectOn(nullptr, 841, 160); // no caster: nothing
}

TEST(SkillActionMoves, TheShuffleSwapsEachSlotForwardWithADrawUpToIt)
{
    for (int count : {0, 1, 2, 7})
    {
        const std::vector<int> draws = Draws(31, count + 1);
        std::vector<int> expected;
        for (int i = 0; i < count; ++i)
            expected.push_back(i);
        for (int j = 1; j < count; ++j)
            std::swap(expected[static_cast<size_t>(j)],
                      expected[static_cast<size_t>(draws[static_cast<size_t>(j - 1)] % (j + 1))]);
        EXPECT_EQ(SkillActionMoves::MakeShuffledIndices(count), expected) << count;
        // One draw for each swap: the next draw is the one after them.
        EXPECT_EQ(platform::Random::Next(), draws[static_cast<size_t>(std::max(count - 1, 0))]) << count;
    }
}

TEST(SkillActionMoves, TheScatterPullsEachGridCellBackByADrawPerAxis)
{
    const int s = 12;
    const std::pair<int, int> cells[] = {{0, 0}, {s, 0}, {0, s}, {s, s}, {0, 0}};
    for (int i = 0; i < 5; ++i)
    {
        const std::vector<int> draws = Draws(77 + i, 2);
        const std::pair<int, int> offset = SkillActionMoves::ScatterPattern(i, s);
        EXPECT_EQ(offset.first, cells[i].first - draws[0] % s) << i;
        EXPECT_EQ(offset.second, cells[i].second - draws[1] % s) << i;
    }
}

} // namespace
