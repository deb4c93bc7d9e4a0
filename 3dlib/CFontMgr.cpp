#include "3dlib/CFontMgr.h"

#include "platform/font/NFontLibrary.h"
#include "platform/fs/Path.h"

#include <cstdio>
#include <fstream>

CFontMgr g_fontMgr;

namespace
{

const CFontMgr::FaceInfo kFaces[CFontMgr::kFaceCount] = {
    {"굴림", "Gulim", 129},          {"Arial", "Arial", 0},          {"ＭＳ Ｐゴシック", "MS Gothic", 128},
    {"宋体", "SimSun", 134},          {"細明體", "MingLiU", 136},      {"Tahoma", "Tahoma", 222},
    {"Arial", "Arial", 162},         {"Verdana", "Verdana", 0},      {"Verdana", "Verdana", 0},
    {"Arial", "Arial", 204},         {"Arial", "Arial", 163},        {"Tahoma", "Tahoma", 178},
};

const char* const kEmbedded[] = {"RixSquirrel_10.eot", "RixLoveangel_10.eot", "RixNHCgogo_10.eot",
                                 "RixDiary_10.eot",    "RixMiniHeart_10.eot", "RixFreshman_10.eot",
                                 "RixKid_10.eot",      "RixMagic_10.eot",     "RixJJangu_10.eot"};

} // namespace

CFontMgr::CFontMgr()
{
    // The font library is made first so that it outlives this cache at exit.
    platform::NFontLibrary::Instance();
}

CFontMgr::~CFontMgr()
{
    Clear();
}

const CFontMgr::FaceInfo& CFontMgr::Face(int32_t face)
{
    // Faces outside the table stand for the default face.
    return kFaces[face >= 0 && face < kFaceCount ? face : 0];
}

const char* CFontMgr::EmbeddedFaceName(int32_t face)
{
    if (face < kFirstEmbeddedFace || face >= kFirstEmbeddedFace + 9)
        return nullptr;
    return kEmbedded[face - kFirstEmbeddedFace];
}

HFONT CFontMgr::GetFont(int32_t face, int32_t height, int32_t charset, bool bold, bool italic)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (FontCacheEntry& e : m_entries)
        if (e.face == face && e.height == height && e.charset == charset && e.bold == bold && e.italic == italic)
        {
            if (e.standingIn && !platform::NFontLibrary::Instance().IsPending(EmbeddedFaceName(e.face)))
                Make(e);
            return e.font;
        }
    FontCacheEntry entry{face, height, charset, static_cast<uint8_t>(bold), static_cast<uint8_t>(italic), nullptr, 0,
                         {}, false};
    Make(entry);
    m_entries.push_back(entry);
    return m_entries.back().font;
}

HFONT CFontMgr::Make(FontCacheEntry& e)
{
    auto& lib = platform::NFontLibrary::Instance();
    platform::NFontRequest request;
    if (const char* embedded = EmbeddedFaceName(e.face))
    {
        // The embedded faces come in one size and style whatever was asked.
        request = {embedded, -13, 400, false, 1};
    }
    else if (e.face == kPrivateFace)
    {
        // The program's own name of the folder is matched against the disk in any case
        // ("System/Font" of a data set); a test's absolute folder is taken as it is.
        const std::string name = privateFontFolder + (e.bold ? "/SCDream6.otf" : "/SCDream4.otf");
        const std::string path =
            !name.empty() && name[0] == '/' ? name : platform::Path::ToHost(name, platform::Path::Options{});
        std::string family;
        e.addResult = lib.AddPrivateFontFile(path, &family) ? 1 : 0;
        if (e.addResult > 0)
            e.privateFamily = family;
        else if (std::ifstream(path, std::ios::binary) && m_saidUnreadable.insert(path).second)
            // A file that is there but is no font is said once; a missing one is the
            // usual case of a data set without the private face.
            std::fprintf(stderr, "font file %s: not a readable font; the default face is used\n", path.c_str());
        // A private file that cannot be added falls back to the default face.
        request = {e.addResult ? family : std::string(), -e.height, e.bold ? 700 : 400, e.italic != 0, e.charset};
    }
    else
    {
        const FaceInfo& info = Face(e.face);
        std::string name;
        if (lib.HasFace(info.localName))
            name = info.localName;
        else if (lib.HasFace(info.englishName))
            name = info.englishName;
        request = {name, e.height, e.bold ? 700 : 400, e.italic != 0, e.charset};
    }
    e.font = lib.CreateFont(request);
    const char* embedded = EmbeddedFaceName(e.face);
    e.standingIn = embedded && lib.IsPending(embedded);
    return e.font;
}

void CFontMgr::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const FontCacheEntry& e : m_entries)
        if (e.face == kPrivateFace && e.addResult > 0)
            platform::NFontLibrary::Instance().RemovePrivateFont(e.privateFamily);
    m_entries.clear();
}
