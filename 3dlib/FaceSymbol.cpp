#include "3dlib/FaceSymbol.h"

#include "3dlib/CTextDC.h"
#include "foundation/language/CLanguage.h"
#include "platform/text/CodePage.h"

#include <map>
#include <mutex>
#include <tuple>

const std::string& FaceSymbol(std::string_view utf8, std::string_view standIn)
{
    static std::mutex lock;
    // Kept per code page: the language can change when another service is chosen.
    static std::map<std::tuple<std::string, std::string, int>, std::string> cache;
    const int codePage = CodePageFromCharset(CTextDC::DefaultCharset());
    std::lock_guard<std::mutex> guard(lock);
    const auto key = std::make_tuple(std::string(utf8), std::string(standIn), codePage);
    auto it = cache.find(key);
    if (it == cache.end())
    {
        bool missing = false;
        std::string bytes = platform::CodePage::FromUtf8(utf8, static_cast<uint32_t>(codePage), &missing);
        it = cache.emplace(key, missing ? std::string(standIn) : std::move(bytes)).first;
    }
    return it->second;
}
