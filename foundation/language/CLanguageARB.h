#pragma once

#include "foundation/language/CLanguage.h"

// The Arabic language object: the base input handling plus a right-to-left flag.
class CLanguageARB : public CLanguage
{
public:
    CLanguageARB();
    ~CLanguageARB() override;

    bool IsRightToLeft() const { return m_rightToLeft; }

    // Character entry that also takes control codes (but 8, 9, 10, 13 and 27) and sets
    // the right-to-left flag when the typed byte lies outside 32..127.
    void OnCharRightToLeft(int character);
    // Key handling in which Home and End swap their meaning while the flag is set.
    void OnKeyDownRightToLeft(int virtualKey, intptr_t lParam);

private:
    bool m_rightToLeft = false;
};
