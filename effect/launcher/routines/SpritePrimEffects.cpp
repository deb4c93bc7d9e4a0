// Effects whose primitives play an animated sprite rather than textures: volleys of
// fireballs and rocket punches flying to the target, a sprite with four segments set
// around it, a looping sprite that follows its master's drawing state, and monster
// sprites placed around the master.

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"

using routine_steps::Direction;
using routine_steps::Mode;
using routine_steps::R;
using routine_steps::SetSprite;
using routine_steps::Value;

namespace sprite_prim_effects
{

// Every flying primitive covers the way to the target in this many frames.
constexpr int kFlightFrames = 20;

// The action of a rocket punch by the quarter its flight is seen in: the ground direction
// from the target back to the launcher, turned by the camera's longitude.
int PunchAction(const Vec3f& from, const Vec3f& target)
{
    const int camera = static_cast<int>(CEffectEnvironment::Current().GetCameraLongitude());
    int seen = static_cast<int16_t>(Direction(target, from) + camera) % 360;
    if (seen < 0)
        seen += 360;
    if (seen >= 270)
        return 2;
    if (seen >= 180)
        return 4;
    if (seen >= 90)
        return 6;
    return 0;
}

// Segment 0's sub-kind of a monster ring by the routine's kind.
uint8_t MonsterMode(int kind)
{
    switch (kind)
    {
    case 5:
    case 10:
        return 4;
    case 11:
        return 6;
    case 12:
    case 14:
    case 15:
        return 8;
    default:
        return static_cast<uint8_t>(kind);
    }
}

// How many frames a monster ring launches a sprite in.
int MonsterLaunchLimit(int kind)
{
    if (kind == 13 || kind == 14)
        return 30;
    if (kind == 0 || kind == 1)
        return 50;
    if (kind >= 2 && kind <= 8)
        return 10;
    return 20;
}

// Where a monster of the ring stands: the angle around the launcher, its distance and
// the sprite's scale, for frame f.
struct RingPlace
{
    int angle;
    float distance;
    float height;
};

RingPlace MonsterPlace(int kind, int f)
{
    const bool even = f % 2 == 0;
    if (kind == 0 || kind == 1)
    {
        RingPlace place{R(360), 0.0f, 0.7f};
        place.distance = static_cast<float>(R(45) + 5);
        return place;
    }
    if (kind == 2)
        return {36 * f, 40.0f, 0.6f};
    if (kind >= 3 && kind <= 8)
        return {36 * f, 40.0f, 1.0f};
    if (kind == 9)
        return even ? RingPlace{18 * f, 12.0f, 0.85f} : RingPlace{18 * f, 24.0f, 0.95f};
    if (kind == 13)
    {
        static constexpr RingPlace kRows[3] = {{0, 8.0f, 0.9f}, {0, 15.0f, 1.0f}, {0, 22.0f, 1.1f}};
        RingPlace place = kRows[f % 3];
        place.angle = 12 * f;
        return place;
    }
    if (kind == 14)
    {
        static constexpr RingPlace kRows[3] = {{0, 8.0f, 0.5f}, {0, 14.0f, 0.65f}, {0, 20.0f, 0.8f}};
        RingPlace place = kRows[f % 3];
        place.angle = 12 * f;
        return place;
    }
    if (kind == 15)
        return even ? RingPlace{18 * f, 4.0f, static_cast<float>(R(11)) * 0.05f + 1.5f}
                    : RingPlace{18 * f, 10.0f, static_cast<float>(R(11)) * 0.05f + 2.0f};
    // 10, 11, 12 and every kind above 15.
    return even ? RingPlace{18 * f, 6.0f, static_cast<float>(R(11)) * 0.03f + 0.4f}
                : RingPlace{18 * f, 12.0f, static_cast<float>(R(11)) * 0.03f + 0.5f};
}

// The monster's sprite, animation speed and action, drawn in the order the look needs.
void DressMonster(CEffectPrim& prim, int kind)
{
    static constexpr const char* kWanderers[] = {"몬스터\\워그",    "몬스터\\violy", "몬스터\\succubus",
                                                  "몬스터\\mineral", "몬스터\\ktullanux", "몬스터\\garm",
                                                  "몬스터\\miyabi_ningyo"};
    if (kind >= 2 && kind <= 8)
    {
        prim.frameInterval = 6 + R(3);
        int action = 0;
        if (kind == 4)
        {
            static constexpr int kGroups[3] = {56, 48, 40};
            action = kGroups[R(3)] + R(8);
        }
        else
            action = kind == 8 ? 48 + R(8) : R(8);
        SetSprite(prim, kWanderers[kind - 2]);
        prim.SetAction(action, 16, 1);
        return;
    }
    const char* stem = "몬스터\\ifrit";
    int interval = 4;
    int action = 0;
    switch (kind)
    {
    case 0:
    case 1:
        stem = "몬스터\\geographer";
        break;
    case 9:
        stem = "몬스터\\garden_keeper";
        action = 16 + R(8);
        break;
    case 13:
        stem = "몬스터\\ginseng_bullet";
        interval = 3;
        action = R(8);
        break;
    case 14:
        stem = "몬스터\\nepenthes2_bullet";
        break;
    case 15:
        stem = "몬스터\\imp";
        action = R(8);
        break;
    default:
        action = 32 + R(8);
        break;
    }
    SetSprite(prim, stem);
    prim.frameInterval = interval;
    prim.SetAction(action, 16, 1);
}

} // namespace sprite_prim_effects

