// Achievement states, the tracing list and titles of the session.
#include "foundation/file/CByteReader.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

bool CSessionMgr::ACHIEVE_RECORD::Read(const uint8_t* bytes, size_t length, ACHIEVE_RECORD* out)
{
    if (!bytes || !out || length < kSize)
        return false;
    const CByteReader in(bytes, length);
    in.I32At(0, out->id);
    in.U8At(4, out->completed);
    for (size_t k = 0; k < 10; ++k)
        in.I32At(5 + 4 * k, out->objectives[k]);
    in.I32At(45, out->completedTime);
    in.U8At(49, out->rewarded);
    return true;
}

void CSessionMgr::SplitCompletionDate(int time, short* year, short* month, short* day)
{
    const std::time_t t = static_cast<std::time_t>(time > 0 ? time : 0);
    std::tm local{};
    localtime_r(&t, &local);
    if (year)
        *year = static_cast<short>(local.tm_year + 1900);
    if (month)
        *month = static_cast<short>(local.tm_mon + 1);
    if (day)
        *day = static_cast<short>(local.tm_mday);
}

void CSessionMgr::SetAchievementState(const ACHIEVE_RECORD& record)
{
    auto it = m_achievements.find(record.id);
    if (it == m_achievements.end())
    {
        it = m_achievements.emplace(record.id, ACHIEVE_STATE()).first;
        it->second.known = 1;
    }
    ACHIEVE_STATE& s = it->second;
    s.completed = record.completed;
    s.objectives = record.objectives;
    s.completedTime = record.completedTime;
    s.rewarded = record.rewarded;
    SplitCompletionDate(record.completedTime, &s.year, &s.month, &s.day);
}

CSessionMgr::ACHIEVE_STATE* CSessionMgr::GetAchievementState(ACHIEVE_STATE* out, int achievementId) const
{
    if (!out)
        return out;
    auto it = m_achievements.find(achievementId);
    if (it != m_achievements.end())
    {
        *out = it->second;
        return out;
    }
    out->known = 0;
    out->completed = 0;
    out->objectives.fill(0);
    out->completedTime = 0;
    out->rewarded = 0;
    return out;
}

namespace
{

// One tracing line of an objective; false for a kind without a line.
bool MakeTracingLine(const CSessionHost::AchieveObjective& objective, int counter,
                     CSessionMgr::ACHIEVE_TRACING_LINE* line)
{
    const std::string& text = objective.text;
    if (objective.kind == 0)
    {
        line->text = text.size() <= 40 ? "- " + text : "- " + text.substr(0, 40) + "...";
        line->done = counter > 0;
        return true;
    }
    if (objective.kind == 1)
    {
        const std::string count = "(" + std::to_string(counter) + "/" + std::to_string(objective.target) + ")";
        if (text.size() + count.size() <= 40)
            line->text = "- " + text + " " + count;
        else
            line->text = "- " + text.substr(0, 40 - std::min<size_t>(count.size(), 40)) + "..." + count;
        line->done = counter == objective.target;
        return true;
    }
    return false;
}

} // namespace

bool CSessionMgr::ToggleAchievementTracking(int achievementId)
{
    auto traced = std::find_if(m_tracingAchievements.begin(), m_tracingAchievements.end(),
                               [achievementId](const ACHIEVE_TRACING_INFO& t) { return t.id == achievementId; });
    auto stateIt = m_achievements.find(achievementId);
    if (stateIt == m_achievements.end())
    {
        stateIt = m_achievements.emplace(achievementId, ACHIEVE_STATE()).first;
        stateIt->second.known = 1;
    }
    if (traced == m_tracingAchievements.end())
    {
        if (m_tracingAchievements.size() >= 3)
        {
            ChatLine(MsgStr(2680), 0x64FFFF, 0);
            return false;
        }
        CSessionHost::AchieveInfo info;
        m_host->GetAchieveInfo(achievementId, &info);
        ACHIEVE_TRACING_INFO entry;
        entry.id = achievementId;
        entry.completed = stateIt->second.completed;
        entry.name = info.name;
        // Objectives past the ten counters count as 0.
        for (size_t k = 0; k < info.objectives.size(); ++k)
        {
            const int counter = k < 10 ? stateIt->second.objectives[k] : 0;
            ACHIEVE_TRACING_LINE line;
            MakeTracingLine(info.objectives[k], counter, &line);
            entry.lines.push_back(line);
        }
        m_tracingAchievements.push_back(entry);
    }
    else
    {
        m_tracingAchievements.erase(traced);
    }
    if (m_tracingAchievements.empty())
    {
        m_host->CloseWindow(271);
        return false;
    }
    return true;
}

