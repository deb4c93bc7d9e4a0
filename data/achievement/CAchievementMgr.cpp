#include "data/achievement/CAchievementMgr.h"

#include "foundation/language/CodePageMessageBox.h"

#include <algorithm>

CAchievementMgr* g_achievementMgr = nullptr;

namespace
{

using Args = const std::vector<LuaDataScript::Number>&;
using Kind = LuaDataScript::Kind;

// One argument test: its kind and its text when it fails.
struct ArgTest
{
    Kind kind;
    const char* failure;
};

// The last arguments tested in argument order; the first failing test's text, or empty.
std::string Failure(Args args, std::initializer_list<ArgTest> tests)
{
    size_t i = 0;
    for (const ArgTest& test : tests)
    {
        if (!LuaDataScript::Check(args, i, test.kind).empty())
            return test.failure;
        ++i;
    }
    return {};
}

std::string WithId(const char* format, int id)
{
    const std::string text(format);
    const size_t at = text.find("%d");
    return text.substr(0, at) + std::to_string(id) + text.substr(at + 2);
}

const ArgTest kIdThenNumber[] = {{Kind::Number, "argment 1th is must number"},
                                 {Kind::Number, "argment 2th is must number"}};

} // namespace

CAchievementMgr::CAchievementMgr()
    : m_ok(true)
{
}

bool CAchievementMgr::CreateInstance()
{
    if (g_achievementMgr)
        return false;
    auto* mgr = new CAchievementMgr;
    if (!mgr->m_ok || !mgr->LoadAchievementList())
    {
        delete mgr;
        return false;
    }
    g_achievementMgr = mgr;
    return true;
}

void CAchievementMgr::DestroyInstance()
{
    delete g_achievementMgr;
    g_achievementMgr = nullptr;
}

bool CAchievementMgr::LoadAchievementList()
{
    const std::string failure = LuaDataScript::Run(kDataFile, ScriptFunctions());
    if (failure.empty())
        return true;
    ShowCodePageMessageBox(failure, "CAchievementMgr");
    return false;
}

std::vector<LuaDataScript::Function> CAchievementMgr::ScriptFunctions()
{
    // A reward or display setter: the record must exist.
    auto setter = [this](const char* prefix, std::function<void(ACHIEVE_INFO&, Args)> set, size_t count,
                         std::vector<ArgTest> tests) {
        return [this, prefix, set, count, tests](Args all) -> LuaDataScript::Answer {
            const auto args = LuaDataScript::LastArgs(all, count);
            for (size_t i = 0; i < tests.size(); ++i)
                if (!LuaDataScript::Check(args, i, tests[i].kind).empty())
                    return {false, tests[i].failure};
            const int id = LuaDataScript::IntArg(args, 0);
            const auto record = m_achievements.find(id);
            if (record == m_achievements.end())
                return {false, std::string(prefix) + WithId("achievement info [%d] cannot be find", id)};
            set(record->second, args);
            return {true, "good"};
        };
    };
    const std::vector<ArgTest> idNumber(std::begin(kIdThenNumber), std::end(kIdThenNumber));
    return {
        {"InsertAchieveInfo",
         [this](Args all) -> LuaDataScript::Answer {
             const auto args = LuaDataScript::LastArgs(all, 5);
             const std::string failure = Failure(args, {{Kind::Number, "argment 1nd is must number"},
                                                        {Kind::String, "argment 2th is must string"},
                                                        {Kind::String, "argment 3th is must string"},
                                                        {Kind::String, "argment 4th is must string"},
                                                        {Kind::Number, "argment 5th is must number"}});
             if (!failure.empty())
                 return {false, failure};
             const int id = LuaDataScript::IntArg(args, 0);
             ACHIEVE_INFO info;
             info.title = args[1].text;
             info.summary = args[2].text;
             info.detail = args[3].text;
             info.points = LuaDataScript::IntArg(args, 4);
             if (!m_achievements.try_emplace(id, info).second)
                 return {false, "InsertAchieveInfo : " + WithId("duplicate achievement info [%d]", id)};
             return {true, "good"};
         }},
        {"InsertAchieveResource",
         [this](Args all) -> LuaDataScript::Answer {
             const auto args = LuaDataScript::LastArgs(all, 4);
             const std::string failure = Failure(args, {{Kind::Number, "argment 1th is must number"},
                                                        {Kind::String, "argment 2th is must string"},
                                                        {Kind::Number, "argment 3th is must number"},
                                                        {Kind::Number, "argment 4th is must number"}});
             if (!failure.empty())
                 return {false, failure};
             const int id = LuaDataScript::IntArg(args, 0);
             const auto record = m_achievements.find(id);
             if (record == m_achievements.end())
                 return {false, "InsertAchieveResource : " + WithId("achievement info [%d] cannot be find", id)};
             std::vector<ACHIEVE_RESOURCE>& resources = record->second.resources;
             if (std::any_of(resources.begin(), resources.end(),
                             [&](const ACHIEVE_RESOURCE& r) { return r.name == args[1].text; }))
                 return {false, "InsertAchieveResource : " +
                                    WithId("achievement info [%d] - resource info already exist", id)};
             resources.push_back({args[1].text, LuaDataScript::IntArg(args, 2), LuaDataScript::IntArg(args, 3)});
             return {true, "good"};
         }},
        {"InsertAchieveRewardItem",
         setter("InsertAchieveRewardItem : ",
                [](ACHIEVE_INFO& info, Args args) { info.rewardItem = LuaDataScript::IntArg(args, 1); }, 2, idNumber)},
        {"InsertAchieveRewardTitle",
         setter("InsertAchieveRewardTitle : ",
                [](ACHIEVE_INFO& info, Args args) { info.rewardTitle = LuaDataScript::IntArg(args, 1); }, 2, idNumber)},
        {"InsertAchieveRewardBuff",
         setter("InsertAchieveRewardBuff : ",
                [](ACHIEVE_INFO& info, Args args) { info.rewardBuff = LuaDataScript::IntArg(args, 1); }, 2, idNumber)},
        {"InsertAchieveUIType",
         setter("InsertAchieveUIType : ",
                [](ACHIEVE_INFO& info, Args args) {
                    info.uiType = LuaDataScript::IntArg(args, 1);
                    info.iconName = args[2].text;
                },
                3,
                {{Kind::Number, "argment 1th is must number"},
                 {Kind::Number, "argment 2th is must number"},
                 {Kind::String, "argment 3th is must string"}})},
        {"SetAchieveIDByTab",
         [this](Args all) -> LuaDataScript::Answer {
             const auto args = LuaDataScript::LastArgs(all, 3);
             const std::string failure = Failure(args, {{Kind::Number, "argment 1nd is must number"},
                                                        {Kind::Number, "argment 2th is must number"},
                                                        {Kind::Number, "argment 3th is must number"}});
             if (!failure.empty())
                 return {false, failure};
             const int id = LuaDataScript::IntArg(args, 0);
             std::vector<int32_t>& list =
                 m_tabs[LuaDataScript::IntArg(args, 1) * kTabSize + LuaDataScript::IntArg(args, 2)];
             if (std::find(list.begin(), list.end(), id) != list.end())
                 return {false, "SetAchieveTab : " + WithId("duplicate achievement tab number info [%d]", id)};
             list.push_back(id);
             return {true, "good"};
         }},
    };
}

