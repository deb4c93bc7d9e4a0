#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class CLuaBridge;

// Display names of the maps by world file name, and the name banner shown when a map is
// entered. The session hands in the names of its map name table; the map information
// data script adds names the table lacks:
//
//     MapInfoList = {
//         { rsw = "varnholt.rsw", name = "Varnholt" },
//     }
class CMapInfoMgr
{
public:
    static constexpr const char* kMapInfoScript = "Lua Files\\MapInfo\\MapInfo";
    // The most entries read from the script.
    static constexpr int kMaxEntries = 4096;
    // The banner shows fully for this long, then fades out over the fade time.
    static constexpr uint32_t kBannerHoldMs = 3000;
    static constexpr uint32_t kBannerFadeMs = 1000;

    using BannerPainter = std::function<void(const std::string& text, uint8_t alpha)>;

    static CMapInfoMgr* CreateInstance();
    static CMapInfoMgr* GetInstance();
    static void DestroyInstance();

    // Reads the map information script; false when it did not load (no extra names).
    bool Load();

    // Records the display name of a map file; the flag is kept beside it.
    void SetDisplayName(const std::string& mapFile, const std::string& displayName, bool flag);
    // The display name of a world file name ("varnholt.rsw"); "" when unknown. The text
    // stays valid until the name of that map is set again or the manager is destroyed.
    const char* GetDisplayName(const std::string& rswName) const;

    // Starts the name banner of the map being entered (nothing for a map without a name).
    void OnMapEnter(const std::string& mapFile);
    // Draws the banner of the last map entered while it shows.
    void DrawBanner(const BannerPainter& paint);
    bool IsBannerShown() const { return m_bannerShown; }

private:
    template <class> friend struct ::TestAccess;

    struct lcMapInfo
    {
        std::string displayName;
        bool flag = false;
    };
    bool ReadScript(CLuaBridge& lua);

    std::map<std::string, lcMapInfo> m_maps;
    std::string m_banner;
    uint32_t m_bannerStart = 0;
    bool m_bannerShown = false;
};
