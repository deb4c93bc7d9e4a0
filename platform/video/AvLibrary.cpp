#include "platform/video/AvLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace platform
{

namespace
{

#define VELKARIS_AV_TEXT(x) #x
#define VELKARIS_AV_SONAME(lib, major) "lib" lib ".so." VELKARIS_AV_TEXT(major)

constexpr size_t kAvLibraryCount = 5;

std::once_flag g_avLoadOnce;
std::string g_avLoadError;

} // namespace
const AvLibrary* AvLibrary::s_loaded = nullptr;

const std::vector<std::string>& AvLibrary::DefaultNames()
{
    static const std::vector<std::string> names = {
        VELKARIS_AV_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
        VELKARIS_AV_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
        VELKARIS_AV_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
        VELKARIS_AV_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
        VELKARIS_AV_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
    };
    return names;
}

#undef VELKARIS_AV_SONAME
#undef VELKARIS_AV_TEXT

bool AvLibrary::Open(const std::vector<std::string>& names, std::string& error)
{
    if (names.size() != kAvLibraryCount)
    {
        error = "The video libraries are not named.";
        return false;
    }
    void* handles[kAvLibraryCount] = {};
    for (size_t i = 0; i < kAvLibraryCount; ++i)
    {
        // Kept open for the rest of the process: decoders and their threads may still
        // run code of theirs until the program ends.
        handles[i] = dlopen(names[i].c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handles[i])
        {
            const char* why = dlerror();
            error = "The video library " + names[i] + " cannot be loaded" + (why ? std::string(": ") + why : "") + ".";
            return false;
        }
    }
    // Every function is looked up before any is kept, so a half-found set is never used.
    AvLibrary found;
#define VELKARIS_AV_FIND(library, name)                                                                             \
    found.name = reinterpret_cast<decltype(&::name)>(dlsym(handles[library], #name));                              \
    if (!found.name)                                                                                                \
    {                                                                                                               \
        error = "The video library " + names[library] + " has no function " #name ".";                             \
        return false;                                                                                               \
    }
    VELKARIS_AV_FUNCTIONS(VELKARIS_AV_FIND)
#undef VELKARIS_AV_FIND
    *this = found;
    return true;
}

const AvLibrary* AvLibrary::Get()
{
    std::call_once(g_avLoadOnce, [] {
        static AvLibrary library;
        if (!library.Open(DefaultNames(), g_avLoadError))
            return;
        // A damaged video is reported through the callers' errors; the libraries' own
        // notes about it stay off the terminal.
        library.av_log_set_level(AV_LOG_FATAL);
        s_loaded = &library;
    });
    return s_loaded;
}

const std::string& AvLibrary::LoadError()
{
    return g_avLoadError;
}

} // namespace platform
