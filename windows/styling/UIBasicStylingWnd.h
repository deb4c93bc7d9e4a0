#pragma once

#include "windows/styling/UIStylingshopTabParentWnd.h"

#include <vector>

class UIStylingShopButton;

// The hair page of the styling shop (tab 195): the preview, whose arrows pick the hair
// style and the cloth colour, the catalogue's hair colours as buttons, the button that
// removes the dye, and the purchase list.
class UIBasicStylingWnd : public UIStylingshopTabParentWnd
{
public:
    static constexpr int kTabId = 195;
    static constexpr int kColourId = 490;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const std::vector<UIStylingShopButton*>& GetColourButtons() const { return m_colours; }
    UIStylingShopButton* GetRemoveDyeButton() const { return m_removeDye; }

private:
    void OnColourClick(UIWindow* sender);

    std::vector<UIStylingShopButton*> m_colours;
    UIStylingShopButton* m_removeDye = nullptr;
};
