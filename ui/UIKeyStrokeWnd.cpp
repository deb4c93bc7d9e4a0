#include "ui/UIKeyStrokeWnd.h"

#include "foundation/language/CLanguageTC.h"
#include "foundation/language/LanguageGlobals.h"

namespace
{

constexpr int kKeyStrokeTraditionalChinese = 4;

} // namespace

void UIKeyStrokeWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (g_languageType != kKeyStrokeTraditionalChinese)
        return;
    const int w = m_width, h = m_height;
    FillRect(1, 1, w - 2, h - 2, SkinColorChip(2, 2));
    const uint32_t border = SkinColorChip(22, 2);
    FillRect(0, 0, w, 1, border);
    FillRect(0, 0, 1, h, border);
    FillRect(0, h - 1, w, 1, border);
    FillRect(w - 1, 0, 1, h, border);
    // Only the traditional Chinese language object holds the four two-byte slots.
    auto* language = dynamic_cast<CLanguageTC*>(g_language);
    if (!language)
        return;
    const char* slots = language->GetKeyStrokeText();
    for (int i = 0; i < 4; ++i)
    {
        const char* symbol = slots + 2 * i;
        if (symbol[0] == 0 && symbol[1] == 0)
            continue;
        TextOutA(2 + 14 * i, 2, symbol, 2, 0, 12, 0x000000, false, false);
    }
}
