#include "platform/font/NFontLibrary.h"

#include "platform/font/NFontFace.h"
#include "platform/fs/HostFile.h"
#include "platform/web/WebEngine.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <mutex>

// Present in builds with the leak checker (AddressSanitizer) only.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace platform
{

namespace
{

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Windows faces the program names, and installed families that stand in for them, best
// first. Keys are lower-case UTF-8.
const std::map<std::string, std::vector<std::string>>& StandIns()
{
    static const std::map<std::string, std::vector<std::string>> table = {
        {"gulim", {"NanumGothic", "NanumBarunGothic", "NanumSquare"}},
        {"굴림", {"NanumGothic", "NanumBarunGothic", "NanumSquare"}},
        {"gulimche", {"NanumGothicCoding", "NanumGothic"}},
        {"dotum", {"NanumGothic", "NanumBarunGothic"}},
        {"돋움", {"NanumGothic", "NanumBarunGothic"}},
        {"batang", {"NanumMyeongjo", "NanumGothic"}},
        {"바탕", {"NanumMyeongjo", "NanumGothic"}},
        {"arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"tahoma", {"DejaVu Sans", "Liberation Sans"}},
        {"verdana", {"DejaVu Sans", "Liberation Sans"}},
        {"times new roman", {"Liberation Serif", "DejaVu Serif"}},
        {"courier new", {"Liberation Mono", "DejaVu Sans Mono"}},
        {"ms gothic", {"Noto Sans CJK JP", "VL Gothic", "IPAGothic"}},
        {"ｍｓ ｐゴシック", {"Noto Sans CJK JP", "VL PGothic", "IPAPGothic"}},
        {"simsun", {"Noto Sans CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei"}},
        {"宋体", {"Noto Sans CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei"}},
        {"mingliu", {"Noto Sans CJK TC", "AR PL UMing TW", "WenQuanYi Zen Hei"}},
        {"細明體", {"Noto Sans CJK TC", "AR PL UMing TW", "WenQuanYi Zen Hei"}},
    };
    return table;
}

// The language fontconfig should cover for a GDI charset.
const char* LangOfCharset(int32_t charset)
{
    switch (charset)
    {
    case 128: return "ja";
    case 129: return "ko";
    case 134: return "zh-cn";
    case 136: return "zh-tw";
    case 161: return "el";
    case 162: return "tr";
    case 163: return "vi";
    case 177: return "he";
    case 178: return "ar";
    case 186: return "lt";
    case 204: return "ru";
    case 222: return "th";
    case 238: return "pl";
    default: return "en";
    }
}

struct Match
{
    std::string file;
    int index = 0;
    std::string family;
};

} // namespace

struct NFontLibrary::Impl
{
    // Fontconfig starts on the first question, not when the library is made. Until FcFini
    // frees them at exit, a few blocks of its configuration are held where a leak check
    // made while the program runs does not find them (a fuzzing engine checks between
    // inputs): the leak checker leaves what the start-up allocates alone.
    mutable std::once_flag fcOnce;
    mutable bool fcReady = false;
    bool FcReady() const
    {
        std::call_once(fcOnce,
                       [this]
                       {
                           if (__lsan_disable)
                               __lsan_disable();
                           fcReady = FcInit() == FcTrue;
                           if (__lsan_enable)
                               __lsan_enable();
                       });
        return fcReady;
    }
    // Private fonts by lower-case family.
    std::map<std::string, std::pair<std::string, std::shared_ptr<const std::vector<uint8_t>>>> privateFonts;
    // Families whose bytes are made when first asked for, by lower-case family.
    struct Pending
    {
        std::string family;
        FontSource read;
        // Held while the source is asked: one question at a time.
        std::mutex reading;
        bool asked = false;
        bool made = false;
    };
    std::map<std::string, std::shared_ptr<Pending>> pendingFonts;

    // Whether fontconfig knows a family of exactly that name (any of its names).
    bool InstalledFamily(const std::string& family) const
    {
        if (family.empty() || !FcReady())
            return false;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* set = FcFontList(nullptr, pattern, objects);
        const bool found = set && set->nfont > 0;
        if (set)
            FcFontSetDestroy(set);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return found;
    }

    // The best installed font for the family (empty: for the charset's language).
    bool Find(const std::string& family, const NFontRequest& request, Match& out) const
    {
        if (!FcReady())
            return false;
        FcPattern* pattern = FcPatternCreate();
        if (!family.empty())
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, request.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(LangOfCharset(request.charset)));
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        bool ok = false;
        if (match)
        {
            FcChar8* file = nullptr;
            FcChar8* name = nullptr;
            int index = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            {
                out.file = reinterpret_cast<const char*>(file);
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                out.index = index;
                if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
                    out.family = reinterpret_cast<const char*>(name);
                ok = true;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return ok;
    }
};

NFontLibrary& NFontLibrary::Instance()
{
    static NFontLibrary library;
    return library;
}

NFontLibrary::NFontLibrary() : m_impl(std::make_unique<Impl>()) {}

NFontLibrary::~NFontLibrary()
{
    // Fontconfig keeps its configuration until told to let it go; the web engine's text
    // layout holds on to fontconfig's caches to the end, and finishing it under them aborts.
    if (m_impl->fcReady && !WebEngine::Running())
        FcFini();
}

std::string NFontLibrary::StandInFor(const std::string& family)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = StandIns().find(Lower(family));
    if (found == StandIns().end())
        return {};
    for (const std::string& candidate : found->second)
        if (m_impl->InstalledFamily(candidate))
            return candidate;
    return {};
}

bool NFontLibrary::HasFace(const std::string& family)
{
    if (family.empty())
        return false;
    MakePending(family);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_impl->privateFonts.count(Lower(family)) || m_impl->InstalledFamily(family))
            return true;
    }
    return !StandInFor(family).empty();
}