CEffectPrim* CVelEffect::LaunchSpritePrim(int primId)
{
    m_curPrim = LaunchEffectPrim(primId, 0.0f, 0.0f, 0.0f);
    return m_curPrim;
}

void CVelEffect::LaunchFlight(int turn, bool fireball)
{
    CEffectPrim* prim = m_curPrim;
    prim->relPos = Vec3f{0.0f, -15.0f, 0.0f};
    prim->FaceTo(m_targetPos.x, m_targetPos.z);
    CRenderObject& facing = *prim;
    if (turn != 0)
        facing.angle = routine_steps::WithinTurn(facing.angle + static_cast<float>(turn));
    prim->angle = -facing.angle;
    if (fireball)
        facing.angle = 180.0f - facing.angle;
    if (facing.angle < 0.0f)
        facing.angle += 360.0f;
    prim->scale = -(prim->GetDistanceTo(m_targetPos.x, m_targetPos.z) /
                    static_cast<float>(sprite_prim_effects::kFlightFrames));
    prim->transform.MakeRotateY(DegToRad(static_cast<int>(prim->angle)));
    prim->height = 1.0f;
    prim->frameInterval = 1;
}

void CVelEffect::ProcessFireBallVolleys(const int (&reds)[3])
{
    // Three volleys of four balls a frame apart; the later ones turn 5 degrees aside.
    if (m_frame == 5)
        PlayListenerSound("effect\\EF_FireBall.wav");
    const int volley = m_frame <= 3 ? 0 : m_frame >= 6 && m_frame <= 9 ? 1 : m_frame >= 12 && m_frame <= 15 ? 2 : -1;
    if (volley < 0 || !LaunchSpritePrim(5))
        return;
    CEffectPrim* prim = m_curPrim;
    prim->renderFlags = 5;
    prim->duration = sprite_prim_effects::kFlightFrames;
    prim->flags |= 0x120;
    static constexpr int kTurns[3] = {0, -5, 5};
    LaunchFlight(kTurns[volley], true);
    prim->red = reds[volley];
    prim->green = reds[volley];
    prim->blue = 255;
    static constexpr int kFadeBase[3] = {5, 11, 17};
    prim->alpha = static_cast<float>((kFadeBase[volley] - m_frame) * 40);
    SetSprite(*prim, "이팩트\\fireball");
    prim->ResetSegments();
}

void CVelEffect::ProcessFireBall891()
{
    static constexpr int kReds[3] = {55, 30, 5};
    ProcessFireBallVolleys(kReds);
}

void CVelEffect::ProcessFireBall913()
{
    static constexpr int kReds[3] = {155, 130, 105};
    ProcessFireBallVolleys(kReds);
}

void CVelEffect::ProcessRocketPunches(bool green)
{
    // Four punches two frames apart, each playing the action its flight is seen in.
    if (m_frame > 6 || m_frame % 2 != 0 || !LaunchSpritePrim(5))
        return;
    CEffectPrim* prim = m_curPrim;
    prim->duration = sprite_prim_effects::kFlightFrames;
    prim->flags |= 0x100;
    if (green)
    {
        prim->renderFlags = 5;
        prim->red = 105;
        prim->green = 255;
        prim->blue = 105;
    }
    LaunchFlight(0, false);
    if (m_frame == 0)
        prim->flags |= 0x200;
    else
        prim->alpha = static_cast<float>((8 - m_frame) * 10);
    // The green punches fade faster: 200, 120 and 40; the fourth keeps the faint 20 of
    // the plain ones rather than a value below zero.
    if (green && m_frame <= 4)
        prim->alpha = static_cast<float>((5 - m_frame) * 40);
    SetSprite(*prim, "이팩트\\남_로켓트펀치");
    prim->SetAction(sprite_prim_effects::PunchAction(position, m_targetPos), 16, 1);
    prim->ResetSegments();
}

void CVelEffect::ProcessEffect806()
{
    ProcessRocketPunches(false);
}

