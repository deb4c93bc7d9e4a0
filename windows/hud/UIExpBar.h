#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

class UIStaticText;

// The experience strip along the bottom edge (window 349, new interface style): base
// experience grows leftwards from the middle, job experience rightwards, with the two
// level captions over the middle and the share in a balloon while the pointer rests on
// it. Clicks pass through to the world and the strip never moves.
class UIExpBar : public UIFrameWnd
{
public:
    static constexpr int kWidth = 1004;
    static constexpr int kHeight = 15;
    static constexpr int kMsgRefresh = 60;

    bool IsClickThrough() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnMouseHover(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    static double GetBaseExpRatio();
    static double GetJobExpRatio();
    // 0 without a next-level value above 0, 1 at the job's highest level, otherwise the
    // share clamped to 0..1.
    static double ExpRatio(int64_t exp, int64_t next, int level, int maxLevel);
    // The balloon text: the share truncated to per mille, "%.1lf%%" of a tenth of it.
    static std::string ShareText(double ratio);
    // How many columns of a fill T wide the share covers.
    static unsigned FillColumns(int textureWidth, double ratio);

    UIStaticText* m_baseCaption = nullptr;
    UIStaticText* m_jobCaption = nullptr;
};
