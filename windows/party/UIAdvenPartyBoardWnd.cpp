#include "windows/party/UIAdvenPartyBoardWnd.h"

#include "contents/adventureragency/CAdventurerAgencyMgr.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBoxDef2Wnd.h"
#include "controls/text/UIEditCtrl2.h"
#include "controls/text/UIEditCtrl5.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/AdvenAgencyLook.h"
#include "windows/party/MessengerCommands.h"
#include "windows/party/UIApplyForPartyWnd.h"
#include "windows/party/UIJobSlotButton.h"
#include "windows/party/UIPartyInfoWnd.h"
#include "windows/party/UIRegisterPartyWnd.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

using Look = AdvenAgencyLook;

constexpr int kBoardRowX = 1;
constexpr int kBoardFirstRowY = 73;
constexpr int kBoardRowStep = 24;
constexpr int kBoardRowWidth = 478;
constexpr int kBoardRowHeight = 23;
constexpr int kBoardFont = 12;

CAdventurerAgencyMgr* BoardAgency()
{
    return CAdventurerAgencyMgr::GetInstance();
}

// A button of the agency pictures, one name per state (0 normal to 3 disabled), sized to
// them; without them (a client missing the pictures) it keeps the given size.
template <class Button>
Button* BoardPictureButton(UIWindow* parent, int id, int x, int y, const std::vector<const char*>& names,
                           int width, int height)
{
    auto* button = new Button;
    for (size_t state = 0; state < names.size(); ++state)
        button->SetBitmapName(Look::Picture(names[state]).c_str(), static_cast<int>(state), false);
    button->Create(button->m_bitmapWidth > 0 ? button->m_bitmapWidth : width,
                   button->m_bitmapHeight > 0 ? button->m_bitmapHeight : height);
    button->Move(x, y);
    button->m_id = id;
    parent->AddChild(button);
    return button;
}

UIBmpTextButton* BoardCaptionButton(UIWindow* parent, int id, int x, int y,
                                    const std::vector<const char*>& names, int captionMsg, int width,
                                    int height)
{
    UIBmpTextButton* button = BoardPictureButton<UIBmpTextButton>(parent, id, x, y, names, width, height);
    if (captionMsg != 0)
        button->m_text = MsgStr(captionMsg);
    return button;
}

void BoardShow(UIWindow* window, bool shown)
{
    window->SetShow(shown ? 1 : 0);
}

} // namespace

void UIAdvenPartyBoardWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    for (UIEditCtrl2** edit : {&m_minLevel, &m_maxLevel})
    {
        *edit = new UIEditCtrl2;
        (*edit)->Create(25, 14);
        (*edit)->Move(edit == &m_minLevel ? 10 : 46, 24);
        (*edit)->m_maxLength = 3;
        (*edit)->m_digitsOnly = 1;
        (*edit)->SetBackColor(242, 242, 242);
        AddChild(*edit);
    }
    m_minLevel->SetText(std::to_string(Look::DefaultMinLevel()).c_str());
    m_maxLevel->SetText(std::to_string(Look::DefaultMaxLevel()).c_str());

    for (int role = 0; role < Look::kRoleCount; ++role)
    {
        const Look::Role& look = Look::RoleAt(role);
        auto* toggle = new UIJobSlotButton(Look::Picture(look.on), Look::Picture(look.off));
        toggle->Create(16, 16);
        toggle->Move(160 + 18 * role, 23);
        toggle->SetToolTip(MsgStr(look.tipMsg));
        AddChild(toggle);
        m_roles[static_cast<size_t>(role)] = toggle;
    }

    m_searchText = new UIEditCtrl5;
    m_searchText->Create(116, 14);
    m_searchText->Move(238, 24);
    m_searchText->m_maxLength = 150;
    m_searchText->SetBackColor(255, 255, 255);
    m_searchText->SetHintText(MsgStr(3419));
    m_searchText->SetHintColor(0x646464);
    m_searchText->SetHintMode(1);
    AddChild(m_searchText);

    BoardCaptionButton(
        this, kSearchId, 354, 22,
        {"btn_search.bmp", "btn_search_over.bmp", "btn_search_press.bmp", "btn_search_disable.bmp"}, 3366, 45,
        20);
    BoardCaptionButton(this, kResetId, 401, 22,
                                 {"btn_initialize.bmp", "btn_initialize_over.bmp", "btn_initialize_press.bmp",
                                  "btn_initialize_disable.bmp"},
                                 3367, 49, 20);
    m_refresh = BoardCaptionButton(
        this, kRefreshId, 452, 22,
        {"btn_refresh.bmp", "btn_refresh_over.bmp", "btn_refresh_press.bmp", "btn_refresh_disable.bmp"}, 0,
        20, 20);
    m_prev = BoardPictureButton<UIBitmapButton>(
        this, kPrevId, 0, kPagingY,
        {"btn_list_left.bmp", "btn_list_left.bmp", "btn_list_left.bmp", "btn_list_left_disable.bmp"}, 13, 13);
    m_next = BoardPictureButton<UIBitmapButton>(
        this, kNextId, 0, kPagingY,
        {"btn_list_right.bmp", "btn_list_right.bmp", "btn_list_right.bmp", "btn_list_right_disable.bmp"}, 13,
        13);

    for (int i = 0; i < kRows; ++i)
    {
        UIPartyInfoWnd* row = BoardPictureButton<UIPartyInfoWnd>(
            this, kRowId, kBoardRowX, kBoardFirstRowY + kBoardRowStep * i,
            {"btn_list.bmp", "btn_list_over.bmp", "btn_list_press.bmp", "btn_list_disable.bmp"},
            kBoardRowWidth, kBoardRowHeight);
        row->m_value = i;
        row->m_disabled = true;
        m_rows[static_cast<size_t>(i)] = row;
    }
    m_ownEntry = BoardPictureButton<UIPartyInfoWnd>(
        this, kOwnEntryId, kBoardRowX, 49,
        {"btn_recruit_on.bmp", "btn_recruit_on.bmp", "btn_recruit_press.bmp", "btn_recruit_disable.bmp"},
        kBoardRowWidth, kBoardRowHeight);
    BoardShow(m_ownEntry, false);
    m_register = BoardCaptionButton(
        this, kRegisterId, kBoardRowX, 49,
        {"btn_recruit.bmp", "btn_recruit.bmp", "btn_recruit_press.bmp", "btn_recruit_disable.bmp"}, 3357,
        kBoardRowWidth, kBoardRowHeight);
    BoardShow(m_register, false);

    m_pageLabel = new UIStaticText;
    const int labelWidth = GetTextWidth("1/1", 0, 0, kBoardFont, false, false) + 1;
    m_pageLabel->Create(labelWidth, 16);
    m_pageLabel->SetText("1/1", 0);
    m_pageLabel->Move(m_width / 2 - labelWidth / 2, kPagingY);
    AddChild(m_pageLabel);

    m_close = new UIBasicButton;
    m_close->Create(42, 20);
    m_close->SetText(42, MsgStr(3045));
    m_close->Move(m_width - 42 - 10, 317);
    m_close->m_id = kCloseButtonId;
    AddChild(m_close);

    m_stop = new UIBasicButton;
    const char* stopText = MsgStr(3375);
    const int stopWidth = GetTextWidth(stopText, 0, 0, kBoardFont, false, false) + 10;
    m_stop->Create(stopWidth, 20);
    m_stop->SetText(stopWidth, stopText);
    m_stop->Move(m_close->m_x - 5 - stopWidth, 317);
    m_stop->m_id = kStopId;
    BoardShow(m_stop, false);
    AddChild(m_stop);

    // Made after the rows so that its opened list lies over them.
    m_typeCombo = new UIComboBoxDef2Wnd;
    m_typeCombo->m_listHeight = 126;
    m_typeCombo->Create(76, 18);
    m_typeCombo->Move(76, 22);
    AddChild(m_typeCombo);
    Look::FillTypes(m_typeCombo);

    RequestPage(1);
    m_defaultButtonId = kSearchId;
    AddBigCloseButton("", 0);
}

void UIAdvenPartyBoardWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (const CBitmapRes* back = GetUIBitmap(Look::Picture("bg_agencyList.bmp")))
        DrawBitmap(0, 0, back, 0);
    DrawTitleBar(true, MsgStr(3504), 0);
    DrawButtonBar(2, 0, 1);
    TextOutA(36, 25, "~", 0, 0, kBoardFont, 0x000000, false, false);
}

