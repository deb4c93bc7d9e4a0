#pragma once

#include "ui/IUIEditText.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindow.h"

#include <string>
#include <vector>

// A window that counts its repaints and records what reaches it.
class ProbeWindow : public UIWindow
{
public:
    explicit ProbeWindow(int x = 0, int y = 0, int w = 10, int h = 10, bool renderTarget = false)
        : UIWindow(renderTarget)
    {
        Create(w, h);
        Move(x, y);
    }
    void OnDraw() override { ++draws; }
    bool CanHitTest() override { return hittable; }
    bool CanGetFocus() override { return focusable; }
    bool CanActivate() override { return activates; }
    bool IsClickThrough() override { return clickThrough; }
    void OnLBtnDown(int x, int y) override { Log("down", x, y); }
    void OnLBtnUp(int x, int y) override { Log("up", x, y); }
    void OnLBtnDblClk(int x, int y) override { Log("dbl", x, y); }
    void OnRBtnDown(int x, int y) override { Log("rdown", x, y); }
    void OnMouseMove(int x, int y) override { Log("move", x, y); }
    void OnMouseHover(int x, int y) override { Log("hover", x, y); }
    void OnMouseShape(int x, int y) override { Log("shape", x, y); }
    void OnMouseEnter() override { events.push_back("enter"); }
    void OnMouseLeave() override { events.push_back("leave"); }
    void OnSetFocus() override { events.push_back("focus"); }
    void OnKillFocus() override { events.push_back("blur"); }
    void OnWheel(int delta) override { events.push_back("wheel " + std::to_string(delta)); }
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        messages.push_back({sender, msg, a, b, c});
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }

    void Log(const char* what, int x, int y)
    {
        events.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }

    struct Message
    {
        UIWindow* sender;
        int msg;
        intptr_t a, b;
        intptr_t c = 0;
    };
    int draws = 0;
    bool hittable = true;
    bool focusable = false;
    bool activates = false;
    bool clickThrough = false;
    std::vector<std::string> events;
    std::vector<Message> messages;
};

// An edit control as the window base sees one.
class FakeEdit : public UIWindow, public IUIEditText
{
public:
    FakeEdit(std::string text, bool masked) : m_text(std::move(text)), m_masked(masked) {}
    int GetType() override { return 2; }
    bool CanGetFocus() override { return true; }
    std::string GetEditText() const override { return m_text; }
    void SetEditText(const char* text) override { m_text = text; }
    bool IsMasked() const override { return m_masked; }

    std::string m_text;
    bool m_masked;
};
