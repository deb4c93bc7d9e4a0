#include "windows/npc/UINpcTextEditDialogWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIItemTagOnMegaPhone.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowMgr.h"
#include "windows/npc/NpcDialogWindows.h"

#include <string>

namespace
{

constexpr int kTextMaxLength = 70;
constexpr int kTextWindowId = 100;
constexpr int kTextAnswerMsg = 164;
constexpr int kTextRefusedByFilterMsg = 14;
constexpr int kTextRefusedLinkTagMsg = 3042;
constexpr uint32_t kTextRefusalColour = 0x0000FF;
// The replay playback mode in which the typed text is not the player's own.
constexpr int kTextPlaybackMode = 7;

void RefusalLine(int msgId)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), kTextRefusalColour);
}

} // namespace

UINpcTextEditDialogWnd::UINpcTextEditDialogWnd() = default;

UINpcTextEditDialogWnd::~UINpcTextEditDialogWnd()
{
    if (m_links)
        m_links->ClearTagButtons();
}

void UINpcTextEditDialogWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    CreateParts(kTextMaxLength, "", kEditId);
}

void UINpcTextEditDialogWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
    // Links whose caption the player deleted go; with none left the keeper goes too.
    if (m_edit)
        UpdateLinks(m_edit->GetText());
}

bool UINpcTextEditDialogWnd::UpdateLinks(const std::string& text)
{
    if (!m_links)
        return false;
    m_links->SetBaseText(text, m_edit->m_width);
    m_links->UpdateEncodedText();
    if (m_links->m_tagEntries.empty())
    {
        m_links.reset();
        return false;
    }
    return true;
}

void UINpcTextEditDialogWnd::InsertItemLink(const ITEM_RECORD* item)
{
    if (!item || !m_edit)
        return;
    if (!m_links)
        m_links = std::make_unique<UIItemTagOnMegaPhone>();
    if (m_links->InsertLinkInto(*m_edit, *item, UIItemTagCtrl::kChatLinkColour))
        Invalidate();
}

int64_t UINpcTextEditDialogWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6)
    {
        Answer(static_cast<int>(a), b, c, d);
        return 0;
    }
    if (NpcDialogWindows::BlockedByMail())
        return 0;
    if (TakeNpcId(msg, a))
        return 0;
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UINpcTextEditDialogWnd::Answer(int id, intptr_t b, intptr_t c, intptr_t d)
{
    RecordUIEvent(id, static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    if (!m_edit)
        return;
    if (g_uiReplayHooks.playbackMode && g_uiReplayHooks.playbackMode() == kTextPlaybackMode)
        m_edit->SetText(platform::AcpLiteral("임시").c_str());
    if (id != kOkId || m_edit->GetTextLength() == 0)
        return;
    std::string text = m_edit->GetText();
    const size_t lineFeed = text.find('\n');
    if (lineFeed != std::string::npos)
    {
        text.resize(lineFeed);
        m_edit->SetText(text.c_str());
    }
    if (!g_textFilter.IsCleanText(text.c_str()))
    {
        m_edit->SetTextColor(255, 0, 0, 0);
        RefusalLine(kTextRefusedByFilterMsg);
        return;
    }
    if (UIEditCtrl::HasNaviLinkTag(text) || UIEditCtrl::HasItemLinkTag(text))
    {
        m_edit->SetText("");
        RefusalLine(kTextRefusedLinkTagMsg);
        return;
    }
    // Item links go as their link codes; otherwise the field's navigation links do.
    const std::string encoded = UpdateLinks(text) ? m_links->m_encodedLinkText : m_edit->GetEncodedText();
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(kTextAnswerMsg, m_npcId, reinterpret_cast<intptr_t>(text.c_str()),
                      encoded.empty() ? 0 : reinterpret_cast<intptr_t>(encoded.c_str()));
    g_windowMgr.DeleteWindow(kTextWindowId);
}
