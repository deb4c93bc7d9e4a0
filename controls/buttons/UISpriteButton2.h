#pragma once

#include "controls/buttons/UISpriteButton.h"

// A sprite button whose mouse input goes on to a window its owner chooses (not owned)
// after the button's own handling.
class UISpriteButton2 : public UISpriteButton
{
public:
    explicit UISpriteButton2(UIWindow* target) : m_target(target) {}
    ~UISpriteButton2() override { m_target = nullptr; }

    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnWheel(int delta) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    UIWindow* m_target = nullptr;
};