bool CAchievementMgr::GetAchieveInfo(int id, ACHIEVE_INFO& out) const
{
    const auto it = m_achievements.find(id);
    if (it == m_achievements.end())
        return false;
    out = it->second;
    return true;
}

std::string CAchievementMgr::GetAchieveSummary(int id) const
{
    const auto it = m_achievements.find(id);
    return it == m_achievements.end() ? std::string() : it->second.summary;
}

std::string CAchievementMgr::GetAchieveIconName(int id) const
{
    const auto it = m_achievements.find(id);
    return it == m_achievements.end() ? std::string() : it->second.iconName;
}

int CAchievementMgr::GetAchievePoints(int id) const
{
    const auto it = m_achievements.find(id);
    return it == m_achievements.end() ? -1 : it->second.points;
}

int CAchievementMgr::GetRewardTitle(int id) const
{
    const auto it = m_achievements.find(id);
    return it == m_achievements.end() ? -1 : it->second.rewardTitle;
}

bool CAchievementMgr::HasReward(int id) const
{
    const auto it = m_achievements.find(id);
    if (it == m_achievements.end())
        return false;
    const ACHIEVE_INFO& info = it->second;
    return info.rewardItem > 0 || info.rewardBuff > 0 || info.rewardTitle > 0;
}

std::vector<int> CAchievementMgr::TabKeys(int tab, int subTab) const
{
    std::vector<int> keys;
    if (subTab == -1)
        for (int sub = 0; sub < kTabSize; ++sub)
            keys.push_back(tab * kTabSize + sub);
    else
        keys.push_back(tab * kTabSize + subTab);
    return keys;
}

bool CAchievementMgr::GetTabAchievements(std::map<int, ACHIEVE_INFO>& out, int tab, int subTab)
{
    out.clear();
    for (const int key : TabKeys(tab, subTab))
        for (const int32_t id : m_tabs[key])
            if (!out.emplace(id, m_achievements[id]).second)
                return false;
    return true;
}

int CAchievementMgr::CountAchievements(int tab, int subTab) const
{
    if (tab == 0)
        return static_cast<int>(m_achievements.size());
    int count = 0;
    for (const int key : TabKeys(tab, subTab))
    {
        const auto list = m_tabs.find(key);
        if (list != m_tabs.end())
            count += static_cast<int>(list->second.size());
    }
    return count;
}

int CAchievementMgr::CountCompleted(int tab, int subTab, const std::function<bool(int id)>& isCompleted) const
{
    int count = 0;
    if (tab == 0)
    {
        for (const auto& entry : m_achievements)
            count += isCompleted(entry.first) ? 1 : 0;
        return count;
    }
    for (const int key : TabKeys(tab, subTab))
    {
        const auto list = m_tabs.find(key);
        if (list != m_tabs.end())
            for (const int32_t id : list->second)
                count += isCompleted(id) ? 1 : 0;
    }
    return count;
}

bool CAchievementMgr::FindAchievementTab(int id, int& tab, int& subTab) const
{
    for (const auto& [key, list] : m_tabs)
        if (std::find(list.begin(), list.end(), id) != list.end())
        {
            tab = key / kTabSize;
            subTab = key % kTabSize;
            return true;
        }
    return false;
}
