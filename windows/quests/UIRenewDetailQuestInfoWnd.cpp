#include "windows/quests/UIRenewDetailQuestInfoWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "data/quest/CRenewQuestMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/ui/MessageBox.h"
#include "ui/UIWindowMgr.h"
#include "windows/quests/UIOngoingQuestScrollWnd.h"
#include "windows/quests/UIRecommededQuestScrollWnd.h"

#include <algorithm>
#include <cstdio>

namespace
{

std::string DetailUi(const char* rest)
{
    return UIPath((std::string("renew_questui\\") + rest).c_str());
}

} // namespace

void UIRenewDetailQuestInfoWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_ongoingPane = new UIOngoingQuestScrollWnd;
    m_ongoingPane->Create(342, 322);
    m_ongoingPane->Move(0, 62);
    AddChild(m_ongoingPane);
    m_recommendedPane = new UIRecommededQuestScrollWnd;
    m_recommendedPane->Create(342, 322);
    m_recommendedPane->Move(0, 62);
    m_recommendedPane->SetShow(0);
    AddChild(m_recommendedPane);

    m_closeButton = new UIBitmapButton;
    const char* names[] = {"btn_close.bmp", "btn_close_a.bmp", "btn_close_b.bmp"};
    for (int i = 0; i < 3; ++i)
        m_closeButton->SetBitmapName(UIPath((std::string("basic_interface\\") + names[i]).c_str()).c_str(), i,
                                     false);
    m_closeButton->Create(std::max(m_closeButton->m_bitmapWidth, 1), std::max(m_closeButton->m_bitmapHeight, 1));
    m_closeButton->Move(288, 388);
    m_closeButton->SetId(kCloseButtonId);
    AddChild(m_closeButton);
}

void UIRenewDetailQuestInfoWnd::SetQuest(int questId, bool recommended)
{
    if (questId == 0)
        return;
    if (!recommended)
    {
        const ONGOING_QUEST_INFO& quest = g_renewQuestMgr.GetOngoingQuestInfo(questId);
        if (quest.title.empty())
        {
            platform::MessageBox::Show("Not found Quest Info = " + std::to_string(static_cast<uint32_t>(questId)),
                                       "Error");
            return;
        }
    }
    m_questId = questId;
    m_recommended = recommended;
    m_deadline.clear();
    m_picture.clear();
    if (recommended)
    {
        m_ongoingPane->SetShow(0);
        m_recommendedPane->SetShow(1);
        m_recommendedPane->Fill(questId);
        const std::string& picture = g_renewQuestMgr.GetRecommendedQuestInfo(questId).extraText;
        if (!picture.empty())
            m_picture = DetailUi(picture.c_str());
    }
    else
    {
        m_recommendedPane->SetShow(0);
        m_ongoingPane->SetShow(1);
        m_ongoingPane->Fill(questId);
        const ONGOING_QUEST_INFO& quest = g_renewQuestMgr.GetOngoingQuestInfo(questId);
        if (quest.endYear > 1970)
        {
            char text[160];
            std::snprintf(text, sizeof text, "%s [%02d/%02d/%02d %02d:%02d]", MsgStr(2195), quest.endYear,
                          quest.endMonth, quest.endDay, quest.endHour, quest.endMinute);
            m_deadline = text;
        }
    }
    Invalidate();
}

void UIRenewDetailQuestInfoWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    const std::string back = DetailUi(m_recommended ? "bg_questSub2.bmp" : "bg_questSub.bmp");
    if (GetUIBitmap(back))
        DrawBody(0, m_width, back.c_str());
    else
        DrawBody(0, m_width, nullptr);
    const std::string& title = m_recommended ? g_renewQuestMgr.GetRecommendedQuestInfo(m_questId).title
                                             : g_renewQuestMgr.GetOngoingQuestInfo(m_questId).title;
    if (m_questId != 0)
        TextOutCentered(0, 39, title.c_str(), m_width, 0, 12, kTitleColour, true);
    if (m_recommended)
    {
        if (!m_picture.empty())
            DrawBitmap(3, 64, GetUIBitmap(m_picture), 1);
        // The two text blocks sit on their paper, laid over the back at half opacity.
        DrawBitmapModulated(9, 70, 324, 138, GetUIBitmap(DetailUi("bg_quest01.bmp")), kPaperColour);
        DrawBitmapModulated(9, 283, 208, 92, GetUIBitmap(DetailUi("bg_quest02.bmp")), kPaperColour);
    }
    else if (!m_deadline.empty())
        TextOutA(12, 393, m_deadline.c_str(), 0, 0, 12, kDeadlineColour, false, false);
    TextOutA(16, 2, MsgStr(3400), 0, 0, 13, 0x000000, false, false);
}

void UIRenewDetailQuestInfoWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

int64_t UIRenewDetailQuestInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                           intptr_t d)
{
    if (msg == 6 && a == kCloseButtonId)
    {
        g_windowMgr.DeleteWindow(WID_RENEW_DETAIL_QUEST_INFO);
        return 0;
    }
    if (msg == 23)
    {
        UIWindow* pane = m_recommended ? static_cast<UIWindow*>(m_recommendedPane) : m_ongoingPane;
        pane->SendMsg(this, 23, a, b, c, d);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
