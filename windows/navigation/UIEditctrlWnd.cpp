#include "windows/navigation/UIEditctrlWnd.h"

#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/UIMiniMapWnd.h"

void UIEditctrlWnd::OnCreate(int cx, int /*cy*/)
{
    AddCloseButton(MsgStr(2741), cx);
    AddNumberedButton(kSaveId, 205, 19, "minimap\\memo_ok", MsgStr(2754), true);
    m_edit = new UIEditCtrl;
    m_edit->Create(200, 18);
    m_edit->Move(5, 19);
    m_edit->m_maxLength = kMaxBytes;
    m_edit->SetBackColor(232, 232, 232);
    m_edit->SetBorderColor(200, 100, 100);
    m_edit->m_plainBackground = 0;
    m_edit->m_toolTip = MsgStr(2753);
    AddChild(m_edit);
    g_windowMgr.SetFocusEdit(m_edit);
}

void UIEditctrlWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawTitleBar(true, MsgStr(2755), m_width);
}

void UIEditctrlWnd::Save()
{
    auto* minimap = dynamic_cast<UIMiniMapWnd*>(g_windowMgr.GetWindow(WID_MINI_MAP));
    // The point belongs to the minimap's record; without the minimap there is no point.
    if (!minimap || !m_edit)
        return;
    if (minimap->SaveMemo(m_edit->GetText()))
        g_windowMgr.DeleteWindow(WID_EDITCTRL);
}

int64_t UIEditctrlWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 0 && sender == m_edit)
    {
        if (m_edit->GetTextLength() > 0)
            SendMsg(this, 6, kSaveId);
        return 0;
    }
    if (msg == 6)
    {
        if (a == kSaveId)
            Save();
        else if (a == kCloseButtonId)
            g_windowMgr.DeleteWindow(WID_EDITCTRL);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