bool CSessionMgr::IsTracingAchievement(int achievementId) const
{
    for (const ACHIEVE_TRACING_INFO& t : m_tracingAchievements)
        if (t.id == achievementId)
            return true;
    return false;
}

bool CSessionMgr::ToggleTracingExpanded(int achievementId)
{
    for (ACHIEVE_TRACING_INFO& t : m_tracingAchievements)
        if (t.id == achievementId)
        {
            t.expanded = t.expanded ? 0 : 1;
            return true;
        }
    return false;
}

void CSessionMgr::UpdateTracingAchievement(int achievementId)
{
    for (ACHIEVE_TRACING_INFO& t : m_tracingAchievements)
    {
        if (t.id != achievementId)
            continue;
        ACHIEVE_STATE state;
        auto it = m_achievements.find(achievementId);
        if (it != m_achievements.end())
            state = it->second;
        CSessionHost::AchieveInfo info;
        m_host->GetAchieveInfo(achievementId, &info);
        t.completed = state.completed;
        for (size_t k = 0; k < info.objectives.size() && k < t.lines.size(); ++k)
        {
            const int counter = k < 10 ? state.objectives[k] : 0;
            MakeTracingLine(info.objectives[k], counter, &t.lines[k]);
        }
        return;
    }
}

std::string* CSessionMgr::GetTitleString(std::string* out, int titleId) const
{
    if (!out)
        return out;
    out->clear();
    const char* text = nullptr;
    if (m_sessionLua && m_sessionLua->IsOpen() && m_sessionLua->CallFunc("GetTitleString", "d>s", titleId, &text) &&
        text)
        *out = text;
    return out;
}

int CSessionMgr::AddRewardTitle(int achievementId)
{
    const int title = m_host->GetRewardTitle(achievementId);
    if (title == -1 || std::find(m_titleIds.begin(), m_titleIds.end(), title) != m_titleIds.end())
        return -1;
    m_titleIds.push_back(title);
    std::map<int, std::string> texts;
    for (int id : m_titleIds)
        GetTitleString(&texts[id], id);
    std::sort(m_titleIds.begin(), m_titleIds.end(), [&texts](int a, int b) { return texts[a] < texts[b]; });
    if (m_host->HasWindow(10))
        m_host->SendWindowMsg(10, 60, 0, 0, 0, 0);
    return title;
}

void CSessionMgr::AddNewTitle(int titleId)
{
    if (std::find(m_newTitleIds.begin(), m_newTitleIds.end(), titleId) == m_newTitleIds.end())
        m_newTitleIds.push_back(titleId);
}

void CSessionMgr::GetLatestAchievements(int* second, int* latest) const
{
    int64_t best = -1;
    int64_t secondBest = -1;
    for (const auto& [id, state] : m_achievements)
    {
        if (!state.completed)
            continue;
        const int64_t time = state.completedTime;
        if (time > best)
        {
            if (second && latest)
                *second = *latest;
            if (latest)
                *latest = id;
            secondBest = best;
            best = time;
        }
        else if (time > secondBest)
        {
            if (second)
                *second = id;
            secondBest = time;
        }
    }
}
