#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

// The bar the inventory shows inside itself while the sell lock is on: one line of text
// and a close button. It closes itself after two seconds; closing only asks the parent
// (message 6 with 196 and the notice as sender), which removes it.
class UINoticeMessageBox_LockSellItem : public UIFrameWnd
{
public:
    static constexpr int kCloseId = 196;
    static constexpr int kTextMsg = 2951;
    static constexpr int32_t kDuration = 2000;

    UINoticeMessageBox_LockSellItem();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    uint32_t m_startTime = 0;
    int32_t m_duration = kDuration;

private:
    bool m_closeAsked = false;
};
