#include "controls/lists/UIComboBoxID.h"

void UIComboBoxID::AddItemWithData(const char* text, int id, int32_t data)
{
    const auto line = static_cast<int32_t>(m_entries.size());
    AddItem(text, id);
    if (data != 0)
        m_extraValues[line] = data;
}

void UIComboBoxID::ReportChoice(UIWindow& to)
{
    int32_t id = 0, extra = 0;
    if (const auto it = m_entries.find(m_selected); it != m_entries.end())
    {
        id = it->second.id;
        if (const auto value = m_extraValues.find(m_selected); value != m_extraValues.end())
            extra = value->second;
    }
    to.SendMsg(nullptr, kChoiceMsg, id, extra, 0, 0);
}

void UIComboBoxID::ClearItems()
{
    UIComboList<UIListBoxID>::ClearItems();
    m_extraValues.clear();
}
