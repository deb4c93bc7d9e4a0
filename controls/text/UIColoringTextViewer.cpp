#include "controls/text/UIColoringTextViewer.h"

#include "controls/lists/ListBoxMessages.h"
#include "controls/text/TextSplit.h"

#include <algorithm>
#include <string>
#include <vector>

int64_t UIColoringTextViewer::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != kAddTextMsg)
        return UIListBox::SendMsg(sender, msg, a, b, c, d);
    const char* text = reinterpret_cast<const char*>(a);
    std::vector<std::string> lines;
    SplitTaggedTextByLength(text ? text : "", &lines, kWrapBytes, b != 0);
    for (const std::string& line : lines)
        AddItem(line.c_str());
    Invalidate();
    return 0;
}

void UIColoringTextViewer::OnDraw()
{
    ListBoxMsgs::ClearBackground(*this, m_transparent != 0);
    // Rows are one line height apart less the reserved lines; equal values count as 1.
    const int pitch = m_lineHeight == m_reservedLines ? 1 : m_lineHeight - m_reservedLines;
    const int first = std::max(m_firstLine, 0);
    // A cap above the lines there are draws the lines there are.
    const int end = m_forcedLines ? std::min(m_forcedLines, LineCount())
                                  : std::min(LineCount(), first + m_height / pitch);
    for (int i = first; i < end; ++i)
        TextOutWithColorCodes(3, 4 + (i - first) * m_lineHeight, m_lines[static_cast<size_t>(i)].c_str(), 0,
                              &m_currentColour, 0, 12, false);
}
