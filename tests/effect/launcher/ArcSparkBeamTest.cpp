#include "actor/CEffectMsgPayload.h"
#include "effect/primitive/CalcAngleFromDelta.h"
#include "game/mode/CFramePacer.h"
#include "session/CSessionMgr.h"
#include "tests/effect/launcher/RoutineTest.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

using ArcSparkBeamTest = RoutineTest;

TEST_F(ArcSparkBeamTest, BeamsEndAtTheirTargetActorOrAreOff)
{
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000};
    rig.player->position = Vec3f{5.0f, 0.0f, 6.0f};
    CGameActor* other = rig.env.AddActor(3000, Vec3f{-20.0f, 0.0f, 90.0f});
    // A large id that a float cannot hold exactly: only the integer id finds its actor.
    CGameActor* far = rig.env.AddActor(16777217, Vec3f{77.0f, 0.0f, 1.0f});
    struct Case
    {
        int id;
        float floatId;      // the id as the target point's y carries it
        uint32_t integerId; // the id the target points' record carries, 0: none
        bool on;
        Vec3f end;
    };
    const Case cases[] = {
        {384, 2000.0f, 0, true, {5.0f, 0.0f, 6.0f}},
        {384, 3000.0f, 0, true, {-20.0f, 0.0f, 90.0f}},
        {395, 3000.0f, 3000, true, {-20.0f, 0.0f, 90.0f}},
        {232, 16777217.0f, 16777217, true, {77.0f, 0.0f, 1.0f}},
        {384, 4444.0f, 0, false, {}},
        {384, 0.0f, 0, false, {}},
        {384, -5.0f, 0, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.floatId);
        CVelEffect* effect = Start(c.id, 100);
        effect->m_targetPos = Vec3f{0.0f, c.floatId, 0.0f};
        if (c.integerId != 0)
        {
            CEffectMsgPayload points;
            points.hasActorIds = true;
            points.actorIds[1] = c.integerId;
            effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_TARGET_POINTS, 0, 0, 0, &points);
        }
        ASSERT_TRUE(Run(effect));
        const CEffectPrim* beam = nullptr;
        for (const CEffectPrim* p : Prims(effect))
            if (p->primId == 38)
                beam = p;
        ASSERT_NE(beam, nullptr);
        const SPrimSegment& s = beam->segments[0];
        EXPECT_EQ(s.state, c.on ? 1 : 0);
        if (c.on)
        {
            EXPECT_FLOAT_EQ(s.corners[3].x, c.end.x);
            EXPECT_FLOAT_EQ(s.corners[3].z, c.end.z);
        }
        EXPECT_FLOAT_EQ(s.corners[1].x, 40.0f);
        float carried = 0.0f;
        std::memcpy(&carried, &s.profile[0], sizeof carried);
        EXPECT_FLOAT_EQ(carried, c.floatId);
        EXPECT_EQ(beam->segments[1].state, 0);
        Reset();
        other = rig.env.AddActor(3000, Vec3f{-20.0f, 0.0f, 90.0f});
        far = rig.env.AddActor(16777217, Vec3f{77.0f, 0.0f, 1.0f});
        rig.player->position = Vec3f{5.0f, 0.0f, 6.0f};
    }
    (void)other;
    (void)far;
    // The cloud beam of kind 2 and its look.
    CVelEffect* cloud = Start(819, 100);
    cloud->m_targetPos = Vec3f{0.0f, 3000.0f, 0.0f};
    ASSERT_TRUE(Run(cloud));
    const CEffectPrim* b = Prims(cloud).at(0);
    EXPECT_EQ(TextureName(b), "effect\\cloud11.tga");
    EXPECT_EQ(b->segments[0].alpha, 45);
    EXPECT_FLOAT_EQ(b->segments[0].profile[4], 4.0f);
}

