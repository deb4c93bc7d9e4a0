#pragma once

#include "windows/styling/UIStylingshopTabParentWnd.h"

class UIAccessoryShowCase;

// The accessory page of the styling shop (tab 492): the preview, a small purchase list
// under it and the grid of the catalogue's headgear.
class UIAccessoryCusWnd : public UIStylingshopTabParentWnd
{
public:
    static constexpr int kTabId = 492;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIAccessoryShowCase* GetShowCase() const { return m_showCase; }

private:
    UIAccessoryShowCase* m_showCase = nullptr;
};
