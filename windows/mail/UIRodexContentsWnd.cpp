#include "windows/mail/UIRodexContentsWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "contents/CRodexMailStore.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIRodexEditCtrl3.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/mail/MailWindows.h"
#include "windows/mail/UIRodexInboxWnd.h"

#include <cstdio>
#include <tuple>

namespace UIRodexContentsParts
{

constexpr uint32_t kReadLinkColour = 0xD630A9;
constexpr int kSlotLeft = 30;
constexpr int kSlotStep = 34;
constexpr int kSlotTop = 309;
constexpr int kSlotBottom = 333;
constexpr int kSlotWidth = 24;

} // namespace UIRodexContentsParts

using namespace UIRodexContentsParts;
using MW = MailWindows;

UIBasicButton* UIRodexContentsWnd::AddTextButton(int id, int width, int x, int y, int msgId)
{
    auto* button = new UIBasicButton;
    button->Create(width, 20);
    button->SetText(width, MsgStr(msgId));
    button->Move(x, y);
    button->m_id = id;
    AddChild(button);
    return button;
}

void UIRodexContentsWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton(nullptr, 0);
    const CRodexMailStore& store = *g_rodexMailStore;
    const int box = store.m_currentBox;
    if (const CRodexMailStore::MailEntry* e = g_rodexMailStore->Find(box, store.m_currentMailId))
    {
        ShowMail(e->sender, e->title, e->body, e->itemCount, e->vodo, e->typeFlags);
        // Only a letter of the general box from a stranger can be sent back.
        if (box == 0 && !(e->typeFlags & CRodexMailStore::kKnownSender) && e->knownSender == 0)
            m_return = AddTextButton(kReturnId, 70, 224, 29, 3548);
    }
    m_delete = AddTextButton(kDeleteId, 50, 6, 376, 3542);
    Invalidate();
}

void UIRodexContentsWnd::ShowMail(const std::string& sender, const std::string& title,
                                  const std::string& body, int itemCount, int64_t vodo, uint8_t flags)
{
    m_sender = sender;
    std::tie(m_noReply, m_title) = CTagMgr::RemoveNR(title);
    m_sender = MW::Expanded(m_sender);
    m_title = MW::Expanded(m_title);
    const std::string text = MW::Expanded(body);

    m_body = new UIRodexEditCtrl3;
    m_body->Create(267, 192);
    m_body->Move(15, 81);
    m_body->m_id = kBodyId;
    m_body->m_maxLength = 1000;
    m_body->m_readOnly = 1;
    // A blank line under the letter: a letter one line longer than the body shows still
    // scrolls to its last line.
    m_body->m_extraLine = 1;
    m_body->SetBackColor(189, 206, 247);
    m_body->SetTextColor(49, 49, 49, -1);
    AddChild(m_body);
    if (text.find("<NAVIL>") != std::string::npos || text.find("</NAVIL>") != std::string::npos)
        m_body->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(text.c_str()));
    else
        m_body->SetText(text.c_str());
    // The item-link buttons are made by setting the text: they are coloured afterwards.
    m_body->SetLinkColor(kReadLinkColour);

    const std::string folder = std::string(MW::kFolder);
    if (itemCount != 0)
        m_receiveItems = AddStateButton(kReceiveItemsId, 252, 312, (folder + "btn_receive").c_str(), nullptr);
    if (vodo > 0)
    {
        m_vodo = vodo;
        m_receiveVodo = AddStateButton(kReceiveVodoId, 252, 345, (folder + "btn_receive").c_str(), nullptr);
    }
    if (g_rodexMailStore->m_currentBox == 0 && !(flags & CRodexMailStore::kKnownSender))
        m_reply = AddTextButton(kReplyId, 70, 224, 376, 3543);
    if (m_noReply)
        SendMsg(this, kNoReplyMsg);
}

