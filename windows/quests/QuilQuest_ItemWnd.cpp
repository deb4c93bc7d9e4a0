#include "windows/quests/QuilQuest_ItemWnd.h"

#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIStaticText2.h"
#include "data/quest/CRenewQuestMgr.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "windows/quests/UIRenewDetailQuestInfoWnd.h"

#include <algorithm>

namespace
{

std::string QuestRowUi(const char* rest)
{
    return UIPath((std::string("UIRenewal\\questui\\") + rest).c_str());
}

struct RowRgb
{
    int r, g, b;
};

} // namespace

std::string QuilQuest_ItemWnd::IconFile(const std::string& iconName, int mode)
{
    std::string file = "icon_quest\\" + (iconName.empty() ? std::string("ico_nq.bmp") : iconName);
    if (mode == kInactive && file.size() >= 4)
        file.insert(file.size() - 4, "_inactive");
    return file;
}

void QuilQuest_ItemWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_simpleViewBox = new UICheckBox;
    m_simpleViewBox->Create(20, 19);
    m_simpleViewBox->SetBitmaps(QuestRowUi("btn_toggle_on.bmp").c_str(), QuestRowUi("btn_toggle_off.bmp").c_str());
    m_simpleViewBox->Move(247, 9);
    m_simpleViewBox->m_id = kSimpleViewBoxId;
    m_simpleViewBox->SetToolTip(MsgStr(3921));
    m_simpleViewBox->SetUncheckedToolTip(MsgStr(3922));
    m_simpleViewBox->SetShow(0);
    AddChild(m_simpleViewBox);

    m_tickBox = new UICheckBox;
    m_tickBox->Create(13, 13);
    m_tickBox->SetBitmaps(QuestRowUi("btn_checka_on.bmp").c_str(), QuestRowUi("btn_checka_off.bmp").c_str());
    m_tickBox->Move(5, 11);
    m_tickBox->m_id = kTickBoxId;
    m_tickBox->SetToolTip(ClientText::Get(ClientText::QuestPick));
    m_tickBox->SetUncheckedToolTip(ClientText::Get(ClientText::QuestPick));
    m_tickBox->SetShow(0);
    AddChild(m_tickBox);

    m_icon = new UIStaticBitmap;
    m_icon->SetBitmap(QuestRowUi(IconFile("", kActive).c_str()).c_str());
    m_icon->Create(std::max(m_icon->m_width, 1), std::max(m_icon->m_height, 1));
    m_icon->Move(24, 5);
    AddChild(m_icon);

    m_title = new UIStaticText2;
    m_title->Create(185, 15);
    m_title->SetFont(0, 12, true, false);
    m_title->Move(55, 4);
    AddChild(m_title);

    m_summary = new UIStaticText2;
    m_summary->Create(185, 15);
    m_summary->SetFont(0, 12, false, false);
    m_summary->Move(55, 19);
    AddChild(m_summary);

    ApplyMode(kActive);
    ApplyColours();
}

void QuilQuest_ItemWnd::ApplyMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    const bool recommended = mode == kRecommended;
    m_simpleViewBox->SetShow(recommended ? 0 : 1);
    m_tickBox->SetShow(recommended ? 0 : 1);
    m_icon->Move(recommended ? 6 : 25, 5);
    const int width = recommended ? 225 : 185;
    const int x = recommended ? 35 : 56;
    m_title->Resize(width, 15);
    m_title->Move(x, recommended ? 6 : 4);
    m_summary->Resize(width, 15);
    m_summary->Move(x, recommended ? 21 : 19);
    ApplyColours();
    Invalidate();
}

void QuilQuest_ItemWnd::ApplyColours()
{
    RowRgb title{57, 82, 165};
    RowRgb summary{57, 82, 165};
    if (m_mode == kInactive)
        title = summary = m_selected ? RowRgb{55, 75, 144} : RowRgb{138, 155, 174};
    else if (m_selected)
        title = {29, 109, 255};
    m_title->SetTextColor(title.r, title.g, title.b);
    m_summary->SetTextColor(summary.r, summary.g, summary.b);
    m_title->Invalidate();
    m_summary->Invalidate();
}

bool QuilQuest_ItemWnd::Set(int mode, int questId)
{
    const QUEST_INFO_TEXTS* entry = nullptr;
    const ONGOING_QUEST_INFO* ongoing = nullptr;
    if (mode == kRecommended)
        entry = g_renewQuestMgr.FindRecommendedQuest(static_cast<uint32_t>(questId));
    else
        entry = ongoing = g_renewQuestMgr.FindOngoingQuest(static_cast<uint32_t>(questId));
    if (!entry)
        return false;
    ApplyMode(mode);
    m_questId = questId;
    m_icon->SetBitmap(QuestRowUi(IconFile(entry->iconName, mode).c_str()).c_str());
    if (!entry->typeLabel.empty())
        m_icon->SetToolTip(entry->typeLabel.c_str());
    m_title->SetTextEllipsis(entry->title.c_str());
    m_summary->SetTextEllipsis(entry->summary.c_str());
    if (ongoing)
        m_simpleViewBox->SetCheckNoNotify(ongoing->simpleView == 1 ? 1 : 0);
    Invalidate();
    return true;
}

void QuilQuest_ItemWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0,
               GetUIBitmap(QuestRowUi(m_selected ? "img_quest_bg_selected.bmp" : "img_quest_bg_unselected.bmp")), 1);
}

void QuilQuest_ItemWnd::OnLBtnDown(int /*x*/, int /*y*/)
{
    m_selected = true;
    ApplyColours();
    if (m_parent)
        m_parent->SendMsg(this, kClickedMsg, m_questId);
    Invalidate();
}

void QuilQuest_ItemWnd::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (m_questId <= 0)
        return;
    if (auto* detail = dynamic_cast<UIRenewDetailQuestInfoWnd*>(g_windowMgr.MakeWindow(WID_RENEW_DETAIL_QUEST_INFO)))
        detail->SetQuest(m_questId, m_mode == kRecommended);
}

void QuilQuest_ItemWnd::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}

int64_t QuilQuest_ItemWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t /*c*/,
                                   intptr_t /*d*/)
{
    switch (msg)
    {
    case 6:
        if ((a == kTickBoxId || a == kSimpleViewBoxId) && m_parent)
            m_parent->SendMsg(sender, 6, a, b, m_questId);
        break;
    case kSelectMsg:
        m_selected = a != 0;
        ApplyColours();
        Invalidate();
        break;
    case kModeMsg:
        ApplyMode(static_cast<int>(a));
        break;
    default:
        break;
    }
    return 0;
}
