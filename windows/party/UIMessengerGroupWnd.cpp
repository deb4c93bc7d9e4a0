#include "windows/party/UIMessengerGroupWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIPcGage.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIStaticText.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"
#include "windows/party/UIDragMiniPartyWnd.h"
#include "windows/party/UIJobIconButton.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int kMsgrHidden = -100;
constexpr int kMsgrListTop = 17;
constexpr int kMsgrFriendRowHeight = 23;
constexpr int kMsgrMaxListRows = 12;
constexpr int kMsgrPartyLimit = 12;
constexpr int kMsgrFriendLimit = 40;
constexpr int kMsgrFullWidth = 273, kMsgrFullHeight = 326;
constexpr int kMsgrMiniWidth = 243, kMsgrMiniHeight = 179;
constexpr int kMsgrMsgLeave = 61;
constexpr const char* kMsgrNameless = "<NAMELESS>";

struct ButtonSpec
{
    int id;
    int partyTip;
    int friendTip; // -1: none
    bool hiddenOnParty;
};
constexpr ButtonSpec kButtonSpecs[UIMessengerGroupWnd::kButtonCount] = {
    {UIMessengerGroupWnd::kControlBoard, 3514, 98, false},
    {UIMessengerGroupWnd::kControlWhisper, 99, 99, true},
    {UIMessengerGroupWnd::kControlInfo, 100, 100, true},
    {UIMessengerGroupWnd::kControlSettings, 101, 355, false},
    {UIMessengerGroupWnd::kControlExpel, 97, 351, true},
    {UIMessengerGroupWnd::kControlLock, 1626, 1626, false},
    {UIMessengerGroupWnd::kControlLock, 1627, 1627, false},
    {UIMessengerGroupWnd::kControlForm, 2054, 2054, false},
    {UIMessengerGroupWnd::kControlLeaveParty, 2055, 2055, false},
    {UIMessengerGroupWnd::kControlInvite, 2056, 2056, false},
    {UIMessengerGroupWnd::kControlSort, 3983, -1, false},
};

std::string MessengerPartyPath(const char* rest)
{
    return UIPath((std::string("renewalparty\\") + rest).c_str());
}

std::string MessengerBasicPath(const std::string& rest)
{
    return UIPath(("basic_interface\\" + rest).c_str());
}

bool MessengerGameRunning()
{
    return g_modeMgr.GetGameMode() != nullptr;
}

bool MessengerScrollRuleOnBothTabs()
{
    return g_serviceType == 10 || g_serviceType == 12 || g_serviceType == 15 || g_serviceType == 18;
}

void MessengerHide(UIWindow* w)
{
    if (w)
        w->Move(kMsgrHidden, kMsgrHidden);
}

void MessengerSetPictures(UIBitmapButton* button, const std::string& normal, const std::string& over,
                 const std::string& pressed, const std::string& disabled)
{
    button->SetBitmapName(normal.c_str(), UIBitmapButton::NORMAL, false);
    button->SetBitmapName(over.c_str(), UIBitmapButton::OVER, false);
    button->SetBitmapName(pressed.c_str(), UIBitmapButton::PRESSED, false);
    button->SetBitmapName(disabled.c_str(), UIBitmapButton::DISABLED, false);
}

} // namespace

UIMessengerGroupWnd::UIMessengerGroupWnd() = default;

