#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class UIColoringTextViewer;

// The small rounded tooltip that lists where an item may not be moved (dropped, stored,
// put in the cart, mailed, traded, put in the guild storage, sold to an NPC), one line
// each, beside the pointer; it hides itself for an item without restrictions. The item
// collection's move-restriction link asks for it with message 147 and the item id.
class UIRoundBoxTooltipWnd : public UIFrameWnd
{
public:
    static constexpr int kShowMoveInfoMsg = 147;
    static constexpr int kCloseId = 196;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The item's restriction lines joined by "\n" in the tooltip's order (empty when it
    // has none), with the line of the most bytes and the number of lines.
    static std::string RestrictionText(int itemId, std::string* widest, int* lines);

    UIColoringTextViewer* m_viewer = nullptr;

private:
    void ShowRestrictions(int itemId);
};
