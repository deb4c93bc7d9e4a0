#include "foundation/language/CLanguageTH.h"

#include "foundation/language/CThaiWordBreak.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"

CLanguageTH::CLanguageTH()
{
    m_dictionaryLoaded = g_thaiWordBreak.LoadDictionary();
}

CLanguageTH::~CLanguageTH() = default;

const char* CLanguageTH::CharNext(const char* p)
{
    return platform::CodePage::Next(p, static_cast<uint32_t>(g_codePage));
}