void CVelEffect::ProcessEffect935()
{
    ProcessRocketPunches(true);
}

void CVelEffect::ProcessEffect901(int8_t kind)
{
    FollowMaster();
    if (m_frame > 1 || !LaunchSpritePrim(167))
        return;
    CEffectPrim* prim = m_curPrim;
    prim->duration = m_duration;
    prim->relPos.y = 0.0f;
    prim->renderFlags = 5;
    prim->flags |= 0x200;
    prim->loopFrames = 0;
    prim->frameInterval = 4;
    SetSprite(*prim, kind == 20 ? "이팩트\\m_ef05" : "이팩트\\m_ef03");
    const uint8_t mode = kind == 9 ? 0 : kind == 10 ? 1 : 4;
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.angleStep = static_cast<int16_t>((4 * m_frame + i) * 45);
        Value(s, 1) = 0.3f;
        s.corners[0] = Vec3f{CosDeg(s.angleStep) * 5.0f, -5.0f, SinDeg(s.angleStep) * 5.0f};
        Mode(s, 1) = mode;
    }
    prim->ResetSegments();
}

void CVelEffect::ProcessEffect1240(int32_t effectId)
{
    if (m_master)
        FollowMaster();
    if (m_frame == 0 && LaunchSpritePrim(168))
    {
        CEffectPrim* prim = m_curPrim;
        prim->duration = m_duration;
        if (effectId == 1240)
        {
            SetSprite(*prim, "이팩트\\digital_space\\digital_space");
            prim->actionIndex = 0;
            prim->loopFrames = 1;
            prim->frameInterval = 8;
            prim->renderFlags = 0x209;
            prim->flags |= 0x200;
        }
    }
    if (m_master && m_curPrim)
    {
        // The ground sprite rises with its master's drawing, pixel for pixel.
        m_curPrim->screenLift = m_master->drawLift;
        const auto* owner = dynamic_cast<const CAbleToMakeEffect*>(m_master);
        m_curPrim->alpha = owner && owner->isFaded ? 70.0f : 255.0f;
    }
    // The effect starts over one frame before its end and lives until its master goes.
    if (m_frame == m_duration - 1)
    {
        m_frame = 0;
        if (m_curPrim)
            m_curPrim->frameCounter = 0;
    }
}

void CVelEffect::ProcessEffect851(int8_t subKind)
{
    FollowMaster();
    if (m_frame > 9 || !LaunchSpritePrim(152))
        return;
    CEffectPrim* prim = m_curPrim;
    prim->duration = m_duration;
    prim->height = 0.3f;
    for (SPrimSegment& s : prim->segments)
    {
        s.frameCounter = 0;
        s.state = 1;
        s.corners[2].x = s.corners[2].y = 0.0f;
        s.corners[0].x = s.corners[0].y = 0.0f;
        s.corners[3].x = s.corners[3].y = 0.0f;
        s.angleStep = 0;
        s.param = 0;
        s.scale = 2.0f;
        // value1..value8, the size and value9..value11: twelve fresh angles in that order.
        for (int n = 1; n <= 11; ++n)
        {
            Value(s, n) = static_cast<float>(R(360));
            if (n == 8)
                s.size() = static_cast<float>(R(360));
        }
        Mode(s, 1) = static_cast<uint8_t>(subKind);
    }
    prim->alpha = 0.0f;
    SetSprite(*prim, "몬스터\\mavka");
    prim->frameInterval = 8;
    prim->renderFlags |= 0x200;
    prim->SetAction(0, 16, 1);
    prim->ResetSegments();
}

void CVelEffect::ProcessEffect853(int8_t kind)
{
    FollowMaster();
    if (m_frame >= sprite_prim_effects::MonsterLaunchLimit(kind) || !LaunchSpritePrim(153))
        return;
    CEffectPrim* prim = m_curPrim;
    prim->duration = m_duration - m_frame;
    routine_steps::SegmentsOff(*prim);
    routine_steps::On(*prim, 0);
    const sprite_prim_effects::RingPlace place = sprite_prim_effects::MonsterPlace(kind, m_frame);
    prim->height = place.height;
    prim->position = Vec3f{position.x + SinDeg(place.angle) * place.distance, position.y,
                           position.z + CosDeg(place.angle) * place.distance};
    prim->position.y = CEffectEnvironment::Current().GetGroundHeight(prim->position.x, prim->position.z);
    SPrimSegment& first = prim->segments[0];
    Mode(first, 1) = sprite_prim_effects::MonsterMode(kind);
    Mode(first, 3) = kind == 15 ? 1 : 0;
    prim->alpha = 0.0f;
    Mode(prim->segments[1], 2) = static_cast<uint8_t>(R(3));
    sprite_prim_effects::DressMonster(*prim, kind);
    prim->ResetSegments();
}
