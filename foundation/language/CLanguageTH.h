#pragma once

#include "foundation/language/CLanguage.h"

// The Thai language object: the base input handling, with the Thai word-break
// dictionary loaded when it is constructed.
class CLanguageTH : public CLanguage
{
public:
    CLanguageTH();
    ~CLanguageTH() override;

    const char* CharNext(const char* p) override;
    bool HasDictionary() const { return m_dictionaryLoaded; }

private:
    bool m_dictionaryLoaded = false;
};
