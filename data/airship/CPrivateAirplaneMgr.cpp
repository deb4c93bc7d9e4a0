#include "data/airship/CPrivateAirplaneMgr.h"

#include "foundation/language/CodePageMessageBox.h"

CPrivateAirplaneMgr* g_privateAirplaneMgr = nullptr;

namespace
{

using Args = const std::vector<LuaDataScript::Number>&;

const LuaDataScript::Answer kAirshipGood{true, "good"};

} // namespace

CPrivateAirplaneMgr::CPrivateAirplaneMgr()
    : m_valid(true)
{
}

bool CPrivateAirplaneMgr::CreateInstance()
{
    if (g_privateAirplaneMgr)
        return false;
    auto* mgr = new CPrivateAirplaneMgr;
    if (!mgr->m_valid || !mgr->LoadData())
    {
        delete mgr;
        return false;
    }
    g_privateAirplaneMgr = mgr;
    return true;
}

void CPrivateAirplaneMgr::DestroyInstance()
{
    delete g_privateAirplaneMgr;
    g_privateAirplaneMgr = nullptr;
}

bool CPrivateAirplaneMgr::LoadData()
{
    const std::string failure = LuaDataScript::Run(kDataFile, ScriptFunctions());
    if (failure.empty())
        return true;
    ShowCodePageMessageBox(failure, "CPrivateAirplaneMgr");
    return false;
}

std::vector<LuaDataScript::Function> CPrivateAirplaneMgr::ScriptFunctions()
{
    auto mapList = [](const char* function, std::set<std::string>* maps) {
        return [function, maps](Args all) -> LuaDataScript::Answer {
            const auto args = LuaDataScript::LastArgs(all, 1);
            if (!args[0].isString)
                return {false, std::string("[") + function + "] argument 1st is must string"};
            maps->insert(args[0].text + ".gat");
            return kAirshipGood;
        };
    };
    return {
        {"InsertStartableMap", mapList("InsertStartableMap", &m_startableMaps)},
        {"InsertEndableMap", mapList("InsertEndableMap", &m_endableMaps)},
        {"InsertNeedItem",
         [this](Args all) -> LuaDataScript::Answer {
             // Only the name is tested: an id that is no number goes in as 0.
             const auto args = LuaDataScript::LastArgs(all, 2);
             if (!args[1].isString)
                 return {false, "[InsertNeedItem] argument 1st is must string"};
             m_needItems.insert(LuaDataScript::IntArg(args, 0));
             return kAirshipGood;
         }},
        {"InsertFreepassNeedItemAndDurationTime",
         [this](Args all) -> LuaDataScript::Answer {
             const auto args = LuaDataScript::LastArgs(all, 4);
             if (!args[0].numeric)
                 return {false, "[InsertNeedItem] argument 1st is must number"};
             if (!args[1].isString)
                 return {false, "[InsertNeedItem] argument 2nd is must string"};
             if (!args[2].numeric)
                 return {false, "[InsertNeedItem] argument 3nd is must number"};
             if (!args[3].numeric)
                 return {false, "[InsertNeedItem] argument 4nd is must number"};
             freepassItemId = LuaDataScript::IntArg(args, 0);
             freepassAmount = LuaDataScript::IntArg(args, 2);
             freepassDuration = LuaDataScript::IntArg(args, 3);
             return kAirshipGood;
         }},
    };
}

int CPrivateAirplaneMgr::GetNeedItem(int index) const
{
    if (m_needItems.empty())
        return 0;
    if (index < 0)
        return *m_needItems.begin();
    if (static_cast<size_t>(index) >= m_needItems.size())
        return 0;
    return *std::next(m_needItems.begin(), index);
}

bool CPrivateAirplaneMgr::IsStartableMap(const std::string& name) const
{
    return m_startableMaps.count(name) != 0;
}

bool CPrivateAirplaneMgr::IsEndableMap(const std::string& name) const
{
    return m_endableMaps.count(name) != 0;
}
