#pragma once

#include "ui/UIWindow.h"

#include <string>

// One reward line of the quest pane: the item's icon on its frame, its name and count;
// a click shows the item's description, a second click on the same item closes it.
class UIQuilQuest_RewarditemWnd : public UIWindow
{
public:
    static constexpr int kWidth = 238;
    static constexpr int kHeight = 38;
    static constexpr int kHandCursor = 2;

    void OnDraw() override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnWheel(int delta) override;

    // Fills the line with the item and its count text; an id below 1 empties it.
    void SetItem(int itemId, const std::string& countText);

    std::string m_iconPath;
    std::string m_itemName;
    std::string m_countText;
    int m_itemId = 0;
};
