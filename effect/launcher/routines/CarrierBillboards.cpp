// Routines that put one picture or one animated sprite at the carrier: a flat picture
// over or under it sized and styled by a kind (status marks, tarot cards, magic circles,
// glows), an animated torch, and two sprite animations, one turned toward the target.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "platform/text/CodePage.h"
#include "resource/CActRes.h"

#include <string>

using routine_steps::Direction;
using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

namespace carrier_billboards
{

// The picture's height over a carrier whose sprite does not say: 30 above the launcher.
constexpr float kDefaultLift = -30.0f;

// How high over the launcher the status picture of kind 22 stands: from the y offset of
// the first clip of the carrier's standing pose.
float CarrierSpriteLift(const CRenderObject* carrier)
{
    const CActRes* act = carrier ? carrier->GetAct() : nullptr;
    if (!act || act->GetActionCount() < 1 || act->GetMotionCount(0) < 1)
        return kDefaultLift;
    const CMotion& motion = act->GetMotion(0, 0);
    if (motion.sprClips.empty())
        return kDefaultLift;
    const float v = static_cast<float>(motion.GetClip(0).y) * 0.29f;
    return v != 0.0f ? v - 4.0f : kDefaultLift;
}

// The sprite direction (0..3) of a heading as the camera sees it.
int SpriteDirection(int seen)
{
    if (seen >= 180 && seen <= 269)
        return 0;
    if (seen >= 90 && seen <= 179)
        return 1;
    if (seen <= 89)
        return 2;
    return 3;
}

} // namespace carrier_billboards

