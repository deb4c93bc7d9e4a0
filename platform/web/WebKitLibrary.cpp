#include "platform/web/WebKitLibrary.h"

#include <dlfcn.h>

namespace platform
{

namespace
{

bool g_webKitTried = false;
std::string g_webKitLoadError;

} // namespace

const std::vector<std::string>& WebKitLibrary::DefaultNames()
{
    static const std::vector<std::string> names = {
        "libglib-2.0.so.0", "libgobject-2.0.so.0", "libgdk-3.so.0", "libgtk-3.so.0", "libwebkit2gtk-4.1.so.0",
    };
    return names;
}

bool WebKitLibrary::Open(const std::vector<std::string>& names, std::string& error)
{
    if (names.size() != DefaultNames().size())
    {
        error = "the web engine's libraries are not named";
        return false;
    }
    std::vector<void*> handles;
    for (const std::string& name : names)
    {
        // Kept open for the rest of the process: the engine's threads run code of theirs
        // until the program ends.
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
        {
            const char* why = dlerror();
            error = "the web engine's library " + name + " cannot be loaded" + (why ? std::string(": ") + why : "");
            return false;
        }
        handles.push_back(handle);
    }
    // Every function is looked up before any is kept, so a half-found set is never used.
    WebKitLibrary found;
#define VELKARIS_WEBKIT_FIND(library, name)                                                                        \
    found.name = reinterpret_cast<decltype(&::name)>(dlsym(handles[library], #name));                             \
    if (!found.name)                                                                                               \
    {                                                                                                              \
        error = "the web engine's library " + names[library] + " has no function " #name;                         \
        return false;                                                                                              \
    }
    VELKARIS_WEBKIT_FUNCTIONS(VELKARIS_WEBKIT_FIND)
#undef VELKARIS_WEBKIT_FIND
    *this = found;
    return true;
}

const WebKitLibrary* WebKitLibrary::Get()
{
    static WebKitLibrary library;
    if (!g_webKitTried)
    {
        g_webKitTried = true;
        if (!library.Open(DefaultNames(), g_webKitLoadError))
            return nullptr;
    }
    return g_webKitLoadError.empty() ? &library : nullptr;
}

const std::string& WebKitLibrary::LoadError()
{
    return g_webKitLoadError;
}

} // namespace platform
