#pragma once

#include "controls/lists/UIComboList.h"
#include "controls/lists/UIListBox.h"

// The list of the pop-up combo window: plain lines in black.
class UIComboBox : public UIComboList<UIListBox>
{
public:
    void OnDraw() override { DrawFramedList(); }

protected:
    int Count() const override { return LineCount(); }
    void AddLineFromMsg(const char* text, intptr_t /*b*/, intptr_t /*c*/) override { AddItem(text); }
    std::string LineText(int index) const override
    {
        return index >= 0 && index < LineCount() ? m_lines[static_cast<size_t>(index)] : std::string();
    }
    // The list box's own line test, which honours the selectable flag.
    int LineAt(int x, int y) const override { return GetItemIndexAt(x, y); }
};
