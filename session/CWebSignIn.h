#pragma once

#include <string>

// The web service's sign-in the login server hands out with its accept: a 16-byte token,
// sent as the "AuthToken" text of the web requests, and the social sign-in flag. Kept for
// the session; the token is never logged and is wiped when the login window comes back.
class CWebSignIn
{
public:
    void Set(const unsigned char* token, size_t size, bool socialSignIn);
    // Wipes the token's bytes before forgetting them.
    void Clear();

    const std::string& Token() const { return m_token; }
    bool SocialSignIn() const { return m_socialSignIn; }
    // The browser's sign-in to the social network ended (or a new one began).
    void SetSocialSignIn(bool signedIn) { m_socialSignIn = signedIn; }

private:
    std::string m_token;
    bool m_socialSignIn = false;
};

extern CWebSignIn g_webSignIn;