void UIMessengerGroupWnd::OnCreate(int w, int h)
{
    m_mini = AddMiniButton("", 0);
    m_maximum = new UIBitmapButton;
    UIDialogParts::PlaceButton(this, m_maximum, kControlMaximum, w - 28, 3,
                               {MessengerPartyPath("btn_titlebar_maximum_out.bmp"), MessengerPartyPath("btn_titlebar_maximum_over.bmp"),
                                MessengerPartyPath("btn_titlebar_maximum_press.bmp")},
                               11, 11);
    m_maximum->SetActive(false);

    for (size_t i = 0; i < kMaxRows; ++i)
    {
        m_gauges[i] = new UIPcGage;
        m_gauges[i]->Create(62, 5);
        MessengerHide(m_gauges[i]);
        AddChild(m_gauges[i]);
    }
    const std::string firstIcon = UIPath("UIRenewal\\JobIcon\\mini2\\icon_job_0000.bmp");
    for (size_t i = 0; i < kMaxRows; ++i)
    {
        m_icons[i] = new UIJobIconButton;
        m_icons[i]->Create(50, 50);
        m_icons[i]->SetPicture(firstIcon);
        MessengerHide(m_icons[i]);
        AddChild(m_icons[i]);
    }
    m_crown = new UIStaticBitmap;
    m_crown->SetBitmap(MessengerPartyPath("ico_partyCrown.bmp").c_str());
    m_crown->Create(21, 10);
    MessengerHide(m_crown);
    AddChild(m_crown);

    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(w - 15, kMsgrListTop, UIScrollBar::VERTICAL, h - 58);
    AddChild(m_scrollBar);

    for (size_t t = 0; t < 2; ++t)
    {
        const char* label = MsgStr(t == 0 ? 102 : 103);
        auto* radio = new UIRadioBtn;
        radio->SetText(label);
        // The first tab is 48 wide unless its label needs more, up to the second tab's place:
        // the radio button writes the label 13 pixels in, and a wider one would be cut.
        const int labelWidth = GetTextWidth(label, 0, 0, 12, false, false) + 13;
        const int width = t == 0 ? std::clamp(labelWidth, 48, 60) : labelWidth;
        radio->Create(width, 14);
        radio->Move(t == 0 ? 4 : 64, h - 16);
        radio->m_id = kControlTab;
        radio->m_value = 0;
        AddChild(radio);
        radio->SendMsg(this, UIRadioBtn::kSetStateMsg, static_cast<int>(t) == m_tab ? 1 : 0);
        m_tabs[t] = radio;
    }

    m_title = new UIStaticText;
    m_title->Create(w - 57, 15);
    m_title->Move(16, 2);
    AddChild(m_title);

    m_close = AddCloseButton("Alt+Z", 0);

    for (size_t n = 0; n < kButtonCount; ++n)
    {
        char stem[48];
        std::snprintf(stem, sizeof stem, "mesbtn_0%d", static_cast<int>(n) + 1);
        const bool disabled = n == 0 || n == 2;
        auto* button = new UIBitmapButton;
        if (disabled)
            UIDialogParts::PlaceButton(this, button, kButtonSpecs[n].id, 5 + 26 * static_cast<int>(n), h - 40,
                                       {MessengerBasicPath(std::string(stem) + "_disable.bmp"),
                                        MessengerBasicPath(std::string(stem) + "_disable.bmp"),
                                        MessengerBasicPath(std::string(stem) + "_disable.bmp")},
                                       24, 24);
        else
            UIDialogParts::PlaceButton(this, button, kButtonSpecs[n].id, 5 + 26 * static_cast<int>(n), h - 40,
                                       {MessengerBasicPath(std::string(stem) + ".bmp"), MessengerBasicPath(std::string(stem) + "_a.bmp"),
                                        MessengerBasicPath(std::string(stem) + "_b.bmp")},
                                       24, 24);
        button->m_disabled = disabled;
        const int tip = m_tab == kTabParty ? kButtonSpecs[n].partyTip : kButtonSpecs[n].friendTip;
        if (tip >= 0)
            button->SetToolTip(MsgStr(tip));
        m_buttons[n] = button;
    }

    m_resizer = new UIResizer;
    m_resizer->Create(16, 16);
    m_resizer->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_resizer->SetResizeMode(UIResizer::BOTTOM_RIGHT);
    m_resizer->SetColors(0xFFFF00FF, 0xFFFF00FF);
    m_resizer->Move(w - 15, h - 15);
    AddChild(m_resizer);

    m_rowHeight = kLayouts[m_mode].rowHeight;
    SendMsg(this, 23);
}

// ---- Layout --------------------------------------------------------------------------

void UIMessengerGroupWnd::RequestResize(int width, int height)
{
    ApplyResize(width, height);
}

void UIMessengerGroupWnd::ApplyResize(int width, int height)
{
    (void)width;
    const int w = m_mode == 0 ? kMsgrFullWidth : kMsgrMiniWidth;
    int h = std::max(height, m_mode == 0 ? kMsgrFullHeight : kMsgrMiniHeight);
    m_rowHeight = m_tab == kTabFriends ? kMsgrFriendRowHeight : kLayouts[m_mode].rowHeight;
    int list = std::min(h - 58, kMsgrMaxListRows * m_rowHeight);
    list = list / m_rowHeight * m_rowHeight;
    h = list + 58;
    if (w != m_width || h != m_height)
    {
        m_firstRow = 0;
        Resize(w, h);
    }
    m_scrollBar->Resize(m_scrollBar->m_width, h - 58);
    m_scrollBar->Move(w - 15, kMsgrListTop);
    m_close->Move(w - 14, 3);
    m_resizer->Move(w - 15, h - 15);
    m_mini->Move(w - 28, 3);
    m_maximum->Move(w - 28, 3);
    m_mini->SetActive(m_mode == 0);
    m_maximum->SetActive(m_mode == 1);
    m_tabs[0]->Move(4, h - 16);
    m_tabs[1]->Move(64, h - 16);
    if (m_tab == kTabParty || MessengerScrollRuleOnBothTabs())
        m_visibleRows = (h - 58) / m_rowHeight;
    else
        m_visibleRows = (h - 180) / m_rowHeight + 5;
    LayoutButtons();
    m_title->Resize(w - 57, 12);
    m_title->Move(16, 3);
    RebuildTitle();
    UpdateScrollBar();
    PlaceDocked();
    if (m_record)
    {
        m_record->width = m_width;
        m_record->height = m_height;
    }
    InvalidateAll();
}

