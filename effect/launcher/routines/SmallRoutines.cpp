// Small routines that fit no family: the tinted overlays over the whole view, the looping
// fireworks sound, an effect that only plays its animation, and the shouted chat line.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "platform/text/CodePage.h"
#include "world/CWorld.h"

using routine_steps::On;
using routine_steps::SegmentsOff;

namespace small_routines
{

// The overlay primitives draw over the whole view.
constexpr int32_t kOverlayFlag = 0x200;
// The fireworks sound plays on this frame; the count then loops back before the end.
constexpr int kFireworksFrame = 300;
constexpr int kFireworksLoopAbove = 2300;
constexpr int kFireworksLoopTo = 299;
// The game mode's message that says a random line of a performance file.
constexpr int kMsgPerformanceLine = 165;

} // namespace small_routines

CEffectPrim* CVelEffect::LaunchOverlay(int primId, const char* textureName)
{
    FollowMaster();
    if (!TakeRestart() && m_frame != 0)
        return nullptr;
    CEffectPrim* prim = LaunchEffectPrim(primId, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return nullptr;
    prim->renderFlags |= small_routines::kOverlayFlag;
    prim->duration = m_duration;
    prim->AllocTextures(1);
    prim->textures[0] = LoadRoutineTexture(textureName);
    position.y -= 9.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.distance = 0.0f;
    s.alpha = 0;
    return prim;
}

void CVelEffect::ProcessPoisonF(int8_t texture)
{
    CEffectPrim* prim = LaunchOverlay(72, texture == 0 ? "effect\\poison_f.bmp" : "effect\\white02.bmp");
    if (!prim)
        return;
    SPrimSegment& s = prim->segments[0];
    s.scale = 30.0f;
    s.pointDone[10] = static_cast<uint8_t>(texture);
}

void CVelEffect::ProcessEffect669(int8_t mode, uint8_t blue, uint8_t green, uint8_t red)
{
    CEffectPrim* prim = LaunchOverlay(172, "effect\\white02.bmp");
    if (!prim)
        return;
    prim->argb = (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
    prim->segments[0].pointDone[10] = static_cast<uint8_t>(mode);
}

void CVelEffect::ProcessEffect301()
{
    if (m_frame == small_routines::kFireworksFrame)
        CEffectEnvironment::Current().PlayWave(platform::AcpLiteral("effect\\폭죽.wav").c_str(), 0.0f, 0.0f, 0.0f);
    if (m_frame > small_routines::kFireworksLoopAbove)
        m_frame = small_routines::kFireworksLoopTo;
}

bool CVelEffect::ProcessEffect246()
{
    return ProcessStrAnimation(0.0f, 0.0f, 0.0f);
}

void CVelEffect::ProcessEffect295(int8_t kind)
{
    if (m_frame != 0)
        return;
    // The line goes out as the local player's own words: only the player's own effect
    // says it, and never while a replay plays back.
    CEffectEnvironment& env = CEffectEnvironment::Current();
    CWorld* world = env.GetWorld();
    if (!world || !m_master || world->GetPlayer() != m_master || env.IsReplayPlaying())
        return;
    env.SendGameModeMsg(small_routines::kMsgPerformanceLine, kind);
}
