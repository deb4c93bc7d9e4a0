#pragma once

#include "controls/buttons/UITextButton.h"
#include "controls/text/UILinkPlace.h"
#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>

// The button over an item link's caption in a text: it holds its own copy of the item,
// draws the caption in the link colour on a transparent background, reports a click
// inside it to its parent as message 98 with a pointer to the item, and shows the full
// name (its tooltip, without brackets) while the mouse rests on it only when the
// caption had to be cut.
class UIItemTagButton : public UITextButton, public UILinkPlace
{
public:
    static constexpr int kWindowId = 459;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;

    ITEM_RECORD m_item;
    int32_t m_textY = 1;
    // The maker's character id while the caption shows the nameless maker.
    int32_t m_makerId = 0;
};
