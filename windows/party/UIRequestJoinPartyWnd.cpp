#include "windows/party/UIRequestJoinPartyWnd.h"

#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "windows/login/UIDialogParts.h"
#include "session/CSessionMgr.h"
#include "ui/UIRequestJoinPartyMgr.h"
#include "windows/party/MessengerCommands.h"

#include <cstdio>

namespace
{

constexpr int kJoinViewerX = 43;
constexpr int kJoinViewerWidth = 167, kJoinViewerHeight = 60;
constexpr int kJoinNoteX = 31, kJoinNoteY = 81, kJoinNoteWidth = 182, kJoinNoteHeight = 47;
constexpr uint32_t kJoinNoteBackground = 0xFFD7C6BCu;
constexpr int kJoinNoteLineHeight = 15;

// A text handed to a viewer, wrapped to its width in pixels (message 29 may write into
// the text it is given).
void JoinViewerText(UITextViewer* viewer, const std::string& text)
{
    viewer->ClearItems();
    UIDialogParts::AddViewerText(viewer, text, 0, 0, 1);
}

std::string JoinJobIconPath(const char* folder, const char* name)
{
    return UIPath((std::string("UIRenewal\\JobIcon\\") + folder + "\\" + name).c_str());
}

} // namespace

void UIRequestJoinPartyWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_icon = new UIBitmapButton;
    const std::string first = JoinJobIconPath("mini2", "icon_job_0000.bmp");
    for (int s = 0; s < 3; ++s)
        m_icon->SetBitmapName(first.c_str(), s, false);
    m_icon->Create(38, 38);
    m_icon->Move(5, 25);
    AddChild(m_icon);

    m_level = new UIStaticText;
    m_level->Create(25, 14);
    m_level->Move(15, 66);
    m_level->SetText("1", 0);
    AddChild(m_level);

    const struct
    {
        int id, msgId, x;
    } buttons[] = {{kAccept, 3489, 122}, {kRefuse, 3490, 169}};
    for (const auto& b : buttons)
    {
        auto* button = new UIBasicButton;
        const char* label = MsgStr(b.msgId);
        button->Create(GetTextWidth(label, 0, 0, 12, false, false) + 10, 20);
        button->SetText(button->m_width, label);
        button->Move(b.x, 136);
        button->m_id = b.id;
        AddChild(button);
    }
    m_defaultButtonId = kAccept;

    m_request = new UITextViewer;
    m_request->Create(kJoinViewerX, m_textY, kJoinViewerWidth, kJoinViewerHeight, 1);
    AddChild(m_request);

    m_block = new UICheckBox;
    m_block->SetBitmaps(UIPath("uiadventureragency\\btn_block_on.bmp").c_str(),
                        UIPath("uiadventureragency\\btn_block_off.bmp").c_str());
    if (m_block->m_width == 0)
        m_block->Create(16, 16);
    m_block->Move(7, 81);
    m_block->m_id = kBlockBox;
    m_block->SetCheckNoNotify(0);
    AddChild(m_block);

    m_note = new UITextViewer;
    m_note->Create(kJoinNoteX, kJoinNoteY, kJoinNoteWidth, kJoinNoteHeight, 0);
    m_note->m_bgColor = kJoinNoteBackground;
    m_note->m_lineHeight = kJoinNoteLineHeight;
    AddChild(m_note);
    JoinViewerText(m_note, MsgStr(3518));

    AddBigCloseButton("", 0);
}

void UIRequestJoinPartyWnd::OnDraw()
{
    ClearDC(SkinColorChip(2, 2));
    if (const CBitmapRes* back = GetUIBitmap(UIPath("UIRenewal\\uiadventureragency\\bg_agency_admit.bmp")))
        DrawBitmap(0, 0, back, 0);
    DrawTitleBar(true, MsgStr(3505), 0);
}

void UIRequestJoinPartyWnd::Show(const PartyJoinRequest& request)
{
    m_firstId = request.firstId;
    m_secondId = request.secondId;
    m_job = request.job;
    m_levelValue = request.level;
    char name[32];
    std::snprintf(name, sizeof name, "icon_job_%d.bmp", m_job);
    const std::string icon = JoinJobIconPath("mini", name);
    for (int s = 0; s < 3; ++s)
        m_icon->m_bitmapNames[static_cast<size_t>(s)] = icon;
    if (const char* job = g_sessionMgr.GetJobName(m_job, -1))
        m_icon->SetToolTip(job);
    char level[16];
    std::snprintf(level, sizeof level, "%d", m_levelValue);
    m_level->SetText(level, 0);
    m_level->Move(25 - GetTextWidth(level, 0, 0, 12, false, false) / 2, 66);
    m_text = FormatMsgText(MsgStr(3378), {request.name});
    JoinViewerText(m_request, m_text);
    // A request that fits on one line sits lower than a wrapped one.
    m_textY = m_request->LineCount() <= 1 ? 30 : 20;
    m_request->Move(kJoinViewerX, m_textY);
    InvalidateAll();
}

void UIRequestJoinPartyWnd::Answer(bool accept)
{
    if (!accept && m_block->GetCheck() != 0)
        g_requestJoinPartyMgr.Block(m_secondId);
    m_block->SetCheckNoNotify(0);
    int32_t second = m_secondId;
    MessengerCommands::SendToGame(kMsgAnswer, m_firstId, accept ? 1 : 0, reinterpret_cast<intptr_t>(&second));
    // The last answer closes this window: nothing of it is touched after.
    g_requestJoinPartyMgr.ShowNextRequest();
}

int64_t UIRequestJoinPartyWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case UIRequestJoinPartyMgr::kMsgShowRequest:
        if (a)
            Show(*reinterpret_cast<const PartyJoinRequest*>(a));
        return 0;
    case 6:
        if (a == kAccept)
        {
            Answer(true);
            return 0;
        }
        if (a == kRefuse || a == kCloseButtonId)
        {
            Answer(false);
            return 0;
        }
        if (a == kBlockBox)
            return 0;
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
