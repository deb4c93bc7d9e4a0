#include "windows/mail/UIRodexComposeWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "contents/CRodexMailStore.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl_Custom.h"
#include "controls/text/UIItemTagOnMail.h"
#include "controls/text/UIRodexEditCtrl3.h"
#include "controls/text/UIStaticText.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/SocialMessages.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/mail/MailWindows.h"

#include <algorithm>
#include <cstring>

namespace UIRodexComposeParts
{

constexpr int kSendModeMsg = 192;
constexpr uint32_t kRefusedColour = 0x0000FF;
constexpr int kNameField = 24;

UIEditCtrl_Custom* NameEdit(int x, int y, int r, int g, int b)
{
    auto* edit = new UIEditCtrl_Custom;
    edit->Create(150, 18);
    edit->Move(x, y);
    edit->m_maxLength = 50;
    edit->SetBorderColor(166, 166, 166);
    edit->SetTextColor(r, g, b, -1);
    return edit;
}

} // namespace UIRodexComposeParts

using namespace UIRodexComposeParts;
using MW = MailWindows;

UIRodexComposeWnd::UIRodexComposeWnd() = default;

UIRodexComposeWnd::~UIRodexComposeWnd()
{
    if (m_links)
        m_links->ClearTagButtons();
}

std::vector<uint8_t> UIRodexComposeWnd::MakeCheckRequest(const std::string& name, bool known)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kCheckPacket);
    const size_t n = std::min<size_t>(name.size(), kNameField);
    packet.insert(packet.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n));
    packet.resize(2 + kNameField, 0);
    packet.push_back(known ? 1 : 0);
    return packet;
}

UIStaticText* UIRodexComposeWnd::AddLabel(int width, int x, int y)
{
    auto* label = new UIStaticText;
    label->Create(width, 16);
    label->Move(x, y);
    label->SetFont(0, 11, false, false);
    label->SetTextColor(198, 40, 40);
    AddChild(label);
    label->SetShow(0);
    return label;
}

void UIRodexComposeWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton(nullptr, 0);

    m_recipient = NameEdit(8, 26, 49, 49, 49);
    m_recipient->SetBackColor(255, 255, 255);
    AddChild(m_recipient);
    // The checked name stands where the typed one stood, on white, in blue.
    m_confirmed = NameEdit(8, 26, 15, 51, 149);
    m_confirmed->SetBackColor(255, 255, 255);
    m_confirmed->m_readOnly = 1;
    AddChild(m_confirmed);
    m_confirmed->SetShow(0);

    m_checkName = new UIBmpTextButton;
    m_checkName->SetBitmapName(MW::Picture("btn_confirm_id_empty_out.bmp").c_str(), 0, false);
    m_checkName->SetBitmapName(MW::Picture("btn_confirm_id_empty_over.bmp").c_str(), 1, false);
    m_checkName->SetBitmapName(MW::Picture("btn_confirm_id_empty_press.bmp").c_str(), 2, false);
    m_checkName->SetBitmapName(MW::Picture("btn_confirm_id_empty_press.bmp").c_str(), 3, false);
    m_checkName->Create(std::max(m_checkName->m_bitmapWidth, 1), std::max(m_checkName->m_bitmapHeight, 1));
    m_checkName->m_text = MsgStr(3545);
    m_checkName->SetStateTextStyle(0, 12, 0x313131, false, false, UIBmpTextButton::kCentred,
                                   UIBmpTextButton::kCentred);
    m_checkName->SetStateTextStyle(1, 12, 0x313131, false, false, UIBmpTextButton::kCentred,
                                   UIBmpTextButton::kCentred);
    m_checkName->SetStateTextStyle(2, 12, 0x313131, false, false, UIBmpTextButton::kCentred,
                                   UIBmpTextButton::kCentred);
    m_checkName->SetStateTextStyle(3, 12, 0xC2C2C2, false, false, UIBmpTextButton::kCentred,
                                   UIBmpTextButton::kCentred);
    m_checkName->Move(162, 26);
    m_checkName->m_id = kCheckNameId;
    AddChild(m_checkName);

    m_level = AddLabel(256, 172, 25);
    m_job = AddLabel(256, 172, 37);
    m_code = AddLabel(253, 172, 49);

    m_title = new UIEditCtrl_Custom;
    m_title->Create(155, 14);
    m_title->Move(6, 50);
    m_title->m_maxLength = kMaxTitle;
    AddChild(m_title);
    m_title->SetText("TITLE");

    m_body = new UIRodexEditCtrl3;
    m_body->Create(267, 192);
    m_body->Move(15, 81);
    m_body->m_id = kBodyId;
    m_body->m_maxLength = kMaxBody;
    m_body->SetBackColor(189, 206, 247);
    m_body->SetTextColor(49, 49, 49, -1);
    AddChild(m_body);
    g_windowMgr.SetFocusEdit(m_body);

    m_send = new UIBasicButton;
    m_send->Create(70, 20);
    m_send->SetText(70, MsgStr(3544));
    m_send->Move(226, 309);
    m_send->m_id = kSendId;
    AddChild(m_send);

    // The name a compose answer came with (a reply's receiver).
    if (!g_rodexMailStore->m_receiverName.empty())
        SetRecipientName(g_rodexMailStore->m_receiverName.c_str());
    Invalidate();
}

void UIRodexComposeWnd::SetRecipientName(const char* name)
{
    if (m_recipient)
        m_recipient->SetText(name ? name : "");
}

