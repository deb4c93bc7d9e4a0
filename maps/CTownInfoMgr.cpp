#include "maps/CTownInfoMgr.h"

#include "foundation/text/AsciiCase.h"

#include <cstring>

namespace
{

std::unique_ptr<CTownInfoMgr> g_townInfoInstance;

// "유저인터페이스\Information\" in code page 949.
constexpr char kIconFolder[] = "\xc0\xaf\xc0\xfa\xc0\xce\xc5\xcd\xc6\xe4\xc0\xcc\xbd\xba\\Information\\";

std::string TownInfoMapKey(const char* mapName)
{
    const char* dot = std::strchr(mapName, '.');
    std::string key = dot ? std::string(mapName, static_cast<size_t>(dot - mapName)) : std::string(mapName);
    ToLowerAscii(key);
    return key;
}

bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos &&
           name.find("..") == std::string::npos;
}

} // namespace

CTownInfoMgr* CTownInfoMgr::CreateInstance()
{
    if (!g_townInfoInstance)
    {
        g_townInfoInstance = std::make_unique<CTownInfoMgr>();
    }
    return g_townInfoInstance.get();
}

CTownInfoMgr* CTownInfoMgr::GetInstance()
{
    return g_townInfoInstance.get();
}

void CTownInfoMgr::DestroyInstance()
{
    g_townInfoInstance.reset();
}

const std::string& CTownInfoMgr::IconFolder()
{
    static const std::string folder(kIconFolder);
    return folder;
}

bool CTownInfoMgr::Init()
{
    m_cache.clear();
    m_lua.Open();
    m_loaded = m_lua.IsOpen() && m_lua.LoadScript(kTownScript, true, false);
    return m_loaded;
}

const std::vector<CTownInfoMgr::lcTownInfo>& CTownInfoMgr::Facilities(const std::string& mapKey)
{
    auto found = m_cache.find(mapKey);
    if (found != m_cache.end())
    {
        return found->second;
    }
    std::vector<lcTownInfo>& list = m_cache[mapKey];
    if (!m_loaded || mapKey.empty())
    {
        return list;
    }
    for (int i = 1; i <= kMaxEntries; ++i)
    {
        // The bridge reads fields of the table on top of its stack: rebuild the path to
        // the entry each time so nothing piles up.
        m_lua.ClearStack();
        if (!m_lua.GetGlobalTable("TownInfo") || !m_lua.PushSubTable(mapKey.c_str()) ||
            !m_lua.PushSubTable(i))
        {
            break;
        }
        const char* name = nullptr;
        const char* icon = nullptr;
        lcTownInfo entry;
        m_lua.GetTableField("ss", "name", &name);
        m_lua.GetTableField("sd", "X", &entry.x);
        m_lua.GetTableField("sd", "Y", &entry.y);
        m_lua.GetTableField("sd", "TYPE", &entry.type);
        m_lua.GetTableField("ss", "icon", &icon);
        entry.name = name ? name : "";
        const std::string iconName = icon ? icon : "";
        if (IsPlainFileName(iconName))
        {
            entry.icon = IconFolder() + iconName;
            list.push_back(std::move(entry));
        }
    }
    m_lua.ClearStack();
    return list;
}

CTownInfoMgr::lcTownInfo& CTownInfoMgr::GetTownInfo(lcTownInfo& out, const char* mapName, int index)
{
    out = lcTownInfo{};
    if (!mapName || index < 0)
    {
        return out;
    }
    const std::vector<lcTownInfo>& list = Facilities(TownInfoMapKey(mapName));
    if (static_cast<size_t>(index) < list.size())
    {
        out = list[static_cast<size_t>(index)];
    }
    return out;
}
