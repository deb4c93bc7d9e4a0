#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

// The map name label under the minimap (window 350, new interface style): the current
// map's display name centred on its picture in a translucent rounded box, cut with "..."
// to fit, the whole name in a balloon while the pointer rests on a cut one. Clicks pass
// through to the world and the label never moves.
class UIMapNameWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 125;
    static constexpr int kHeight = 25;
    static constexpr int kMsgRefreshName = 29;
    // Colours RRGGBB.
    static constexpr uint32_t kNameColour = 0xFFEF3A;
    static constexpr uint32_t kShadowColour = 0x000000;
    static constexpr uint32_t kBackdropColour = 0x66000000;

    bool CanActivate() override { return false; }
    bool IsClickThrough() override { return true; }
    void OnDraw() override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnMouseHover(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    bool HasBackdrop(RECT& rect) override;
    void DrawBackdrop() override;

    std::string m_shownName;
    std::string m_balloonText;

private:
    void RefreshName();
};
