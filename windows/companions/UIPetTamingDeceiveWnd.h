#pragma once

#include "ui/UIFrameWnd.h"
#include "windows/companions/CPetTamingReel.h"

class CActRes;
class CSprRes;

// The pet taming slot machine (91): an animation only, without buttons or frame. A click
// stops the reel and asks the server to tame the target monster (game-mode message 149);
// the server's answer (message 80 kind 1) says on which picture the reel comes to rest,
// and the window closes two seconds after it rests.
class UIPetTamingDeceiveWnd : public UIFrameWnd
{
public:
    static constexpr int kTameMsg = 149;
    static constexpr int kSetMsg = 80;

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const CPetTamingReel& Reel() const { return m_reel; }
    int TargetMonster() const { return m_monster; }

private:
    int FrameCount() const;

    CPetTamingReel m_reel;
    int m_monster = 0;
    const CActRes* m_act = nullptr;
    const CSprRes* m_spr = nullptr;
};
