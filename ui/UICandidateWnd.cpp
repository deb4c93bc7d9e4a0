#include "ui/UICandidateWnd.h"

#include "foundation/language/LanguageGlobals.h"

#include <algorithm>

namespace
{

enum LanguageKind
{
    kKorean = 0,
    kJapanese = 2,
    kSimplifiedChinese = 3,
    kTraditionalChinese = 4,
};

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kSelected = 0x0000FF; // COLORREF: red
constexpr uint32_t kArrowOn = 0xFF9F70;
constexpr uint32_t kArrowOff = 0xD2D2D2;
constexpr int kFontHeight = 12;

} // namespace

std::string UICandidateWnd::Numbered(int i) const
{
    return std::to_string(i + 1) + " " + m_candidates[static_cast<size_t>(i)];
}

int64_t UICandidateWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 65)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (const auto* texts = reinterpret_cast<const std::string*>(a))
        for (size_t i = 0; i < kPageSize; ++i)
            m_candidates[i] = texts[i];
    if (const auto* info = reinterpret_cast<const PageInfo*>(b))
        m_page = *info;
    // The window holds nine candidates: a larger count never reads past them.
    m_page.count = std::clamp(m_page.count, 0, kPageSize);
    const bool japanese = g_languageType == kJapanese;
    int widest = 0, sum = 0;
    for (int i = 0; i < m_page.count; ++i)
    {
        const std::string text = Numbered(i);
        const int w = GetTextWidth(text.c_str(), 0, 0, kFontHeight, false, false) + 8;
        widest = std::max(widest, w);
        sum += w;
    }
    Resize(22 + (japanese ? widest : sum), japanese ? m_page.count * 20 + 14 : m_height);
    Invalidate();
    return 0;
}

void UICandidateWnd::OnDraw()
{
    DrawFrameSkin(0, 0, m_width, m_height);
    const int kind = g_languageType;
    if (kind == kJapanese)
    {
        int y = 12;
        for (int i = 0; i < m_page.count; ++i, y += 20)
        {
            const std::string text = Numbered(i);
            if (i == m_page.selected)
                FillRect(8, y - 2, GetTextWidth(text.c_str(), 0, 0, kFontHeight, false, false) + 4, 16,
                         SkinColorChip(6, 2));
            TextOutA(10, y, text.c_str(), 0, 0, kFontHeight, kBlack, false, false);
        }
        const std::string pages = std::to_string(m_page.page + 1) + " / " + std::to_string(m_page.lastPage + 1);
        TextOutA(110 - GetTextWidth(pages.c_str(), 0, 0, kFontHeight, false, false), 192, pages.c_str(), 0, 0,
                 kFontHeight, kBlack, false, false);
        return;
    }
    if (kind != kKorean && kind != kSimplifiedChinese && kind != kTraditionalChinese)
        return;
    const bool chinese = kind != kKorean;
    int x = 14;
    for (int i = 0; i < m_page.count; ++i)
    {
        const std::string text = Numbered(i);
        const uint32_t colour = chinese && i == m_page.selected ? kSelected : kBlack;
        TextOutA(x, 12, text.c_str(), 0, 0, kFontHeight, colour, false, false);
        x += GetTextWidth(text.c_str(), 0, 0, kFontHeight, false, false) + 8;
    }
    const int w = m_width;
    FillTriangle(8, 18, 14, 10, 14, 26, m_page.page > 0 ? kArrowOn : kArrowOff);
    FillTriangle(w - 8, 18, w - 14, 10, w - 14, 26, m_page.page < m_page.lastPage ? kArrowOn : kArrowOff);
}
