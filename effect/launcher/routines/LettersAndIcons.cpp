// Routines whose primitives show small flat pictures over or around the carrier: the
// letters of a word one after another, skill icons, floating notes and gems, a crystal
// and rising stars. Each segment is one picture: its mode picks the texture, value1 the
// sideways place, scale the size; a negative frame count delays it.

#include "3dlib/CTexMgr.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "platform/text/CodePage.h"
#include "session/CSkillInfo.h"

#include <cstdio>
#include <string>

using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

namespace letters_and_icons
{

constexpr int kAsuraDuration = 350;
// The skill whose icon effect 808 shows.
constexpr int kFixedIconSkill = 2285;

void ZeroValues(SPrimSegment& s, int last)
{
    for (int n = 1; n <= last; ++n)
        s.profile[n] = 0.0f;
}

// Three letters of the word on one primitive: the first at place `start`, each next one
// `step` further and `delayStep` frames later.
void SetLetters(CEffectPrim& prim, int count, int firstDelay, int delayStep, float scale, float start,
                float step, uint8_t style)
{
    SegmentsOff(prim);
    for (int k = 0; k < count; ++k)
    {
        SPrimSegment& s = prim.segments[k];
        s.state = 1;
        s.frameCounter = firstDelay + delayStep * k;
        s.alpha = 0;
        s.pointDone[0] = static_cast<uint8_t>(k);
        s.scale = scale;
        s.value(0) = start + step * static_cast<float>(k);
        s.pointDone[4] = style;
        ZeroValues(s, 10);
    }
}

} // namespace letters_and_icons

std::string CVelEffect::SkillIconName(int skillId)
{
    const std::string idName = CSkillInfo::QuerySkillIdName(skillId);
    // The script's name becomes part of a path: nothing that leaves the item folder.
    if (idName.empty() || idName.find_first_of("/\\:") != std::string::npos ||
        idName.find("..") != std::string::npos)
        return {};
    char name[256];
    const int length = std::snprintf(name, sizeof name, "%sitem\\%s.bmp",
                                     platform::AcpLiteral("유저인터페이스\\").c_str(), idName.c_str());
    if (length < 0 || static_cast<size_t>(length) >= sizeof name)
        return {};
    return name;
}

void CVelEffect::ProcessAsura(int8_t variant)
{
    FollowMaster();
    if (m_frame == 0)
    {
        RaiseDuration(letters_and_icons::kAsuraDuration);
        PlayEffectSound("effect\\EF_BeginSpell.wav");
        ProcessEffect12(45, "effect\\ring_white.tga", 2);
        ProcessEffect12(25, "effect\\ring_white.tga", 2);
        return;
    }
    if (m_frame != 1 && m_frame != 21)
        return;
    const bool first = m_frame == 1;
    const bool plain = variant == 0;
    CEffectPrim* prim = nullptr;
    if (first)
        prim = plain
                   ? LaunchPrim(68, 3, {"effect\\asura3.tga", "effect\\asura2.tga", "effect\\asura1.tga"},
                                0 | 1 | 5)
                   : LaunchPrim(68, 3, {"effect\\asura13.tga", "effect\\asura12.tga", "effect\\asura11.tga"},
                                0 | 1 | 5);
    else
        prim = plain
                   ? LaunchPrim(68, 3, {"effect\\asura4.tga", "effect\\asura5.tga", "effect\\asura6.tga"},
                                0 | 1 | 5)
                   : LaunchPrim(68, 3, {"effect\\asura14.tga", "effect\\asura15.tga", "effect\\asura16.tga"},
                                0 | 1 | 5);
    if (!prim)
        return;
    prim->height = 0.0f;
    // The first primitive's letters come right to left in texture order (the third
    // leftmost), the second's left to right.
    const float scale = plain ? 18.0f : 24.0f;
    const float place = plain ? 12.0f : 16.0f;
    const float edge = plain ? 6.0f : 8.0f;
    letters_and_icons::SetLetters(*prim, 3, -40, first ? 20 : -20, scale, first ? -edge : edge,
                                  first ? -place : place, plain ? 0 : 3);
}

void CVelEffect::ProcessSoulLink(int32_t /*unused*/)
{
    FollowMaster();
    if (m_frame != 1 && m_frame != 21)
        return;
    const bool first = m_frame == 1;
    CEffectPrim* prim = first ? LaunchPrim(68, 4,
                                           {"effect\\soul_l.tga", "effect\\soul_u.tga", "effect\\soul_o.tga",
                                            "effect\\soul_s.tga"})
                              : LaunchPrim(68, 4,
                                           {"effect\\soul_k.tga", "effect\\soul_n.tga", "effect\\soul_i.tga",
                                            "effect\\soul_l.tga"});
    if (!prim)
        return;
    prim->height = 0.0f;
    letters_and_icons::SetLetters(*prim, 4, first ? -60 : -120, 20, 5.0f, first ? -4.0f : 22.0f, -6.0f, 2);
}

