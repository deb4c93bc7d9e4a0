#pragma once

#include "contents/CWebBrowser.h"

#include <string>

template <> struct TestAccess<CWebBrowser>
{
    // "scheme://host" of the armed sign-in service; empty when the check is off.
    static std::string SignInPrefix(const CWebBrowser& browser)
    {
        return browser.m_signIn.ok ? browser.m_signIn.scheme + "://" + browser.m_signIn.host : std::string();
    }
};
