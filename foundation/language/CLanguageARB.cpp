#include "foundation/language/CLanguageARB.h"

#include "platform/ui/WindowMessages.h"

CLanguageARB::CLanguageARB() = default;

CLanguageARB::~CLanguageARB() = default;

void CLanguageARB::OnCharRightToLeft(int character)
{
    const int byte = character & 0xFF;
    m_rightToLeft = byte < 32 || byte > 127;
    if (character == 8 || (character >= 32) || character < 0)
    {
        OnChar(character);
        return;
    }
    if (character == 9 || character == 10 || character == 13 || character == 27 || character == 0)
        return;
    const char text[2] = {static_cast<char>(character), 0};
    InsertText(text);
}

void CLanguageARB::OnKeyDownRightToLeft(int virtualKey, intptr_t lParam)
{
    if (m_rightToLeft && virtualKey == platform::VK_HOME)
        virtualKey = platform::VK_END;
    else if (m_rightToLeft && virtualKey == platform::VK_END)
        virtualKey = platform::VK_HOME;
    OnKeyDown(virtualKey, lParam);
}