void UIMessengerGroupWnd::LayoutButtons()
{
    const int h = m_height;
    const bool party = m_tab == kTabParty;
    int hidden = 0;
    for (size_t n = 0; n < kButtonCount; ++n)
    {
        if (party && kButtonSpecs[n].hiddenOnParty)
        {
            MessengerHide(m_buttons[n]);
            ++hidden;
        }
        else
        {
            m_buttons[n]->Move(5 + 26 * (static_cast<int>(n) - hidden), h - 40);
        }
    }
    int lockX = 135;
    if (party)
    {
        const int shift = 26 * hidden;
        if (g_sessionMgr.GetPartyMemberCount() > 0)
        {
            m_buttons[10]->Move(213 - shift, h - 40);
            m_buttons[9]->Move(161 - shift, h - 40);
            m_buttons[8]->Move(187 - shift, h - 40);
            MessengerHide(m_buttons[7]);
        }
        else
        {
            m_buttons[7]->Move(161 - shift, h - 40);
            for (size_t n : {8u, 9u, 10u})
                MessengerHide(m_buttons[n]);
        }
        lockX = 135 - shift;
    }
    else
    {
        for (size_t n : {7u, 8u, 9u, 10u})
            MessengerHide(m_buttons[n]);
    }
    const bool locked = MessengerCommands::Locked();
    m_buttons[locked ? 5 : 6]->Move(lockX, h - 40);
    MessengerHide(m_buttons[locked ? 6 : 5]);
}

void UIMessengerGroupWnd::UpdateScrollBar()
{
    const int size = static_cast<int>(m_list.size());
    const int rows = (size + m_columns - 1) / m_columns;
    const int range = std::max(rows - m_visibleRows, 0);
    m_canScroll = range > 0;
    m_scrollBar->SetRange(range, m_visibleRows, rows);
    if (range == 0)
        m_firstRow = 0;
    else
        m_firstRow = std::clamp(m_firstRow, 0, rows - m_visibleRows);
    m_scrollBar->SetPos(m_firstRow);
    LayoutGauges();
}

// The gauges, job icons and the crown follow the drawn rows: the pair of the drawn
// position j shows the member at the first visible row + j, so a list longer than the
// 40 pairs never reaches past them.
void UIMessengerGroupWnd::LayoutGauges()
{
    for (size_t j = 0; j < kMaxRows; ++j)
    {
        MessengerHide(m_gauges[j]);
        MessengerHide(m_icons[j]);
    }
    MessengerHide(m_crown);
    if (m_tab != kTabParty)
        return;
    const RowLayout& l = kLayouts[m_mode];
    const int shown = std::min(m_visibleRows * m_columns, static_cast<int>(kMaxRows));
    for (int j = 0; j < shown; ++j)
    {
        const size_t i = static_cast<size_t>(m_firstRow * m_columns + j);
        if (i >= m_list.size())
            break;
        const PARTY_MEMBER_INFO& m = m_list[i];
        const int x0 = (j % m_columns) * 32 + l.iconX;
        const int y = (j / m_columns) * m_rowHeight + kMsgrListTop;
        UIJobIconButton* icon = m_icons[static_cast<size_t>(j)];
        icon->SetPicture(m.JobIconPath("mini2"));
        icon->m_inactive = !m.Online();
        if (const char* job = g_sessionMgr.GetJobName(m.job, -1))
            icon->SetToolTip(job);
        icon->Move(x0, y + l.iconY);
        if (m.role == 0)
            m_crown->Move(x0 + 5, m_mode == 0 ? y + 1 : y - 3);
        if (!m.valid || !MessengerGameRunning())
            continue;
        UIPcGage* gauge = m_gauges[static_cast<size_t>(j)];
        const Vitals& v = m_vitals[i];
        if (!v.shown || !m.Online())
            continue;
        gauge->Move(34, m_rowHeight * 76 / 100 + y - 4);
        gauge->SetHp(v.hp, v.maxHp);
        gauge->SetSp(v.sp, v.maxSp);
    }
}

std::string UIMessengerGroupWnd::TitleText() const
{
    char text[128];
    if (m_tab == kTabFriends)
        std::snprintf(text, sizeof text, "%s(%d/%d)", MsgStr(102), static_cast<int>(m_list.size()), kMsgrFriendLimit);
    else if (!g_sessionMgr.m_partyName.empty())
        std::snprintf(text, sizeof text, "%s(%s)", MsgStr(103), g_sessionMgr.m_partyName.c_str());
    else
        std::snprintf(text, sizeof text, "%s", MsgStr(103));
    return text;
}

void UIMessengerGroupWnd::RebuildTitle()
{
    m_title->SetTextEllipsis(TitleText().c_str());
}

UIWindow* UIMessengerGroupWnd::DockedWindow() const
{
    if (m_tab == kTabFriends)
        return g_windowMgr.GetWindow(WID_FRIEND_OPTION);
    if (UIWindow* settings = g_windowMgr.GetWindow(WID_PARTY_SETTING))
        return settings;
    return g_windowMgr.GetWindow(WID_PARTY_INVITATION_TO);
}

void UIMessengerGroupWnd::PlaceDocked()
{
    if (UIWindow* docked = DockedWindow())
    {
        int ax = 0, ay = 0;
        GetAbsolutePos(&ax, &ay);
        docked->Move(ax + m_width + 2, ay);
    }
}

// ---- The list ------------------------------------------------------------------------

