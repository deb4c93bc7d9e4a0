#include "data/attendance/CCheckAttendanceMgr.h"

#include "foundation/language/CodePageMessageBox.h"

CCheckAttendanceMgr* g_checkAttendanceMgr = nullptr;

namespace
{

using Args = const std::vector<LuaDataScript::Number>&;

} // namespace

CCheckAttendanceMgr::CCheckAttendanceMgr()
    : m_ok(true)
{
}

bool CCheckAttendanceMgr::CreateInstance()
{
    if (g_checkAttendanceMgr)
        return false;
    auto* mgr = new CCheckAttendanceMgr;
    if (!mgr->m_ok || !mgr->LoadAttendanceConfig())
    {
        delete mgr;
        return false;
    }
    g_checkAttendanceMgr = mgr;
    return true;
}

void CCheckAttendanceMgr::DestroyInstance()
{
    delete g_checkAttendanceMgr;
    g_checkAttendanceMgr = nullptr;
}

bool CCheckAttendanceMgr::LoadAttendanceConfig()
{
    const std::string failure = LuaDataScript::Run(kDataFile, ScriptFunctions());
    if (failure.empty())
        return true;
    ShowCodePageMessageBox(failure, "CCheckAttendanceMgr");
    return false;
}

std::vector<LuaDataScript::Function> CCheckAttendanceMgr::ScriptFunctions()
{
    return {
        {"InsertCheckAttendanceConfig",
         [this](Args all) -> LuaDataScript::Answer {
             const auto args = LuaDataScript::LastArgs(all, 2);
             if (!args[0].numeric)
                 return {false, "[InsertCheckAttendanceConfig] argument 1st is must number"};
             if (!args[1].numeric)
                 return {false, "[InsertCheckAttendanceConfig] argument 2nd is must number"};
             startDate = LuaDataScript::IntArg(args, 0);
             endDate = LuaDataScript::IntArg(args, 1);
             return {true, "good"};
         }},
        {"InsertCheckAttendanceReward",
         [this](Args all) -> LuaDataScript::Answer {
             const auto args = LuaDataScript::LastArgs(all, 3);
             const std::string prefix = "[InsertCheckAttendanceReward] ";
             if (!args[0].numeric)
                 return {false, prefix + "argument 1st is must number"};
             if (!args[1].isString)
                 return {false, prefix + "argument 2nd is must string"};
             if (!args[2].numeric)
                 return {false, prefix + "argument 3rd is must number"};
             const int32_t day = LuaDataScript::IntArg(args, 0);
             const int32_t itemId = LuaDataScript::IntArg(args, 1);
             const int32_t count = LuaDataScript::IntArg(args, 2);
             if (itemId == 0)
                 return {false, prefix + "Check ItemID : " + std::to_string(itemId)};
             if (count <= 0)
                 return {false, prefix + "Check ItemCnt : [" + std::to_string(itemId) + "] " + std::to_string(count)};
             lcReward reward;
             reward.itemId = itemId;
             reward.count = count;
             if (!m_rewards.try_emplace(day, reward).second)
                 return {false, prefix + "Day " + std::to_string(day) + " already has a reward : [" +
                                    std::to_string(itemId) + "] " + std::to_string(count)};
             return {true, "good"};
         }},
    };
}

std::pair<int, int> CCheckAttendanceMgr::GetReward(int day) const
{
    const auto it = m_rewards.find(day);
    return it == m_rewards.end() ? std::pair<int, int>{0, 0} : std::pair<int, int>{it->second.itemId, it->second.count};
}
