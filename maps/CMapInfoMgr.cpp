#include "maps/CMapInfoMgr.h"

#include "foundation/text/AsciiCase.h"

#include "foundation/lua/CLuaBridge.h"
#include "platform/time/Clock.h"

namespace
{

std::unique_ptr<CMapInfoMgr> g_mapInfoInstance;

std::string MapInfoMapKey(const std::string& name)
{
    std::string key(name);
    ToLowerAscii(key);
    return key;
}

} // namespace

CMapInfoMgr* CMapInfoMgr::CreateInstance()
{
    if (!g_mapInfoInstance)
    {
        g_mapInfoInstance = std::make_unique<CMapInfoMgr>();
    }
    return g_mapInfoInstance.get();
}

CMapInfoMgr* CMapInfoMgr::GetInstance()
{
    return g_mapInfoInstance.get();
}

void CMapInfoMgr::DestroyInstance()
{
    g_mapInfoInstance.reset();
}

bool CMapInfoMgr::Load()
{
    CLuaBridge lua;
    lua.Open();
    return lua.IsOpen() && lua.LoadScript(kMapInfoScript, true, false) && ReadScript(lua);
}

bool CMapInfoMgr::ReadScript(CLuaBridge& lua)
{
    for (int i = 1; i <= kMaxEntries; ++i)
    {
        lua.ClearStack();
        if (!lua.GetGlobalTable("MapInfoList") || !lua.PushSubTable(i))
        {
            break;
        }
        const char* rsw = nullptr;
        const char* name = nullptr;
        lua.GetTableField("ss", "rsw", &rsw);
        lua.GetTableField("ss", "name", &name);
        if (!rsw || !*rsw || !name)
        {
            continue;
        }
        // The session's name table has the last word on names it gives.
        m_maps.try_emplace(MapInfoMapKey(rsw), lcMapInfo{name, false});
    }
    lua.ClearStack();
    return true;
}

void CMapInfoMgr::SetDisplayName(const std::string& mapFile, const std::string& displayName, bool flag)
{
    m_maps[MapInfoMapKey(mapFile)] = lcMapInfo{displayName, flag};
}

const char* CMapInfoMgr::GetDisplayName(const std::string& rswName) const
{
    auto it = m_maps.find(MapInfoMapKey(rswName));
    return it == m_maps.end() ? "" : it->second.displayName.c_str();
}

void CMapInfoMgr::OnMapEnter(const std::string& mapFile)
{
    m_banner = GetDisplayName(mapFile);
    m_bannerShown = !m_banner.empty();
    m_bannerStart = platform::Clock::Milliseconds();
}

void CMapInfoMgr::DrawBanner(const BannerPainter& paint)
{
    if (!m_bannerShown)
    {
        return;
    }
    const uint32_t elapsed = platform::Clock::Milliseconds() - m_bannerStart;
    if (elapsed >= kBannerHoldMs + kBannerFadeMs)
    {
        m_bannerShown = false;
        return;
    }
    uint8_t alpha = 255;
    if (elapsed > kBannerHoldMs)
    {
        alpha = static_cast<uint8_t>(255u * (kBannerHoldMs + kBannerFadeMs - elapsed) / kBannerFadeMs);
    }
    if (paint)
    {
        paint(m_banner, alpha);
    }
}