void UIMessengerGroupWnd::Refresh()
{
    m_list.clear();
    m_vitals.clear();
    for (UIPcGage* gauge : m_gauges)
        MessengerHide(gauge);
    if (m_tab == kTabFriends)
    {
        for (int i = 0; i < g_sessionMgr.GetFriendCount(); ++i)
        {
            const PARTY_MEMBER f = g_sessionMgr.GetFriendAt(i);
            if (f.flags != 0 || f.accountId != 0)
                m_list.push_back(PARTY_MEMBER_INFO::FromFriend(f));
        }
        m_rowHeight = kMsgrFriendRowHeight;
    }
    else
    {
        for (int i = 0; i < g_sessionMgr.GetPartyMemberCount(); ++i)
        {
            const PARTY_MEMBER p = g_sessionMgr.GetPartyMemberAt(i);
            if (p.flags != 0 || p.accountId != 0)
                m_list.push_back(PARTY_MEMBER_INFO::FromParty(p));
        }
        m_rowHeight = kLayouts[m_mode].rowHeight;
    }
    m_vitals.resize(m_list.size());
    if (m_tab == kTabParty && MessengerGameRunning())
        for (size_t i = 0; i < m_list.size(); ++i)
        {
            Vitals& v = m_vitals[i];
            if (m_list[i].Online())
                v.shown = m_list[i].Vitals(&v.hp, &v.maxHp, &v.sp, &v.maxSp);
        }
    if (m_selected >= static_cast<int>(m_list.size()))
        m_selected = -1;
    UpdateScrollBar();
    Invalidate();
    RebuildTitle();
    if (UIWindow* worldMap = g_windowMgr.GetWindow(WID_VQ_MAP))
        worldMap->SendMsg(this, 60);
    UIBitmapButton* board = m_buttons[0];
    if (m_tab == kTabParty)
    {
        MessengerSetPictures(board, MessengerBasicPath("mesbtn_partymaster_01.bmp"), MessengerBasicPath("mesbtn_partymaster_01_a.bmp"),
                    MessengerBasicPath("mesbtn_partymaster_01_b.bmp"), MessengerBasicPath("mesbtn_partymaster_01.bmp"));
        board->m_disabled = false;
        board->SetToolTip(MsgStr(3514));
    }
    else
    {
        const std::string off = MessengerBasicPath("mesbtn_01_disable.bmp");
        MessengerSetPictures(board, off, off, off, off);
        board->m_disabled = true;
        board->SetToolTip(MsgStr(98));
    }
    LayoutButtons();
}

int UIMessengerGroupWnd::HitRow(int x, int y)
{
    int index = -1;
    if (x >= 2 && x <= m_width - 2 && y > 16 && y < kMsgrListTop + m_visibleRows * m_rowHeight)
    {
        index = (y - kMsgrListTop) / m_rowHeight + m_firstRow;
        if (index >= static_cast<int>(m_list.size()))
            index = -1;
    }
    if (index != m_selected)
    {
        m_selected = index;
        Invalidate();
    }
    return index;
}

int UIMessengerGroupWnd::Scroll(int rows)
{
    const int before = m_firstRow;
    const int total = (static_cast<int>(m_list.size()) + m_columns - 1) / m_columns;
    m_firstRow = std::clamp(m_firstRow + rows, 0, std::max(0, total - m_visibleRows));
    if (m_firstRow != before)
    {
        m_scrollBar->SetPos(m_firstRow);
        LayoutGauges();
        InvalidateAll();
    }
    return m_firstRow - before;
}

bool UIMessengerGroupWnd::HasCard(int aid) const
{
    CSessionMgr::MiniPartyEntry entry;
    entry.flag = 0;
    g_sessionMgr.GetMiniPartyInfo(&entry, aid);
    return entry.flag != 0 || g_windowMgr.HasMiniPartyWnd(aid);
}

PARTY_MEMBER_INFO UIMessengerGroupWnd::SelectedMember() const
{
    if (m_selected < 0 || m_selected >= static_cast<int>(m_list.size()))
        return {};
    return m_list[static_cast<size_t>(m_selected)];
}

// ---- Drawing -------------------------------------------------------------------------

void UIMessengerGroupWnd::OnDraw()
{
    const int w = m_width, h = m_height;
    ClearDC(kTransparentKey);
    DrawTitleBar(true, "", 0);
    FillRect(0, kMsgrListTop, w, h - 38 - kMsgrListTop, SkinColorChip(2, 2));
    DrawRectFrame(0, kMsgrListTop, w, h - 38 - kMsgrListTop, 0xC0C0C0);
    if (const CBitmapRes* left = GetUIBitmap(MessengerBasicPath("mesbtn_left.bmp")))
        DrawBitmap(0, h - 40, left, 0);
    if (const CBitmapRes* mid = GetUIBitmap(MessengerBasicPath("mesbtn_mid.bmp")))
        for (int i = 0, n = (w - 14 + 6) / 7; i < n; ++i)
            DrawBitmap(7 + 7 * i, h - 40, mid, 0);
    if (const CBitmapRes* right = GetUIBitmap(MessengerBasicPath("mesbtn_right.bmp")))
        DrawBitmap(w - right->GetWidth(), h - 40, right, 0);
    if (m_tab == kTabFriends && m_mode == 0)
    {
        if (const CBitmapRes* a = GetUIBitmap(MessengerPartyPath("img_friend1.bmp")))
            DrawBitmap(147, 36, a, 0);
        if (const CBitmapRes* b = GetUIBitmap(MessengerPartyPath("img_friend2.bmp")))
            DrawBitmap(99, 193, b, 0);
    }
    const RowLayout& l = kLayouts[m_mode];
    const int shown = m_visibleRows * m_columns;
    for (int k = 0; k < shown; ++k)
    {
        const size_t i = static_cast<size_t>(m_firstRow * m_columns + k);
        if (i >= m_list.size())
            break;
        const int x0 = (k % m_columns) * 32 + l.iconX;
        const int y = (k / m_columns) * m_rowHeight + kMsgrListTop;
        if (m_tab == kTabParty)
            DrawPartyRow(m_list[i], i, k, x0, y);
        else
            DrawFriendRow(m_list[i], i, x0, y);
    }
    if (m_tab == kTabParty && !m_list.empty())
    {
        TextOutA(w - 96, h - 16, MsgStr(3231), 0, 0, 12, 0x000000, false, false);
        if (const CBitmapRes* back = GetUIBitmap(MessengerPartyPath("bg_partymember.bmp")))
            DrawBitmap(w - 58, h - 18, back, 0);
        char count[32];
        std::snprintf(count, sizeof count, "%d/%d", g_sessionMgr.GetPartyMemberCount(), kMsgrPartyLimit);
        TextOutA(w - 51, h - 16, count, 0, 0, 12, 0xFFFFFF, false, false);
    }
}

