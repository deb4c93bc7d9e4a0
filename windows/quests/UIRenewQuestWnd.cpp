#include "windows/quests/UIRenewQuestWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIQuilQuestScrollBar.h"
#include "controls/lists/UIComboBoxV2Wnd.h"
#include "controls/text/UIEditCtrl_OldList.h"
#include "controls/text/UIStaticText2.h"
#include "data/quest/CRenewQuestMgr.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/ui/MessageBox.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/quests/QuilQuest_ItemWnd.h"
#include "windows/quests/QuilQuest_ViewWnd.h"
#include "windows/quests/UIQuilQuest_Tab.h"
#include "windows/quests/UIRenewDetailQuestInfoWnd.h"

#include <algorithm>
#include <cstdio>

namespace
{

std::string QuestWndUi(const std::string& rest)
{
    return UIPath(("UIRenewal\\questui\\" + rest).c_str());
}

// The combo's categories after "<ALL>" and "NORMAL", each with the icon its quests carry.
struct QuestCategory
{
    const char* label;
    const char* icon;
};
constexpr QuestCategory kQuestCategories[] = {
    {"MAIN", "ico_mq.bmp"},  {"EPISODE", "ico_ep.bmp"}, {"DAILY", "ico_dq.bmp"}, {"LOCAL", "ico_lq.bmp"},
    {"JOB", "ico_jq.bmp"},   {"GUIDE", "ico_gq.bmp"},   {"EVENT", "ico_ev.bmp"},
};
constexpr int kNamedCategoriesFrom = 2;

// The layout of one size: the list rows and where the pane and the deadline stand.
struct QuestLayout
{
    int width, height, barLength, viewY, viewHeight, deadlineDy;
};
constexpr QuestLayout kLargeLayout{592, 435, 323, 25, 373, 24};
constexpr QuestLayout kSmallLayout{312, 459, 179, 258, 162, 19};

constexpr uint32_t kQuestWndTitleColour = 0x000000;

} // namespace

bool UIRenewQuestWnd::CategoryKeeps(int choice, const std::string& iconName)
{
    if (choice <= 0)
        return true;
    if (choice == 1)
        return std::none_of(std::begin(kQuestCategories), std::end(kQuestCategories),
                            [&](const QuestCategory& c) { return iconName == c.icon; });
    const int named = choice - kNamedCategoriesFrom;
    return named < static_cast<int>(std::size(kQuestCategories)) && iconName == kQuestCategories[named].icon;
}

UIBitmapButton* UIRenewQuestWnd::MakeButton(const char* name, int id, int x, int y)
{
    auto* button = new UIBitmapButton;
    static constexpr const char* kStates[] = {"_normal.bmp", "_mouseon.bmp", "_pressed.bmp", "_disabled.bmp"};
    for (int i = 0; i < 4; ++i)
        button->SetBitmapName(QuestWndUi(std::string("btn_") + name + kStates[i]).c_str(), i, false);
    button->Create(std::max(button->m_bitmapWidth, 1), std::max(button->m_bitmapHeight, 1));
    button->Move(x, y);
    button->SetId(id);
    AddChild(button);
    return button;
}

