#include "data/monster/CChampionMonsterMgr.h"

#include "foundation/language/CodePageMessageBox.h"

CChampionMonsterMgr* g_championMonsterMgr = nullptr;

namespace
{

using Args = const std::vector<LuaDataScript::Number>&;
using Kind = LuaDataScript::Kind;

} // namespace

CChampionMonsterMgr::CChampionMonsterMgr()
    : m_isReady(true)
{
}

bool CChampionMonsterMgr::CreateInstance()
{
    if (g_championMonsterMgr)
        return false;
    auto* mgr = new CChampionMonsterMgr;
    if (!mgr->m_isReady)
    {
        delete mgr;
        return false;
    }
    g_championMonsterMgr = mgr;
    return true;
}

void CChampionMonsterMgr::DestroyInstance()
{
    delete g_championMonsterMgr;
    g_championMonsterMgr = nullptr;
}

bool CChampionMonsterMgr::Load()
{
    const std::string failure = LuaDataScript::Run(kDataFile, ScriptFunctions(), LuaDataScript::kRefusedFound);
    if (failure.empty())
        return true;
    ShowCodePageMessageBox(failure, "ChampionMonsterMgr");
    return false;
}

std::vector<LuaDataScript::Function> CChampionMonsterMgr::ScriptFunctions()
{
    return {
        {"AddItem",
         [this](Args args) -> LuaDataScript::Answer {
             const std::string failure = LuaDataScript::CheckFromLast(args, {Kind::Number, Kind::Number});
             if (!failure.empty())
                 return {false, failure};
             // A job's first record stays.
             const auto inserted = m_records.try_emplace(LuaDataScript::IntArg(args, 0));
             if (inserted.second)
                 inserted.first->second.sizeBonus = static_cast<float>(args[1].value);
             return {true, "good"};
         }},
        {"AddEffect",
         [this](Args args) -> LuaDataScript::Answer {
             const std::string failure = LuaDataScript::CheckFromLast(args, {Kind::Number, Kind::Number});
             if (!failure.empty())
                 return {false, failure};
             const auto record = m_records.find(LuaDataScript::IntArg(args, 0));
             if (record != m_records.end())
                 record->second.effectIds.push_back(LuaDataScript::IntArg(args, 1));
             return {true, "good"};
         }},
    };
}

bool CChampionMonsterMgr::HasEntry(int job) const
{
    return m_records.count(job) != 0;
}

float CChampionMonsterMgr::GetSizeBonus(int job) const
{
    const auto record = m_records.find(job);
    return record == m_records.end() ? 0.0f : record->second.sizeBonus;
}

int CChampionMonsterMgr::ApplyEffects(int job, Target* target, int ownerGid) const
{
    const auto record = m_records.find(job);
    if (record == m_records.end() || !target)
        return -1;
    const bool shown = target->IsShown();
    for (const int effectId : record->second.effectIds)
    {
        if (!shown)
            target->SendEffectMsg(effectId);
        else if (!target->OwnerHasEffect(ownerGid, effectId) && !target->LaunchForOwner(ownerGid, effectId) &&
                 !target->ActorHasEffect(effectId))
            target->LaunchOnActor(effectId);
    }
    return -1;
}