ITEM_RECORD UIRodexContentsWnd::HitTestItemSlot(int x, int y)
{
    if (x < kSlotLeft || x > kSlotLeft + kSlotStep * (kSlots - 1) + kSlotWidth || y < kSlotTop ||
        y > kSlotBottom)
        return {};
    for (int i = 0; i < kSlots; ++i)
    {
        const int left = kSlotLeft + kSlotStep * i;
        if (x > left && x < left + kSlotWidth)
        {
            m_hoveredSlot = i;
            return static_cast<size_t>(i) < m_attachments.size() ? m_attachments[static_cast<size_t>(i)]
                                                                 : ITEM_RECORD();
        }
    }
    return {};
}

void UIRodexContentsWnd::SetReceiveItemsDisabled(bool disabled)
{
    if (m_receiveItems)
        m_receiveItems->m_disabled = disabled;
    Invalidate();
}

void UIRodexContentsWnd::SetReceiveVodoDisabled(bool disabled)
{
    if (m_receiveVodo)
        m_receiveVodo->m_disabled = disabled;
    Invalidate();
}

void UIRodexContentsWnd::OnItemsTaken()
{
    if (m_receiveItems)
        m_receiveItems->SetActive(false);
    Invalidate();
}

void UIRodexContentsWnd::OnVodoTaken()
{
    if (m_receiveVodo)
        m_receiveVodo->SetActive(false);
    m_vodo = 0;
    Invalidate();
}

void UIRodexContentsWnd::FillAttachments()
{
    m_attachments.clear();
    for (int i = 0; i < CSessionMgr::kMailAttachments; ++i)
    {
        ITEM_RECORD item = g_sessionMgr.GetMailAttachItem(i);
        if (item.count > 0)
            m_attachments.push_back(item);
    }
    Invalidate();
}

void UIRodexContentsWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0, MW::Bitmap("bg_rodex_read.bmp"), 0);
    DrawTitleBar(true, MsgStr(2727), 0);
    TextOutA(8, 29, m_sender.c_str(), 0, 0, 12, 0x95330F, true, false);
    TextOutA(9, 52, m_title.c_str(), 0, 0, 12, 0x313131, false, false);
    DrawBitmap(19, 342, MW::Bitmap("icon_vodo.bmp"), 0);
    if (m_vodo > 0)
    {
        char grouped[32];
        FormatThousands64(m_vodo, grouped, sizeof grouped);
        const std::string text = std::string(grouped) + " Vodo";
        TextOutA(50, 350, text.c_str(), 0, 0, 11, 0x737373, true, false);
    }
    for (int i = 0; i < kSlots; ++i)
        DrawBitmap(26 + kSlotStep * i, 319, MW::Bitmap("shadow_item_off.bmp"), 0);
    for (size_t i = 0; i < m_attachments.size() && i < static_cast<size_t>(kSlots); ++i)
    {
        const ITEM_RECORD& item = m_attachments[i];
        const int x = 26 + kSlotStep * static_cast<int>(i);
        DrawBitmap(x, 319, MW::Bitmap("shadow_item_on.bmp"), 0);
        DrawItemIconWithCount(x + 4, 309, &item, item.identified, false);
        if (item.grade > 0)
        {
            char name[64];
            std::snprintf(name, sizeof name, "grade_enchant\\grade_icon%d.bmp", static_cast<int>(item.grade));
            DrawBitmap(x + 4, 321, GetUIBitmap(UIPath(name)), 0);
        }
    }
}

void UIRodexContentsWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = HitTestItemSlot(x, y);
    if (item.GetItemId() == 0)
        return;
    CMode* mode = g_modeMgr.GetCurMode();
    if (!mode)
        return;
    std::string text = item.GetDisplayName();
    if (item.identified && item.randomOptionCount > 0)
        text = FormatMsgText(MsgStr(2600), {text, std::to_string(item.randomOptionCount)});
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(text.c_str(), ax + kSlotLeft + kSlotStep * m_hoveredSlot, ay + 290,
                           CSessionMgr::GetItemNameColor(item), 0, true);
}