void UIRenewQuestWnd::OnCreate(int cx, int cy)
{
    m_fallback.id = LAYOUT_QUEST;
    m_fallback.SetDefault();
    m_info = &m_fallback;

    m_tabStrip = new UIQuilQuest_Tab;
    m_tabStrip->Create(29, 358);
    m_tabStrip->Move(1, 24);
    m_tabStrip->SetId(kTabStripId);
    AddChild(m_tabStrip);

    m_miniButton = MakeButton("mini", kMiniId, cx - 41, 5);
    m_maxiButton = MakeButton("maxi", kMaxiId, cx - 41, 5);
    m_maxiButton->SetShow(0);
    MakeButton("help", kHelpId, 285, 27);
    m_activeButton = MakeButton("active", kActiveId, 34, cy - 31);
    m_inactiveButton = MakeButton("inactive", kInactiveId, 34, cy - 31);
    m_closeButton = MakeButton("close", kCloseButtonId, cx - 22, 5);
    // The active tab opens first: its quests can only be switched off.
    m_activeButton->SetShow(0);

    m_scrollBar = new UIQuilQuestScrollBar;
    m_scrollBar->Create(303, 75, UIScrollBar::VERTICAL, 323);
    m_scrollBar->SetShow(0);
    AddChild(m_scrollBar);

    m_selectAll = new UICheckBox;
    m_selectAll->Create(100, 13);
    m_selectAll->m_checkedName = QuestWndUi("btn_checka_on.bmp");
    m_selectAll->m_uncheckedName = QuestWndUi("btn_checka_off.bmp");
    m_selectAll->m_label = MsgStr(3913);
    m_selectAll->SetToolTip(MsgStr(3913));
    m_selectAll->Move(37, 56);
    m_selectAll->SetId(kSelectAllId);
    AddChild(m_selectAll);

    m_simpleViewToggle = new UICheckBox;
    m_simpleViewToggle->Create(20, 19);
    m_simpleViewToggle->SetBitmaps(QuestWndUi("btn_toggle_on.bmp").c_str(), QuestWndUi("btn_toggle_off.bmp").c_str());
    m_simpleViewToggle->SetToolTip(MsgStr(3919));
    m_simpleViewToggle->SetUncheckedToolTip(MsgStr(3920));
    m_simpleViewToggle->Move(279, 53);
    m_simpleViewToggle->SetId(kSimpleViewId);
    const UIWindow* display = g_windowMgr.GetWindow(WID_QUEST_DISPLAY);
    m_simpleViewToggle->SetCheckNoNotify(display && display->m_show ? 1 : 0);
    AddChild(m_simpleViewToggle);

    m_deadlineLabel = new UIStaticText2;
    m_deadlineLabel->Create(50, 13);
    m_deadlineLabel->SetTextColor(255, 0, 0);
    m_deadlineLabel->SetFont(0, 12, false, false);
    m_deadlineLabel->SetText(MsgStr(2195), 0);
    m_deadlineLabel->SetShow(0);
    AddChild(m_deadlineLabel);
    m_deadlineText = new UIStaticText2;
    m_deadlineText->Create(150, 13);
    m_deadlineText->SetTextColor(255, 0, 0);
    m_deadlineText->SetFont(0, 12, false, false);
    m_deadlineText->SetShow(0);
    AddChild(m_deadlineText);

    for (size_t i = 0; i < m_rowWnds.size(); ++i)
    {
        auto* row = new QuilQuest_ItemWnd;
        row->Create(271, 36);
        row->Move(32, 75 + 36 * static_cast<int>(i));
        row->SetId(kFirstRowId + static_cast<int>(i));
        AddChild(row);
        m_rowWnds[i] = row;
    }

    m_view = new QuilQuest_ViewWnd;
    m_view->Create(QuilQuest_ViewWnd::kWidth, QuilQuest_ViewWnd::kHeight);
    m_view->Move(312, 25);
    AddChild(m_view);

    m_categoryCombo = new UIComboBoxV2Wnd;
    m_categoryCombo->Create(96, 18, QuestWndUi("combobox_btn_"));
    m_categoryCombo->m_bgImage = QuestWndUi("combobox_btn_bg.bmp");
    m_categoryCombo->Move(35, 28);
    m_categoryCombo->AddItem("<ALL>", 0);
    m_categoryCombo->AddItem("NORMAL", 0);
    for (const QuestCategory& category : kQuestCategories)
        m_categoryCombo->AddItem(category.label, 0);
    m_categoryCombo->SetCurSel(0);
    AddChild(m_categoryCombo);

    m_searchEdit = new UIEditCtrl_OldList;
    m_searchEdit->Create(121, 18);
    m_searchEdit->Move(134, 28);
    m_searchEdit->m_maxLength = static_cast<int32_t>(kSearchBytes);
    m_searchEdit->SetBackBitmap(QuestWndUi("searchbar_bg.bmp").c_str());
    AddChild(m_searchEdit);

    m_searchButton = new UIBitmapButton;
    const char* searchStates[] = {"btn_searchbar_normal.bmp", "btn_searchbar__mouseon.bmp",
                                  "btn_searchbar_pressed.bmp", "btn_searchbar_disabled.bmp"};
    for (int i = 0; i < 4; ++i)
        m_searchButton->SetBitmapName(QuestWndUi(searchStates[i]).c_str(), i, false);
    m_searchButton->Create(26, 18);
    m_searchButton->Move(255, 28);
    m_searchButton->SetId(kSearchId);
    AddChild(m_searchButton);
}

void UIRenewQuestWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const std::string back = QuestWndUi(m_rows == kLargeRows ? "img_quest_bg.bmp" : "img_quest_bg_small.bmp");
    if (GetUIBitmap(back))
        DrawBody(0, m_width, back.c_str());
    else
        DrawBody(0, m_width, nullptr);
    TextOutA(194, 56, MsgStr(3914), 0, 0, 12, kQuestWndTitleColour, false, false);
}

void UIRenewQuestWnd::OnLBtnDown(int x, int y)
{
    if (y < 24)
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIRenewQuestWnd::OnWheel(int delta)
{
    if (m_scrollBar && m_scrollBar->m_show)
        SendMsg(this, 7, delta < 0 ? 1 : -1);
}

void UIRenewQuestWnd::SaveInfo()
{
    if (!m_info)
        return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->extras[3] = m_rows;
}

void UIRenewQuestWnd::ApplyLayout()
{
    const QuestLayout& l = m_rows == kLargeRows ? kLargeLayout : kSmallLayout;
    Resize(l.width, l.height);
    m_miniButton->SetShow(m_rows == kLargeRows ? 1 : 0);
    m_maxiButton->SetShow(m_rows == kLargeRows ? 0 : 1);
    m_scrollBar->Resize(9, l.barLength);
    m_view->Move(m_rows == kLargeRows ? 312 : 32, l.viewY);
    m_view->Resize(QuilQuest_ViewWnd::kWidth, l.viewHeight);
    m_deadlineText->Move(l.width - 112, l.height - l.deadlineDy);
    if (m_rows == kLargeRows)
        m_deadlineLabel->Move(m_deadlineText->m_x - m_deadlineLabel->m_width, l.height - 24);
    else
        m_deadlineLabel->Move(l.width - 58, l.height - 33);
    m_view->SendMsg(this, kRebuildMsg);
    m_miniButton->Move(l.width - 41, 5);
    m_maxiButton->Move(l.width - 41, 5);
    m_activeButton->Move(34, l.height - 31);
    m_inactiveButton->Move(34, l.height - 31);
    m_closeButton->Move(l.width - 22, 5);
    SendMsg(this, kRebuildMsg, 0);
}

void UIRenewQuestWnd::Rebuild(int mode, const std::string& search)
{
    if (mode == 0 || mode == 1)
    {
        auto& active = m_lists[kTabActive];
        auto& inactive = m_lists[kTabInactive];
        active.clear();
        inactive.clear();
        const int choice = m_categoryCombo ? m_categoryCombo->GetCurSel() : 0;
        for (const auto& [id, quest] : g_renewQuestMgr.Quests())
        {
            if (!CategoryKeeps(choice, quest.iconName))
                continue;
            if (!search.empty() && (quest.title + quest.summary).find(search) == std::string::npos)
                continue;
            (quest.questFlag == 1 ? active : inactive).push_back({static_cast<int>(id), false});
        }
        for (int tab : {kTabActive, kTabInactive})
            if (m_selected[static_cast<size_t>(tab)] >= static_cast<int>(m_lists[static_cast<size_t>(tab)].size()))
                m_selected[static_cast<size_t>(tab)] = 0;
    }
    if (mode == 0 || mode == 2)
    {
        auto& recommended = m_lists[kTabRecommended];
        recommended.clear();
        for (const auto& entry : g_renewQuestMgr.RecommendedQuests())
            recommended.push_back({static_cast<int>(entry.first), false});
        if (m_selected[kTabRecommended] >= static_cast<int>(recommended.size()))
            m_selected[kTabRecommended] = 0;
    }
}

void UIRenewQuestWnd::Rescroll()
{
    const int n = static_cast<int>(Current().size());
    const size_t tab = static_cast<size_t>(m_currentTab);
    m_scrollBar->SetRange(std::max(n - m_rows, 0), m_rows, n);
    if (m_rows < n)
    {
        m_scrollBar->SetShow(1);
        m_scrollPos[tab] = std::clamp(m_selected[tab], 0, n - m_rows);
    }
    else
    {
        m_scrollBar->SetShow(0);
        m_scrollPos[tab] = 0;
    }
    m_scrollBar->SetPos(m_scrollPos[tab]);
    m_scrollBar->Invalidate();
    RefreshRows();
}

void UIRenewQuestWnd::RefreshRows()
{
    for (QuilQuest_ItemWnd* row : m_rowWnds)
        row->SetShow(0);
    const std::vector<Entry>& list = Current();
    const size_t tab = static_cast<size_t>(m_currentTab);
    for (int i = 0; i < m_rows; ++i)
    {
        const int k = m_scrollPos[tab] + i;
        if (k < 0 || k >= static_cast<int>(list.size()))
            break;
        QuilQuest_ItemWnd* row = m_rowWnds[static_cast<size_t>(i)];
        if (!row->Set(m_currentTab, list[static_cast<size_t>(k)].questId))
            continue;
        row->SendMsg(this, QuilQuest_ItemWnd::kSelectMsg, k == m_selected[tab] ? 1 : 0);
        row->m_tickBox->SetCheckNoNotify(list[static_cast<size_t>(k)].ticked ? 1 : 0);
        row->SetShow(1);
    }
    Invalidate();
}

void UIRenewQuestWnd::ShowSelection(bool refresh)
{
    const std::vector<Entry>& list = Current();
    int questId = 0;
    if (!list.empty())
    {
        int index = m_selected[static_cast<size_t>(m_currentTab)];
        if (index < 0 || index >= static_cast<int>(list.size()))
            index = 0;
        questId = list[static_cast<size_t>(index)].questId;
    }
    m_deadlineLabel->SetShow(0);
    m_deadlineText->SetShow(0);
    m_view->ShowQuest(questId, m_currentTab == kTabRecommended, refresh);
    // An open detail window follows the pick.
    if (auto* detail = dynamic_cast<UIRenewDetailQuestInfoWnd*>(g_windowMgr.GetWindow(WID_RENEW_DETAIL_QUEST_INFO)))
        if (questId != 0 && detail->m_questId != questId)
            detail->SetQuest(questId, m_currentTab == kTabRecommended);
    if (m_currentTab == kTabRecommended || questId == 0)
        return;
    const ONGOING_QUEST_INFO* quest = g_renewQuestMgr.FindOngoingQuest(static_cast<uint32_t>(questId));
    if (!quest || quest->endYear < 1971)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "[%02d/%02d/%02d %02d:%02d]", quest->endYear, quest->endMonth, quest->endDay,
                  quest->endHour, quest->endMinute);
    m_deadlineText->SetText(text, 0);
    m_deadlineLabel->SetShow(1);
    m_deadlineText->SetShow(1);
}

