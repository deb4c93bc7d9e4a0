#pragma once

#include "ui/UIFrameWnd.h"

#include <vector>

class UIBitmapButton;
class UIMenuIcon;
class UIStaticBitmap;

// The menu icon bar (window 307): twenty picture buttons that open the main game windows,
// a toggle button that folds the bar away, and a "new" marker that shows while it is
// folded and some icon has news. New style: a 374 x 286 panel in the bottom-right corner
// (70 x 62 folded); classic style: a 220 x 197 strip under the basic information window
// (220 x 15 folded). Whether it is open is the option bShowMenuIcon.
class UIMenuIconWnd : public UIFrameWnd
{
public:
    static constexpr int kColumns = 5;
    static constexpr int kOpenWidth = 374;
    static constexpr int kOpenHeight = 286;
    static constexpr int kToggleId = 505;
    static constexpr int kMsgRefresh = 60;
    static constexpr int kBadgeId = 281;

    bool IsClickThrough() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void UpdateNewMarker();
    void Relayout();
    UIMenuIcon* Icon(int controlId) const;

    // The open flag (the option bShowMenuIcon; a flag of its own while no options are
    // loaded).
    static bool IsOpenOption();
    static void SetOpenOption(bool open);

    std::vector<UIMenuIcon*> m_icons;
    UIBitmapButton* m_toggle = nullptr;
    UIStaticBitmap* m_newMarker = nullptr;

private:
    void OpenChatRoom();
    void ToggleCart();
};
