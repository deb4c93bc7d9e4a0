#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBarGraph2;

// Window 7: the loading bar under the full-screen loading picture while a map loads. The
// picture is chosen when the window is made and becomes the window manager's wallpaper;
// message 17 sets the bar's percentage. The window draws nothing of its own.
class UILoadingWnd : public UIFrameWnd
{
public:
    void OnCreate(int cx, int cy) override;
    void OnDraw() override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The loading picture: the airplane's after an airplane trip; with the random choice
    // on, roll picks one of the pictures (the first loading picture without any); else
    // the pictures in turn, each load the next, and after the last the first loading
    // picture once, *turn counting the loads.
    static std::string ChoosePicture(const std::vector<std::string>& pictures, bool airplane, bool random, int roll,
                                     int* turn);

    UIBarGraph2* m_bar = nullptr;
};