void UIAdvenPartyBoardWnd::SaveInfo()
{
    Look::SaveRecord(this, m_record);
}

void UIAdvenPartyBoardWnd::SetPagingEnabled(bool enabled)
{
    m_prev->m_disabled = !enabled;
    m_next->m_disabled = !enabled;
    m_refresh->m_disabled = !enabled;
    Invalidate();
}

void UIAdvenPartyBoardWnd::RequestPage(int page)
{
    SetPagingEnabled(false);
    CAdventurerAgencyMgr* agency = BoardAgency();
    if (!agency)
        return;
    agency->RequestLoadPartyList(page);
    if (MessengerCommands::PlayerLeadsParty())
        agency->RequestLoadMyParty();
}

void UIAdvenPartyBoardWnd::Search(int page, int from)
{
    m_searchMode = 1;
    if (!Look::IsAllDigits(m_minLevel->GetText()))
        m_minLevel->SetText(std::to_string(Look::DefaultMinLevel()).c_str());
    if (!Look::IsAllDigits(m_maxLevel->GetText()))
        m_maxLevel->SetText(std::to_string(Look::DefaultMaxLevel()).c_str());
    CAdvenPartyInfo filter;
    for (int role = 0; role < Look::kRoleCount; ++role)
        Look::SetRoleWanted(&filter, role, m_roles[static_cast<size_t>(role)]->IsOn());
    filter.MinLV = Look::LevelOf(m_minLevel->GetText());
    filter.MaxLV = Look::LevelOf(m_maxLevel->GetText());
    filter.Type = m_selectedType;
    filter.Memo = m_searchText->GetText();
    filter.CharName = g_sessionMgr.GetCharName();
    SetPagingEnabled(false);
    if (from != kNextId && from != kPrevId)
        page = 1;
    m_page = page;
    if (CAdventurerAgencyMgr* agency = BoardAgency())
        agency->RequestSearchPartyList(filter, page);
}

void UIAdvenPartyBoardWnd::ResetFilters()
{
    m_minLevel->SetText(std::to_string(Look::DefaultMinLevel()).c_str());
    m_maxLevel->SetText(std::to_string(Look::DefaultMaxLevel()).c_str());
    m_selectedType = 0;
    m_typeCombo->SetCurSel(0);
    for (UIJobSlotButton* toggle : m_roles)
        toggle->SetOn(false);
    m_searchMode = 0;
    m_searchText->SetText("");
    InvalidateAll();
}

void UIAdvenPartyBoardWnd::ListArrived()
{
    for (UIPartyInfoWnd* row : m_rows)
        row->SetInfo(nullptr);
    const CAdventurerAgencyMgr* agency = BoardAgency();
    const std::vector<CAdvenPartyInfo> entries =
        agency ? *agency->GetPartyList() : std::vector<CAdvenPartyInfo>();
    for (size_t i = 0; i < entries.size() && i < m_rows.size(); ++i)
        m_rows[i]->SetInfo(&entries[i]);

    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", m_page, m_totalPages);
    const int w = GetTextWidth(text, 0, 0, kBoardFont, false, false);
    m_pageLabel->Resize(w + 1, 16);
    m_pageLabel->SetText(text, 0);
    m_pageLabel->Move(m_width / 2 - w / 2, kPagingY);
    m_prev->Move(m_width / 2 - m_prev->m_width - w / 2 - 3, kPagingY);
    m_next->Move(m_width / 2 + w / 2 + 3, kPagingY);

    UpdateMyPartyControls(agency && agency->IsRegistered());
    SendMsg(this, kMsgPaging);
    Invalidate();
    InvalidateAll();
}

void UIAdvenPartyBoardWnd::UpdatePaging()
{
    if (m_page > m_totalPages)
        m_page = m_totalPages;
    m_next->m_disabled = m_page >= m_totalPages;
    m_prev->m_disabled = m_page <= 1;
    if (!MessengerCommands::PlayerLeadsParty())
        m_ownEntry->m_disabled = true;
    m_refresh->m_disabled = false;
    Invalidate();
}