std::shared_ptr<NFont> NFontLibrary::CreateFont(const NFontRequest& request)
{
    if (!request.face.empty())
        MakePending(request.face);
    const std::string standIn = request.face.empty() ? std::string() : StandInFor(request.face);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!request.face.empty())
    {
        auto priv = m_impl->privateFonts.find(Lower(request.face));
        if (priv != m_impl->privateFonts.end())
        {
            if (auto face = NFont::Face::OpenMemory(priv->second.second))
                return std::shared_ptr<NFont>(new NFont(face, request, priv->second.first, std::string()));
        }
    }

    // An installed family of that name, then its stand-in, then the charset's default.
    std::vector<std::string> tries;
    if (!request.face.empty() && m_impl->InstalledFamily(request.face))
        tries.push_back(request.face);
    if (!standIn.empty())
        tries.push_back(standIn);
    tries.emplace_back();
    for (const std::string& family : tries)
    {
        Match m;
        if (!m_impl->Find(family, request, m))
            continue;
        if (auto face = NFont::Face::OpenFile(m.file, m.index))
            return std::shared_ptr<NFont>(new NFont(face, request, m.family, m.file));
    }
    return nullptr;
}

void NFontLibrary::AddPrivateFontSource(const std::string& family, FontSource read)
{
    if (family.empty() || !read)
        return;
    auto pending = std::make_shared<Impl::Pending>();
    pending->family = family;
    pending->read = std::move(read);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_impl->privateFonts.erase(Lower(family));
    m_impl->pendingFonts[Lower(family)] = std::move(pending);
}

void NFontLibrary::MakePending(const std::string& family)
{
    const std::string key = Lower(family);
    std::shared_ptr<Impl::Pending> pending;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_impl->pendingFonts.find(key);
        if (found == m_impl->pendingFonts.end())
            return;
        pending = found->second;
    }
    // A second thread asking for the same family waits here while the first asks.
    const std::lock_guard<std::mutex> reading(pending->reading);
    if (pending->made)
        return;
    const int waitMs = pending->asked ? 0 : kFirstAskWaitMs;
    pending->asked = true;
    std::string error;
    std::vector<uint8_t> read;
    const FontRead answer = pending->read(waitMs, read, error);
    if (answer == FontRead::Later)
        return;
    pending->made = true;
    auto bytes = std::make_shared<const std::vector<uint8_t>>(
        answer == FontRead::Ready ? std::move(read) : std::vector<uint8_t>());
    const bool readable = !bytes->empty() && NFont::Face::OpenMemory(bytes) != nullptr;
    if (!readable)
        std::fprintf(stderr, "font %s: %s; a stand-in face is used\n", pending->family.c_str(),
                     error.empty() ? "not a readable font" : error.c_str());
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_impl->pendingFonts.find(key);
    // Removed or added again while it was being read: that later word stands.
    if (found == m_impl->pendingFonts.end() || found->second != pending)
        return;
    m_impl->pendingFonts.erase(found);
    if (readable)
        m_impl->privateFonts[key] = {pending->family, bytes};
}

bool NFontLibrary::IsPending(const std::string& family)
{
    MakePending(family);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_impl->pendingFonts.count(Lower(family)) > 0;
}

std::string NFontLibrary::FamilyNameOfFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadHostFile(path, bytes))
        return {};
    auto face = NFont::Face::OpenMemory(std::make_shared<const std::vector<uint8_t>>(std::move(bytes)));
    if (!face || !face->face->family_name)
        return {};
    return face->face->family_name;
}

bool NFontLibrary::AddPrivateFontFile(const std::string& path, std::string* family)
{
    std::vector<uint8_t> bytes;
    if (!ReadHostFile(path, bytes))
        return false;
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    auto face = NFont::Face::OpenMemory(shared);
    if (!face || !face->face->family_name)
        return false;
    const std::string name = face->face->family_name;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_impl->pendingFonts.erase(Lower(name));
        m_impl->privateFonts[Lower(name)] = {name, shared};
    }
    if (family)
        *family = name;
    return true;
}

bool NFontLibrary::RemovePrivateFont(const std::string& family)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool pending = m_impl->pendingFonts.erase(Lower(family)) > 0;
    return m_impl->privateFonts.erase(Lower(family)) > 0 || pending;
}

} // namespace platform