int UIRenewQuestWnd::Scroll(int delta)
{
    if (!m_scrollBar->m_show)
        return 0;
    const size_t tab = static_cast<size_t>(m_currentTab);
    const int n = static_cast<int>(Current().size());
    const int old = m_scrollPos[tab];
    m_scrollPos[tab] = std::clamp(old + delta, 0, std::max(n - m_rows, 0));
    const int change = m_scrollPos[tab] - old;
    if (change != 0)
    {
        m_scrollBar->SetPos(m_scrollPos[tab]);
        m_scrollBar->Invalidate();
        RefreshRows();
        Invalidate();
    }
    return change;
}

void UIRenewQuestWnd::UntickAll()
{
    for (Entry& entry : Current())
        entry.ticked = false;
    m_selectAll->SetCheckNoNotify(0);
    for (QuilQuest_ItemWnd* row : m_rowWnds)
        row->m_tickBox->SetCheckNoNotify(0);
}

void UIRenewQuestWnd::ChangeTab(int tab)
{
    if (tab == m_currentTab || tab < kTabActive || tab > kTabInactive)
        return;
    m_currentTab = tab;
    const int listShown = tab == kTabRecommended ? 0 : 1;
    for (UIWindow* w : std::initializer_list<UIWindow*>{m_selectAll, m_categoryCombo, m_searchEdit, m_searchButton})
        w->SetShow(listShown);
    m_inactiveButton->SetShow(tab == kTabActive ? 1 : 0);
    m_activeButton->SetShow(tab == kTabInactive ? 1 : 0);
    UntickAll();
    Rescroll();
    ShowSelection(false);
}

