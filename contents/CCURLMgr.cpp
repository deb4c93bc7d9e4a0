#include "contents/CCURLMgr.h"

#include "foundation/crypto/SecureWipe.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/net/HttpPost.h"
#include "platform/text/CodePage.h"

#include <cstring>
#include <new>

CCURLMgr* g_curlMgr = nullptr;

namespace
{

std::string UpToNul(const std::string& text) { return std::string(text.c_str(), std::strlen(text.c_str())); }

} // namespace

CCURLMgr::CCURLMgr() : m_loaded(platform::HttpPost::GlobalInit()) {}

CCURLMgr::~CCURLMgr()
{
    if (m_loaded)
        platform::HttpPost::GlobalCleanup();
}

bool CCURLMgr::CreateInstance()
{
    if (g_curlMgr)
        return false;
    g_curlMgr = new (std::nothrow) CCURLMgr();
    if (g_curlMgr && g_curlMgr->m_loaded)
        return true;
    delete g_curlMgr;
    g_curlMgr = nullptr;
    return false;
}

void CCURLMgr::DestroyInstance()
{
    delete g_curlMgr;
    g_curlMgr = nullptr;
}

std::string CCURLMgr::ToUtf8(const std::string& text)
{
    return UpToNul(platform::CodePage::ToUtf8(UpToNul(text), static_cast<uint32_t>(g_codePage)));
}

std::string CCURLMgr::FromUtf8(const std::string& text)
{
    return UpToNul(platform::CodePage::FromUtf8(UpToNul(text), static_cast<uint32_t>(g_codePage)));
}

std::string CCURLMgr::IdText(uint32_t id) { return std::to_string(id); }

void CCURLMgr::WipeSecret(std::string& secret)
{
    SecureWipe(secret.data(), secret.size());
    secret.clear();
}
