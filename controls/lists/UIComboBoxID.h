#pragma once

#include "controls/lists/UIComboList.h"
#include "controls/lists/UIListBoxID.h"

#include <cstdint>
#include <map>

// The list of the pop-up id combo: a choice reports the chosen line's id and the extra
// value given with it (0 without one) in place of its index.
class UIComboBoxID : public UIComboList<UIListBoxID>
{
public:
    void OnDraw() override { DrawFramedList(); }
    void UpdateScrollBar() override
    {
        UIComboList<UIListBoxID>::UpdateScrollBar();
        GetRoot()->Invalidate();
    }

    // A line under the next line number, and its extra value when that is not 0.
    void AddItemWithData(const char* text, int id, int32_t data);

    // The extra values go with the lines: a new line added without one never reports an
    // old line's value.
    void ClearItems() override;

    std::map<int32_t, int32_t> m_extraValues;

protected:
    int Count() const override { return static_cast<int>(m_entries.size()); }
    void AddLineFromMsg(const char* text, intptr_t b, intptr_t c) override
    {
        AddItemWithData(text, static_cast<int>(b), static_cast<int32_t>(c));
    }
    void ReportChoice(UIWindow& to) override;
    std::string LineText(int index) const override
    {
        const auto it = m_entries.find(index);
        return it != m_entries.end() ? it->second.text : std::string();
    }
};