void UIRodexContentsWnd::OnRBtnDown(int x, int y)
{
    ITEM_RECORD item = HitTestItemSlot(x, y);
    if (item.GetItemId() != 0)
        UIFrameWnd::SendMsg(this, 98, 0, 0, reinterpret_cast<intptr_t>(&item), 0);
}

void UIRodexContentsWnd::OnLBtnDown(int x, int y)
{
    // Only the title band drags the window.
    if (y < 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIRodexContentsWnd::DeleteOpenMail()
{
    CRodexMailStore& store = *g_rodexMailStore;
    const int box = store.m_currentBox;
    const int64_t mailId = store.m_currentMailId;
    const CRodexMailStore::MailEntry* e = store.Find(box, mailId);
    if (!e)
        return;
    if (e->typeFlags & (CRodexMailStore::kVodoAttached | CRodexMailStore::kItemsAttached))
    {
        MW::ChatLine(2612);
        return;
    }
    if (!MW::Ask(MsgStr(356)))
        return;
    MW::SendModeMsg(MW::kDeleteModeMsg, static_cast<intptr_t>(mailId), box);
    g_windowMgr.DeleteWindow(WID_RODEX_CONTENTS);
}

int64_t UIRodexContentsWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    CRodexMailStore& store = *g_rodexMailStore;
    switch (msg)
    {
    case kAttachmentsMsg:
        FillAttachments();
        return 0;
    case CRodexMailStore::kTakeAnswerMsg:
        if (a != 0)
        {
            SetReceiveItemsDisabled(false);
            if (b == 0)
                OnItemsTaken();
        }
        else
        {
            SetReceiveVodoDisabled(false);
            if (b == 0)
                OnVodoTaken();
        }
        return 0;
    case kNoReplyMsg:
        if (m_noReply && m_reply)
            m_reply->m_disabled = true;
        Invalidate();
        return 0;
    case 6:
        switch (a)
        {
        case kReceiveItemsId:
            if (m_attachments.empty() || MW::ItemBoxOpen() || !m_receiveItems || m_receiveItems->m_disabled)
                return 0;
            UIWindowPackets::Send(UIRodexInboxWnd::MakeTakeRequest(
                UIRodexInboxWnd::kTakeItemsPacket, store.m_currentMailId, store.m_currentBox));
            SetReceiveItemsDisabled(true);
            return 0;
        case kReceiveVodoId:
            if (m_vodo <= 0 || MW::ItemBoxOpen() || !m_receiveVodo || m_receiveVodo->m_disabled)
                return 0;
            UIWindowPackets::Send(UIRodexInboxWnd::MakeTakeRequest(
                UIRodexInboxWnd::kTakeVodoPacket, store.m_currentMailId, store.m_currentBox));
            SetReceiveVodoDisabled(true);
            return 0;
        case kCloseId:
        {
            g_windowMgr.DeleteWindow(WID_RODEX_CONTENTS);
            store.m_currentMailId = 0;
            if (UIWindow* inbox = g_windowMgr.GetWindow(WID_RODEX_INBOX))
                inbox->SendMsg(nullptr, 60);
            return 0;
        }
        case kDeleteId:
            DeleteOpenMail();
            return 0;
        case kReplyId:
            if (!m_noReply && m_reply && !m_reply->m_disabled)
                MW::SendModeMsg(MW::kComposeModeMsg, reinterpret_cast<intptr_t>(m_sender.c_str()));
            return 0;
        case kReturnId:
            if (store.m_currentMailId != 0)
            {
                // The request carries the id's low half; the answer is matched on the
                // whole id kept here.
                store.m_pendingReturnId = store.m_currentMailId;
                UIWindowPackets::Send(UIRodexInboxWnd::MakeReturnRequest(store.m_currentMailId));
            }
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