void UIMessengerGroupWnd::DrawPartyRow(const PARTY_MEMBER_INFO& m, size_t index, int row, int x0, int y)
{
    const int w = m_width;
    const RowLayout& l = kLayouts[m_mode];
    if (HasCard(m.aid))
        FillRect(0, y + 2, w, m_rowHeight, 0xFFE8DD);
    if (static_cast<int>(index) == m_selected)
        FillRect(0, y + 2, w, m_rowHeight, SkinColorChip(6, 2));
    const bool online = m.Online();
    char level[32];
    std::snprintf(level, sizeof level, "Lv.%d", m.level);
    const int textY = y + l.iconY + 1;
    TextOutA(x0 + 31, textY, level, 0, 0, 11, online ? 0x493A37 : 0xA38A86, true, false);
    const std::string name = PartyRowName(m);
    const char* cut = GetEllipsisText(name.c_str(), PartyNameWidth(), 0, 11, true);
    TextOutA(x0 + 36 + GetTextWidth(level, 0, 0, 11, true, false), textY, cut, 0, 0, 11,
             online ? m.TextColour() : 0xA38A86, true, false);
    const UIPcGage* gauge = row < static_cast<int>(kMaxRows) ? m_gauges[static_cast<size_t>(row)] : nullptr;
    if (online && gauge && gauge->m_x >= 0)
    {
        char value[32];
        std::snprintf(value, sizeof value, "%d/%d", gauge->m_curHp, gauge->m_maxHp);
        TextOutA(gauge->m_x + 68, gauge->m_y - 5, value, 0, 0, 9, 0x000000, false, false);
        std::snprintf(value, sizeof value, "%d/%d", gauge->m_curSp, gauge->m_maxSp);
        TextOutA(gauge->m_x + 68, gauge->m_y + 3, value, 0, 0, 9, 0x000000, false, false);
    }
    const char* status = !online ? "icon_party_off.bmp" : m.IsPlayer() ? "icon_party_me.bmp" : "icon_party_on.bmp";
    if (const CBitmapRes* mark = GetUIBitmap(MessengerPartyPath(status)))
        DrawBitmap(w * 8 / 10, y + m_rowHeight * 65 / 100, mark, 0);
}

std::string UIMessengerGroupWnd::PartyRowName(const PARTY_MEMBER_INFO& m)
{
    const std::string map = m.MapDisplayName();
    if (map.empty() || !m.Online())
        return m.name;
    return m.name + "(" + map + ")";
}

void UIMessengerGroupWnd::DrawFriendRow(PARTY_MEMBER_INFO& m, size_t index, int x0, int y)
{
    std::string name = g_playerNameDictionary.GetPlayerName(m.gid);
    if (!name.empty() && name != m.name)
    {
        g_sessionMgr.SetFriendName(m.gid, name.c_str());
        m.name = name;
    }
    if (m.name.empty())
        m.name = std::string(MsgStr(581)) + kMsgrNameless;
    std::string shown = m.name;
    if (const size_t at = shown.find(kMsgrNameless); at != std::string::npos)
        shown.erase(at);
    if (static_cast<int>(index) == m_selected)
        FillRect(x0 + 17, y + 4, GetTextWidth(shown.c_str(), 0, 0, 12, false, false) + 3, 16, SkinColorChip(6, 2));
    TextOutA(x0 + 19, y + 6, shown.c_str(), 0, 0, 12, m.TextColour(), false, false);
    if (m.Online())
        if (const CBitmapRes* online = GetUIBitmap(MessengerBasicPath("grp_online.bmp")))
            DrawBitmap(x0 + 2, y + 4, online, 0);
}

// ---- Messages ------------------------------------------------------------------------

void UIMessengerGroupWnd::SetMode(int mode)
{
    m_mode = mode == 1 ? 1 : 0;
    m_mini->SetActive(m_mode == 0);
    m_maximum->SetActive(m_mode == 1);
    if (m_mode == 1)
        RequestResize(kMsgrMiniWidth, kMsgrMiniHeight);
    else
        RequestResize(kMsgrFullWidth, kMsgrFullHeight);
}

