#pragma once

#include "ui/UIWindow.h"

#include <functional>

// The big job picture of the basic information window: the job's picture, or the
// death picture while the player lies dead. Its presses and moves go on to the parent,
// so the picture drags the window; hovering names the job.
class UIJobIcon : public UIWindow
{
public:
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;

    // The picture's name for the getters' answers; empty while a getter is missing.
    std::string PictureName() const;

    std::function<bool()> m_isDead;
    std::function<int()> m_job;
};
