#include "windows/party/UIFriendOptionWnd.h"

#include "controls/buttons/UICheckBox.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace
{

constexpr int kFriendOptionLabels[3] = {361, 359, 362};
constexpr int kFriendOptionBoxY[3] = {21, 37, 53};

} // namespace

int* UIFriendOptionWnd::Option(int n)
{
    CSessionOptions* options = g_sessionMgr.Options();
    if (!options)
        return nullptr;
    switch (n)
    {
    case 0:
        return &options->isShowWhisperWnd;
    case 1:
        return &options->isShowWhisperWndFriend;
    default:
        return &options->isPlayWhisperOpenSound;
    }
}

void UIFriendOptionWnd::OnCreate(int cx, int /*cy*/)
{
    for (int n = 0; n < 3; ++n)
    {
        const char* label = MsgStr(kFriendOptionLabels[n]);
        // The check box writes its label after its 12-pixel box and a 3-pixel gap: the
        // width holds both, or the label's last letters are cut.
        const int width = std::min(cx - 15, GetTextWidth(label, 0, 0, 12, false, false) + 15);
        const int* option = Option(n);
        UICheckBox* box = AddCheckBox(UICheckBox::kDefaultId, width, 12, label, 6, kFriendOptionBoxY[n], !option || *option != 0,
                                      nullptr);
        box->Resize(width, 12);
        m_boxes[static_cast<size_t>(n)] = box;
    }
    AddCloseButton("Alt+I", 0);
}

void UIFriendOptionWnd::OnDraw()
{
    DrawTitleBar(true, MsgStr(355), 0);
    DrawBody(17, m_width, nullptr);
    const int bar = DrawButtonBar(0, 0, 1);
    FillRect(0, m_height - bar, m_width, 1, 0xC0C0C0);
}

bool UIFriendOptionWnd::RecordFits(const UIRectInfo& r) const
{
    const int sw = g_windowMgr.m_screenWidth, sh = g_windowMgr.m_screenHeight;
    return r.width == m_width && r.height == m_height && r.x >= 0 && r.y >= 0 && r.x <= sw - r.width &&
           r.y <= sh - r.height;
}

void UIFriendOptionWnd::SaveInfo()
{
    if (!m_record)
        return;
    m_record->x = m_x;
    m_record->y = m_y;
    m_record->width = m_width;
    m_record->height = m_height;
}

int64_t UIFriendOptionWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_FRIEND_OPTION);
            return 0;
        }
        if (a == UICheckBox::kDefaultId)
        {
            for (int n = 0; n < 3; ++n)
                if (sender == m_boxes[static_cast<size_t>(n)])
                    if (int* option = Option(n))
                        *option = b != 0 ? 1 : 0;
            return 0;
        }
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    case 34:
        m_record = g_windowMgr.LayoutAt(a);
        if (!m_record)
            return 0;
        // The window checks the place against its own size, so a place it saved itself
        // holds at the next opening.
        if (!RecordFits(*m_record))
        {
            m_record->x = kDefaultX;
            m_record->y = kDefaultY;
            m_record->width = m_width;
            m_record->height = m_height;
        }
        Move(m_record->x, m_record->y);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