void UIMessengerGroupWnd::SelectTab(UIWindow* sender, int value)
{
    int tab = m_tab;
    if (value != 0)
        tab = value - 1;
    else if (sender == m_tabs[0])
        tab = kTabFriends;
    else if (sender == m_tabs[1])
        tab = kTabParty;
    tab = std::clamp(tab, 0, 1);
    for (size_t t = 0; t < 2; ++t)
    {
        m_tabs[t]->SendMsg(this, UIRadioBtn::kSetStateMsg, static_cast<int>(t) == tab ? 1 : 0);
        m_tabs[t]->Invalidate();
    }
    const bool party = tab == kTabParty;
    m_buttons[3]->SetToolTip(MsgStr(party ? 101 : 355));
    m_buttons[4]->SetToolTip(MsgStr(party ? 97 : 351));
    if (tab != m_tab)
    {
        m_tab = tab;
        m_selected = -1;
        Refresh();
    }
    RequestResize(m_width, m_height);
}

void UIMessengerGroupWnd::Restore(UIRectInfo* record)
{
    m_record = record;
    if (!record)
        return;
    if (!record->IsValid())
        record->SetDefault();
    m_mode = record->extras[2] == 1 ? 1 : 0;
    m_mini->SetActive(m_mode == 0);
    m_maximum->SetActive(m_mode == 1);
    RequestResize(record->width, record->height);
    Move(record->x, record->y);
}

void UIMessengerGroupWnd::SaveInfo()
{
    if (!m_record)
        return;
    m_record->x = m_x;
    m_record->y = m_y;
    m_record->width = m_width;
    m_record->height = m_height;
    m_record->extras[1] = m_tab;
    m_record->extras[2] = m_mode;
}

int64_t UIMessengerGroupWnd::OnVitals(int kind, int aid, int value, int maximum)
{
    if (m_tab != kTabParty || !MessengerGameRunning())
        return 0;
    size_t i = 0;
    while (i < m_list.size() && !(m_list[i].Online() && m_list[i].aid == aid))
        ++i;
    if (i == m_list.size())
        return 0;
    const PARTY_MEMBER_INFO& m = m_list[i];
    Vitals& v = m_vitals[i];
    const bool present = m.Actor() != nullptr;
    if (present)
    {
        v.shown = true;
        // The player's own values are the session's, whatever the message says.
        if (kind == kMsgHp)
        {
            v.hp = m.IsPlayer() ? g_sessionMgr.m_hp : value;
            v.maxHp = m.IsPlayer() ? g_sessionMgr.m_maxHp : maximum;
        }
        else
        {
            v.sp = m.IsPlayer() ? g_sessionMgr.m_sp : value;
            v.maxSp = m.IsPlayer() ? g_sessionMgr.m_maxSp : maximum;
        }
    }
    if (kind == kMsgHp || present)
    {
        LayoutGauges();
        Invalidate();
    }
    return kind == kMsgHp ? 1 : 0;
}

