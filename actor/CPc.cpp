#include "actor/CPc.h"

#include "3dlib/renderer/CRenderer.h"
#include "actor/ActorHooks.h"
#include "actor/CPcBodyLayer.h"
#include "actor/IPcSpriteNames.h"
#include "actor/SActorAppearance.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CPaletteRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "resource/FuncRenderBodyLayer.h"
#include "session/CJobSpriteRules.h"
#include "session/CSessionMgr.h"

#include <cmath>

namespace
{

// Kind 0 of a name request is the action file, 1 the sprite file.
constexpr int kAct = 0;
constexpr int kSpr = 1;

// A look id outside the tables' range draws nothing; 0 is "nothing worn".
bool IsWorn(int id)
{
    return id > 0;
}

} // namespace

CPc::CPc()
{
    isPc = 1;
}

CPc::~CPc()
{
    for (int layer = 0; layer < kLayerCount; ++layer)
    {
        Hold(m_layerAct[layer], {});
        Hold(m_layerSpr[layer], {});
    }
    Hold(m_bodyPalette, {});
    Hold(m_hairPalette, {});
}

SCharacterLook CPc::GetLook() const
{
    SCharacterLook look = m_look;
    look.job = GetJob();
    look.sex = sex;
    return look;
}

void CPc::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d, const CMsgPayload* payload)
{
    switch (msg)
    {
    case MSG_MOUNT_ON:
    case MSG_MOUNT_OFF:
        // The mount flag or sprite variant was stored just before: the sprite job and with
        // it every layer may have changed.
        RebuildLook();
        PlayStateMotion();
        return;
    default:
        CGameActor::SendMsg(sender, msg, a, b, c, d, payload);
        return;
    }
}

void CPc::Render(const Matrix& view)
{
    if (g_actorHooks.spawnFootprints)
    {
        if (effectStateBits & kFootprintStateBit)
            g_actorHooks.spawnFootprints(*this, 1);
        // Effect 442 marks its master's one-tick draw style while it runs.
        if (drawStyle & kStyleCounter8000)
            g_actorHooks.spawnFootprints(*this, 2);
    }
    // The layered drawing scales the alpha of a faded character by 70/255.
    isFaded = g_sessionMgr.m_noticeToggle == 1 && isPc && !IsLocalPlayer() ? 1 : 0;
    if (!isVisible || !ProjectScreenPoint(view))
        return;
    SetScreenPoint(m_projectedX, m_projectedY);
    AdjustZoom(zoom);
    zoom *= CSessionMgr::GetJobBodyScale(GetSpriteJob());
    CPcBodyLayer figure(*this, view);
    FuncRenderBodyLayer(&figure, g_sessionMgr.m_sessionLua).Render(m_copyFlag, m_copyKind);
}

void CPc::RenderSingleSprite(const Matrix& view)
{
    if (!isFaded)
        return RenderScaled(view, 0.0f);
    // Drawn faded this frame only: the actor's own colour stays as it was.
    const uint32_t colour = GetArgb();
    const int alpha = static_cast<int>(colour >> 24) * kFadedAlpha / 255;
    SetArgb(alpha, -1, -1, -1);
    RenderScaled(view, 0.0f);
    SetArgb(static_cast<int>(colour >> 24), -1, -1, -1);
}

void CPc::QueueLayerQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                         int index)
{
    DrawStyledQuad(quad, image, palette, renderFlags, index);
}

void CPc::ResetDrawBounds()
{
    const float width = g_renderer ? static_cast<float>(g_renderer->GetWidth()) : 0.0f;
    const float height = g_renderer ? static_cast<float>(g_renderer->GetHeight()) : 0.0f;
    bounds.Init(width, height, 0.0f, 0.0f, m_rhw > 0.0f ? CalcZFromRhw(m_rhw) : 0.0f);
}

void CPc::FinishDraw(bool quadQueued)
{
    // Without a quad the bounds shrink to the point the character stands at.
    if (!quadQueued)
        bounds.Init(screenX, screenY, screenX, screenY, bounds.depth);
    drawnSinceTick = 1;
}

// ---- Layer resources and drawing state --------------------------------------------------

