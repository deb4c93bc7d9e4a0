// The parts of launcher cases that the row notation does not carry: values that go with
// the master's draw-style bits, spins, state changes, messages to the master, objects and
// effects the case puts into the world, and names chosen by the simplified-effects option.

#include "effect/launcher/CVelEffect.h"

#include "3dlib/CTexMgr.h"
#include "actor/CGameActor.h"
#include "actor/CHalluPC.h"
#include "actor/CHalluPC2.h"
#include "actor/CHalluPlant.h"
#include "effect/CEffectEnvironment.h"
#include "effect/launcher/routines/CLauncherRoutines.h"
#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"
#include "platform/text/Random.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vel_effect_coded
{

using Style = CRenderObject::DrawStyle;

// Actor messages the cases send their master.
constexpr int kMsgEndEffect = 109;
constexpr int kMsgShowNumber = 88;
constexpr int kNumberKind = 114;

// The plants of 1602 to 1606: action file and job.
struct PlantLook
{
    const char* act;
    int job;
};
constexpr PlantLook kPlants[] = {
    {"sprite\\몬스터\\green_plant.act", 1080}, {"sprite\\몬스터\\blue_plant.act", 1079},
    {"sprite\\몬스터\\yellow_plant.act", 1081}, {"sprite\\몬스터\\white_plant.act", 1082},
    {"sprite\\몬스터\\red_plant.act", 1078},
};

// The first name while the simplified-effects option is on, the second otherwise.
std::string Pick(const char* simplified, const char* full)
{
    return CEffectEnvironment::Current().IsMinEffect() ? simplified : full;
}

std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

} // namespace vel_effect_coded

bool CVelEffect::SetMasterFlag(uint32_t bit)
{
    if (!m_master || (m_master->drawStyle & bit) != 0)
        return false;
    m_master->drawStyle |= bit;
    return true;
}

void CVelEffect::TurnMaster(float degrees)
{
    if (!m_master)
        return;
    m_master->angle += degrees;
    if (m_master->angle > 360.0f)
        m_master->angle -= 360.0f;
}

void CVelEffect::TransformPoint(Vec3f* out, const Vec3f& point, const Matrix& matrix)
{
    *out = matrix.TransformPoint(point);
}

void CVelEffect::LaunchManagerEffect(int effectId, const Vec3f& at)
{
    // The manager's launch without owner, as a map's effect objects start; an id without
    // an allocator starts nothing, which is no fault of the case.
    if (g_worldHooks.launchMapEffect)
        g_worldHooks.launchMapEffect(effectId, at);
}

bool CVelEffect::CallRoutine(const std::string& call)
{
    return CLauncherRoutines::Run(*this, call);
}

