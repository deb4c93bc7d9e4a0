#pragma once

#include "platform/font/NFont.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

using HFONT = std::shared_ptr<platform::NFont>;

// One created font and the request it answers.
struct FontCacheEntry
{
    int32_t face = 0;
    int32_t height = 0;
    int32_t charset = 0;
    uint8_t bold = 0;
    uint8_t italic = 0;
    HFONT font;
    int32_t addResult = 0;
    std::string privateFamily; // the family the private file was added under
    // An embedded face whose font was still being unwrapped: the font is a stand-in, made
    // again once the face's own font is there.
    bool standingIn = false;
};

// The cache of fonts by (face, height, charset, bold, italic): faces 0..11 are system
// fonts chosen per script, 20..28 the embedded fonts, 29 the private OpenType font.
class CFontMgr
{
public:
    static constexpr int32_t kFaceCount = 12;
    static constexpr int32_t kFirstEmbeddedFace = 20;
    static constexpr int32_t kPrivateFace = 29;

    struct FaceInfo
    {
        const char* localName; // UTF-8
        const char* englishName;
        int32_t charset;
    };
    static const FaceInfo& Face(int32_t face);
    static const char* EmbeddedFaceName(int32_t face); // null outside 20..28

    CFontMgr();
    // At exit: the cached fonts go and the private font files added for them are removed.
    ~CFontMgr();
    CFontMgr(const CFontMgr&) = delete;
    CFontMgr& operator=(const CFontMgr&) = delete;

    // Null only when no font at all can be had.
    HFONT GetFont(int32_t face, int32_t height, int32_t charset, bool bold, bool italic);
    // Drops every cached font and removes the private font files added for them.
    void Clear();

    // Folder of "system\font" files, for the private face; a test may point it elsewhere.
    std::string privateFontFolder = "system/font";

private:
    template <class> friend struct ::TestAccess;

    HFONT Make(FontCacheEntry& entry);
    std::mutex m_mutex;
    std::vector<FontCacheEntry> m_entries;
    // Private font files already said to be unreadable (said once each).
    std::set<std::string> m_saidUnreadable;
};

extern CFontMgr g_fontMgr;
