#pragma once

#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"

#include <cstdint>

// A pop-up combo window: one list filling the window, fed through the window's messages.
// The choice (message 39) goes on to the window that opened the pop-up, when it set
// itself as the owner and still exists; everything else goes to the list. It floats above
// every other window as a frame window of its own, so it snaps to the screen's edges as
// frame windows do when its opener places it.
template <typename List> class UIComboPopupWnd : public UIFrameWnd
{
public:
    static constexpr int kChoiceMsg = 39;

    void OnCreate(int cx, int cy) override
    {
        m_list = new List;
        m_list->Create(0, 0, cx, cy, 1);
        AddChild(m_list);
    }
    // The list fills the window at every size: openers size the pop-up after filling it
    // and selecting the current line, so the list then scrolls that line into view.
    void Resize(int cx, int cy) override
    {
        UIFrameWnd::Resize(cx, cy);
        if (m_list)
        {
            m_list->Resize(cx, cy);
            m_list->UpdateScrollBar();
            m_list->Invalidate();
        }
    }
    // Only the list is seen: the window itself is the surfaces' see-through colour.
    void OnDraw() override { ClearDC(kTransparentKey); }
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        if (msg == kChoiceMsg)
            if (UIWindow* owner = LiveOwner())
                return owner->SendMsg(this, msg, a, b, c, d);
        return m_list ? m_list->SendMsg(sender, msg, a, b, c, d) : 0;
    }

    // A null owner leaves the one set before.
    void SetOwner(UIWindow* owner)
    {
        if (owner)
            m_ownerSerial = owner->m_serial;
    }

    List* m_list = nullptr;

protected:
    // The owner only while the window manager still holds it. The owner is kept by its
    // serial, never by its address: a window closed since it opened the pop-up is never
    // called, nor a new one made where it was.
    UIWindow* LiveOwner() const
    {
        return m_ownerSerial ? g_windowMgr.FindWindowBySerial(m_ownerSerial) : nullptr;
    }

private:
    int m_ownerSerial = 0;
};