bool CVelEffect::RunCodedCase()
{
    using namespace vel_effect_coded;
    const int f = m_frame;
    CRenderObject* master = m_master;
    if (!master)
        return true;
    CGameActor* actor = master->AsActor();
    switch (m_effectId)
    {
    // ---- The main table ------------------------------------------------------------
    case 140:
        LaunchBand();
        return true;
    case 379:
        master->SetArgb(-1, 205 - f, 205 - f, 255);
        return true;
    case 380:
    case 403:
    {
        const int red = platform::Random::Next() % 255;
        const int green = platform::Random::Next() % 255;
        const int blue = platform::Random::Next() % 255;
        master->SetArgb(-1, red, green, blue);
        return true;
    }
    case 383:
    case 1207:
    case 1208:
        master->SetArgb(-1, 2 * (125 - f), 2 * (125 - f), 250);
        return true;
    case 413:
        if (SetMasterFlag(Style::kStyleHop))
            master->effectTimer = static_cast<uint16_t>(f - 17);
        return true;
    case 414:
        if (SetMasterFlag(Style::kStyleArcSwing))
            master->effectTimer = static_cast<uint16_t>(2 * f);
        return true;
    case 466:
        if (SetMasterFlag(Style::kStyleArcSwing))
            master->effectTimer = static_cast<uint16_t>(f - 14);
        return true;
    case 415:
        if (SetMasterFlag(Style::kStyleSquash))
            master->effectTimer = static_cast<uint16_t>(f - 30);
        return true;
    case 417:
        if (SetMasterFlag(Style::kStyleLean) && f < 15)
            master->effectTimer = static_cast<uint16_t>(f);
        return true;
    case 420:
        if (SetMasterFlag(Style::kStyleSizePulse) && f <= 45)
            master->sizePhase = static_cast<uint8_t>(f);
        return true;
    case 421:
        // Lasts until removed: the count starts over before the duration is reached.
        if (m_frame >= CEffectEnvironment::Current().GetEffectDuration(421) - 1)
            m_frame = 0;
        if (SetMasterFlag(Style::kStyleSizePulse))
            master->sizePhase = 45;
        return true;
    case 422:
        if (SetMasterFlag(Style::kStyleValue400) && f <= 45)
            master->value400 = static_cast<uint8_t>(f);
        return true;
    case 423:
        if (SetMasterFlag(Style::kStyleValue400))
            master->value400 = 45;
        return true;
    case 424:
        if (SetMasterFlag(Style::kStyleFade))
            master->doubleImageAlpha = static_cast<uint8_t>(std::min(f, 200));
        return true;
    case 427:
        if (SetMasterFlag(Style::kStyleFade) && f < 150)
            master->effectTimer = static_cast<uint16_t>(f + 50);
        return true;
    case 425:
        master->drawStyle |= Style::kStyleAfterImages;
        master->effectTimer = static_cast<uint16_t>(f - 30);
        return true;
    case 426:
    case 458:
        if (SetMasterFlag(Style::kStyleShake))
            master->effectTimer = static_cast<uint16_t>(f);
        return true;
    case 442:
        if (SetMasterFlag(Style::kStyleCounter8000))
            master->counter8000 = static_cast<uint8_t>(f);
        return true;
    case 445:
        if (SetMasterFlag(Style::kStyleSidestep))
            master->effectTimer = static_cast<uint16_t>(f - 35);
        return true;
    case 449:
        if (SetMasterFlag(Style::kStyleBlueGlow) && f <= 50)
            master->glowLevel = static_cast<uint8_t>(f);
        return true;
    case 446:
        if (SetMasterFlag(Style::kStyleWhiteGlow))
            master->glowLevel = static_cast<uint8_t>(f);
        if (f < 25 && SetMasterFlag(Style::kStyleArcSwing))
            master->effectTimer = static_cast<uint16_t>(f + 11);
        return true;
    case 457:
        if (!actor)
            return true;
        if (f == 5)
        {
            actor->ChangeState(27, 0);
            actor->SetActionParams(96, 5, 5, 96, 5, 1, 25, 0);
        }
        else if (f == 35 && actor->GetStateKind() == 27)
            actor->ChangeState(2, 0);
        return true;
    case 463:
        if (actor && f == 15)
        {
            actor->ChangeState(37, 0);
            actor->SetActionParams(96, 2, 2, 96, 2, 1, 25, 0);
        }
        return true;
    case 488:
        // The fade runs from the first frame; only the sound waits for frame 5.
        if (SetMasterFlag(Style::kStyleFade))
        {
            if (f < 200)
                master->doubleImageAlpha = static_cast<uint8_t>(f);
            else if (f < 400)
                master->doubleImageAlpha = static_cast<uint8_t>(144 - f);
        }
        return true;

    // ---- The animation cases of the high range ------------------------------------------
    case 1057:
    {
        // The ring hangs 5 above the master, moved by the body height its job gives.
        const int body = actor ? actor->GetBodyHeightOffset() : 0;
        return ProcessStrAnimation(0.0f, -5.0f - static_cast<float>(body), 0.0f);
    }

    // ---- The master's look in the high range ------------------------------------------
    case 886:
    case 936:
    case 937:
    case 938:
    case 2373:
    case 1545:
        master->drawStyle |= Style::kStyleAfterImages;
        master->effectTimer = static_cast<uint16_t>(f);
        return true;
    case 1131:
        if (m_frame >= CEffectEnvironment::Current().GetEffectDuration(1131) - 1)
            m_frame = 0;
        return true;
    case 1003:
    case 625:
        if (SetMasterFlag(Style::kStyleBlueGlow))
            master->glowLevel = 20;
        return true;
    case 626:
        if (SetMasterFlag(Style::kStyleRedGlow))
            master->glowLevel = 20;
        return true;
    case 542:
        if (f <= 150 && SetMasterFlag(Style::kStyleBlueGlow))
            master->glowLevel = static_cast<uint8_t>(f / 3);
        return true;
    case 1420:
        if (SetMasterFlag(Style::kStyleBlueGlow))
            master->glowLevel = static_cast<uint8_t>(f <= 150 ? f / 8 : 15);
        return true;
    case 543:
        if (f <= 199 && SetMasterFlag(Style::kStyleBlueGlow))
        {
            if (f <= 25)
                master->glowLevel = static_cast<uint8_t>(f);
            else if (f >= 151 && f <= 175)
                master->glowLevel = static_cast<uint8_t>(175 - f);
        }
        return true;
    case 544:
    case 1398:
        if (SetMasterFlag(Style::kStyleRedGlow))
            master->glowLevel = static_cast<uint8_t>(f <= 200 ? static_cast<int>(f * 0.125f) : 25);
        return true;
    case 548:
    case 549:
        if (f <= 16)
        {
            master->drawStyle |= m_effectId == 548 ? Style::kStyleRedGlow : Style::kStyleBlueGlow;
            master->glowLevel = static_cast<uint8_t>(3 * f);
        }
        return true;
    case 540:
        if (f <= 15 && SetMasterFlag(Style::kStyleSizePulse))
            master->sizePhase = static_cast<uint8_t>(45 - 3 * f);
        return true;
    case 550:
        if (f >= 31 && f <= 50)
        {
            master->drawStyle |= Style::kStyleShake;
            master->effectTimer = static_cast<uint16_t>(f);
        }
        return true;
    case 602:
        master->drawStyle |= Style::kStyleShake;
        master->effectTimer = static_cast<uint16_t>(f);
        return true;
    case 655:
        if (SetMasterFlag(Style::kStyleGreenImages))
            master->doubleImageAlpha = static_cast<uint8_t>(std::min(f, 200));
        return true;
    case 656:
        if (f <= 39 && SetMasterFlag(Style::kStyleGreenImages))
            master->doubleImageAlpha = static_cast<uint8_t>(200 - 5 * f);
        return true;
    case 667:
        if (SetMasterFlag(Style::kStyleBlueImages))
            master->doubleImageAlpha = static_cast<uint8_t>(f <= 24 ? 8 * f : 200);
        return true;
    case 1072:
        if (SetMasterFlag(Style::kStyleSidestep))
            master->effectTimer = static_cast<uint16_t>(f - 10);
        return true;
    case 1224:
        if (f >= 14 && f <= GetParam() - 1 && SetMasterFlag(Style::kStyleArcSwing))
            master->effectTimer = static_cast<uint16_t>(f - 14);
        return true;
    case 890:
    {
        // The spin speeds up to frame 25 and slows down again; the wrap always runs.
        static constexpr struct
        {
            int last;
            float step;
        } kSpin[] = {{7, 12.0f}, {15, 18.0f}, {20, 24.0f}, {25, 48.0f}, {32, 24.0f}, {37, 18.0f}, {45, 12.0f}};
        float step = 0.0f;
        for (const auto& span : kSpin)
            if (f <= span.last)
            {
                step = span.step;
                break;
            }
        TurnMaster(step);
        return true;
    }
    case 501:
    case 775:
    case 1195:
    {
        const int state = actor ? actor->GetStateKind() : 0;
        bool spins = state == 0;
        if (m_effectId == 775)
            spins = state == 0 || state == 2;
        else if (m_effectId == 1195)
            spins = master->isVisible2 != 0 && state == 0;
        if (spins)
            TurnMaster(f <= 15 ? 12.0f : f <= 30 ? 18.0f : f <= 40 ? 24.0f : 48.0f);
        return true;
    }
    case 805:
    {
        // The first number drawn is blue, the second green, the third red.
        const int blue = platform::Random::Next() % 256;
        const int green = platform::Random::Next() % 256;
        const int red = platform::Random::Next() % 256;
        master->SetArgb(-1, red, green, blue);
        return true;
    }
    case 812:
        if (f >= 6 && f <= 60)
        {
            const int v = f % 2 == 0 ? 0 : 255;
            master->SetArgb(-1, v, v, v);
        }
        // The player-character flag, which an NPC drawn with a player's body leaves clear.
        else if (f >= 61 && master->isPc != 0 && actor && (actor->option & 0x1) != 0)
        {
            master->colourLock = 1;
            master->SetArgb(-1, 255, 128, 255);
        }
        return true;

    // ---- Staged calls and the scene -------------------------------------------------
    case 621:
        for (int i = 0; i < m_level; ++i)
            CallRoutine("ProcessEffect621(\"effect\\270바람.tga\", " + std::to_string(i % 2) + ")");
        return true;
    case 605:
        if (f == 0)
            master->SendMsg(nullptr, kMsgEndEffect, 604, 0, 0, 0);
        return true;
    case 652:
    case 653:
        if (f == 0)
            master->SendMsg(nullptr, kMsgShowNumber, 1, 0xFFFF0000LL, kNumberKind, 0);
        return true;
    case 654:
        if (f == 0)
            master->SendMsg(nullptr, kMsgShowNumber, 1, 0xFFFF00FFLL, kNumberKind, 0);
        return true;
    case 1004:
        LeaveIllusion();
        return true;
    case 1602:
    case 1603:
    case 1604:
    case 1605:
    case 1606:
        if (f == 0)
            PlantIllusion(kPlants[m_effectId - 1602].act, kPlants[m_effectId - 1602].job);
        return true;
    case 1286:
        if (f % 30 == 0)
            LaunchManagerEffect(CEffectEnvironment::Current().IsMinEffect() ? 1533 : 1285, master->position);
        return true;
    case 1448:
        RunRuneCircle();
        return true;
    case 1122:
        if (m_frame >= CEffectEnvironment::Current().GetEffectDuration(1122) - 1)
            m_frame = 0;
        return true;
    case 828:
        CallRoutine("ProcessEffect242(" +
                    Quoted(Pick("effect\\mineffect\\new_maelstrom\\new_maelstrom\\mae_flare_00.bmp",
                                "effect\\new_maelstrom\\new_maelstrom\\mae_flare_00.bmp")) +
                    ", 10)");
        CallRoutine("ProcessEffect242(" +
                    Quoted(Pick("effect\\mineffect\\new_maelstrom\\new_maelstrom\\mae_ring_00.tga",
                                "effect\\new_maelstrom\\new_maelstrom\\mae_ring_00.tga")) +
                    ", 11)");
        CallRoutine("ProcessEffect242(" +
                    Quoted(Pick("effect\\mineffect\\new_maelstrom\\new_maelstrom\\mae_ring_01.tga",
                                "effect\\new_maelstrom\\new_maelstrom\\mae_ring_01.tga")) +
                    ", 12)");
        return true;
    case 1568:
    {
        const std::string l = Quoted(Pick("effect\\mineffect\\new_crossimpact\\new_crossimpact_line\\line_pitch.tga",
                                          "effect\\new_crossimpact\\new_crossimpact_line\\line_pitch.tga"));
        const std::string r = Quoted(Pick("effect\\mineffect\\new_crossimpact\\new_crossimpact_line\\line_red.tga",
                                          "effect\\new_crossimpact\\new_crossimpact_line\\line_red.tga"));
        for (int k = 0; k < 2; ++k)
            for (const std::string* name : {&l, &r})
            {
                CallRoutine("ProcessEffect836(10, " + *name + ")");
                CallRoutine("ProcessEffect836(11, " + *name + ")");
            }
        return true;
    }
    case 1575:
    {
        const std::string h =
            Quoted(Pick("effect\\mineffect\\new_gateofhell\\line_hell.tga", "effect\\new_gateofhell\\line_hell.tga"));
        for (int k = 0; k < 4; ++k)
        {
            CallRoutine("ProcessEffect836(10, " + h + ")");
            CallRoutine("ProcessEffect836(11, " + h + ")");
        }
        return true;
    }
    case 1569:
        CallRoutine("ProcessEffect856(" +
                    Quoted(Pick("effect\\mineffect\\new_reverberation\\melody_a.bmp",
                                "effect\\new_reverberation\\melody_a.bmp")) +
                    ", 2)");
        CallRoutine("ProcessEffect1569(28)");
        return true;
    case 1584:
    {
        CallRoutine("ProcessEffect854(2, " +
                    Quoted(Pick("effect\\mineffect\\new_metalicsound\\new_metalicsound_line\\met_damege_line_1.tga",
                                "effect\\new_metalicsound\\new_metalicsound_line\\met_damege_line_1.tga")) +
                    ")");
        for (const char* particle : {"met_particle_1.tga", "met_particle_2.tga", "met_particle_3.tga"})
            CallRoutine("ProcessEffect854B(" +
                        Quoted(Pick("effect\\mineffect\\new_metalicsound\\new_metalicsound_icon\\",
                                    "effect\\new_metalicsound\\new_metalicsound_icon\\") +
                               particle) +
                        ", 2)");
        return true;
    }
    case 1594:
        CallRoutine("ProcessEffect969(" +
                    Quoted(Pick("effect\\mineffect\\new_reverberation\\rev_note_01.tga",
                                "effect\\new_reverberation\\rev_note_01.tga")) +
                    ", 3)");
        CallRoutine("ProcessEffect969(" +
                    Quoted(Pick("effect\\mineffect\\new_reverberation\\rev_note_02.tga",
                                "effect\\new_reverberation\\rev_note_02.tga")) +
                    ", 3)");
        return true;
    case 1709:
        if (f == 0)
            CallRoutine("ProcessEffect54(" +
                        Quoted(Pick("effect\\mineffect\\new_earthdrive\\ring_brown.tga",
                                    "effect\\new_earthdrive\\ring_brown.tga")) +
                        ", 33)");
        return true;
    case 889:
    {
        const int n = CEffectEnvironment::Current().IsMinEffect() ? 6 : 20;
        for (int i = 0; i < n; ++i)
            CallRoutine("ProcessEffect262(\"effect\\alpha_center.tga\", 2)");
        return true;
    }
    default:
        return true;
    }
}

