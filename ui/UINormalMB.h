#pragma once

#include "ui/UIMessageBox.h"

#include <functional>
#include <map>

// A message box that does not wait: titled with the word for a message, it stands centred
// on the screen and, when one of its buttons is pressed, runs the callback registered for
// that button, or else tells its owner window (message 6 with 483 and the button id) and
// closes itself. An owner that is gone by then is not told. A modal box leaves the answer
// to its loop instead of closing.
class UINormalMB : public UIMessageBox
{
public:
    static constexpr int kAnswerId = 483;
    static constexpr int kTitleMsg = 3700;

    // Sets the box up for the owner (kind 2 = OK and Cancel) and centres it; the caller
    // adds it to the window manager.
    void Setup(UIWindow* owner, const char* text, int kind, int flag, int timeoutMs, int width, int height);
    // What the answer with that button id runs in place of telling the owner, replacing
    // one set before; the box closes first.
    void SetDialogAnswerHandler(int answerId, std::function<void()> handler);
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Whether the window is one of the manager's top-level windows now.
    static bool IsOpen(const UIWindow* window);

private:
    UIWindow* m_owner = nullptr;
    std::map<int, std::function<void()>> m_callbacks;
};