CRes* CPc::Hold(HeldRes& held, const std::string& name)
{
    if (held.name == name)
        return held.res;
    if (held.res)
        held.res->Unlock();
    held.name = name;
    held.res = name.empty() ? nullptr : CResMgr::GetInstance()->GetLocked(name.c_str());
    return held.res;
}

CSprRes* CPc::GetLayerSprRes(int layer)
{
    if (layer < 0 || layer >= kLayerCount)
        return nullptr;
    return dynamic_cast<CSprRes*>(Hold(m_layerSpr[layer], m_names.spr[layer]));
}

CActRes* CPc::GetLayerActRes(int layer)
{
    if (layer < 0 || layer >= kLayerCount)
        return nullptr;
    return dynamic_cast<CActRes*>(Hold(m_layerAct[layer], m_names.act[layer]));
}

const uint32_t* CPc::GetBodyPaletteColours()
{
    const auto* palette = dynamic_cast<CPaletteRes*>(Hold(m_bodyPalette, m_names.bodyPalette));
    return palette ? palette->m_pal.data() : nullptr;
}

const uint32_t* CPc::GetHairPaletteColours()
{
    const auto* palette = dynamic_cast<CPaletteRes*>(Hold(m_hairPalette, m_names.hairPalette));
    return palette ? palette->m_pal.data() : nullptr;
}

bool CPc::IsGarmentOnTop() const
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    if (!g_sessionMgr.m_hasNewLayerTables || !lua || !lua->IsOpen())
        return true;
    bool onTop = true;
    int unused = 0;
    if (!lua->CallFunc("_New_DrawOnTop", "ddddd>bd", m_look.robe, sex, GetSpriteJob(), 0, 0, &onTop, &unused))
        return true;
    return onTop;
}

CGameActor::Motion CPc::AttackMotion() const
{
    if (!HasPcBody())
        return MOTION_ATTACK;
    return g_sessionMgr.UsesAlternateAttackMotion(GetSpriteJob(), sex, m_look.weapon, m_look.leftHand)
               ? MOTION_ATTACK2
               : MOTION_ATTACK;
}

bool CPc::IsRidingIgnoredLayer(int itemId) const
{
    // Riding is the mount flag or a mounted sprite job, one the session takes back to a
    // base job; a costume's job is drawn in place of the body and rides nothing.
    const int spriteJob = GetSpriteJob();
    const bool riding = m_mountFlag != 0 || CSessionMgr::GetBaseJobOfMount(spriteJob) != spriteJob;
    if (!riding || !(baseAction == 0 || baseAction == 8 || baseAction == 16 || baseAction == 64))
        return false;
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    bool ignored = false;
    return lua && lua->IsOpen() &&
           lua->CallTableFunc("TB_Layer_Priority", "IsIgnoredRidingState", "d>b", itemId, &ignored) && ignored;
}

int CPc::GetRidingLayerOffset() const
{
    return static_cast<int>(GetMountHeightOffset());
}

void CPc::ApplySway(int layer, float& x, float& /*y*/) const
{
    if (!swayFlag)
        return;
    constexpr uint32_t kSwayPeriodMs = 1000;
    const float amplitude = layer == LAYER_HEAD ? 40.0f : 10.0f;
    const float phase = static_cast<float>(platform::Clock::Milliseconds() % kSwayPeriodMs) /
                        static_cast<float>(kSwayPeriodMs);
    x += amplitude * std::sin(phase * 2.0f * 3.141592f);
}

void CPc::AdjustZoom(float& value) const
{
    ApplyBodyScale(&value);
}

float* CPc::GetHeadOffset(float* out) const
{
    if (out)
    {
        out[0] = m_headOffset[0];
        out[1] = m_headOffset[1];
    }
    return out;
}

void CPc::SetHeadAnchor(float x, float y)
{
    m_headOffset[0] = x;
    m_headOffset[1] = y;
}

// ---- Setters -------------------------------------------------------------------------

void CPc::SetHairStyle(int hairStyle)
{
    m_look.hairStyle = hairStyle;
    RebuildHead();
}

void CPc::SetWeaponPair(int weapon, int leftHand)
{
    m_look.weapon = weapon;
    m_look.leftHand = leftHand;
    RebuildWeapon();
}

