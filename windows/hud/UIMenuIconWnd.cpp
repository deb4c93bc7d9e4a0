#include "windows/hud/UIMenuIconWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIMenuIcon.h"

#include <algorithm>

namespace
{

using Action = UIMenuIcon::Action;

struct IconDef
{
    int controlId;
    int labelMsg;
    const char* bitmapBase;
    int windowId;
    Action action;
};

// In bar order.
constexpr IconDef kIcons[] = {
    {187, 105, "bt_status", WID_STATUS, Action::Toggle},
    {190, 1091, "bt_equip", WID_EQUIP, Action::Toggle},
    {189, 106, "bt_item", WID_ITEM, Action::Toggle},
    {191, 283, "bt_skill", WID_NEW_SKILL_LIST, Action::Toggle},
    {194, 103, "bt_party", 69, Action::Toggle},
    {368, 3134, "bt_guild", WID_GUILD, Action::Guild},
    {356, 3878, "bt_quest", 134, Action::Quest},
    {214, 2859, "bt_map", WID_VQ_MAP, Action::Toggle},
    {425, 2353, "bt_navigation", WID_NAVIGATION_V4, Action::Navigation},
    {188, 265, "bt_option", WID_ESC_OPTION, Action::Toggle},
    {456, 3135, "bt_bank", 251, Action::Bank},
    {394, 2350, "bt_rec", WID_REPLAY_REC_CONTROL, Action::Replay},
    {471, 3136, "bt_mail", WID_RODEX_INBOX, Action::Mail},
    {468, 2646, "bt_achievement", WID_ACHIEVEMENT, Action::Toggle},
    {506, 3239, "bt_tip", WID_TIPBOX, Action::Toggle},
    {507, 3879, "bt_shop", 184, Action::Shop},
    {365, 3880, "bt_keyboard", WID_HOTKEY_GUIDE, Action::Toggle},
    {535, 3473, "bt_attendance", WID_CHECK_ATTENDANCE, Action::Attendance},
    {539, 3881, "bt_adventurerAgency", WID_ADVEN_PARTY_BOARD, Action::Toggle},
    {562, 3827, "bt_repute", WID_REPUTE, Action::Toggle},
};

constexpr int kStatusIconId = 187;
constexpr int kFoldButtonId = 197;
constexpr int kCloseBarId = 212;
constexpr int kChatRoomId = 209;
constexpr int kCartId = 242;
constexpr int kToggleWidth = 70;
constexpr int kToggleHeight = 62;
constexpr int kCornerMargin = 11;
constexpr int kOldWidth = 220;
constexpr int kOldOpenHeight = 197;
constexpr int kOldFoldedHeight = 15;
constexpr int kShopAndChatRoomMsg = 587;

// The open flag while no options are loaded (tests, the first frames).
bool g_menuOpenFallback = true;

void SetButtonPictures(UIBitmapButton* button, const char* normal, const char* over, const char* press)
{
    button->m_bitmapNames = {UIMenuIcon::IconPath(normal), UIMenuIcon::IconPath(over),
                             UIMenuIcon::IconPath(press), ""};
    button->Invalidate();
}

} // namespace

bool UIMenuIconWnd::IsOpenOption()
{
    if (const CSessionOptions* options = g_sessionMgr.Options())
        return options->showMenuIcon != 0;
    return g_menuOpenFallback;
}

void UIMenuIconWnd::SetOpenOption(bool open)
{
    if (CSessionOptions* options = g_sessionMgr.Options())
        options->showMenuIcon = open ? 1 : 0;
    g_menuOpenFallback = open;
}

UIMenuIcon* UIMenuIconWnd::Icon(int controlId) const
{
    for (UIMenuIcon* icon : m_icons)
        if (icon->m_id == controlId)
            return icon;
    return nullptr;
}

void UIMenuIconWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    const bool doram = CSessionMgr::IsDoramJob(g_sessionMgr.m_jobId);
    for (const IconDef& def : kIcons)
    {
        auto* icon = new UIMenuIcon(def.controlId, def.action);
        icon->m_label = MsgStr(def.labelMsg);
        icon->m_windowId = def.windowId;
        icon->SetBitmapNames(def.bitmapBase);
        if (def.controlId == kStatusIconId && doram)
        {
            icon->m_bitmaps[4] = UIMenuIcon::IconPath("bt_status_old_doram_normal.bmp");
            icon->m_bitmaps[5] = UIMenuIcon::IconPath("bt_status_old_doram_mouseon.bmp");
            icon->m_bitmaps[6] = UIMenuIcon::IconPath("bt_status_old_doram_pressed.bmp");
            icon->m_bitmaps[7] = UIMenuIcon::IconPath("bt_status_old_doram_disabled.bmp");
        }
        m_icons.push_back(icon);
    }
    for (UIMenuIcon* icon : m_icons)
    {
        icon->Create(UIMenuIcon::kWidth, UIMenuIcon::kHeight);
        AddChild(icon);
    }
    m_toggle = new UIBitmapButton;
    m_toggle->Create(kToggleWidth, kToggleHeight);
    m_toggle->SetId(kToggleId);
    AddChild(m_toggle);
    m_newMarker = new UIStaticBitmap;
    m_newMarker->SetBitmap(UIMenuIcon::IconPath("img_new.bmp").c_str());
    m_newMarker->Create(std::max(m_newMarker->m_width, 1), std::max(m_newMarker->m_height, 1));
    m_newMarker->SetShow(0);
    AddChild(m_newMarker);
    SendMsg(this, kMsgRefresh);
}