int64_t UIMessengerGroupWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kMsgHp || a == kMsgSp)
            return OnVitals(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        return OnControl(sender, static_cast<int>(a), static_cast<int>(b));
    case 7:
        return Scroll(static_cast<int>(a));
    case 9:
        return Scroll(-(m_visibleRows - 1));
    case 10:
        return Scroll(m_visibleRows - 1);
    case 14:
        if (a == UIResizer::BOTTOM_RIGHT)
            RequestResize(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case 23:
        Refresh();
        return 0;
    case 34:
        Restore(g_windowMgr.LayoutAt(a));
        return 0;
    case 48:
        RunMenu(static_cast<int>(a));
        return 0;
    case 49:
        BuildMenu();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

int64_t UIMessengerGroupWnd::OnControl(UIWindow* sender, int id, int value)
{
    const bool locked = MessengerCommands::Locked();
    switch (id)
    {
    case kCloseButtonId:
        g_windowMgr.DeleteWindow(WID_MESSENGER_TAB);
        return 0;
    case kMiniButtonId:
        SetMode(1);
        return 0;
    case kControlMaximum:
        SetMode(0);
        return 0;
    case kControlTab:
        SelectTab(sender, value);
        return 0;
    case kControlLock:
        ToggleLock(sender);
        return 0;
    case kControlBoard:
        if (g_windowMgr.GetWindow(WID_ADVEN_PARTY_BOARD))
            g_windowMgr.DeleteWindow(WID_ADVEN_PARTY_BOARD);
        else
            g_windowMgr.MakeWindow(WID_ADVEN_PARTY_BOARD);
        return 0;
    default:
        break;
    }
    if (locked)
        return 0;
    const PARTY_MEMBER_INFO m = SelectedMember();
    switch (id)
    {
    case kControlWhisper:
        MessengerCommands::Whisper(m);
        return 0;
    case kControlInfo:
        MessengerCommands::NotSupported(m);
        return 0;
    case kControlSettings:
        ToggleSettings();
        return 0;
    case kControlExpel:
        if (m_tab == kTabParty)
            MessengerCommands::Expel(m);
        else
            MessengerCommands::DeleteFriend(m);
        return 0;
    case kControlLeave:
        MessengerCommands::Leave(m);
        return 0;
    case kControlSort:
        g_windowMgr.SortMiniPartyWindows();
        return 0;
    case kControlForm:
        FormParty();
        return 0;
    case kControlLeaveParty:
        if (MessengerCommands::Confirm(357))
        {
            MessengerCommands::SendToGame(kMsgrMsgLeave);
            if (g_windowMgr.GetWindow(WID_PARTY_INVITATION_TO))
                g_windowMgr.DeleteWindow(WID_PARTY_INVITATION_TO);
        }
        return 0;
    case kControlInvite:
        Invite();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, 6, id, value);
    }
}

void UIMessengerGroupWnd::ToggleSettings()
{
    if (g_windowMgr.GetWindow(WID_PARTY_INVITATION_TO))
        g_windowMgr.DeleteWindow(WID_PARTY_INVITATION_TO);
    const int mine = m_tab == kTabParty ? WID_PARTY_SETTING : WID_FRIEND_OPTION;
    const int other = m_tab == kTabParty ? WID_FRIEND_OPTION : WID_PARTY_SETTING;
    if (g_windowMgr.GetWindow(mine))
        g_windowMgr.DeleteWindow(mine);
    else if (mine == WID_FRIEND_OPTION || g_sessionMgr.GetPartyMemberCount() > 0)
        g_windowMgr.MakeWindow(mine);
    if (g_windowMgr.GetWindow(other))
        g_windowMgr.DeleteWindow(other);
    PlaceDocked();
}

void UIMessengerGroupWnd::FormParty()
{
    if (g_windowMgr.GetWindow(WID_FRIEND_OPTION))
        g_windowMgr.DeleteWindow(WID_FRIEND_OPTION);
    if (g_windowMgr.GetWindow(WID_PARTY_SETTING))
        g_windowMgr.DeleteWindow(WID_PARTY_SETTING);
    else if (g_sessionMgr.GetPartyMemberCount() == 0 && m_tab == kTabParty)
        g_windowMgr.MakeWindow(WID_PARTY_SETTING2);
    if (m_tab == kTabParty)
        PlaceDocked();
}

void UIMessengerGroupWnd::Invite()
{
    for (int id : {WID_FRIEND_OPTION, WID_PARTY_SETTING})
        if (g_windowMgr.GetWindow(id))
            g_windowMgr.DeleteWindow(id);
    if (g_windowMgr.GetWindow(WID_PARTY_INVITATION_TO))
        g_windowMgr.DeleteWindow(WID_PARTY_INVITATION_TO);
    else if (MessengerCommands::PlayerLeadsParty())
        g_windowMgr.MakeWindow(WID_PARTY_INVITATION_TO);
    else
        g_windowMgr.ErrorMsg(MsgStr(2070));
    if (m_tab == kTabParty)
        PlaceDocked();
}

void UIMessengerGroupWnd::ToggleLock(UIWindow* sender)
{
    // The indicator pressed says which way: the "locked" one unlocks.
    MessengerCommands::SetLocked(sender != m_buttons[5]);
    LayoutButtons();
    Invalidate();
}

// ---- Menu ----------------------------------------------------------------------------

void UIMessengerGroupWnd::BuildMenu()
{
    m_entries.clear();
    const PARTY_MEMBER_INFO m = SelectedMember();
    using C = MessengerCommands;
    if (m.valid)
    {
        if (m_tab == kTabParty)
        {
            C::AddPartyEntries(m, &m_entries);
            if (m.Online())
            {
                m_entries.push_back({MsgStr(3101), C::ACTION_ADD_CARD});
                m_entries.push_back({MsgStr(3102), C::ACTION_REMOVE_CARD});
            }
        }
        else
        {
            m_entries.push_back({MsgStr(360), C::ACTION_WHISPER});
            m_entries.push_back({MsgStr(2808), C::ACTION_MAIL});
            m_entries.push_back({MsgStr(351), C::ACTION_DELETE_FRIEND});
            const std::string shown = m.name.substr(0, m.name.find(kMsgrNameless));
            if (m.Online() && C::PlayerLeadsParty() &&
                g_sessionMgr.GetPartyMemberByName(m.name.c_str()).accountId == 0)
            {
                m_entries.push_back({FormatMsgText(MsgStr(1330), {shown}), C::ACTION_INVITE});
            }
        }
    }
    C::OpenMenu(this, WID_MESSENGER_GROUP, 0, m_entries);
}

void UIMessengerGroupWnd::RunMenu(int index)
{
    if (m_entries.empty() || index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    const PARTY_MEMBER_INFO m = SelectedMember();
    if (m.name.find(kMsgrNameless) != std::string::npos)
    {
        g_windowMgr.ErrorMsg(MsgStr(3041));
        return;
    }
    const int action = m_entries[static_cast<size_t>(index)].action;
    if (action != MessengerCommands::ACTION_ADD_CARD)
    {
        MessengerCommands::RunSharedAction(action, m, this);
        return;
    }
    if (!HasCard(m.aid))
        g_windowMgr.AddMiniPartyCard(g_sessionMgr.GetPartyMember(m.aid));
    Refresh();
}

// ---- Mouse ---------------------------------------------------------------------------

void UIMessengerGroupWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        m_titleDrag = true;
        UIFrameWnd::OnLBtnDown(x, y);
        if (UIWindow* docked = DockedWindow())
            docked->FadeTo(128);
        return;
    }
    const int index = HitRow(x, y);
    if (index < 0)
        return;
    const PARTY_MEMBER_INFO& m = m_list[static_cast<size_t>(index)];
    auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
    if (m.Online() && game)
        game->UseAimedSkillOn(m.aid);
    if (m_tab == kTabParty && !MessengerCommands::Locked() && !HasCard(m.aid))
    {
        // The game mode keeps the row the press took; no item is dragged with it.
        if (game)
            game->SetDragSource(0, index);
        StartDragOut(index, x, y);
    }
}

