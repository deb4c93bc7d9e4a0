#include "platform/clipboard/Clipboard.h"

#include <SDL.h>

#include <cstdlib>
#include <mutex>

namespace platform
{
namespace
{

std::mutex g_lock;
std::string g_memory; // guarded by g_lock
bool g_memoryHasText = false;

bool UseSystemClipboard()
{
    const char* headless = std::getenv("VELKARIS_HEADLESS");
    if (headless && *headless && *headless != '0')
        return false;
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

bool Clipboard::SetText(const std::string& utf8)
{
    if (UseSystemClipboard())
        return SDL_SetClipboardText(utf8.c_str()) == 0;
    std::lock_guard<std::mutex> lock(g_lock);
    g_memory = utf8;
    g_memoryHasText = true;
    return true;
}

bool Clipboard::GetText(std::string* utf8)
{
    if (!utf8)
        return false;
    if (UseSystemClipboard())
    {
        if (!SDL_HasClipboardText())
            return false;
        char* text = SDL_GetClipboardText();
        if (!text)
            return false;
        utf8->assign(text);
        SDL_free(text);
        return true;
    }
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_memoryHasText)
        return false;
    *utf8 = g_memory;
    return true;
}

} // namespace platform