// A beam and a homing missile whose target actor has an id a float cannot hold (above
// 2^24) keep to that actor on their own frames after the launch, not to the actor the
// rounded float names: the primitives read the launcher's whole id.
TEST_F(ArcSparkBeamTest, BeamsAndMissilesFollowATargetWhoseIdAFloatRounds)
{
    const auto addActors = [this] {
        rig.env.AddActor(16777216, Vec3f{-60.0f, 0.0f, -60.0f});
        return rig.env.AddActor(16777217, Vec3f{77.0f, -4.0f, 1.0f});
    };
    CGameActor* far = addActors();
    for (const int id : {232, 553})
    {
        SCOPED_TRACE(id);
        CVelEffect* effect = Start(id, 100);
        effect->m_targetPos = Vec3f{0.0f, 16777217.0f, 0.0f};
        CEffectMsgPayload points;
        points.hasActorIds = true;
        points.actorIds[1] = 16777217;
        effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_TARGET_POINTS, 0, 0, 0, &points);
        ASSERT_TRUE(Run(effect));
        far->position = Vec3f{70.0f, -4.0f, 5.0f};
        int checked = 0;
        for (CEffectPrim* p : Prims(effect))
        {
            const Vec3f from = p->position;
            p->OnProcess();
            const SPrimSegment& s = p->segments[0];
            if (p->primId == 38)
            {
                // The far end sits 8 above the actor where it stands now.
                EXPECT_EQ(s.state, 1);
                EXPECT_EQ(s.corners[3], (Vec3f{70.0f, -12.0f, 5.0f}));
                ++checked;
            }
            else if (p->primId == 122)
            {
                // Its first frame turns it a quarter turn off the way to the actor.
                int16_t toward = 0;
                CalcAngleFromDelta(70.0f - from.x, 5.0f - from.z, &toward);
                const int side = s.mode(3) == 0 ? 90 : -90;
                EXPECT_EQ(s.angleStep, (toward + side + 360) % 360);
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);
        Reset();
        far = addActors();
    }
}

TEST_F(ArcSparkBeamTest, ALinkTetherNamedOnlyByWholeActorIdsHoldsItsTargetFrameAfterFrame)
{
    // The link record of a devotion carries both ends as whole ids and no target point:
    // the tether keeps finding its far end by the launcher's id on every later frame.
    ScopedRestore<int> ticks{g_frameTickCount, 1};
    CGameActor* far = rig.env.AddActor(16777217, Vec3f{77.0f, 0.0f, 1.0f});
    rig.env.AddActor(16777216, Vec3f{-50.0f, 0.0f, 1.0f});
    CVelEffect* effect = Start(232, 100);
    CEffectMsgPayload ends;
    ends.hasActorIds = true;
    ends.actorIds[0] = 7;
    ends.actorIds[1] = 16777217;
    effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_TARGET_POINTS, 1, 0, 0, &ends);
    ASSERT_TRUE(Run(effect));
    CEffectPrim* beam = nullptr;
    for (CEffectPrim* p : Prims(effect))
        if (p->primId == 38)
            beam = p;
    ASSERT_NE(beam, nullptr);
    for (int frame = 1; frame <= 5; ++frame)
        beam->OnProcess();
    const SPrimSegment& s = beam->segments[0];
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.corners[3], (Vec3f{77.0f, -8.0f, 1.0f}));
    far->position = Vec3f{80.0f, 0.0f, 4.0f};
    beam->OnProcess();
    EXPECT_EQ(s.corners[3], (Vec3f{80.0f, -8.0f, 4.0f})) << "the far end follows the actor";
}