void CPc::SetShield(int shield)
{
    m_look.shield = shield;
    RebuildShield();
}

void CPc::SetHeadgearLayer2(int headgear)
{
    m_look.headgear[0] = headgear;
    RebuildHeadgear(LAYER_HEADGEAR2);
}

void CPc::SetHeadgearLayer3(int headgear)
{
    m_look.headgear[1] = headgear;
    RebuildHeadgear(LAYER_HEADGEAR3);
}

void CPc::SetHeadgearLayer4(int headgear)
{
    m_look.headgear[2] = headgear;
    RebuildHeadgear(LAYER_HEADGEAR4);
}

void CPc::SetBodyPalette(int palette)
{
    m_look.bodyPalette = palette;
    RebuildBodyPalette();
}

void CPc::SetHairPalette(int palette)
{
    m_look.hairPalette = palette;
    RebuildHairPalette();
}

void CPc::SetRobe(int robe, int /*unused*/)
{
    m_look.robe = robe;
    RebuildRobe();
}

void CPc::SetBodyStyle(int bodyStyle, bool rebuild)
{
    m_look.bodyStyle = bodyStyle;
    if (!rebuild)
        return;
    RebuildBody();
    RebuildBodyPalette();
}

void CPc::SetSpriteVariant(int value)
{
    m_spriteVariant = value;
    generalMount = (m_mountFlag != 0 || m_spriteVariant != 0) ? 1 : 0;
}

void CPc::SetMountFlag(int value)
{
    m_mountFlag = value;
    generalMount = (m_mountFlag != 0 || m_spriteVariant != 0) ? 1 : 0;
}

void CPc::SetValue4(int value)
{
    m_value4 = value;
    if (value < 0)
        SendMsg(this, MSG_VALUE4_NEGATIVE, 34);
    else
        SendMsg(this, MSG_VALUE4_SET, 0);
}

void CPc::SetValue4AndBits(int value, uint32_t bits)
{
    SetValue4(value);
    // The entry's effect-state bits: 0x4000 leaves the first kind of footprints.
    effectStateBits = bits;
}

void CPc::ApplyLook(const SActorAppearance& appearance)
{
    m_look.hairStyle = appearance.headStyle;
    m_look.weapon = appearance.weapon;
    m_look.leftHand = 0;
    m_look.shield = appearance.shield;
    m_look.headgear[0] = appearance.accessory1;
    m_look.headgear[1] = appearance.accessory2;
    m_look.headgear[2] = appearance.accessory3;
    m_look.hairPalette = appearance.headPalette;
    m_look.bodyPalette = appearance.bodyPalette;
    m_look.robe = appearance.robe;
    m_look.bodyStyle = appearance.bodyStyle;
    RebuildLook();
}

// ---- Rebuilders ----------------------------------------------------------------------

void CPc::RebuildLook()
{
    RebuildBodySpriteName();
    RebuildHairPalette();
    RebuildBodyPalette();
    OnLookRebuilt();
}

void CPc::OnTransformChanged()
{
    RebuildLook();
    PlayStateMotion();
}

void CPc::RebuildBodySpriteName()
{
    RebuildBody();
    RebuildHead();
    for (int layer = LAYER_HEADGEAR2; layer <= LAYER_HEADGEAR4; ++layer)
        RebuildHeadgear(layer);
    RebuildWeapon();
    RebuildShield();
    RebuildRobe();
    m_names.layerOffsets = IPcSpriteNames::Get().LayerOffsets(NameJob(), sex);

    // A transformed character is drawn as the monster of its look job.
    const int disguise = GetDisguiseJob();
    if (disguise > 0)
    {
        IPcSpriteNames& names = IPcSpriteNames::Get();
        const std::string act = names.Monster(kAct, disguise);
        const std::string spr = names.Monster(kSpr, disguise);
        if (!act.empty() && !spr.empty())
        {
            SetAct(act.c_str());
            SetSpr(spr.c_str());
            return;
        }
    }
    // Otherwise the body's action file times the motions of every layer: its delays and
    // motion counts, and the sprite tables' values under its name.
    SetAct(m_names.act[LAYER_BODY].c_str());
}

