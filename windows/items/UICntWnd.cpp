#include "windows/items/UICntWnd.h"

#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/replay/UIPlayBarParts.h"

#include <cstdlib>
#include <string>

UICntWnd* UICntWnd::Open(int modeMsg, const char* label, int initial)
{
    auto* w = new UICntWnd;
    w->Create(182, 46);
    w->Move(g_windowMgr.CentreX(200), ScaleToScreenHeight(200));
    g_windowMgr.AddWindow(w);
    w->SendMsg(nullptr, kMsgSetMessage, modeMsg);
    w->SendMsg(nullptr, kMsgLabel, reinterpret_cast<intptr_t>(label));
    w->SendMsg(nullptr, kMsgSetNumber, initial);
    return w;
}

void UICntWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_number = new UIEditCtrl;
    m_number->Create(80, 16);
    m_number->Move(15, 22);
    m_number->m_maxLength = 6;
    m_number->SetBackColor(232, 232, 232);
    AddChild(m_number);
    m_label = new UIStaticText;
    m_label->Create(m_width - 30, 15);
    m_label->Move(15, 6);
    AddChild(m_label);
    UIPlayBarParts::AddBaseButton(this, 179, m_width - 55, m_height - 32, "btn_ok", "OK");
    m_defaultButtonId = 179;
    g_windowMgr.SetFocusEdit(m_number);
    m_number->SelectAll();
}

void UICntWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
}

int64_t UICntWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == 179)
            UIShortcutSlots::ModeMsg(m_modeMsg, std::atoi(m_number ? m_number->GetText().c_str() : ""));
        g_windowMgr.RemoveWindow(this);
        return 0;
    case kMsgLabel:
        if (m_label)
            m_label->SetText(a ? reinterpret_cast<const char*>(a) : "", 0);
        return 0;
    case kMsgSetMessage:
        m_modeMsg = static_cast<int>(a);
        return 0;
    case kMsgSetNumber:
        if (m_number)
            m_number->SetText(std::to_string(a).c_str());
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
