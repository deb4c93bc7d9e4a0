#pragma once

#include "ui/UIFrameWnd.h"

// The manufacture result (81): the product's name and whether making it succeeded; any
// button closes it.
class UIMakeTargetResultWnd : public UIFrameWnd
{
public:
    static constexpr int kSucceededMsg = 429, kFailedMsg = 428;
    static constexpr int kSucceededLineMsg = 431, kFailedLineMsg = 430;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    bool Succeeded() const { return m_success; }
    int Product() const { return m_productId; }

private:
    int m_productId = 0;
    bool m_success = false;
};
