#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The tab buttons of the styling shop and the hair colour buttons: a release keeps the
// button pressed (the shop or the page sets the others back), and the one button without a
// mouse-over picture, the colour that removes the dye, names itself in a balloon.
class UIStylingShopButton : public UIBitmapButton
{
public:
    void OnLBtnUp(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    // The pressed state of the chosen tab or colour stays when the mouse leaves it.
    void OnMouseTrack(int x, int y) override;

    // Made with no mouse-over picture (the dye remover): a hover names the button in a
    // balloon in place of a tooltip, whether or not the other pictures could be loaded.
    bool m_withoutOverPicture = false;
};
