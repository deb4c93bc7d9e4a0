// The launch helpers every per-effect routine shares, the ring launcher, the light-pillar
// launcher and the ring bursts that only sound and launch two rings.

#include "3dlib/CTexMgr.h"
#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "effect/primitive/CEffectPrim.h"
#include "platform/text/CodePage.h"

#include <algorithm>

namespace routine_frame
{

constexpr const char* kCastingSound = "effect\\EF_BeginSpell.wav";
// The ring launcher's effect lasts at least this long; up to kRingDelayedUpTo frames the
// walls come up one after another instead of at staggered opacities.
constexpr int kRingMinDuration = 56;
constexpr int kRingDelayedUpTo = 60;
constexpr int kPillarMinDuration = 70;
// The pillar code that asks for the other pillar primitive.
constexpr int kPillarCodeOther = 33;

// The light pillar's segments: three open rings tilted at 70, 57 and 45 degrees and the
// tall, almost upright column.
constexpr routine_steps::Wall kPillarWalls[CEffectPrim::kSegmentCount] = {
    {315, 25.0f, 0, 180, 4.5f, 70},
    {315, 22.0f, 90, 180, 5.0f, 57},
    {315, 19.0f, 180, 180, 5.5f, 45},
    {360, 250.0f, 0, 70, 4.0f, 89},
};

} // namespace routine_frame

CEffectPrim* CVelEffect::LaunchPrim(int primId, int textureCount, std::initializer_list<const char*> textures,
                                    int32_t renderFlags)
{
    CEffectPrim* prim = LaunchEffectPrim(primId, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return nullptr;
    prim->renderFlags = renderFlags;
    prim->duration = m_duration;
    prim->AllocTextures(std::max(textureCount, static_cast<int>(textures.size())));
    size_t index = 0;
    for (const char* name : textures)
        prim->textures[index++] = LoadRoutineTexture(name);
    return prim;
}

CTexture* CVelEffect::LoadRoutineTexture(const char* name)
{
    if (!name || !*name)
        return nullptr;
    return g_texMgr.GetTexture(platform::AcpLiteral(name).c_str(), false, false, true, false);
}

void CVelEffect::RaiseDuration(int frames)
{
    m_duration = std::max(m_duration, frames);
}

bool CVelEffect::TakeRestart()
{
    if (m_frame != kRestartFrame)
        return false;
    m_frame = 0;
    m_duration = kRestartDuration;
    return true;
}

Vec3f CVelEffect::PlayerPosition() const
{
    Vec3f player;
    if (CEffectEnvironment::Current().GetPlayerPosition(player))
        return player;
    return position;
}

int CVelEffect::RingColourMode(int code)
{
    switch (code)
    {
    case 1:
        return 8;
    case 3:
        return 10;
    case 4:
        return 11;
    case 5:
        return 4;
    case 6:
        return 12;
    case 15:
        return 7;
    case 20:
        return 24;
    case 21:
        return 25;
    case 22:
        return 26;
    case 23:
        return 27;
    case 31:
        return 31;
    default:
        return code >= 42 && code <= 50 ? code : 5;
    }
}

void CVelEffect::ProcessEffect12(int32_t startAlpha, const char* textureName, int8_t colourCode)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    RaiseDuration(routine_frame::kRingMinDuration);
    CEffectPrim* prim = LaunchPrim(30, 1, {textureName});
    if (!prim)
        return;
    prim->height = static_cast<float>(RingColourMode(colourCode));
    static constexpr int16_t kStartAngles[CEffectPrim::kSegmentCount] = {180, 270, 0, 90};
    const int wallHeight = colourCode == 2 ? 25 : colourCode == 22 ? 15 : 20;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.frameCounter = 0;
        s.angle2 = 360;
        s.distance = static_cast<float>(wallHeight - k);
        s.angleStep = kStartAngles[k];
        s.alpha = static_cast<int16_t>(startAlpha + 135 - 45 * k);
        s.scale = 4.1f;
        s.param = 80;
        s.angle = colourCode;
        s.corners[0].y = 0.0f;
    }
    for (SPrimSegment& s : prim->segments)
        routine_steps::Clear(s);
    // A short effect brings its walls up one after another rather than all at once.
    if (m_duration <= routine_frame::kRingDelayedUpTo)
        for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
        {
            prim->segments[k].alpha = 0;
            prim->segments[k].frameCounter = -5 * k;
        }
}

void CVelEffect::ProcessEffect54(const char* textureName, int8_t colourCode)
{
    RaiseDuration(routine_frame::kPillarMinDuration);
    FollowMaster();
    int primId = 23;
    if (colourCode == routine_frame::kPillarCodeOther)
    {
        primId = 25;
        colourCode = 0;
    }
    CEffectPrim* prim = LaunchPrim(primId, 1, {textureName});
    if (!prim)
        return;
    prim->height = static_cast<float>(colourCode);
    routine_steps::SetWalls(*prim, routine_frame::kPillarWalls);
}

void CVelEffect::ProcessEffect367()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    ProcessEffect12(45, "effect\\ring_white.tga", 22);
    ProcessEffect12(25, "effect\\ring_yellow.tga", 22);
}

void CVelEffect::ProcessEffect441()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound(routine_frame::kCastingSound, -100.0f);
    ProcessEffect12(45, "effect\\ring_blue.tga", 5);
    ProcessEffect12(25, "effect\\ring_blue.tga", 5);
}

void CVelEffect::ProcessEffect342(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound(routine_frame::kCastingSound);
    ProcessEffect12(45, textureName, 3);
    ProcessEffect12(25, textureName, 3);
}

void CVelEffect::ProcessEffect454(int8_t silent)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    if (silent == 0)
        PlayEffectSound(routine_frame::kCastingSound);
    ProcessEffect12(45, "effect\\ring_black.tga", 6);
    ProcessEffect12(25, "effect\\ring_black.tga", 6);
}
