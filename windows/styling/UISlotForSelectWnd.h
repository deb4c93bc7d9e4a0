#pragma once

#include "ui/UIWindow.h"

// The clear window over the whole my-style page that picks a saved-style slot: a press
// tells the page where (message 6, id 199), a double click opens the slot (message 121).
class UISlotForSelectWnd : public UIWindow
{
public:
    static constexpr int kId = 199;
    static constexpr int kOpenMsg = 121;

    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
};