void UIRenewQuestWnd::Search()
{
    const std::string text = m_searchEdit->GetText();
    if (text.empty())
        return;
    UntickAll();
    Rebuild(m_currentTab == kTabRecommended ? 2 : 1, text);
    m_searchEdit->AddEntry();
    Rescroll();
    ShowSelection(false);
}

void UIRenewQuestWnd::SelectQuest(int questId)
{
    auto& active = m_lists[kTabActive];
    if (active.empty())
    {
        platform::MessageBox::Show(ClientText::GetUtf8(ClientText::QuestBoxTitle),
                                   ClientText::GetUtf8(ClientText::QuestNoData));
        return;
    }
    int& selected = m_selected[kTabActive];
    const auto found =
        std::find_if(active.begin(), active.end(), [&](const Entry& e) { return e.questId == questId; });
    if (found != active.end())
        selected = static_cast<int>(found - active.begin());
    if (selected >= m_rows)
        m_scrollPos[kTabActive] = selected - (m_rows - 1);
    SendMsg(this, UIQuilQuest_Tab::kTabMsg, kTabActive);
    m_tabStrip->SetTab(kTabActive);
    if (m_scrollBar->m_show)
    {
        const int n = static_cast<int>(active.size());
        m_scrollPos[kTabActive] =
            selected >= m_rows ? std::clamp(selected - (m_rows - 1), 0, std::max(n - m_rows, 0)) : 0;
    }
    m_scrollBar->SetPos(m_scrollPos[kTabActive]);
    RefreshRows();
    Invalidate();
    ShowSelection(true);
}

void UIRenewQuestWnd::RowClicked(UIWindow* row, bool refresh)
{
    const size_t tab = static_cast<size_t>(m_currentTab);
    for (size_t i = 0; i < m_rowWnds.size(); ++i)
    {
        if (m_rowWnds[i] == row)
            m_selected[tab] = static_cast<int>(i) + m_scrollPos[tab];
        else
            m_rowWnds[i]->SendMsg(this, QuilQuest_ItemWnd::kSelectMsg, 0);
    }
    m_deadlineLabel->SetShow(0);
    m_deadlineText->SetShow(0);
    ShowSelection(refresh);
}

void UIRenewQuestWnd::SendStateChange(int state)
{
    for (const Entry& entry : Current())
    {
        if (!entry.ticked)
            continue;
        std::vector<uint8_t> packet;
        UIWindowPackets::Put16(packet, kStateRequest);
        UIWindowPackets::Put32(packet, entry.questId);
        packet.push_back(static_cast<uint8_t>(state));
        UIWindowPackets::Send(packet);
    }
    UntickAll();
}