void CPc::RebuildHairPalette()
{
    m_names.hairPalette = m_look.hairPalette > 0 && m_look.hairStyle >= 0
                              ? IPcSpriteNames::Get().HairPalette(m_look.hairStyle, NameJob(), sex, m_look.hairPalette)
                              : std::string();
}

void CPc::RebuildBodyPalette()
{
    m_names.bodyPalette = m_look.bodyPalette > 0 ? IPcSpriteNames::Get().BodyPalette(NameJob(), sex, m_look.bodyPalette,
                                                                                      m_look.bodyStyle)
                                                 : std::string();
}

void CPc::RefreshHairDependentHeadgear()
{
    for (int layer = LAYER_HEADGEAR2; layer <= LAYER_HEADGEAR4; ++layer)
        RebuildHeadgear(layer);
}

void CPc::SetLayer(int layer, std::string act, std::string spr)
{
    // A layer is drawn only with both files.
    if (act.empty() || spr.empty())
    {
        act.clear();
        spr.clear();
    }
    m_names.act[layer] = std::move(act);
    m_names.spr[layer] = std::move(spr);
}

void CPc::RebuildBody()
{
    IPcSpriteNames& names = IPcSpriteNames::Get();
    const int job = NameJob();
    if (job < 0)
        return SetLayer(LAYER_BODY, {}, {});
    SetLayer(LAYER_BODY, names.Body(kAct, job, sex, m_look.bodyStyle), names.Body(kSpr, job, sex, m_look.bodyStyle));
}

void CPc::RebuildHead()
{
    IPcSpriteNames& names = IPcSpriteNames::Get();
    if (m_look.hairStyle < 0)
        return SetLayer(LAYER_HEAD, {}, {});
    SetLayer(LAYER_HEAD, names.Head(kAct, NameJob(), sex, m_look.hairStyle),
             names.Head(kSpr, NameJob(), sex, m_look.hairStyle));
}

void CPc::RebuildHeadgear(int layer)
{
    const int id = m_look.headgear[layer - LAYER_HEADGEAR2];
    if (!IsWorn(id))
        return SetLayer(layer, {}, {});
    IPcSpriteNames& names = IPcSpriteNames::Get();
    SetLayer(layer, names.Headgear(kAct, NameJob(), sex, id), names.Headgear(kSpr, NameJob(), sex, id));
}

void CPc::RebuildWeapon()
{
    // A job without a sprite for this weapon (or for two weapons in hand) shows none.
    if (!IsWorn(m_look.weapon) || !CJobSpriteRules::HasWeaponSprite(NameJob(), m_look.weapon, m_look.leftHand))
    {
        SetLayer(LAYER_WEAPON_GLOW, {}, {});
        return SetLayer(LAYER_WEAPON, {}, {});
    }
    IPcSpriteNames& names = IPcSpriteNames::Get();
    SetLayer(LAYER_WEAPON, names.Weapon(kAct, NameJob(), sex, m_look.weapon),
             names.Weapon(kSpr, NameJob(), sex, m_look.weapon));
    SetLayer(LAYER_WEAPON_GLOW, names.WeaponGlow(kAct, NameJob(), sex, m_look.weapon),
             names.WeaponGlow(kSpr, NameJob(), sex, m_look.weapon));
}

void CPc::RebuildShield()
{
    if (!IsWorn(m_look.shield))
        return SetLayer(LAYER_SHIELD, {}, {});
    IPcSpriteNames& names = IPcSpriteNames::Get();
    SetLayer(LAYER_SHIELD, names.Shield(kAct, NameJob(), sex, m_look.shield),
             names.Shield(kSpr, NameJob(), sex, m_look.shield));
}

void CPc::RebuildRobe()
{
    if (!IsWorn(m_look.robe))
        return SetLayer(LAYER_ROBE, {}, {});
    IPcSpriteNames& names = IPcSpriteNames::Get();
    const bool mounted = GetSpriteJob() != GetJob();
    SetLayer(LAYER_ROBE, names.Robe(kAct, NameJob(), sex, m_look.robe, mounted),
             names.Robe(kSpr, NameJob(), sex, m_look.robe, mounted));
}
