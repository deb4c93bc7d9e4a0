#include "session/CWebSignIn.h"

#include "foundation/crypto/SecureWipe.h"

CWebSignIn g_webSignIn;

void CWebSignIn::Set(const unsigned char* token, size_t size, bool socialSignIn)
{
    Clear();
    m_token.assign(reinterpret_cast<const char*>(token), size);
    m_socialSignIn = socialSignIn;
}

void CWebSignIn::Clear()
{
    SecureWipe(m_token.data(), m_token.size());
    m_token.clear();
    m_socialSignIn = false;
}
