// Animated sprites of the later routines: the angels with their wings and feathers,
// falling maple leaves and cherry blossoms, the confinement and stop marks, the
// valentine figures and the portal's rings, glow disc and sparkles. The primitive plays
// the sprite; the routine picks the sprite, its action, where it starts and how it is timed.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"

#include <string>

using routine_steps::Mode;
using routine_steps::R;
using routine_steps::Value;

namespace later_sprites
{

// An angel figure's sprite stem, its render flags and how far above the launcher it starts.
struct Figure
{
    int figure;
    const char* stem;
    int32_t renderFlags;
    float lift;
};

constexpr Figure kFigures[] = {
    {0, "이팩트\\천사", 5, 40.0f},           {1, "이팩트\\천사날개", 5, 40.0f},
    {2, "이팩트\\깃털1", 5, 40.0f},          {3, "이팩트\\깃털2", 5, 40.0f},
    {10, "이팩트\\한복천사", 0x201, 30.0f}, {11, "이팩트\\한복천사(날개)", 5, 30.0f},
};

const Figure* FindFigure(int figure)
{
    for (const Figure& f : kFigures)
        if (f.figure == figure)
            return &f;
    return nullptr;
}

} // namespace later_sprites

void CVelEffect::ProcessEffect338(int8_t figure)
{
    FollowMaster();
    const bool wings = figure == 1 || figure == 11;
    const bool launches = m_frame == 0 || (wings && m_frame <= 18 && m_frame % 3 == 0);
    const later_sprites::Figure* look = later_sprites::FindFigure(figure);
    if (launches && look)
        if (CEffectPrim* prim = LaunchEffectPrim(85, 0.0f, 0.0f, 0.0f))
        {
            m_curPrim = prim;
            prim->duration = m_duration;
            SPrimSegment& s = prim->segments[0];
            s.frameCounter = 0;
            s.state = 1;
            prim->height = 1.0f;
            s.corners[0] = Vec3f{position.x, position.y - look->lift, position.z};
            Mode(s, 1) = static_cast<uint8_t>(figure);
            Mode(s, 2) = static_cast<uint8_t>(m_frame & 0xFF);
            prim->alpha = 0.0f;
            routine_steps::SetSprite(*prim, look->stem);
            prim->renderFlags = look->renderFlags;
            prim->SetAction(0, 16, 1);
            prim->ResetSegments();
            prim->loopFrames = 1;
            prim->actionIndex = 0;
            for (int k = 1; k < 4; ++k)
                prim->segments[k].state = 0;
        }
    // The angel adds two crossed four-ring stars.
    if ((figure == 0 || figure == 10) && (m_frame == 65 || m_frame == 66))
    {
        CEffectPrim* ring = LaunchPrim(75, 1, {"effect\\ring_blue.tga"});
        if (!ring)
            return;
        ring->height = 4.0f;
        for (int k = 0; k < 4; ++k)
        {
            SPrimSegment& s = ring->segments[k];
            s.state = 1;
            s.frameCounter = 0;
            s.distance = 2.0f;
            s.angleStep = static_cast<int16_t>(90 * k + (m_frame == 66 ? 45 : 0));
            s.alpha = 0;
            s.scale = 2.0f;
            Value(s, 1) = 1.0f;
            Mode(s, 1) = 0;
        }
    }
}