TEST_F(ArcSparkBeamTest, ArcsFanOutOnTheirFrames)
{
    struct Case
    {
        int id;
        int first;
        float lift;
        int16_t angle2;
    };
    for (const Case& c : {Case{781, 0, 5.0f, 3}, Case{888, 11, 0.0f, 0}, Case{432, 20, 0.0f, 0}})
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        std::vector<int> frames;
        for (int frame = 0; frame < 26; ++frame)
        {
            const size_t before = Prims(effect).size();
            ASSERT_TRUE(Run(effect));
            for (size_t i = before; i < Prims(effect).size(); ++i)
                if (Prims(effect)[i]->primId == 101)
                    frames.push_back(frame);
        }
        const int f = c.first;
        EXPECT_EQ(frames, (std::vector<int>{f, f, f + 1, f + 1, f + 2, f + 2, f + 3, f + 3}));
        std::vector<int16_t> params;
        for (const CEffectPrim* p : Prims(effect))
            if (p->primId == 101 && params.size() < 8)
                for (const SPrimSegment& s : p->segments)
                    params.push_back(s.param);
        EXPECT_EQ(params, (std::vector<int16_t>{0, 45, 90, 135, 180, 225, 270, 315}));
        for (const CEffectPrim* p : Prims(effect))
            if (p->primId == 101)
            {
                EXPECT_FLOAT_EQ(p->segments[0].corners[0].y, -c.lift);
                EXPECT_EQ(p->segments[0].angle2, c.angle2);
                EXPECT_FLOAT_EQ(p->segments[0].corners[1].y, 20.0f);
                EXPECT_LE(p->segments[0].corners[1].x, 0.1f + 1e-6f);
            }
        Reset();
    }
    // The arcs toward the target, half of them turned back.
    CVelEffect* aimed = Start(433, 100);
    aimed->m_targetPos = Vec3f{40.0f, 0.0f, 100.0f};
    ASSERT_TRUE(Run(aimed));
    ASSERT_EQ(Prims(aimed).size(), 2u);
    const CEffectPrim* a = Prims(aimed)[0];
    EXPECT_EQ(a->primId, 102);
    EXPECT_EQ(a->segments[0].param, 91);
    EXPECT_FLOAT_EQ(a->segments[1].profile[0], 180.0f);
    EXPECT_GE(a->segments[0].corners[1].x, 0.2f);
}

TEST_F(ArcSparkBeamTest, SparksOnTheirFramesWithTheirDelays)
{
    struct Case
    {
        int id;
        std::vector<int> frames;
        int primId;
    };
    const Case cases[] = {
        {434, {0, 1}, 100},       {431, {0, 1, 2, 3, 4}, 100}, {428, {}, 100},
        {429, {6, 7, 8, 9}, 100}, {430, {0, 1, 2}, 100},       {330, {0, 1, 2, 3}, 70},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        std::vector<int> frames;
        for (int frame = 0; frame < 12; ++frame)
        {
            const size_t before = Prims(effect).size();
            ASSERT_TRUE(Run(effect));
            for (size_t i = before; i < Prims(effect).size(); ++i)
                if (Prims(effect)[i]->primId == c.primId)
                    frames.push_back(frame);
        }
        EXPECT_EQ(frames, c.frames);
        for (const CEffectPrim* p : Prims(effect))
            for (const SPrimSegment& s : p->segments)
            {
                EXPECT_LE(s.frameCounter, 0);
                EXPECT_LT(s.param, 360);
                EXPECT_GE(s.alpha, 125);
            }
        Reset();
    }
    // Kind 1 starts ten steps on its way.
    CVelEffect* ahead = Start(434, 100);
    ASSERT_TRUE(Run(ahead));
    const SPrimSegment& s = Prims(ahead)[0]->segments[2];
    EXPECT_FLOAT_EQ(s.profile[0], 60.0f);
    EXPECT_FLOAT_EQ(s.profile[1], 60.0f);
    EXPECT_FLOAT_EQ(s.profile[2], 54.0f);
    EXPECT_FLOAT_EQ(s.profile[3], 48.0f);
    Reset();
    // Sparks flying away from a target on the launcher spread about 180.
    CVelEffect* away = Start(430, 100);
    away->m_targetPos = Vec3f{40.0f, 0.0f, 70.0f};
    ASSERT_TRUE(Run(away));
    for (const SPrimSegment& spark : Prims(away)[0]->segments)
    {
        EXPECT_GE(spark.param, 120);
        EXPECT_LE(spark.param, 240);
        EXPECT_LE(spark.frameCounter, -25);
    }
}

} // namespace
