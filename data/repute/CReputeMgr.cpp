#include "data/repute/CReputeMgr.h"

#include "foundation/file/CFile.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/ErrorBox.h"
#include "foundation/text/CodePageText.h"
#include "foundation/text/MsgStringTable.h"

CReputeMgr* g_reputeMgr = nullptr;
CReputeMgr::WindowHooks CReputeMgr::s_window;

const JsonCppLoader::TableField<CReputeMgr::lcInfoData> CReputeMgr::InfoTable::kFields[4] = {
    {"Name", &lcInfoData::Name},
    {"MaxPoint_Positive", &lcInfoData::MaxPoint_Positive},
    {"MaxPoint_Negative", &lcInfoData::MaxPoint_Negative},
    {"Invisible", &lcInfoData::Invisible},
};

const JsonCppLoader::TableField<CReputeMgr::lcGroupData> CReputeMgr::GroupTable::kFields[3] = {
    {"ID", &lcGroupData::ID},
    {"Name", &lcGroupData::Name},
    {"ReputeList", &lcGroupData::ReputeList},
};

namespace
{

std::string ToCodePage(const std::string& utf8)
{
    std::string out;
    Utf8ToMultiByte(&out, utf8.c_str(), g_codePage);
    return out;
}

bool ReadDataFile(const char* name, std::vector<uint8_t>& bytes)
{
    CFile file;
    if (!file.Open(name, CFile::kModeRead, true, false))
        return false;
    const auto* data = reinterpret_cast<const uint8_t*>(file.GetBuffer());
    bytes.assign(data, data + file.GetSize());
    return true;
}

// Decodes the bytes and reads the table; the rows only when every one read well.
template <typename Table>
bool ReadRows(const std::vector<uint8_t>& bytes, std::map<int32_t, typename Table::Record>& rows)
{
    JsonCppLoader loader;
    if (!loader.Load(bytes, true))
        return false;
    return loader.ReadTable<Table>(rows);
}

} // namespace

CReputeMgr* CReputeMgr::GetInstance()
{
    if (!g_reputeMgr)
        g_reputeMgr = new CReputeMgr();
    return g_reputeMgr;
}

void CReputeMgr::DestroyInstance()
{
    delete g_reputeMgr;
    g_reputeMgr = nullptr;
}

bool CReputeMgr::LoadReputeInfoData()
{
    if (!LoadInfoBson(m_entries) || !LoadGroupBson(m_groups))
    {
        ShowErrorBox("Failed : LoadReputeInfoData");
        return false;
    }
    return true;
}

bool CReputeMgr::LoadInfoBson(std::map<int64_t, lcInfo>& entries)
{
    std::vector<uint8_t> bytes;
    return ReadDataFile(kInfoFile, bytes) && ReadInfoBytes(bytes, entries);
}

bool CReputeMgr::LoadGroupBson(std::map<int64_t, lcGroup>& groups)
{
    std::vector<uint8_t> bytes;
    return ReadDataFile(kGroupFile, bytes) && ReadGroupBytes(bytes, groups);
}

bool CReputeMgr::ReadInfoBytes(const std::vector<uint8_t>& bytes, std::map<int64_t, lcInfo>& entries)
{
    std::map<int32_t, lcInfoData> rows;
    if (!ReadRows<InfoTable>(bytes, rows))
        return false;
    entries.clear();
    for (const auto& [key, row] : rows)
        entries[key] = StoreInfo(row);
    return true;
}

bool CReputeMgr::ReadGroupBytes(const std::vector<uint8_t>& bytes, std::map<int64_t, lcGroup>& groups)
{
    std::map<int32_t, lcGroupData> rows;
    if (!ReadRows<GroupTable>(bytes, rows))
        return false;
    groups.clear();
    for (const auto& [key, row] : rows)
        groups[key] = StoreGroups(row);
    return true;
}

CReputeMgr::lcInfo CReputeMgr::StoreInfo(const lcInfoData& row)
{
    lcInfo info;
    info.Name = ToCodePage(row.Name);
    info.MaxPoint_Positive = row.MaxPoint_Positive;
    info.MaxPoint_Negative = row.MaxPoint_Negative;
    const std::string invisible = ToCodePage(row.Invisible);
    info.visibility = invisible == "VISIBLE_TRUE" ? 0 : invisible == "VISIBLE_FALSE" ? 1 : 2;
    return info;
}

CReputeMgr::lcGroup CReputeMgr::StoreGroups(const lcGroupData& row)
{
    lcGroup group;
    group.Name = ToCodePage(row.Name);
    group.ids.assign(row.ReputeList.begin(), row.ReputeList.end());
    return group;
}

bool CReputeMgr::IsVisible(const lcInfo& info)
{
    return info.visibility == 0 || (info.visibility == 2 && info.point != 0);
}

std::vector<std::string> CReputeMgr::GetGroupNames() const
{
    std::vector<std::string> names;
    for (const auto& [id, group] : m_groups)
        names.push_back(group.Name);
    return names;
}

std::vector<CReputeMgr::lcInfo*> CReputeMgr::ListGroups(const std::string* groupName)
{
    std::vector<lcInfo*> out;
    for (const auto& [groupId, group] : m_groups)
    {
        if (groupName && group.Name != *groupName)
            continue;
        for (const int64_t id : group.ids)
        {
            const auto it = m_entries.find(id);
            if (it != m_entries.end() && IsVisible(it->second))
                out.push_back(&it->second);
        }
    }
    return out;
}

std::vector<CReputeMgr::lcInfo*> CReputeMgr::GetGroupReputes(const std::string& groupName)
{
    return ListGroups(&groupName);
}

std::vector<CReputeMgr::lcInfo*> CReputeMgr::GetAllReputes()
{
    return ListGroups(nullptr);
}

std::vector<CReputeMgr::lcInfo*> CReputeMgr::SearchReputes(const std::string& text)
{
    std::vector<lcInfo*> out;
    for (auto& [id, info] : m_entries)
        if (info.Name.find(text) != std::string::npos && IsVisible(info))
            out.push_back(&info);
    return out;
}

void CReputeMgr::SetPoint(int64_t id, int64_t point)
{
    const auto it = m_entries.find(id);
    if (it != m_entries.end())
        it->second.point = point;
}

void CReputeMgr::SetReceived(uint8_t complete)
{
    waiting = static_cast<uint8_t>(complete ^ 1);
    if (complete == 1 && s_window.window && s_window.window(false) && s_window.send)
        s_window.send(kMsgListReceived, nullptr);
}

void CReputeMgr::NotifyChange(int64_t groupId, int64_t entryId)
{
    if (!s_window.window || !s_window.window(true))
        return;
    // The window picks the group by its name; group 0 is its choice of all groups.
    const char* name = nullptr;
    if (groupId == 0)
        name = MsgStr(kAllGroupsText);
    else if (const auto group = m_groups.find(groupId); group != m_groups.end())
        name = group->second.Name.c_str();
    if (name && s_window.send)
        s_window.send(kMsgSelectGroup, name);
    const auto entry = m_entries.find(entryId);
    if (entry == m_entries.end())
        return;
    entry->second.highlight = true;
    if (s_window.invalidate)
        s_window.invalidate();
}
