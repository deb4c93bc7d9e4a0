#include "windows/navigation/UIEditctrlWnd.h"

#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/MinimapMemoFile.h"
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
    if (!m_edit)
        return;
    // The point is kept in the minimap's record, which the manager holds also while the
    // minimap is closed; the note goes to the current map's file either way.
    const UIRectInfo& record = g_windowMgr.Layout(LAYOUT_MINIMAP);
    if (!MinimapMemoFile::Append(MinimapMemoFile::PathFor(g_sessionMgr.m_currentMapName),
                                 {record.x, record.y, m_edit->GetText()}))
        return;
    if (auto* minimap = dynamic_cast<UIMiniMapWnd*>(g_windowMgr.GetWindow(WID_MINI_MAP)))
        minimap->ReloadMemos();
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