void CVelEffect::LaunchFallingSprite(int lastFrame, bool blossom)
{
    FollowMaster();
    if (m_frame == kRestartFrame)
    {
        m_duration = kRestartDuration;
        m_frame = 0;
    }
    if (m_frame >= lastFrame || m_frame % 2 != 0)
        return;
    CEffectPrim* prim = LaunchEffectPrim(40, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return;
    prim->duration = m_duration;
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    if (blossom)
    {
        s.distance = 0.1f * static_cast<float>(2 + R(2));
        prim->height = static_cast<float>(22 + R(6)) / 100.0f;
        Value(s, 1) = static_cast<float>(R(360));
        Value(s, 2) = static_cast<float>(R(360));
        Value(s, 3) = static_cast<float>(R(360));
        Value(s, 4) = static_cast<float>(R(360));
        const auto x = static_cast<float>(R(300) - 150);
        const auto z = static_cast<float>(R(300) - 150);
        s.corners[2] = Vec3f{position.x + x, position.y - 200.0f, position.z + z};
        Mode(s, 1) = 0;
        prim->alpha = 200.0f;
        routine_steps::SetSprite(*prim, "이팩트\\sakura01");
        prim->SetAction(R(3), 36, 0);
    }
    else
    {
        s.distance = 0.03f * static_cast<float>(2 + R(4));
        prim->height = static_cast<float>(35 + R(6)) / 100.0f;
        s.corners[2].x = position.x + static_cast<float>(R(300) - 150);
        Value(s, 1) = static_cast<float>(R(360));
        Value(s, 2) = static_cast<float>(R(360));
        Value(s, 3) = static_cast<float>(R(360));
        Value(s, 4) = static_cast<float>(R(360));
        s.corners[2].y = position.y - 200.0f;
        s.corners[2].z = position.z + static_cast<float>(R(300) - 150);
        Mode(s, 1) = 1;
        prim->alpha = 200.0f;
        routine_steps::SetSprite(*prim, "이팩트\\단풍", true);
        prim->SetAction(0, 36, 0);
    }
    prim->ResetSegments();
    for (int k = 1; k < 4; ++k)
        prim->segments[k].state = 0;
}

void CVelEffect::ProcessEffect333()
{
    LaunchFallingSprite(200, false);
}

void CVelEffect::ProcessEffect163()
{
    LaunchFallingSprite(300, true);
}

void CVelEffect::ProcessEffect453(int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchEffectPrim(51, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return;
    prim->renderFlags |= 0x200;
    prim->duration = m_duration;
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.frameCounter = 0;
    s.distance = 0.0f;
    prim->height = 1.0f;
    s.corners[2] = position;
    if (kind == 0)
        s.corners[2].y -= 7.0f;
    Mode(s, 5) = 1;
    if (kind == 2)
    {
        prim->alpha = 100.0f;
        routine_steps::SetSprite(*prim, "이팩트\\cconfine");
        prim->frameInterval = 12;
        prim->loopFrames = 0;
        // The confinement holds on its last motion.
        prim->flags = 0x800;
    }
    else if (kind == 0)
    {
        prim->alpha = 200.0f;
        routine_steps::SetSprite(*prim, "이팩트\\스톱");
        prim->frameInterval = 4;
        prim->SetAction(0, 16, 0);
    }
    prim->ResetSegments();
    for (int k = 1; k < 4; ++k)
        prim->segments[k].state = 0;
}

void CVelEffect::ProcessVallentine(int8_t figure)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\vallentine.wav");
    CEffectPrim* prim = LaunchEffectPrim(5, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return;
    prim->flags |= 0x200;
    prim->duration = m_duration;
    prim->relPos.y = 0.0f;
    prim->frameInterval = 2;
    prim->loopFrames = 0;
    switch (figure)
    {
    case 2:
        routine_steps::SetSprite(*prim, "이팩트\\05vallentine");
        prim->SetAction(0, 16, 1);
        break;
    case 3:
        routine_steps::SetSprite(*prim, "이팩트\\fast");
        prim->frameInterval = 4;
        prim->SetAction(0, 16, 1);
        break;
    case 4:
        prim->renderFlags |= 0x200;
        routine_steps::SetSprite(*prim, "이팩트\\vq2effect");
        prim->frameInterval = 4;
        prim->SetAction(0, 16, 1);
        break;
    default:
        routine_steps::SetSprite(*prim, "이팩트\\vallentine");
        prim->SetAction(figure, 16, 1);
        break;
    }
    prim->ResetSegments();
}

void CVelEffect::ProcessEffect321(const char* textureName, int8_t colour)
{
    // The restart value only sets the count back; the next call is frame 1.
    if (m_frame == kRestartFrame)
    {
        m_frame = 0;
        return;
    }
    // Two ring primitives of four tilted walls, the second a little wider and turned.
    using routine_steps::Wall;
    if (m_frame == 1 || m_frame == 2)
    {
        FollowMaster();
        CEffectPrim* ring = LaunchPrim(65, 1, {textureName});
        if (ring)
        {
            static constexpr Wall kFirst[4] = {{360, 2.5f, 270, 0, 2.5f, 53},
                                               {360, 5.0f, 0, 0, 5.0f, 60},
                                               {360, 7.5f, 90, 0, 7.5f, 55},
                                               {360, 10.0f, 180, 0, 10.0f, 50}};
            static constexpr Wall kSecond[4] = {{360, 2.7f, 271, 0, 2.7f, 52},
                                                {360, 5.2f, 1, 0, 5.2f, 59},
                                                {360, 7.7f, 91, 0, 7.7f, 54},
                                                {360, 10.2f, 181, 0, 10.2f, 49}};
            const bool first = m_frame == 1;
            ring->height = colour == 0 ? (first ? 11.0f : 4.0f) : 18.0f;
            routine_steps::SetWalls(*ring, first ? kFirst : kSecond);
        }
    }
    // The glow disc under the master, for as long as the effect lives.
    if (m_frame == 0)
    {
        CEffectPrim* glow = LaunchEffectPrim(12, 0.0f, 0.0f, 0.0f);
        m_curPrim = glow;
        if (glow)
        {
            glow->duration = kRestartDuration;
            glow->flags |= 1;
            glow->radius = 15.0f;
            glow->relPos.y -= 1.5f;
            glow->tilt = 90.0f;
            glow->alpha = 0.0f;
            glow->maxAlpha = 128.0f;
            glow->alphaSpeed = glow->maxAlpha / 10.0f;
            glow->fadeOutFrame = glow->duration - 10;
            glow->ResetSegments();
            glow->AllocTextures(1);
            glow->textures[0] = LoadRoutineTexture("effect\\alpha_down.tga");
        }
    }
    // A sparkle particle every tenth frame, circling out and rising.
    if (m_frame % 10 != 0)
        return;
    CEffectPrim* spark = LaunchEffectPrim(7, 0.0f, 0.0f, 0.0f);
    m_curPrim = spark;
    if (!spark)
        return;
    spark->radius = 4.5f + 0.75f * static_cast<float>(R(200) / 100);
    spark->radiusSpeed = 0.0005f;
    spark->duration = 70;
    spark->angle = static_cast<float>(R(360));
    if (R(2) == 0)
        spark->angleSpeed = 2.5f - 0.1f * static_cast<float>(R(11));
    else
        spark->angleSpeed = 0.1f * static_cast<float>(R(11)) - 2.5f;
    spark->riseSpeed = -0.3f;
    spark->riseAccel = (spark->riseSpeed / static_cast<float>(spark->duration)) / -1.5f;
    spark->transform.MakeRotateY(DegToRad(static_cast<int>(spark->angle)));
    TransformPoint(&spark->relPos, Vec3f{0.0f, 0.0f, spark->radius}, spark->transform);
    // One value is drawn here that the height does not use.
    R(10);
    spark->height = 0.7f;
    spark->fadeOutFrame = spark->duration - spark->duration / 3;
    routine_steps::SetSprite(*spark, "이팩트\\particle1");
    spark->ResetSegments();
}
