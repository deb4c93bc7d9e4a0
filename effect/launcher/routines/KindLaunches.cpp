// Routines that launch one primitive on frame 0 and fill it from a small code given with
// the effect id: a kind, a colour mode, a level or an index.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;

void CVelEffect::ProcessEffect318(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(64, 1, {textureName});
    if (!prim)
        return;
    prim->height = 1.0f;
    SPrimSegment& s = On(*prim, 0);
    s.angle2 = static_cast<int16_t>(R(360));
    switch (kind)
    {
    case 0:
        s.distance = CEffectEnvironment::Current().IsMinEffect() ? 10.0f : 50.0f;
        break;
    case 1:
    case 3:
    case 4:
        s.distance = 16.0f;
        break;
    case 2:
        s.distance = 32.0f;
        break;
    default:
        break;
    }
    s.angleStep = 0;
    s.value(0) = 2.5f;
    s.value(1) = 2.5f;
    switch (kind)
    {
    case 0:
        s.alpha = 30;
        s.angle = 864;
        s.value(0) = 5.0f;
        s.value(1) = 5.0f;
        break;
    case 2:
        s.alpha = 30;
        s.angle = 29999;
        break;
    case 1:
    case 4:
        s.alpha = 120;
        s.angle = 1880;
        break;
    default:
        break;
    }
    s.value(2) = 0.0f;
    s.value(3) = static_cast<float>(kind);
    if (kind == 4)
        s.value(4) = static_cast<float>(R(50));
    s.value(5) = 0.0f;
    s.value(6) = 0.0f;
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
        prim->segments[k].state = 0;
}

void CVelEffect::ProcessEffect366(const char* textureName, int8_t index, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(89, 1, {textureName});
    if (!prim)
        return;
    const bool atOnce = kind == 2 || kind == 3 || kind == 6;
    const int spread = kind == 3 ? 7 : 22;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.value(4) = static_cast<float>(kind);
        s.frameCounter = atOnce ? 0 : -24;
        s.scale = 2.0f;
        s.param = static_cast<int16_t>(90 * k + spread * index);
        s.angleStep = static_cast<int16_t>(R(360));
        s.alpha = 0;
        s.value(0) = -12.0f;
    }
}

void CVelEffect::ProcessEffect557(int8_t textureIndex, int8_t kind, int8_t textureSet)
{
    if (m_frame != 0)
        return;
    // The waterfall stays where it appeared.
    FollowMaster();
    CEffectPrim* prim = nullptr;
    if (textureSet == 1)
        prim = LaunchPrim(79, 3,
                          {"effect\\waterfall31.tga", "effect\\waterfall32.tga", "effect\\waterfall33.tga"});
    else if (textureSet == 10)
        prim =
            LaunchPrim(79, 3, {"effect\\alpha_down.tga", "effect\\alpha_down.tga", "effect\\alpha_down.tga"});
    else // set 0, and the sets no effect passes
        prim = LaunchPrim(79, 3,
                          {"effect\\waterfall11.tga", "effect\\waterfall12.tga", "effect\\waterfall13.tga"});
    if (!prim)
        return;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.alpha = 120;
        s.pointDone[0] = static_cast<uint8_t>(textureIndex);
        s.scale = static_cast<float>(36 + k);
        s.pointDone[2] = 10;
        for (int j = 0; j < 20; ++j)
            s.profile[j] = static_cast<float>(40 * j);
        s.corners[0].z = 0.25f * static_cast<float>(k) - 1.0f;
        if (kind == 0)
            s.distance = static_cast<float>(80 - 13 * k);
        else if (kind == 1)
            s.distance = static_cast<float>(30 - 6 * k);
        else if (kind == 10)
        {
            s.distance = 0.0f;
            s.alpha = 70;
        }
        s.pointDone[1] = kind == 10 ? 10 : 1;
    }
}

void CVelEffect::ProcessEffect517(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(114, 1, {textureName});
    if (!prim)
        return;
    prim->height = 5.0f;
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
        prim->segments[k].state = 0;
    s.scale = 1.6f;
    s.param = static_cast<int16_t>(R(360));
    s.angleStep = static_cast<int16_t>(R(360));
    s.alpha = 0;
    s.value(0) = -12.0f;
    s.pointDone[0] = static_cast<uint8_t>(R(31));
}

