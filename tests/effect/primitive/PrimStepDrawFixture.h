#pragma once

#include "game/mode/CFramePacer.h"
#include "tests/effect/primitive/SegmentRenderFixture.h"

// The segment render fixture on frames that each carry a game tick, so that the tests
// can both step a primitive and read what it draws. The camera looks straight down its
// view axis: facing plates lie flat unless a test turns it (latitude 90 gives pitch 0).
class PrimStepDrawFixture : public SegmentRenderFixture
{
protected:
    void SetUp() override
    {
        SegmentRenderFixture::SetUp();
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        platform::Random::Seed(7);
        env.latitude = 90.0f;
        env.longitude = 0.0f;
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    static void Run(CEffectPrim& p, int frames)
    {
        for (int i = 0; i < frames; ++i)
            p.OnProcess();
    }
    // The faces the last drawing filled, in the order it pushed them.
    static const SPrimFace& Face(const CEffectPrim& p, int i) { return p.faces[i]; }

private:
    int m_savedTicks = 0;
};