void CVelEffect::ProcessEffect348(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(82, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    const float p = m_params[0];
    auto pOr = [p](float factor, float otherwise) { return p > 0.0f ? factor * p : otherwise; };
    struct Look
    {
        float scale;
        float lift;
        uint8_t mode3;
        float value10;
        int angle2; // -1: at random
    };
    Look look{5.0f, -10.0f, 2, 0.0f, 135};
    switch (kind)
    {
    case 1:
        look = {8.0f, -30.0f, 0, 1.0f, 120};
        break;
    case 2:
        look = {10.0f, -10.0f, 2, 0.0f, 135};
        break;
    case 3:
        look = {8.0f, -30.0f, 3, 2.0f, 155};
        break;
    case 4:
        look = {6.0f, -30.0f, 0, 0.0f, 135};
        break;
    case 10:
    case 11:
        look = {pOr(0.7f, 70.0f), 0.0f, 10, 0.0f, -1};
        break;
    case 12:
        look = {pOr(1.2f, 120.0f), 0.0f, 12, 0.0f, -1};
        break;
    case 13:
        look = {pOr(3.0f, 300.0f), 0.0f, 12, 0.0f, -1};
        break;
    case 14:
        look = {pOr(1.0f, 30.0f), 0.0f, 4, 0.0f, -1};
        break;
    case 15:
        look = {pOr(1.0f, 30.0f), 0.0f, 15, 0.0f, -1};
        break;
    case 16:
        look = {pOr(0.9f, 9.5f), 0.0f, 5, 0.0f, -1};
        break;
    case 17:
        look = {pOr(0.9f, 9.5f) * 0.85f, 0.0f, 5, 0.0f, -1};
        break;
    case 18:
        look = {pOr(0.9f, 9.0f), 0.0f, 5, 0.0f, -1};
        break;
    case 19:
        look = {8.0f, -30.0f, 15, 0.0f, -1};
        break;
    case 20:
        look = {2.4f, -27.0f, 0, 0.0f, 135};
        break;
    case 21:
        look = {24.0f, -10.0f, 4, 0.0f, 90};
        break;
    case 22:
        look = {4.0f, carrier_billboards::CarrierSpriteLift(m_master), 16, 0.0f, 135};
        break;
    case 30:
        look = {24.0f, -30.0f, 19, 0.0f, 135};
        break;
    case 31:
        look = {2.0f, -30.0f, 0, 0.0f, 135};
        break;
    case 32:
        look = {8.0f, -30.0f, 32, 0.0f, -1};
        break;
    default:
        break;
    }
    s.scale = look.scale;
    s.corners[2].y = position.y + look.lift;
    s.pointDone[2] = look.mode3;
    Value(s, 10) = look.value10;
    s.angle2 = static_cast<int16_t>(look.angle2 < 0 ? R(360) : look.angle2);
    s.size() = 0.0f;
    s.alpha = 0;
    s.corners[0].x = position.x;
    s.corners[0].z = position.z;
    s.angleStep = static_cast<int16_t>(R(360));
    s.pointDone[0] = 0;
    s.pointDone[4] = static_cast<uint8_t>(kind == 4 ? 1 : kind);
    Value(s, 15) = position.y - s.corners[2].y;
}

void CVelEffect::ProcessTorchGreen(int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = nullptr;
    switch (kind)
    {
    case 1:
    case 2:
    case 3:
    {
        static constexpr const char* kColours[3] = {"red", "green", "violet"};
        prim = LaunchPrim(128, 13, {});
        if (!prim)
            return;
        for (int i = 0; i < 13; ++i)
        {
            const std::string name = std::string("effect\\torch_") + kColours[kind - 1] + (i < 9 ? "0" : "") +
                                     std::to_string(i + 1) + ".bmp";
            prim->textures[static_cast<size_t>(i)] = LoadRoutineTexture(name.c_str());
        }
        break;
    }
    case 4:
        prim = LaunchPrim(128, 11,
                          {"effect\\lord_stick_a.bmp", "effect\\lord_stick_b.bmp", "effect\\lord_stick_c.bmp",
                           "effect\\lord_stick_e.bmp", "effect\\lord_stick_f.bmp", "effect\\lord_stick_g.bmp",
                           "effect\\lord_stick_h.bmp", "effect\\lord_stick_plazma_a.bmp",
                           "effect\\lord_stick_plazma_b.bmp", "effect\\lord_stick_plazma_c.bmp",
                           "effect\\lord_blast_stick_a.bmp"});
        break;
    default:
        // Kind 0, and the kinds no effect passes, burn as dust.
        prim = LaunchPrim(128, 9,
                          {"effect\\dust01.bmp", "effect\\dust02.bmp", "effect\\dust03.bmp",
                           "effect\\dust04.bmp", "effect\\dust05.bmp", "effect\\dust06.bmp",
                           "effect\\dust07.bmp", "effect\\dust08.bmp", "effect\\dust09.bmp"});
        break;
    }
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.scale = m_params[0] > 0.0f ? m_params[0] : 20.0f;
    s.corners[2].y = position.y - 10.0f;
    s.pointDone[2] = 4;
    s.angle2 = kind == 4 ? 120 : 135;
    Value(s, 10) = kind == 4 ? 1.0f : 0.0f;
    s.size() = 0.0f;
    s.alpha = kind == 0 ? 100 : 130;
    s.corners[0].x = position.x;
    s.corners[0].z = position.z;
    s.angleStep = static_cast<int16_t>(R(360));
    s.pointDone[0] = 0;
    s.pointDone[4] = static_cast<uint8_t>(kind);
}

void CVelEffect::ProcessEffect267(int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    if (kind == 0)
        PlayEffectSound("effect\\mon_침투경.wav");
    CEffectPrim* prim = LaunchPrim(46, 1, {}, 1);
    if (!prim)
        return;
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.distance = 0.0f;
    s.corners[2] = m_targetPos;
    const char* sprite = nullptr;
    switch (kind)
    {
    case 0:
        sprite = "이팩트\\침투경_";
        break;
    case 2:
        sprite = "이팩트\\fvoice";
        break;
    case 12:
        sprite = "이팩트\\헌드레드스피어";
        break;
    case 13:
        sprite = "이팩트\\윈드커터";
        break;
    default:
        // Kind 1, and the kinds no effect passes, wink.
        sprite = "이팩트\\wink";
        break;
    }
    prim->SetSpr(platform::AcpLiteral(std::string(sprite) + ".spr").c_str());
    prim->SetAct(platform::AcpLiteral(std::string(sprite) + ".act").c_str());
    if (kind == 0)
    {
        prim->alpha = 200.0f;
        prim->frameInterval = 2;
        prim->height = 2.5f;
    }
    else
    {
        prim->frameInterval = 6;
        prim->height = 1.0f;
        prim->loopFrames = 0;
        prim->flags |= 0x200;
    }
    const int camera = static_cast<int>(CEffectEnvironment::Current().GetCameraLongitude());
    int seen = (Direction(m_targetPos, position) + camera) % 360;
    if (seen < 0)
        seen += 360;
    prim->renderFlags |= 0x200;
    prim->SetAction(carrier_billboards::SpriteDirection(seen), 16, 1);
    prim->ResetSegments();
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
        prim->segments[k].state = 0;
}

void CVelEffect::ProcessEffect302()
{
    if (m_frame != 0)
        return;
    // The sprite stays where the carrier stood.
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(51, 1, {}, 1);
    if (!prim)
        return;
    SPrimSegment& s = On(*prim, 0);
    s.distance = 0.0f;
    prim->height = 1.2f;
    s.corners[2] = Vec3f{position.x, position.y - 1.0f, position.z};
    s.pointDone[4] = 0;
    prim->alpha = 200.0f;
    prim->SetSpr(platform::AcpLiteral("이팩트\\데몬스트레이션.spr").c_str());
    prim->SetAct(platform::AcpLiteral("이팩트\\데몬스트레이션.act").c_str());
    prim->frameInterval = 4;
    prim->SetAction(0, 16, 0);
    prim->ResetSegments();
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
        prim->segments[k].state = 0;
}
