#include "controls/lists/UIListBoxTitle.h"

#include <algorithm>

std::vector<int32_t>& UIListBoxTitle::TitleMarks()
{
    static std::vector<int32_t> marks;
    return marks;
}

void UIListBoxTitle::ClearMarks()
{
    TitleMarks().clear();
}

void UIListBoxTitle::OnLBtnDblClk(int x, int y)
{
    // One title is chosen at a time: the new choice replaces the mark of the last one.
    const auto it = m_entries.find(m_selected);
    if (m_selected != -1 && it != m_entries.end())
    {
        TitleMarks().assign(1, it->second.id);
        Invalidate();
    }
    UIListBoxID::OnLBtnDblClk(x, y);
}

bool UIListBoxTitle::IsMarked(const UIListBoxIDEntry& entry) const
{
    const std::vector<int32_t>& marks = TitleMarks();
    return std::find(marks.begin(), marks.end(), entry.id) != marks.end();
}
