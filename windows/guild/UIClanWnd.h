#pragma once

#include "ui/UIFrameWnd.h"

struct UIRectInfo;

// The common frame of the clan windows: the tab-like header band, title bar, body and
// button bar, and the saved place the window writes when it closes.
class UIClanWnd : public UIFrameWnd
{
public:
    void OnDraw() override;
    void SaveInfo() override;
    // One further operation of the clan windows.
    virtual int ClanOperation() = 0;

protected:
    UIRectInfo* m_record = nullptr;
};