void CVelEffect::ProcessEffect467(const char* textureName, int16_t launchFrame, int16_t mode)
{
    FollowMaster();
    if (m_frame != launchFrame)
        return;
    CEffectPrim* prim = LaunchPrim(68, 1, {});
    if (!prim)
        return;
    std::string icon;
    if (mode == 2)
        icon = SkillIconName(letters_and_icons::kFixedIconSkill);
    else if (launchFrame > 0)
    {
        const bool high = R(2) == 1;
        icon = SkillIconName(high ? 80 + R(13) : 9 + R(12));
    }
    if (mode == 2 || launchFrame > 0)
    {
        // The icon name is already in the code page; a refused one leaves the entry null.
        if (!icon.empty())
            prim->textures[0] = g_texMgr.GetTexture(icon.c_str(), false, false, true, false);
    }
    else
    {
        prim->textures[0] = LoadRoutineTexture(textureName);
    }
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    if (launchFrame > 0)
    {
        s.scale = 5.0f;
        s.value(0) = 1.0f;
        s.pointDone[4] = 4;
    }
    else
    {
        s.scale = mode == 3 ? 7.0f : 18.0f;
        s.value(0) = 0.0f;
        s.pointDone[4] = 1;
    }
    s.alpha = 0;
    s.pointDone[0] = 0;
    letters_and_icons::ZeroValues(s, 20);
    s.pointDone[5] = 0;
}

void CVelEffect::ProcessEffect726(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(131, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.scale = 24.0f;
    s.alpha = 0;
    s.value(0) = 0.0f;
    s.pointDone[0] = 0;
    s.pointDone[4] = 1;
    letters_and_icons::ZeroValues(s, 20);
}

void CVelEffect::ProcessMelodyA(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    static constexpr const char* kGems[3] = {"effect\\레드젬스톤.bmp", "effect\\블루젬스톤.bmp",
                                             "effect\\옐로우젬스톤.bmp"};
    static constexpr const char* kSpells[8] = {
        "effect\\spell_01.bmp", "effect\\spell_02.bmp", "effect\\spell_03.bmp", "effect\\spell_04.bmp",
        "effect\\spell_05.bmp", "effect\\spell_06.bmp", "effect\\spell_07.bmp", "effect\\spell_08.bmp"};
    const char* texture = textureName;
    if (kind == 5)
        texture = kGems[R(3)];
    else if (kind == 2)
        texture = R(2) == 1 ? "effect\\melody_b.bmp" : "effect\\melody_a.bmp";
    else if (kind == 8)
        texture = kSpells[R(8)];
    CEffectPrim* prim = LaunchPrim(47, 1, {texture});
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    switch (kind)
    {
    case 1:
        s.scale = 5.0f;
        break;
    case 4:
        s.scale = 15.0f;
        break;
    case 6:
        s.scale = 8.0f;
        break;
    case 9:
        s.scale = 1.5f;
        break;
    default:
        s.scale = 3.0f;
        break;
    }
    s.size() = 0.0f;
    s.alpha = 200;
    s.corners[0].x = position.x;
    s.corners[0].z = position.z;
    s.corners[2].y = position.y - 6.0f;
    s.angleStep = static_cast<int16_t>(R(360));
    s.angle2 = 45;
    s.pointDone[0] = 0;
    s.pointDone[2] = 2;
    Value(s, 8) = 0.0f;
    switch (kind)
    {
    case 2:
        // The note's trail fills these from the first segment; unseen until then.
        for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
        {
            prim->segments[k].state = 1;
            prim->segments[k].alpha = 0;
        }
        break;
    case 3:
    case 7:
        s.pointDone[2] = static_cast<uint8_t>(kind);
        break;
    case 4:
        Value(s, 9) = 10.0f;
        break;
    case 5:
    case 6:
        s.pointDone[2] = 4;
        break;
    case 9:
        s.pointDone[2] = 9;
        s.pointDone[3] = 6;
        break;
    default:
        break;
    }
}

void CVelEffect::ProcessEffect283(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(49, 1, {textureName});
    if (!prim)
        return;
    SegmentsOff(*prim);
    const int count = kind == 1 ? 1 : 2;
    for (int k = 0; k < count; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.frameCounter = R(11);
        if (kind == 0)
            s.scale = static_cast<float>(5 + R(6));
        else if (kind == 1)
            s.scale = 3.0f + 0.1f * static_cast<float>(R(20));
        s.size() = 0.0f;
        s.alpha = 0;
        s.corners[0].x = position.x;
        s.corners[0].z = position.z;
        if (kind == 0)
            s.corners[2].y = position.y;
        else if (kind == 1)
            s.corners[2].y = position.y - 5.0f;
        s.angle2 = 45;
        s.pointDone[0] = 0;
        s.pointDone[2] = 2;
        Value(s, 8) = 0.0f;
        s.pointDone[1] = static_cast<uint8_t>(kind);
    }
}

void CVelEffect::ProcessEffect418(int8_t count, int8_t value)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(99, 5,
                                   {"effect\\super1.bmp", "effect\\super2.bmp", "effect\\super3.bmp",
                                    "effect\\super4.bmp", "effect\\super5.bmp"});
    if (!prim)
        return;
    prim->height = 0.0f;
    routine_steps::SetLightSegments(*prim, count, 2.0f, {40, 80, 120, 160}, static_cast<uint8_t>(value));
}