void CVelEffect::ProcessEffect242(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(39, 1, {textureName});
    if (!prim)
        return;
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
        prim->segments[k].state = 0;
    struct Look
    {
        float scale;
        int16_t angleStep, alpha;
        float height;
    };
    Look look{7.0f, 0, 100, 5.0f};
    switch (kind)
    {
    case 2:
        look = {12.0f, 0, 100, 5.0f};
        break;
    case 3:
        look = {10.0f, 225, 250, 111.0f};
        break;
    case 4:
        look = {12.0f, 0, 200, 4.0f};
        break;
    case 10:
        look = {30.0f, 0, 200, 10.0f};
        break;
    case 11:
        look = {28.0f, 0, 200, 10.0f};
        break;
    case 12:
        look = {20.0f, 0, 200, 10.0f};
        break;
    default:
        break;
    }
    s.scale = look.scale;
    s.angleStep = look.angleStep;
    s.alpha = look.alpha;
    prim->height = look.height;
    s.param = static_cast<int16_t>(R(360));
    s.value(0) = -2.0f;
    s.value(4) = static_cast<float>(kind);
    if (kind >= 10 && kind <= 12)
        s.param = 360;
}

void CVelEffect::ProcessEffect280(const char* textureName, int8_t colourMode)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(50, 1, {textureName});
    if (!prim)
        return;
    prim->height = static_cast<float>(colourMode);
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.angle2 = 315;
    s.distance = static_cast<float>(25 + R(10));
    s.angleStep = static_cast<int16_t>(R(360));
    s.alpha = static_cast<int16_t>(50 - R(10));
    s.param = 90;
    s.angle = static_cast<int16_t>(R(360));
    s.corners[0].y = 0.0f;
    routine_steps::Clear(s);
}

void CVelEffect::ProcessEffect277(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(48, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        Vec3f& far = s.corners[2];
        Vec3f& near = s.corners[0];
        switch (kind)
        {
        case 0:
            On(*prim, k);
            s.angle2 = static_cast<int16_t>(R(360));
            far.x = static_cast<float>(R(40) - 20);
            far.z = static_cast<float>(R(40) - 20);
            near.x = 0.0f;
            near.z = 0.0f;
            s.alpha = 15;
            break;
        case 1:
        case 2:
            On(*prim, k);
            s.angle2 = static_cast<int16_t>(R(360));
            if (k < 2)
            {
                far.x = static_cast<float>(R(7) - 3);
                far.z = -3.0f;
                near.x = -far.x;
                near.z = 3.0f;
            }
            else
            {
                far.x = -3.0f;
                far.z = static_cast<float>(R(7) - 3);
                near.x = 3.0f;
                near.z = -far.z;
            }
            s.alpha = 50;
            s.value(0) = static_cast<float>(kind);
            break;
        case 3:
        case 4:
            s.state = k < 2 ? 1 : 0;
            s.frameCounter = 0;
            s.angle2 = static_cast<int16_t>(R(360));
            if (k == 0)
            {
                far.x = 6.0f;
                far.z = 0.0f;
                near.x = -6.0f;
                near.z = 0.0f;
            }
            else
            {
                far.x = 0.0f;
                far.z = -6.0f;
                near.x = 0.0f;
                near.z = 6.0f;
            }
            s.alpha = 100;
            s.value(0) = static_cast<float>(kind);
            break;
        default:
            break;
        }
    }
}

void CVelEffect::ProcessEffect334(int8_t level)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(71, 2, {"effect\\fullb.tga", "effect\\white02.bmp"}, 1 | 0x200);
    if (!prim)
        return;
    position.y -= 9.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    if (level == 0)
    {
        s.scale = 65.0f;
        s.pointDone[0] = 0;
    }
    else
    {
        s.scale = static_cast<float>(140 - 10 * level);
        s.pointDone[0] = 1;
    }
    s.alpha = 0;
}
