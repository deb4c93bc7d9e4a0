#pragma once

#include "windows/styling/UIStylingshopTabParentWnd.h"

class UI2ndCostumeCheckBox;

// The second-costume page of the styling shop (tab 493): the preview, the choice between
// the basic style and the second costume, and the purchase list.
class UI2ndCostumeWnd : public UIStylingshopTabParentWnd
{
public:
    static constexpr int kTabId = 493;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The boxes as the preview's body style says: basic checked for 0, second otherwise.
    void SetBoxesFromPreview();
    UI2ndCostumeCheckBox* GetBasicBox() const { return m_basic; }
    UI2ndCostumeCheckBox* GetSecondBox() const { return m_second; }

private:
    UI2ndCostumeCheckBox* m_basic = nullptr;
    UI2ndCostumeCheckBox* m_second = nullptr;
};