void UIMessengerGroupWnd::StartDragOut(int index, int x, int y)
{
    if (g_windowMgr.IsDraggingMiniParty())
        return;
    const PARTY_MEMBER_INFO& m = m_list[static_cast<size_t>(index)];
    const int rowTop = kMsgrListTop + (index - m_firstRow) * m_rowHeight;
    auto* drag = new UIDragMiniPartyWnd(m, index, m_mode, x, y - rowTop);
    drag->Create(m_width, m_rowHeight);
    drag->Move(-1000, -1000);
    const Vitals& v = m_vitals[static_cast<size_t>(index)];
    drag->SetVitals(v.shown, v.hp, v.maxHp, v.sp, v.maxSp);
    g_windowMgr.SetDragMiniPartyWnd(drag);
    g_windowMgr.SetCapture(this);
    m_dragOut = true;
}

void UIMessengerGroupWnd::FinishDragOut(int x, int y)
{
    m_dragOut = false;
    const auto* drag = dynamic_cast<const UIDragMiniPartyWnd*>(g_windowMgr.m_dragMiniPartyWnd);
    const int aid = drag ? drag->Member().aid : 0;
    g_windowMgr.DropDragMiniPartyWnd();
    if (g_windowMgr.GetCapture() == this)
        g_windowMgr.ReleaseCapture();
    // A drop inside the messenger is no drop.
    if (x > 0 && x < m_width && y > 0 && y < m_height)
        return;
    if (aid == 0 || HasCard(aid))
        return;
    g_windowMgr.AddMiniPartyCard(g_sessionMgr.GetPartyMember(aid));
    Refresh();
}

void UIMessengerGroupWnd::OnLBtnUp(int x, int y)
{
    if (m_dragOut)
    {
        FinishDragOut(x, y);
        return;
    }
    if (m_titleDrag)
    {
        m_titleDrag = false;
        if (UIWindow* docked = DockedWindow())
            docked->FadeTo(255);
    }
    UIFrameWnd::OnLBtnUp(x, y);
}

void UIMessengerGroupWnd::OnMouseMove(int x, int y)
{
    if (m_dragOut)
    {
        int ax = 0, ay = 0;
        GetAbsolutePos(&ax, &ay);
        g_windowMgr.MoveDragMiniPartyWnd(ax + x, ay + y);
        return;
    }
    UIFrameWnd::OnMouseMove(x, y);
    PlaceDocked();
}

void UIMessengerGroupWnd::OnLBtnDblClk(int x, int y)
{
    if (MessengerCommands::Locked() || y <= 16)
        return;
    if (HitRow(x, y) >= 0)
        MessengerCommands::Whisper(SelectedMember());
}

void UIMessengerGroupWnd::OnRBtnDown(int x, int y)
{
    m_menuOnRelease = !MessengerCommands::Locked() && HitRow(x, y) >= 0;
}

void UIMessengerGroupWnd::OnRBtnUp(int /*x*/, int /*y*/)
{
    if (!m_menuOnRelease)
        return;
    m_menuOnRelease = false;
    if (!MessengerCommands::Locked())
        SendMsg(this, 49);
}

void UIMessengerGroupWnd::OnMouseHover(int x, int y)
{
    CMode* mode = g_modeMgr.GetCurMode();
    if (m_tab != kTabParty || !MessengerGameRunning() || !mode)
        return;
    const int index = HitRow(x, y);
    if (index < 0)
        return;
    const PARTY_MEMBER_INFO& m = m_list[static_cast<size_t>(index)];
    const std::string name = PartyRowName(m);
    if (GetTextWidth(name.c_str(), 0, 0, 11, true, false) <= PartyNameWidth())
        return;
    char level[32];
    std::snprintf(level, sizeof level, "Lv.%d", m.level);
    // Over the row as drawn, also when the list is scrolled.
    const int row = (index - m_firstRow * m_columns) / m_columns;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(name.c_str(), ax + GetTextWidth(level, 0, 0, 11, true, false) + kLayouts[m_mode].iconX + 33,
                           ay + row * m_rowHeight + 22, 0xFFFFFFFF, 0, false);
}

void UIMessengerGroupWnd::OnWheel(int delta)
{
    if (!m_canScroll)
        return;
    const int rows = std::min(m_visibleRows - 1, 3);
    Scroll(delta < 0 ? rows : -rows);
}
