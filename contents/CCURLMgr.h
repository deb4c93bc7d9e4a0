#pragma once

#include <cstdint>
#include <string>

// The web requests' HTTP client as a whole: sets the HTTP library up for the process when
// it is created and tears it down when destroyed, and converts texts between the
// client's code page and the UTF-8 that the web service speaks. Created at start-up
// before the async work manager and destroyed after its workers have stopped.
class CCURLMgr
{
public:
    // false when the instance exists or the library could not be set up; then no
    // instance is kept and start-up stops.
    static bool CreateInstance();
    static void DestroyInstance();

    // The text up to its first zero byte, from g_codePage to UTF-8.
    static std::string ToUtf8(const std::string& text);
    // The UTF-8 text up to its first zero byte, to g_codePage; characters the page lacks
    // become its default character.
    static std::string FromUtf8(const std::string& text);
    // An account, character or guild id as the web service reads it: unsigned decimal.
    static std::string IdText(uint32_t id);
    // Overwrites a secret's bytes (a sign-in token a work no longer needs) and empties it.
    static void WipeSecret(std::string& secret);

    ~CCURLMgr();
    CCURLMgr(const CCURLMgr&) = delete;
    CCURLMgr& operator=(const CCURLMgr&) = delete;

private:
    CCURLMgr();

    bool m_loaded = false;
};

extern CCURLMgr* g_curlMgr;
