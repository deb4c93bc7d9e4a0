#include "ui/UIPlaceholderWnd.h"

#include "app/CSkinMgr.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowIdTable.h"
#include "ui/UIWindowMgr.h"

namespace
{

constexpr int kPlaceholderLayoutMessage = 34;
constexpr int kPlaceholderChatRoomLayoutMessage = 53;
constexpr uint32_t kTitleColour = 0x000000; // COLORREF
constexpr uint32_t kPlaceholderTextColour = 0x4A3A2A;

} // namespace

UIPlaceholderWnd::UIPlaceholderWnd(const UIWindowIdRow& row) : m_name(row.name), m_className(row.className)
{
    if (m_className.empty())
        m_className = "UIFrameWnd";
    // A stand-in for a window the factory does not show starts hidden, so that it does
    // not cover the screen until its class is built.
    if (row.flags & ROW_HIDDEN)
        m_show = 0;
}

UIPlaceholderWnd::UIPlaceholderWnd(const char* name, const char* className)
    : m_name(name ? name : ""), m_className(className ? className : "")
{
}

void UIPlaceholderWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!m_picture.empty())
        if (auto* picture = dynamic_cast<const CBitmapRes*>(
                CResMgr::GetInstance()->Get(ResolveUIPath(m_picture.c_str()))))
        {
            DrawBitmap(0, 0, picture, 0);
            return;
        }
    DrawFrameSkin(0, 0, 0, 0);
    TextOutA(4, 2, m_name.c_str(), 0, 0, 12, kTitleColour, true, false);
    if (m_height >= 34)
        TextOutA(4, 20, m_className.c_str(), 0, 0, 12, kPlaceholderTextColour, false, false);
    if (m_height >= 50)
    {
        const std::string id = "id " + std::to_string(m_id);
        TextOutA(4, 36, id.c_str(), 0, 0, 12, kPlaceholderTextColour, false, false);
    }
}

int64_t UIPlaceholderWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kPlaceholderLayoutMessage || msg == kPlaceholderChatRoomLayoutMessage)
    {
        // Only the manager's own records are taken: the argument may be a plain number.
        UIRectInfo* record = g_windowMgr.LayoutAt(a);
        if (!record)
            return 0;
        m_layout = record;
        if (record->id == LAYOUT_NAVIGATION)
            record->NormalizeNavigation();
        else if (!record->IsValid())
            record->SetDefault();
        // The quest display's record holds a switch, not a place.
        if (record->id != LAYOUT_QUEST_DISPLAY)
            Move(record->x, record->y);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIPlaceholderWnd::SaveInfo()
{
    // The stand-in keeps the place only: its size is the table's, not the window's.
    if (!m_layout)
        return;
    m_layout->x = m_x;
    m_layout->y = m_y;
}
