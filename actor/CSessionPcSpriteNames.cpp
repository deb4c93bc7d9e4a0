#include "actor/CSessionPcSpriteNames.h"

#include "resource/CUIResourceMgr.h"
#include "session/CSessionMgr.h"

std::string CSessionPcSpriteNames::Body(int kind, int job, int sex, int bodyStyle)
{
    std::string out;
    if (kind == 0)
        g_sessionMgr.GetBodyActName(&out, job, sex, bodyStyle, 0);
    else
        g_sessionMgr.GetBodySprName(&out, job, sex, bodyStyle, 0);
    return out;
}

std::string CSessionPcSpriteNames::BodyPalette(int job, int sex, int palette, int bodyStyle)
{
    std::string out;
    g_sessionMgr.GetBodyPaletteName(&out, job, sex, palette, bodyStyle, 0);
    return out;
}

std::string CSessionPcSpriteNames::Head(int kind, int job, int sex, int hairStyle)
{
    std::string out;
    if (kind == 0)
        g_sessionMgr.GetHeadActName(&out, job, sex, &hairStyle);
    else
        g_sessionMgr.GetHeadSprName(&out, job, sex, &hairStyle);
    return out;
}

std::string CSessionPcSpriteNames::HairPalette(int hairStyle, int job, int sex, int palette)
{
    std::string out;
    g_sessionMgr.GetHeadPaletteName(&out, hairStyle, job, sex, palette);
    return out;
}

std::string CSessionPcSpriteNames::Headgear(int kind, int job, int sex, int headgearId)
{
    std::string out;
    if (kind == 0)
        g_sessionMgr.GetAccessoryActName(&out, job, sex, headgearId);
    else
        g_sessionMgr.GetAccessorySprName(&out, job, sex, headgearId);
    return out;
}

std::string CSessionPcSpriteNames::Weapon(int kind, int job, int sex, int weaponId)
{
    // The look packets carry the weapon's view class.
    const CUIResourceMgr* ui = CUIResourceMgr::GetInstance();
    return ui ? ui->GetWeaponName(kind, job, sex, weaponId, -1) : std::string();
}

std::string CSessionPcSpriteNames::WeaponGlow(int kind, int job, int sex, int weaponId)
{
    // Glow kind 0: the swing's sword light.
    const CUIResourceMgr* ui = CUIResourceMgr::GetInstance();
    return ui ? ui->GetWeaponGlowName(kind, job, sex, weaponId, -1, 0) : std::string();
}

std::string CSessionPcSpriteNames::Shield(int kind, int job, int sex, int shieldId)
{
    std::string out;
    if (kind == 0)
        g_sessionMgr.GetShieldActName(&out, job, sex, shieldId);
    else
        g_sessionMgr.GetShieldSprName(&out, job, sex, shieldId);
    return out;
}

std::string CSessionPcSpriteNames::Robe(int kind, int job, int sex, int robeId, bool mounted)
{
    std::string out;
    if (kind == 0)
        g_sessionMgr.GetRobeActName(&out, robeId, job, sex, mounted);
    else
        g_sessionMgr.GetRobeSprName(&out, robeId, job, sex, mounted);
    return out;
}

std::string CSessionPcSpriteNames::LayerOffsets(int job, int sex)
{
    std::string out;
    g_sessionMgr.GetImfName(&out, job, sex, 0);
    return out;
}

std::string CSessionPcSpriteNames::Monster(int kind, int job)
{
    std::string out;
    if (kind == 0)
        g_sessionMgr.GetMonsterActName(&out, job);
    else
        g_sessionMgr.GetMonsterSprName(&out, job);
    return out;
}
