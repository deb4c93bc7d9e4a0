// The current map's properties from the map information table, and the monster skill
// motions and talk lines of the talk documents.
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/ClientText.h"
#include "maps/CMapPropertyMgr.h"
#include "platform/text/CodePage.h"
#include "session/CMapInfoTable.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <cstdlib>

void CSessionMgr::LoadMapInfoTable()
{
    if (CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance())
        CMapInfoTable::Load(*properties, g_serviceType);
}

int CSessionMgr::GetMapProperty(int propertyId) const
{
    const CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance();
    return properties ? properties->Get(m_mapPropertyType, propertyId) : 0;
}

int CSessionMgr::IsBattlefieldMap() const
{
    return m_host->GetWorldBattlefieldFlag();
}

int CSessionMgr::GetWorldMapFlag() const
{
    return m_host->GetWorldMapFlag();
}

void CSessionMgr::SetMapPropertyType(int type)
{
    m_mapPropertyType = type;
    m_isMinEffect = m_minEffectOption;
    if (HasMapProperty15() != 0)
        m_isMinEffect = 1;
    m_mapPartyOpponents = HasMapProperty16() != 0 ? 1 : 0;
    m_mapRankDisplay = HasMapProperty17() != 0 ? 1 : 0;
    m_mapRefusesPartyRequests = HasMapProperty18() != 0 ? 1 : 0;
}

int CSessionMgr::ToggleMinEffect()
{
    m_isMinEffect = m_isMinEffect == 0 ? 1 : 0;
    m_minEffectOption = m_isMinEffect;
    return m_isMinEffect;
}

void CSessionMgr::GetMonsterSkillInfo(const char* monsterName, int skillId, int* action, int* loopType)
{
    const CMonsterActionTalk::SkillInfo result = CMonsterActionTalk::GetSkillInfo(
        m_talkTables.MonsterSkill(), monsterName ? monsterName : "", skillId, action, loopType);
    if (result != CMonsterActionTalk::SkillInfo::kIncomplete || !HasAccountPrivilege(1))
        return;
    // Tells the data's maintainers, among the accounts that may see it, that an entry
    // is incomplete.
    const std::string& title = platform::AcpLiteral("메시지");
    m_host->ShowMessageBox(ClientText::Get(ClientText::DataFaultNotice), title, 280, 120);
    m_host->ShowMessageBox(ClientText::Get(ClientText::DataFaultDetail), title, 280, 120);
}

std::string CSessionMgr::GetPetTalkText(int petClass, int hungerLevel, int action)
{
    const std::vector<std::string> lines =
        m_talkTables.GetPetTalkLines(GetPetTalkName(petClass), hungerLevel, GetPetActionName(action));
    return lines.empty() ? std::string() : lines[static_cast<size_t>(std::rand()) % lines.size()];
}

std::string CSessionMgr::GetMonsterTalk(int job, int kind, int skillId, int aid)
{
    const std::vector<std::string>& names = m_jobLooks.JobNames();
    if (job < 0 || static_cast<size_t>(job) >= names.size())
        return std::string();
    const std::vector<std::string> lines = CMonsterActionTalk::GetTalkLines(
        m_talkTables.MonsterTalk(), names[static_cast<size_t>(job)], kind, skillId);
    if (lines.empty())
        return std::string();
    return FormatTalkLine(lines[static_cast<size_t>(std::rand()) % lines.size()], aid, false);
}
