#include "session/CUIResourcePathBuilder.h"

#include "resource/CUIResourceMgr.h"

std::string CUIResourcePathBuilder::BodyName(int kind, int job, int sex, int costumeFlag, int mode)
{
    const CUIResourceMgr* builder = CUIResourceMgr::GetInstance();
    return builder ? builder->GetBodyName(kind, job, sex, costumeFlag, mode) : std::string();
}

std::string CUIResourcePathBuilder::BodyPaletteName(int job, int sex, int palette, int costumeFlag, int mode)
{
    const CUIResourceMgr* builder = CUIResourceMgr::GetInstance();
    return builder ? builder->GetBodyPaletteName(job, sex, palette, costumeFlag, mode) : std::string();
}

std::string CUIResourcePathBuilder::HeadName(int kind, int job, int sex, int& headStyle)
{
    const CUIResourceMgr* builder = CUIResourceMgr::GetInstance();
    return builder ? builder->GetHeadName(kind, job, sex, headStyle) : std::string();
}

std::string CUIResourcePathBuilder::HeadPaletteName(int headStyle, int job, int sex, int palette)
{
    const CUIResourceMgr* builder = CUIResourceMgr::GetInstance();
    return builder ? builder->GetHeadPaletteName(headStyle, job, sex, palette) : std::string();
}

std::string CUIResourcePathBuilder::AccessoryName(int kind, int job, int sex, int accessoryId)
{
    const CUIResourceMgr* builder = CUIResourceMgr::GetInstance();
    return builder ? builder->GetAccessoryName(kind, job, sex, accessoryId) : std::string();
}

std::string CUIResourcePathBuilder::ShieldName(int kind, int job, int sex, int shieldItemId)
{
    const CUIResourceMgr* builder = CUIResourceMgr::GetInstance();
    return builder ? builder->GetShieldName(kind, job, sex, shieldItemId) : std::string();
}

std::string CUIResourcePathBuilder::RobeName(int kind, int job, int sex, int robeId, bool useMount)
{
    const CUIResourceMgr* builder = CUIResourceMgr::GetInstance();
    return builder ? builder->GetRobeName(kind, job, sex, robeId, useMount) : std::string();
}

std::string CUIResourcePathBuilder::ImfName(int job, int sex)
{
    const CUIResourceMgr* builder = CUIResourceMgr::GetInstance();
    return builder ? builder->GetImfName(job, sex) : std::string();
}
