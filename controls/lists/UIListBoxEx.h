#pragma once

#include "controls/lists/UIKeyedListBox.h"

#include <cstdint>
#include <string>

struct UIListBoxExEntry
{
    std::string text;
    int32_t value = 0; // the line's colour
};

// A keyed list box whose lines each carry a value (their colour).
class UIListBoxEx : public UIKeyedListBox<UIListBoxExEntry>
{
public:
    virtual void AddItem(const char* text, int value) { AddEntry({text ? text : "", value}, text); }
    // The first line, in index order, whose text is exactly the given one; -1 for none.
    int FindItemByText(const std::string& text) const
    {
        for (const auto& [index, entry] : m_entries)
            if (entry.text == text)
                return index;
        return -1;
    }

protected:
    // Each line starts in its own colour: a colour code reaches only the rest of its line.
    void StartLineColour(const UIListBoxExEntry& entry, uint32_t& colour) const override
    {
        colour = static_cast<uint32_t>(entry.value);
    }
};