void CVelEffect::LaunchBand()
{
    // A band every 25th frame; the first one stays for the whole effect.
    if (m_frame % 25 != 0)
        return;
    CEffectPrim* prim = LaunchEffectPrim(13, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return;
    const bool first = m_frame == 0;
    prim->duration = first ? m_duration : 60;
    prim->angleSpeed = 1.5f;
    prim->angleAccel = 0.03f;
    prim->extentX = 7.5f;
    prim->extentXSpeed = first ? 0.0f : -0.12f;
    prim->extentXAccel = first ? 0.0f : 0.003f;
    prim->extentY = first ? 11.0f : 10.5f;
    prim->extentYSpeed = first ? 0.0f : -0.12f;
    prim->extentYAccel = first ? 0.0f : 0.003f;
    prim->size = 7.5f;
    prim->alpha = 240.0f;
    prim->fadeOutFrame = prim->duration - prim->duration / (first ? 10 : 2);
    prim->AllocTextures(1);
    prim->textures[0] = g_texMgr.GetTexture("effect\\ring_yellow.tga", false, false, true, false);
}

void CVelEffect::LeaveIllusion()
{
    const CGameActor* actor = m_master ? m_master->AsActor() : nullptr;
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (!actor || !world)
        return;
    auto* copy = new CHalluPC2(*actor);
    const int facing = static_cast<int>(m_master->angle);
    copy->position = Vec3f{m_master->position.x - 5.0f * SinDeg(facing), m_master->position.y,
                           m_master->position.z + 5.0f * CosDeg(facing)};
    copy->SetArgb(100, 192, 192, 192);
    if (!world->AddGameObject(copy))
        delete copy;
}

void CVelEffect::PlantIllusion(const char* actFile, int job)
{
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (!world)
        return;
    auto* plant = new CHalluPlant();
    plant->position = position;
    // The action files are named in the code page, as the sprite folders are.
    plant->SetAct(platform::AcpLiteral(actFile).c_str());
    plant->SetJob(job);
    plant->SetJobAndSex(plant->GetSpriteJob(-1), plant->sex, 0);
    if (!world->AddGameObject(plant))
        delete plant;
}

void CVelEffect::RunRuneCircle()
{
    FollowMaster();
    if (m_frame % 40 == 0)
    {
        const int effectId = CEffectEnvironment::Current().IsMinEffect() ? 1544 : 1447;
        for (int k = 1; k <= 3; ++k)
        {
            const int r = std::max(static_cast<int>(platform::Random::Next() % 17), 5);
            Matrix turn;
            turn.MakeRotateY(static_cast<float>(k * 5 * 20) / 180.0f * 3.14159265f);
            Vec3f at;
            TransformPoint(&at, Vec3f{static_cast<float>(r), 0.0f, 0.0f}, turn);
            LaunchManagerEffect(effectId, at + position);
        }
    }
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchEffectPrim(15, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return;
    prim->duration = m_duration;
    prim->flags |= 0x800;
    prim->angle = 0.0f;
    prim->angleSpeed = 2.5f;
    prim->spin = 90.0f;
    prim->switchWidthAccel = 0.0f;
    prim->switchSizeAccel = 0.0f;
    prim->width = 40.0f;
    prim->size = 40.0f;
    prim->widthSpeed = -1.0f;
    prim->sizeSpeed = -1.0f;
    prim->switchFrame = 20;
    prim->switchWidthSpeed = 0.0f;
    prim->switchSizeSpeed = 0.0f;
    prim->AllocTextures(prim->textureCount);
    prim->red = prim->green = prim->blue = 254;
    prim->textures[0] = g_texMgr.GetTexture("effect\\new_jackfrost\\new_jackfrost_magicrune\\jack_magic_rune.tga",
                                            false, false, true, false);
}

void CVelEffect::ProcessEffect120()
{
    if (m_frame == 0)
        PlayEffectSound("effect\\assasin_cloaking.wav");
    if (m_master)
        m_master->SetArgb(50, -1, -1, -1);
}

void CVelEffect::ProcessEffect1081()
{
    if (!m_master)
        return;
    const Vec3f toMaster = m_master->position - m_targetPos;
    m_master->SetArgb(-1, 200, 200, 0);
    if (m_frame % 5 != 0)
        return;
    const CGameActor* actor = m_master->AsActor();
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (actor && world)
    {
        auto* copy = new CHalluPC(*actor);
        copy->position = m_targetPos;
        copy->SendMsg(this, 0, 200, 200, 0);
        if (!world->AddGameObject(copy))
            delete copy;
    }
    // Halfway to the master: P + u * L / 2 is P + v / 2, which needs no direction when
    // the master stands on P.
    m_targetPos = m_targetPos + toMaster * 0.5f;
}
