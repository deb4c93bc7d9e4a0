#include "controls/lists/UIListBoxNavi.h"

#include "ui/UIReplayHooks.h"

#include <algorithm>

void UIListBoxNavi::AddItem(const char* text)
{
    m_marks.push_back(0);
    UIListBox::AddItem(text);
}

void UIListBoxNavi::ClearItems()
{
    m_marks.clear();
    m_markOffset = -1;
    UIListBox::ClearItems();
}

void UIListBoxNavi::SetLineMark(int line, int mark)
{
    const int i = line + m_markOffset;
    if (i < 0 || i >= LineCount() || i >= static_cast<int>(m_marks.size()))
        return;
    m_marks[static_cast<size_t>(i)] = mark;
    Invalidate();
}

void UIListBoxNavi::ClearLineMarks()
{
    std::fill(m_marks.begin(), m_marks.end(), 0);
    Invalidate();
}

bool UIListBoxNavi::Marked(int index) const
{
    return index >= 0 && index < static_cast<int>(m_marks.size()) && m_marks[static_cast<size_t>(index)] == 1;
}

void UIListBoxNavi::BeginLine(int index, uint32_t& colour) const
{
    if (Marked(index))
        colour = m_markColor;
}

void UIListBoxNavi::EndLine(int index, uint32_t& colour) const
{
    if (Marked(index))
        colour = 0;
}

void UIListBoxNavi::OnLBtnDown(int x, int y)
{
    if (UIReplayPlaying())
        return;
    UIListBox::OnLBtnDown(x, y);
    if (m_selected != -1)
        Notify(m_selected);
}
