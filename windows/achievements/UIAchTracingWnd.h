#pragma once

#include "ui/UIFrameWnd.h"

#include <array>

struct UIRectInfo;
class UITextButton;

// The small see-through overlay that follows up to three pinned achievements: a title
// line per achievement (a click folds or unfolds its condition lines, green when met) and
// a button that opens it in the achievement book. Incomplete achievements come first.
// Clicks on its empty area go through to the world.
class UIAchTracingWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 150;
    static constexpr int kTitleId = 473;
    static constexpr int kOpenId = 474;
    static constexpr int kLayoutMsg = 34;
    static constexpr uint32_t kDoneColour = 0x0DFF6F;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    bool IsClickThrough() override { return true; }
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIRectInfo* m_positionRecord = nullptr;
    std::array<UITextButton*, 3> m_titleButtons{};
    std::array<UITextButton*, 3> m_openButtons{};
};