void UIRodexComposeWnd::SetRecipientInfo(int charId, int job, int level, const char* name)
{
    m_level->SetText(("Lv" + std::to_string(level)).c_str(), 0);
    const char* jobName = job == 4046 || job == 4225
                              ? MsgStr(3388)
                              : g_sessionMgr.GetJobName(job, -1);
    m_job->SetText(jobName ? jobName : "", 0);
    m_recipientId = charId;
    CSessionMgr::MakeDisplayCode(&m_codeText, charId);
    m_code->SetText(m_codeText.c_str(), 0);
    for (UIStaticText* label : {m_level, m_job, m_code})
        label->SetShow(1);
    m_recipient->SetShow(0);
    m_checkName->SetActive(false);
    m_confirmed->SetText(name ? name : "");
    m_confirmed->SetShow(1);
    if (g_windowMgr.GetFocusEdit() == m_recipient)
        g_windowMgr.SetFocusEdit(m_body);
    Invalidate();
}

void UIRodexComposeWnd::InsertItemLink(const ITEM_RECORD* item)
{
    if (!item || !m_body)
        return;
    if (!m_links)
        m_links = std::make_unique<UIItemTagOnMail>();
    if (m_links->InsertLinkInto(*m_body, *item, UIItemTagCtrl::kMailLinkColour))
        Invalidate();
}

bool UIRodexComposeWnd::FocusOutsideBody()
{
    UIWindow* composer = g_windowMgr.GetWindow(WID_RODEX_COMPOSE);
    if (!composer)
        return false;
    UIWindow* focus = g_windowMgr.GetFocusEdit();
    return !focus || focus->m_parent != composer || focus->m_id != kBodyId;
}

void UIRodexComposeWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0, MW::Bitmap("bg_rodex_read2.bmp"), 0);
    if (m_confirmed && m_confirmed->m_show)
        DrawBitmap(161, 21, MW::Bitmap("bg_id_balloon.bmp"), 0);
    TextOutA(261, 276, "/ 1000", 0, 0, 10, 0xD66E44, false, false);
    const std::string length = std::to_string(m_body ? m_body->GetTextLength() : 0);
    TextOutRightAligned(258, 276, length.c_str(), static_cast<int>(length.size()), 0, 10, 0xD66E44, false);
    if (m_links && m_body)
    {
        // Links whose caption the user deleted go; with none left the keeper goes too.
        m_links->SetBodyLines(m_body->m_lines);
        m_links->SetBaseText(m_body->GetText(), m_body->m_width);
        m_links->UpdateEncodedText();
        if (m_links->m_tagEntries.empty())
            m_links.reset();
    }
}

void UIRodexComposeWnd::OnLBtnDown(int x, int y)
{
    // Only the title band drags the window.
    if (y < 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIRodexComposeWnd::CheckName()
{
    const std::string name = m_recipient->GetText();
    const size_t length = name.size();
    if (length >= 1 && length <= kMaxName)
    {
        if (CTagMgr::HasLinkTag(name))
            MW::ChatLine(2812);
        else
        {
            const bool known = g_sessionMgr.IsFriendName(name.c_str()) ||
                               g_sessionMgr.IsGuildMemberName(name.c_str());
            UIWindowPackets::Send(MakeCheckRequest(name, known));
        }
        return;
    }
    if (length > kMaxName)
        MW::ChatLine(2599);
    MW::ChatLine(CTagMgr::HasLinkTag(name) ? 2812 : 2595);
}

int UIRodexComposeWnd::SendRefusal() const
{
    const std::string& recipient = m_recipient->GetText();
    const std::string& confirmed = m_confirmed->GetText();
    if (recipient.empty() && confirmed.empty())
        return 2595;
    const size_t title = m_title->GetText().size();
    if (title < kMinTitle || title > kMaxTitle)
        return 2596;
    if (m_body->GetText().size() > kMaxBody)
        return 2628;
    if (m_codeText.empty() || m_code->m_fullText.empty())
        return 2611;
    if (CTagMgr::HasLinkTag(m_body->GetText()))
        return 3042;
    return 0;
}

std::string UIRodexComposeWnd::BodyToSend()
{
    const std::string plain = m_body->GetText();
    // Without item links the letter takes the body with its place links in their raw
    // form, so that the reading window shows them as links again.
    if (!m_links || m_links->m_tagEntries.empty())
        return m_body->TakeDrawnText();
    m_links->SetBodyLines(m_body->m_lines);
    m_links->SetBaseText(plain, m_body->m_width);
    m_links->UpdateEncodedText();
    return m_links->m_encodedLinkText.empty() ? plain : m_links->m_encodedLinkText;
}

void UIRodexComposeWnd::Send()
{
    const int refusal = SendRefusal();
    if (refusal == 3042)
    {
        // A link tag typed by hand: the letter does not go, and what was written stays
        // for the user to mend.
        MW::ChatLine(refusal, kRefusedColour);
        return;
    }
    if (refusal != 0)
    {
        MW::ChatLine(refusal);
        return;
    }
    SMailRecord mail;
    mail.receiverCharId = static_cast<uint32_t>(m_recipientId);
    mail.receiverName = m_confirmed->GetText();
    mail.title = m_title->GetText();
    mail.body = BodyToSend();
    mail.money = 0;
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(kSendModeMsg, reinterpret_cast<intptr_t>(&mail));
}

int64_t UIRodexComposeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case CRodexMailStore::kReceiverMsg:
    {
        const CRodexMailStore& store = *g_rodexMailStore;
        SetRecipientInfo(store.m_receiverId, store.m_receiverJob, store.m_receiverLevel,
                         store.m_receiverName.c_str());
        return 0;
    }
    case 98:
        if (c != 0)
            return UIFrameWnd::SendMsg(sender, 98, a, b, c, d);
        return 0;
    case 6:
        switch (a)
        {
        case kCloseId:
            g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);
            return 0;
        case kCheckNameId:
            if (m_checkName->m_show)
                CheckName();
            return 0;
        case kSendId:
            Send();
            return 0;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
