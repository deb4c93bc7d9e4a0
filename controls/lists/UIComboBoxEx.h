#pragma once

#include "controls/lists/UIComboList.h"
#include "controls/lists/UIListBoxEx.h"

// The list inside the drop-down combo windows: every line in its own colour.
class UIComboBoxEx : public UIComboList<UIListBoxEx>
{
public:
    void OnDraw() override { DrawFramedList(); }
    void UpdateScrollBar() override
    {
        UIComboList<UIListBoxEx>::UpdateScrollBar();
        GetRoot()->Invalidate();
    }

protected:
    int Count() const override { return static_cast<int>(m_entries.size()); }
    void AddLineFromMsg(const char* text, intptr_t b, intptr_t /*c*/) override
    {
        AddItem(text, static_cast<int>(b));
    }
    std::string LineText(int index) const override
    {
        const auto it = m_entries.find(index);
        return it != m_entries.end() ? it->second.text : std::string();
    }
    uint32_t LineColour(int index) const override
    {
        const auto it = m_entries.find(index);
        return it != m_entries.end() ? static_cast<uint32_t>(it->second.value) : 0;
    }
};
