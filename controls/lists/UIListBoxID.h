#pragma once

#include "controls/lists/UIKeyedListBox.h"

#include <cstdint>
#include <string>

struct UIListBoxIDEntry
{
    int32_t id = 0;
    std::string text;
};

// A keyed list box whose lines each carry an id; a double click reports the id.
class UIListBoxID : public UIKeyedListBox<UIListBoxIDEntry>
{
public:
    virtual void AddItem(const char* text, int id) { AddEntry({id, text ? text : ""}, text); }

protected:
    // A double click reports the line's id.
    int NotifyValue(int /*index*/, const UIListBoxIDEntry& entry) const override { return entry.id; }
};
