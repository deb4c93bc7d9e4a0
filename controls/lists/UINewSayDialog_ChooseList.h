#pragma once

#include "controls/lists/UIListBox2.h"

// The menu of the NPC dialog: always see-through, drawn in its own font; the selected item
// is drawn in blue instead of being filled, the others in the text colour.
class UINewSayDialog_ChooseList : public UIListBox2
{
public:
    static constexpr uint32_t kSelectedColour = 0xFF9853; // red 83, green 152, blue 255

    void OnDraw() override;
};
