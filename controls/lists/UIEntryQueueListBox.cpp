#include "controls/lists/UIEntryQueueListBox.h"

void UIEntryQueueListBox::OnLBtnUp(int /*x*/, int /*y*/)
{
    // A new box has line 0 selected before it has lines: only a line that exists counts.
    if (m_selected < 0 || m_selected >= LineCount() || !m_parent)
        return;
    m_parent->SendMsg(this, kPickedMsg, m_id, m_selected, 0, 0);
}

void UIEntryQueueListBox::AddItemWithId(const char* text, int id)
{
    const std::string name = text ? text : "";
    if (m_idByText.emplace(name, id).second)
        AddItem(name.c_str());
}

int UIEntryQueueListBox::GetIdAt(int index) const
{
    if (index < 0 || index >= LineCount())
        return -1;
    const auto found = m_idByText.find(m_lines[static_cast<size_t>(index)]);
    return found == m_idByText.end() ? -1 : found->second;
}
