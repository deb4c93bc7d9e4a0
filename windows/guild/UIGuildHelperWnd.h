#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

struct UIRectInfo;

// The guidance window for a player without a guild (window 212): says so and offers
// help (214), the guild-name dialog (213, docked at its right edge and dragged along at
// half alpha) and OK, which closes all three.
class UIGuildHelperWnd : public UIFrameWnd
{
public:
    static constexpr int kHelpId = 338;
    static constexpr int kCreateId = 443;
    static constexpr int kOkId = 179;
    static constexpr uint32_t kDragAlpha = 128;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // A saved place holds when it has a size and lies wholly on the screen.
    static bool RecordValid(const UIRectInfo& record, int screenWidth, int screenHeight);

private:
    // Puts the open create dialog beside this window's right edge.
    void DockCreateDialog();

    UIRectInfo* m_record = nullptr;
};
