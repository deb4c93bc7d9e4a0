#pragma once

#include "ui/UIMessageBox.h"

// A message box that does not wait: it stands centred on the screen and, when one of its
// answers is pressed, tells its owner window (message 6 with 483 and the answer, 182 or
// 183) and closes itself. An owner that is gone by then is not told.
class UINormalMB : public UIMessageBox
{
public:
    static constexpr int kAnswerId = 483;

    // Sets the box up for the owner (kind 2 = OK and Cancel) and centres it; the caller
    // adds it to the window manager.
    void Setup(UIWindow* owner, const char* text, int kind, int flag, int timeoutMs, int width, int height);
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Whether the window is one of the manager's top-level windows now.
    static bool IsOpen(const UIWindow* window);

private:
    UIWindow* m_owner = nullptr;
};
