#pragma once

#include "ui/controls/UIKeyedListBox.h"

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
};
