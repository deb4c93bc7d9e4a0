#include "ui/controls/UIListBoxNavi.h"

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
