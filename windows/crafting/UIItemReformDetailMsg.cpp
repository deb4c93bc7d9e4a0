#include "windows/crafting/UIItemReformDetailMsg.h"

#include <algorithm>

namespace
{

constexpr int kDetailMargin = 12;
constexpr int kDetailFont = 12;
constexpr int kDetailLineStep = 15;

} // namespace

void UIItemReformDetailMsg::SetText(const std::string& text)
{
    Create(kWidth, kMinHeight);
    m_lines.clear();
    // Each line of the text is broken to the width on its own.
    size_t start = 0;
    for (size_t end = text.find('\n'); start <= text.size(); end = text.find('\n', start))
    {
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        SplitTextToLines(line, kWidth - 20, &m_lines);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // The box grows to hold the lowest line.
    const int lowestTop =
        m_lines.empty() ? 0 : kDetailMargin + kDetailLineStep * static_cast<int>(m_lines.size() - 1);
    const int needed = lowestTop + kDetailLineStep + kDetailMargin;
    if (needed > kMinHeight)
        Resize(kWidth, needed);
    Invalidate();
}

void UIItemReformDetailMsg::OnDraw()
{
    ClearDC(kTransparentKey);
    FillRoundRect(0, 0, m_width, m_height, 0xFFFFFFFFu);
    DrawRoundRect(2, 2, m_width - 4, m_height - 4, 0xFFC8C8C8u);
    FillRect(8, 8, m_width - 16, m_height - 16, 0xFFF7F7F7u);
    int y = kDetailMargin;
    for (const std::string& line : m_lines)
    {
        TextOutA(kDetailMargin, y, line.c_str(), 0, 0, kDetailFont, 0x000000, false, false);
        y += kDetailLineStep;
    }
}
