#include "windows/companions/UICompanionInfoWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl2.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "session/CompanionRecords.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "ui/UINormalMB.h"

UICompanionInfoWnd::UICompanionInfoWnd()
{
    m_defaultButtonId = 196;
    m_cancelButtonId = WID_NONE;
}

UICompanionInfoWnd::~UICompanionInfoWnd()
{
    if (UINormalMB::IsOpen(m_feedBox))
        g_windowMgr.RemoveWindow(m_feedBox);
}

void UICompanionInfoWnd::SaveInfo()
{
    if (!m_saved)
        return;
    m_saved->x = m_x;
    m_saved->y = m_y;
    m_saved->width = m_width;
    m_saved->height = m_height;
}

int64_t UICompanionInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (m_feedBox && sender != m_feedBox && UINormalMB::IsOpen(m_feedBox))
        return 0;
    switch (msg)
    {
    case 0:
        return 0;
    case kLayoutMsg:
        if (UIRectInfo* record = g_windowMgr.LayoutAt(a))
        {
            m_saved = record;
            if (!record->IsValid())
                record->SetDefault();
            Move(record->x, record->y);
        }
        return 0;
    case 6:
        if (RecordsControl(a))
            RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        OnControl(sender, a, b);
        return 0;
    case kRefreshMsg:
        Refresh();
        return 0;
    default:
        return OnMessage(sender, msg, a, b, c, d);
    }
}

void UICompanionInfoWnd::ConfirmRelease(int question, int modeMsg, int skillList, void (*reset)())
{
    if (g_windowMgr.ErrorMsg(MsgStr(question), 2, 0) != 182)
        return;
    SendModeMsg(modeMsg, 2);
    g_windowMgr.DeleteWindow(skillList);
    reset();
    // Last: this deletes the window.
    g_windowMgr.DeleteWindow(m_id);
}

void UICompanionInfoWnd::ToggleWindow(int id)
{
    if (!g_windowMgr.DeleteWindow(id))
        g_windowMgr.MakeWindow(id);
}

void UICompanionInfoWnd::OpenFeedBox()
{
    auto* box = new UINormalMB;
    box->Setup(this, MsgStr(601), 2, 0, 0, 280, 120);
    g_windowMgr.AddWindow(box);
    m_feedBox = box;
}

void UICompanionInfoWnd::TakeFeedAnswer(UIWindow* sender, intptr_t answer, int refusal, int modeMsg)
{
    if (!m_feedBox || sender != m_feedBox)
        return;
    g_windowMgr.RemoveWindow(m_feedBox);
    m_feedBox = nullptr;
    if (answer != 182)
        return;
    if (g_windowMgr.GetWindow(WID_EXCHANGE))
        ChatRefusal(refusal);
    else
        SendModeMsg(modeMsg, 1);
}

void UICompanionInfoWnd::DrawInfoBackground()
{
    ClearDC(SkinColorChip(2, 2));
    DrawBitmap(0, 0, GetUIBitmap(UIPath("basic_interface\\homuninfo_bg.bmp")), 0);
}

void UICompanionInfoWnd::AddNameField(int x, int y, const std::string& name, int job)
{
    m_nameField = new UIEditCtrl2;
    m_nameField->Create(80, 16);
    m_nameField->Move(x, y);
    m_nameField->m_maxLength = 50;
    m_nameField->SetBackColor(232, 232, 232);
    std::string shown = name;
    if (shown.empty())
        if (const char* jobName = g_sessionMgr.GetJobName(job, -1))
            shown = jobName;
    m_nameField->SetText(shown.c_str());
    AddChild(m_nameField);
}

void UICompanionInfoWnd::Rename(const RenameTexts& texts, const std::string& currentName)
{
    if (!m_nameField)
        return;
    const std::string name = m_nameField->GetText();
    auto resetField = [&] {
        m_nameField->SetText(currentName.c_str());
        Invalidate();
    };
    if (name.size() >= 24)
    {
        g_windowMgr.ErrorMsg(MsgStr(texts.tooLong), 0, 1);
        return;
    }
    if (UIEditCtrl::HasItemLinkTag(name))
    {
        g_windowMgr.ErrorMsg(MsgStr(2812), 0, 1);
        return;
    }
    const std::string question = CSessionMgr::FormatMsg(texts.question, name);
    if (g_windowMgr.ErrorMsg(question.c_str(), 2, 0) != 182)
    {
        resetField();
        return;
    }
    if (g_textFilter.HasForbiddenWord(name.c_str()))
    {
        g_windowMgr.ErrorMsg(MsgStr(2948), 0, 1);
        resetField();
        return;
    }
    SendModeMsg(texts.modeMsg, reinterpret_cast<intptr_t>(name.c_str()));
    Invalidate();
}

void UICompanionInfoWnd::DrawCombatValues(const std::array<int, 8>& stats)
{
    for (int i = 0; i < 7; ++i)
        TextRight(79, 24 + 18 * i, std::to_string(stats[static_cast<size_t>(i)]));
    TextRight(79, 150, std::to_string(AttackSpeedOf(stats[7])));
}

void UICompanionInfoWnd::Text(int x, int y, const std::string& text, uint32_t colour)
{
    TextOutA(x, y, text.c_str(), static_cast<int>(text.size()), 0, 12, colour, false, false);
}

void UICompanionInfoWnd::TextRight(int x, int y, const std::string& text)
{
    TextOutRightAligned(x, y, text.c_str(), static_cast<int>(text.size()), 1, 14, 0, false);
}

void UICompanionInfoWnd::ChatRefusal(int msgId)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), kRefusalColour);
}

void UICompanionInfoWnd::SendModeMsg(int msg, intptr_t a)
{
    if (CMode* game = g_modeMgr.GetGameMode())
        game->SendMsg(msg, a);
}
