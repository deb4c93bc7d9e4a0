#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The job icon of a messenger party row: a click on it is a click on its row (the press,
// release and right press go to the messenger with the icon's place added), and an
// offline member's icon is drawn grey.
class UIJobIconButton : public UIBitmapButton
{
public:
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;

    // Every state shows the one picture (a full name).
    void SetPicture(const std::string& name);

    bool m_inactive = false;
};