void UIRenewQuestWnd::OnControl(int control, intptr_t value, intptr_t questId)
{
    switch (control)
    {
    case kCloseButtonId:
        g_windowMgr.DeleteWindow(WID_RENEW_QUEST);
        break;
    case kMiniId:
    case kMaxiId:
    {
        const int rows = control == kMiniId ? kSmallRows : kLargeRows;
        if (rows == m_rows)
            break;
        m_rows = rows;
        m_info->extras[3] = rows;
        ApplyLayout();
        break;
    }
    case kRowTickId:
        for (Entry& entry : Current())
            if (entry.questId == questId)
                entry.ticked = value != 0;
        break;
    case kSimpleViewId:
    {
        // The simple quest view is made hidden when it does not exist yet.
        UIWindow* display = g_windowMgr.GetWindow(WID_QUEST_DISPLAY);
        if (!display)
        {
            g_windowMgr.MakeWindow(WID_QUEST_DISPLAY);
            display = g_windowMgr.GetWindow(WID_QUEST_DISPLAY);
        }
        if (display)
        {
            display->SetShow(value != 0 ? 1 : 0);
            display->SaveInfo();
            display->Invalidate();
        }
        break;
    }
    case kHelpId:
        if (!g_windowMgr.DeleteWindow(WID_RENEW_QUEST_HELP))
            g_windowMgr.MakeWindow(WID_RENEW_QUEST_HELP);
        break;
    case kSearchId:
        Search();
        break;
    case kNextTabId:
    {
        const int next = (m_currentTab + 1) % 3;
        m_tabStrip->SetTab(next);
        SendMsg(this, UIQuilQuest_Tab::kTabMsg, next);
        break;
    }
    case kRowSimpleViewId:
        g_renewQuestMgr.SetSimpleViewFlag(static_cast<uint32_t>(questId), value != 0 ? 1 : 0);
        g_renewQuestMgr.SaveOngoingSimpleViewList();
        if (UIWindow* display = g_windowMgr.GetWindow(WID_QUEST_DISPLAY))
            display->Invalidate();
        break;
    case kActiveId:
    case kInactiveId:
        SendStateChange(control == kActiveId ? 1 : 0);
        Invalidate();
        break;
    case kSelectAllId:
        for (Entry& entry : Current())
            entry.ticked = value != 0;
        for (QuilQuest_ItemWnd* row : m_rowWnds)
            row->m_tickBox->SetCheckNoNotify(value != 0 ? 1 : 0);
        break;
    default:
        break;
    }
}

int64_t UIRenewQuestWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        if (sender && sender == m_searchEdit)
            SendMsg(this, 6, kSearchId);
        return 0;
    case 6:
        OnControl(static_cast<int>(a), b, c);
        return 0;
    case 7:
    case 9:
    case 10:
        return Scroll(msg == 9 ? -1 : msg == 10 ? 1 : static_cast<int>(a));
    case UIQuilQuest_Tab::kTabMsg:
        ChangeTab(static_cast<int>(a));
        return 0;
    case kRebuildMsg:
    {
        const int mode = a >= 0 && a <= 2 ? static_cast<int>(a) : 0;
        Rebuild(mode, "");
        Rescroll();
        ShowSelection(false);
        return 0;
    }
    case kRecordMsg:
    {
        UIRectInfo* record = g_windowMgr.LayoutAt(a);
        m_info = record ? record : &m_fallback;
        if (!m_info->IsValid())
            m_info->SetDefault();
        m_rows = m_info->extras[3] == kSmallRows ? kSmallRows : kLargeRows;
        ApplyLayout();
        Move(m_info->x, m_info->y);
        Invalidate();
        return 0;
    }
    case kCategoryMsg:
        if (sender == m_categoryCombo)
        {
            UntickAll();
            Rebuild(m_currentTab == kTabRecommended ? 2 : 1, "");
            Rescroll();
            ShowSelection(false);
        }
        return 0;
    case kSelectQuestMsg:
        SelectQuest(static_cast<int>(a));
        return 0;
    case kRowClickedMsg:
        RowClicked(sender, b != 0);
        return 0;
    case kSimpleViewStateMsg:
        m_simpleViewToggle->SetCheck(a != 0 ? 1 : 0);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