void UIMenuIconWnd::Relayout()
{
    const bool open = IsOpenOption();
    const bool newStyle = g_windowMgr.IsNewUIQuil();
    if (newStyle)
    {
        m_newMarker->Move(60 - m_newMarker->m_width, 0);
        SetButtonPictures(m_toggle, "bt_menu_normal.bmp", "bt_menu_over.bmp", "bt_menu_press.bmp");
        m_toggle->Resize(kToggleWidth, kToggleHeight);
        const int w = open ? kOpenWidth : kToggleWidth;
        const int h = open ? kOpenHeight : kToggleHeight;
        Resize(w, h);
        m_toggle->Move(w - kToggleWidth, h - kToggleHeight);
        Move(g_windowMgr.m_screenWidth - w - kCornerMargin, g_windowMgr.m_screenHeight - h - kCornerMargin);
    }
    else
    {
        m_newMarker->Move(120, 0);
        m_toggle->Resize(kOldWidth, 9);
        int h = kOldFoldedHeight;
        if (open)
        {
            m_newMarker->Move(-200, -200);
            SetButtonPictures(m_toggle, "bt_menu_old_normal.bmp", "bt_menu_old_over.bmp", "bt_menu_old_press.bmp");
            h = kOldOpenHeight;
        }
        else
            SetButtonPictures(m_toggle, "bt_menu_old_close_normal.bmp", "bt_menu_old_close_over.bmp",
                              "bt_menu_old_close_press.bmp");
        m_toggle->Move(0, 0);
        Resize(kOldWidth, h);
        if (UIWindow* basic = g_windowMgr.GetWindow(WID_BASIC_INFO))
            Move(basic->m_x, basic->m_y + basic->m_height);
    }
    int n = 0;
    for (UIMenuIcon* icon : m_icons)
    {
        if (newStyle)
        {
            icon->Resize(UIMenuIcon::kWidth, UIMenuIcon::kHeight);
            icon->Move(1 + 71 * (n % kColumns), 13 + 63 * (n / kColumns));
        }
        else
        {
            icon->Resize(35, 41);
            icon->Move(10 + 42 * (n % kColumns), 14 + 43 * (n / kColumns));
        }
        icon->SetShow(open ? 1 : 0);
        icon->Invalidate();
        ++n;
    }
    // The factory makes the bar hidden; a layout for the screen shows it.
    SetShow(1);
}

void UIMenuIconWnd::UpdateNewMarker()
{
    const bool anyNew = std::any_of(m_icons.begin(), m_icons.end(), [](const UIMenuIcon* i) { return i->m_new; });
    m_newMarker->SetShow(!IsOpenOption() && anyNew ? 1 : 0);
}

void UIMenuIconWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!IsOpenOption())
        return;
    if (g_windowMgr.IsNewUIQuil())
    {
        if (!DrawBitmap(0, 0, GetUIBitmap(UIMenuIcon::IconPath("bg_menu.tga")), 1))
            // Without the panel picture a dark translucent-looking plate keeps the labels
            // readable over the map.
            FillRect(0, 0, m_width, m_height, 0xFF2A3140u);
    }
    else if (!DrawBitmap(0, 9, GetUIBitmap(UIMenuIcon::IconPath("bg_menu_old.tga")), 1))
        FillRect(0, 9, m_width, m_height - 9, 0xFF2A3140u);
}

void UIMenuIconWnd::OpenChatRoom()
{
    if (g_windowMgr.DeleteWindow(WID_CHAT_ROOM_MAKE) || g_windowMgr.GetWindow(WID_CHAT_ROOM))
        return;
    if (g_windowMgr.GetWindow(WID_MERCHANT_SHOP_MAKE) || g_windowMgr.GetWindow(WID_MERCHANT_ITEM_MY_SHOP))
        g_windowMgr.ErrorMsg(MsgStr(kShopAndChatRoomMsg), 0, 0, 0, 0, nullptr, 280, 120);
    else
        g_windowMgr.MakeWindow(WID_CHAT_ROOM_MAKE);
}

void UIMenuIconWnd::ToggleCart()
{
    if (g_windowMgr.GetWindow(WID_MERGE_ITEM))
        return;
    // The cart status says whether a cart is attached; an attached cart opens even when it
    // holds nothing.
    if (!g_windowMgr.DeleteWindow(WID_MERCHANT_ITEM) && g_sessionMgr.m_equipWindowValue > 0)
        g_windowMgr.MakeWindow(WID_MERCHANT_ITEM);
}

int64_t UIMenuIconWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kMsgRefresh)
    {
        UpdateNewMarker();
        Relayout();
        Invalidate();
    }
    else if (msg == 6)
    {
        switch (a)
        {
        case kToggleId:
        case kFoldButtonId:
            SetOpenOption(!IsOpenOption());
            SendMsg(this, kMsgRefresh);
            break;
        case kCloseBarId:
            SetOpenOption(false);
            SendMsg(this, kMsgRefresh);
            break;
        case kBadgeId:
            if (UIMenuIcon* icon = Icon(static_cast<int>(b)))
            {
                icon->m_new = c > 0 ? 1 : 0;
                icon->Invalidate();
                UpdateNewMarker();
                Invalidate();
            }
            break;
        case kChatRoomId:
            OpenChatRoom();
            break;
        case kCartId:
            ToggleCart();
            break;
        default:
            if (UIMenuIcon* icon = Icon(static_cast<int>(a)))
                icon->SendMsg(this, 6, a);
            break;
        }
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