void UIAdvenPartyBoardWnd::OpenRegistration(const CAdvenPartyInfo* entry)
{
    g_windowMgr.DeleteWindow(WID_APPLY_FOR_PARTY);
    UIWindow* window = g_windowMgr.MakeWindow(WID_REGISTER_PARTY);
    auto* registration = dynamic_cast<UIRegisterPartyWnd*>(window);
    if (!registration)
        return;
    if (entry)
        registration->SetInfo(*entry);
    g_windowMgr.BringToTop(window);
}

void UIAdvenPartyBoardWnd::OpenRow(const CAdvenPartyInfo& entry)
{
    if (entry.AID == static_cast<uint32_t>(g_sessionMgr.m_accountId))
    {
        OpenRegistration(&entry);
        return;
    }
    g_windowMgr.DeleteWindow(WID_REGISTER_PARTY);
    UIWindow* window = g_windowMgr.MakeWindow(WID_APPLY_FOR_PARTY);
    auto* apply = dynamic_cast<UIApplyForPartyWnd*>(window);
    if (!apply)
        return;
    apply->SetPartyInfo(entry);
    apply->Invalidate();
    g_windowMgr.BringToTop(window);
}

void UIAdvenPartyBoardWnd::SetTotalPage(int totalPage)
{
    m_totalPages = std::max(totalPage, 1);
}

void UIAdvenPartyBoardWnd::RedrawPartyList()
{
    SendMsg(this, kMsgListArrived);
}

void UIAdvenPartyBoardWnd::Refresh()
{
    SendMsg(this, 6, kRefreshId);
}

void UIAdvenPartyBoardWnd::SetMyPartyInfo(const CAdvenPartyInfo& entry)
{
    m_ownEntry->SetInfo(&entry);
    UpdateMyPartyControls(true);
}

void UIAdvenPartyBoardWnd::UpdateMyPartyControls(bool registered)
{
    const bool leads = MessengerCommands::PlayerLeadsParty();
    const bool ownShown = leads && registered;
    BoardShow(m_ownEntry, ownShown);
    m_ownEntry->m_disabled = !ownShown;
    BoardShow(m_register, !ownShown);
    m_register->m_disabled = ownShown;
    if (!ownShown)
        m_register->m_text = leads ? MsgStr(3356) : "";
    if (leads)
    {
        BoardShow(m_stop, registered);
        m_stop->m_disabled = !registered;
    }
    InvalidateAll();
}

void UIAdvenPartyBoardWnd::DisableStopRecruiting()
{
    m_stop->m_disabled = true;
    Invalidate();
}

int64_t UIAdvenPartyBoardWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                      intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(WID_ADVEN_PARTY_BOARD);
            return 0;
        case kNextId:
        case kPrevId:
            if (a == kNextId)
            {
                m_page = std::min(m_page + 1, m_totalPages);
                m_prev->m_disabled = true;
                m_next->m_disabled = true;
            }
            else
                m_page = std::max(m_page - 1, 1);
            if (m_searchMode)
                Search(m_page, static_cast<int>(a));
            else
                RequestPage(m_page);
            return 0;
        case kResetId:
            ResetFilters();
            return 0;
        case kSearchId:
            // A page turn in search mode names its button in c and the page in b.
            Search(static_cast<int>(b), static_cast<int>(c));
            return 0;
        case kRowId:
            if (b >= 0 && b < kRows && m_rows[static_cast<size_t>(b)]->HasEntry())
                OpenRow(m_rows[static_cast<size_t>(b)]->Entry());
            return 0;
        case kStopId:
            if (CAdventurerAgencyMgr* agency = BoardAgency())
                agency->RequestStopRecruiting();
            return 0;
        case kRefreshId:
            m_page = 1;
            m_searchMode = 0;
            RequestPage(1);
            return 0;
        case kOwnEntryId:
            OpenRegistration(m_ownEntry->HasEntry() ? &m_ownEntry->Entry() : nullptr);
            return 0;
        case kRegisterId:
            OpenRegistration(nullptr);
            return 0;
        default:
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        }
    case 34:
        m_record = Look::TakeRecord(this, a);
        return 0;
    case UIComboBoxDefWnd::kChoiceMsg:
        if (sender == m_typeCombo)
            m_selectedType = static_cast<int>(a);
        return 0;
    case kMsgListArrived:
        ListArrived();
        return 0;
    case kMsgPaging:
        UpdatePaging();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
