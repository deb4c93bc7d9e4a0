#include "actor/CPc.h"

#include "actor/ActorHooks.h"
#include "actor/IPcSpriteNames.h"
#include "actor/SActorAppearance.h"
#include "session/CSessionMgr.h"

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
        if (effectFlags & kFootprintEffectBit)
            g_actorHooks.spawnFootprints(*this, 2);
    }
    isFaded = g_sessionMgr.m_noticeToggle == 1 && isPc && !IsLocalPlayer() ? 1 : 0;
    if (!isFaded)
        return CGameActor::Render(view);
    // Drawn faded this frame only: the actor's own colour stays as it was.
    const uint32_t colour = GetArgb();
    const int alpha = static_cast<int>(colour >> 24) * kFadedAlpha / 255;
    SetArgb(alpha, -1, -1, -1);
    CGameActor::Render(view);
    SetArgb(static_cast<int>(colour >> 24), -1, -1, -1);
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
    m_value4Bits = bits;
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
        }
    }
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
    if (!IsWorn(m_look.weapon))
        return SetLayer(LAYER_WEAPON, {}, {});
    IPcSpriteNames& names = IPcSpriteNames::Get();
    SetLayer(LAYER_WEAPON, names.Weapon(kAct, NameJob(), sex, m_look.weapon),
             names.Weapon(kSpr, NameJob(), sex, m_look.weapon));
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
