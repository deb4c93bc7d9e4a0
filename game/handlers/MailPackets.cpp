// The mail packets: the three list forms that fill the mail store, a letter's contents
// with its items, the read and delete answers, and the composer's answers (receiver,
// attachments, sending, taking items and vodo out of a letter).
#include "app/CModalLoop.h"
#include "app/net/PacketReader.h"
#include "contents/CRodexMailStore.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPacketHooks.h"
#include "game/handlers/ContentPackets.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace MailPackets
{

constexpr uint32_t kMailChatColour = 0x0064FFFF;
constexpr int kMenuIconMailNotice = 471;
constexpr int kMenuIconButton = 281;
constexpr int kCloseButton = 196;
constexpr const char* kMessageTitle = nullptr; // the window manager's own "메시지" title

// The two list record forms: where the fields after the mail id lie.
struct ListForm
{
    size_t header; // bytes before the title
    size_t mailId, read, typeFlags, sender, remaining, titleLength;
};
constexpr ListForm kListFormA{41, 1, 9, 10, 11, 35, 39};  // 0x0AC2, box kind at 0
constexpr ListForm kListFormB{44, 0, 8, 9, 10, 38, 42};   // 0x09F0, 0x0A7D

int64_t ReadI64(const PacketReader& p, size_t at)
{
    return static_cast<int64_t>(static_cast<uint64_t>(p.U32(at)) | (static_cast<uint64_t>(p.U32(at + 4)) << 32));
}

// One of the account's own characters, the player, a friend, a guild member, or a sender
// the server names through a message tag.
bool SenderIsKnown(const std::string& sender)
{
    return g_sessionMgr.IsAccountCharacterName(sender) || g_sessionMgr.IsKnownSenderName(sender);
}

// The letter of one list record; the record lies whole inside the packet.
CRodexMailStore::MailEntry ReadListRecord(const PacketReader& p, size_t at, const ListForm& form, int box)
{
    CRodexMailStore::MailEntry e;
    e.mailId = ReadI64(p, at + form.mailId);
    e.read = static_cast<uint8_t>(p.U8(at + form.read));
    e.typeFlags = static_cast<uint8_t>(p.U8(at + form.typeFlags));
    e.sender = p.Text(at + form.sender, CRodexMailStore::kSenderLength);
    e.expiry = NSystemTime::NowSeconds() + static_cast<int64_t>(p.U32(at + form.remaining));
    const size_t n = p.U16(at + form.titleLength);
    e.title.assign(reinterpret_cast<const char*>(p.Data()) + at + form.header, n);
    e.knownSender = (box == 1 || box == 2 || (e.typeFlags & CRodexMailStore::kKnownSender) || SenderIsKnown(e.sender))
                        ? 1
                        : 0;
    return e;
}

// The whole record at the offset, or 0 when its fixed part or its title would run past
// the packet.
size_t ListRecordSize(const PacketReader& p, size_t at, const ListForm& form)
{
    if (!p.Has(at, form.header))
        return 0;
    const size_t size = form.header + p.U16(at + form.titleLength);
    return p.Has(at, size) ? size : 0;
}

// The packet's length field, never past the bytes received.
size_t PacketLength(const PacketReader& p)
{
    return std::min<size_t>(p.U16(2), p.Size());
}

void LowerUnread()
{
    if (!g_rodexMailStore->LowerUnread())
        return;
    if (UIWindow* icon = g_windowMgr.GetWindow(WID_MENU_ICON))
        icon->SendMsg(nullptr, 6, kMenuIconButton, kMenuIconMailNotice);
}

void SendToOpen(int windowId, int msg, intptr_t a = 0)
{
    if (UIWindow* w = g_windowMgr.GetWindow(windowId))
        w->SendMsg(nullptr, msg, a);
}

void InvalidateOpen(int windowId)
{
    if (UIWindow* w = g_windowMgr.GetWindow(windowId))
        w->Invalidate();
}

void Chat(int msgId)
{
    WriteChatLine(MsgStr(msgId), kMailChatColour, 0);
}

void BoxAndChat(int msgId)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 0, 0, 0, kMessageTitle, 280, 120);
    Chat(msgId);
}

// The random options of an item record (5 of 5 bytes: id, value, parameter); the count is
// that of the options with an id.
void ReadOptions(const PacketReader& p, size_t at, ITEM_RECORD& item)
{
    item.randomOptionCount = 0;
    for (size_t i = 0; i < ITEM_RECORD::kRandomOptions; ++i)
    {
        ITEM_RECORD::RandomOption& o = item.randomOptions[i];
        o.id = static_cast<uint16_t>(p.U16(at + i * 5));
        o.value = p.I16(at + i * 5 + 2);
        o.parameter = static_cast<uint8_t>(p.U8(at + i * 5 + 4));
        if (o.id != 0)
            ++item.randomOptionCount;
    }
}

void ReadCards(const PacketReader& p, size_t at, ITEM_RECORD& item)
{
    for (size_t i = 0; i < ITEM_RECORD::kCardSlots; ++i)
        item.cards[i] = p.I32(at + i * 4);
}

// One 60-byte item record of a letter.
ITEM_RECORD ReadLetterItem(const PacketReader& p, size_t at)
{
    ITEM_RECORD item;
    item.count = static_cast<int>(p.U16(at));
    item.SetItemId(static_cast<int>(p.U32(at + 2)));
    item.identified = p.U8(at + 6) != 0;
    item.damaged = static_cast<uint8_t>(p.U8(at + 7));
    ReadCards(p, at + 8, item);
    item.locationBits = p.I32(at + 24);
    item.typeCode = static_cast<int>(p.U8(at + 28));
    item.viewId = static_cast<int>(p.U16(at + 29));
    item.bindOnEquipType = static_cast<uint16_t>(p.U16(at + 31));
    ReadOptions(p, at + 33, item);
    item.refineLevel = static_cast<int>(p.U8(at + 58));
    item.grade = static_cast<int16_t>(p.U8(at + 59));
    return item;
}

} // namespace MailPackets

namespace mail_packets
{

void RecvMailList(const PacketReader& p)
{
    using namespace MailPackets;
    const size_t length = PacketLength(p);
    const PacketReader packet(p.Data(), length);
    CRodexMailStore& store = *g_rodexMailStore;
    size_t at = 5;
    while (at < length)
    {
        const size_t size = ListRecordSize(packet, at, kListFormA);
        if (size == 0)
            break;
        const int kind = static_cast<int>(packet.U8(at));
        if (CRodexMailStore::Box* box = store.GetBox(kind))
        {
            CRodexMailStore::MailEntry e = ReadListRecord(packet, at, kListFormA, kind);
            if (!box->count(e.mailId))
            {
                if (e.read == 0)
                    ++store.m_unreadCount;
                box->emplace(e.mailId, std::move(e));
            }
        }
        at += size;
    }
    if (p.U8(4) == 1)
    {
        store.m_listComplete = 1;
        SendToOpen(WID_RODEX_INBOX, 23);
    }
}

void RecvMailBoxList(const PacketReader& p, bool refresh)
{
    using namespace MailPackets;
    const size_t length = PacketLength(p);
    const PacketReader packet(p.Data(), length);
    CRodexMailStore& store = *g_rodexMailStore;
    const int kind = static_cast<int>(p.U8(4));
    store.m_currentBox = static_cast<uint8_t>(kind);
    store.m_listComplete = static_cast<uint8_t>(p.U8(6));
    CRodexMailStore::Box* box = store.GetBox(kind);
    if (box && refresh)
        box->clear();
    const int count = static_cast<int>(p.U8(5));
    size_t at = 7;
    for (int i = 0; i < count && box; ++i)
    {
        const size_t size = ListRecordSize(packet, at, kListFormB);
        if (size == 0)
            break;
        CRodexMailStore::MailEntry e = ReadListRecord(packet, at, kListFormB, kind);
        box->try_emplace(e.mailId, std::move(e));
        at += size;
    }
    // The inbox lists the box again: a refresh starts it on its first page, a further
    // page turns it to its next one.
    SendToOpen(WID_RODEX_INBOX, refresh ? 23 : CRodexMailStore::kNextPageMsg);
}

void RecvMailContents(const PacketReader& p)
{
    using namespace MailPackets;
    constexpr size_t kBodyAt = 24;
    g_sessionMgr.ClearMailAttachItems();
    const size_t length = PacketLength(p);
    CRodexMailStore& store = *g_rodexMailStore;
    const int kind = static_cast<int>(p.U8(4));
    store.m_currentMailId = ReadI64(p, 5);
    store.m_currentVodo = ReadI64(p, 15);
    store.m_currentBox = static_cast<uint8_t>(kind);
    CRodexMailStore::MailEntry* e = store.Find(kind, store.m_currentMailId);
    if (!e || length < kBodyAt)
        return;
    if (e->read == 0)
        LowerUnread();
    // The body and the item records stay inside the packet; a letter holds five items.
    const size_t bodyLength = std::min<size_t>(p.U16(13), length - kBodyAt);
    e->body.assign(reinterpret_cast<const char*>(p.Data()) + kBodyAt, bodyLength);
    const size_t itemsAt = kBodyAt + bodyLength;
    const size_t whole = (length - itemsAt) / CRodexMailStore::kItemRecordSize;
    const size_t items = std::min<size_t>({p.U8(23), whole, static_cast<size_t>(CRodexMailStore::kItemSlots)});
    e->itemCount = static_cast<uint8_t>(items);
    e->vodo = store.m_currentVodo;
    e->read = 1;
    e->items = {};
    for (size_t i = 0; i < items; ++i)
    {
        const size_t at = itemsAt + i * CRodexMailStore::kItemRecordSize;
        std::memcpy(e->items[i].data(), p.Data() + at, CRodexMailStore::kItemRecordSize);
        g_sessionMgr.PutMailAttachItem(ReadLetterItem(p, at));
    }
    if (g_windowMgr.GetWindow(WID_RODEX_CONTENTS))
    {
        g_windowMgr.DeleteWindow(WID_RODEX_CONTENTS);
        return;
    }
    if (UIWindow* w = g_windowMgr.MakeWindow(WID_RODEX_CONTENTS))
        w->SendMsg(nullptr, 23);
}

void RecvMailReadAck(const PacketReader& p)
{
    using namespace MailPackets;
    if (CRodexMailStore::MailEntry* e = g_rodexMailStore->Find(static_cast<int>(p.U8(2)), ReadI64(p, 3)))
    {
        e->confirmed = 1;
        if (e->read == 0)
            LowerUnread();
    }
    InvalidateOpen(WID_RODEX_INBOX);
}

void RecvMailDeleteResult(const PacketReader& p)
{
    using namespace MailPackets;
    if (p.I32(6) != 0)
    {
        BoxAndChat(3866);
        return;
    }
    SendToOpen(WID_RODEX_CONTENTS, 6, kCloseButton);
    // The answer names the letter by the low half of its id: the whole id is the one of
    // the return asked for when the halves match, else the 4-byte id taken with its sign.
    CRodexMailStore& store = *g_rodexMailStore;
    const int64_t mailId = static_cast<uint32_t>(store.m_pendingReturnId) == p.U32(2) && store.m_pendingReturnId != 0
                               ? store.m_pendingReturnId
                               : static_cast<int64_t>(p.I32(2));
    store.m_pendingReturnId = 0;
    CRodexMailStore::Box* inbox = g_rodexMailStore->GetBox(0);
    const auto it = inbox->find(mailId);
    if (it != inbox->end())
    {
        if (it->second.read == 0)
            LowerUnread();
        inbox->erase(it);
        if (UIWindow* w = g_windowMgr.GetWindow(WID_RODEX_INBOX); w && g_contentPacketHooks.dropInboxLetter)
            g_contentPacketHooks.dropInboxLetter(w, mailId);
    }
    BoxAndChat(3865);
}

void RecvMailResult()
{
    using namespace MailPackets;
    const int answer = g_windowMgr.ErrorMsg(MsgStr(3986), 0, 0, 0, 0, kMessageTitle, 280, 120);
    if (answer != CModalLoop::RESULT_BUSY)
        g_windowMgr.DeleteWindow(WID_RODEX_INBOX);
}

void RecvMailComposeResult(const PacketReader& p)
{
    using namespace MailPackets;
    if (p.U8(26) != 1)
    {
        Chat(2604);
        return;
    }
    if (g_windowMgr.GetWindow(WID_RODEX_COMPOSE))
        return;
    g_sessionMgr.ReturnMailAttachItems();
    g_sessionMgr.ClearMailAttachItems();
    g_rodexMailStore->m_receiverName = p.Text(2, 24);
    g_rodexMailStore->m_receiverId = 0;
    if (UIWindow* w = g_windowMgr.MakeWindow(WID_RODEX_COMPOSE))
        w->Invalidate();
}

void RecvMailReceiver(int charId, int job, int level, const std::string& name)
{
    using namespace MailPackets;
    if (charId == 0)
    {
        Chat(2615);
        return;
    }
    UIWindow* composer = g_windowMgr.GetWindow(WID_RODEX_COMPOSE);
    if (!composer)
        return;
    CRodexMailStore& store = *g_rodexMailStore;
    store.m_receiverId = charId;
    store.m_receiverJob = job;
    store.m_receiverLevel = level;
    store.m_receiverName = name;
    composer->SendMsg(nullptr, CRodexMailStore::kReceiverMsg);
}

void RecvMailAttachAdd(const PacketReader& p, bool newForm)
{
    using namespace MailPackets;
    static constexpr int kResultTexts[] = {2630, 2629, 2697, 2699};
    const int result = static_cast<int>(p.U8(2));
    if (result >= 1 && result <= 4)
    {
        Chat(kResultTexts[result - 1]);
        return;
    }
    if (result != 0)
        return;
    // The two forms differ after the damaged flag: the older puts the refine level there,
    // the newer moves it (and the grade) to its end.
    const size_t shift = newForm ? 1 : 0;
    ITEM_RECORD item;
    item.index = static_cast<int>(p.U16(3));
    item.count = static_cast<int>(p.U16(5));
    item.SetItemId(static_cast<int>(p.U32(7)));
    item.typeCode = static_cast<int>(p.U8(11));
    item.identified = p.U8(12) != 0;
    item.damaged = static_cast<uint8_t>(p.U8(13));
    ReadCards(p, 15 - shift, item);
    ReadOptions(p, 31 - shift, item);
    const int weight = static_cast<int>(p.U16(56 - shift));
    item.tabFlag = static_cast<uint8_t>(p.U8(58 - shift));
    item.locationBits = p.I32(59 - shift);
    if (newForm)
    {
        item.refineLevel = static_cast<int>(p.U8(62));
        item.grade = static_cast<int16_t>(p.U8(63));
    }
    else
        item.refineLevel = static_cast<int>(p.U8(14));
    g_sessionMgr.AddMailAttachItem(item);
    g_sessionMgr.RemoveInventoryItem(item.index, item.count);
    g_sessionMgr.m_mailAttachedAmount = weight;
    Chat(2594);
}

void RecvMailAttachRemove(const PacketReader& p)
{
    using namespace MailPackets;
    if (p.U8(2) != 1)
    {
        Chat(2602);
        return;
    }
    g_sessionMgr.ReturnMailAttachment(static_cast<int>(p.U16(3)), static_cast<int>(p.U16(5)));
    g_sessionMgr.m_mailAttachedAmount = static_cast<int>(p.U16(7));
}

void RecvMailSendResult(CGameMode& mode, int result)
{
    using namespace MailPackets;
    static constexpr int kFailureTexts[] = {2597, 2603, 2598, 2599};
    if (result == 0)
        Chat(2587);
    else if (result >= 1 && result <= 4)
    {
        // The composer's attachments come back from the server's side as well.
        mode.SendMsg(293);
        Chat(kFailureTexts[result - 1]);
    }
    SendToOpen(WID_RODEX_INBOX, 60);
}

void RecvMailTakeResult(const PacketReader& p, bool items)
{
    using namespace MailPackets;
    const int result = static_cast<int>(p.U8(11));
    // The reading window's receive button comes back on, and goes once the take worked.
    if (UIWindow* w = g_windowMgr.GetWindow(WID_RODEX_CONTENTS))
        w->SendMsg(nullptr, CRodexMailStore::kTakeAnswerMsg, items ? 1 : 0, result);
    if (result != 0)
    {
        if (result == 1 || result == 2)
            Chat(items ? 2588 + result : 2591 + result);
        return;
    }
    Chat(items ? 2588 : 2591);
    if (items)
        g_sessionMgr.ClearMailAttachItems();
    // The letter no longer carries what was taken: its flag bit goes (a bit that is not
    // set is left alone rather than borrowed from the other flags).
    if (CRodexMailStore::MailEntry* e = g_rodexMailStore->Find(static_cast<int>(p.U8(10)), ReadI64(p, 2)))
        e->typeFlags &= static_cast<uint8_t>(~(items ? CRodexMailStore::kItemsAttached : CRodexMailStore::kVodoAttached));
    if (UIWindow* w = g_windowMgr.GetWindow(WID_RODEX_CONTENTS))
    {
        w->SendMsg(nullptr, 23);
        w->Invalidate();
    }
    if (items)
        SendToOpen(WID_RODEX_INBOX, 60);
}

} // namespace mail_packets

void InstallMailPackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    using namespace mail_packets;
    d.SetHandler(0x0AC2, [](CGameMode&, P p) { RecvMailList(p); });
    d.SetHandler(0x09F0, [](CGameMode&, P p) { RecvMailBoxList(p, false); });
    d.SetHandler(0x0A7D, [](CGameMode&, P p) { RecvMailBoxList(p, true); });
    d.SetHandler(0x0B63, [](CGameMode&, P p) { RecvMailContents(p); });
    d.SetHandler(0x09F6, [](CGameMode&, P p) { RecvMailReadAck(p); });
    d.SetHandler(0x0B99, [](CGameMode&, P p) { RecvMailDeleteResult(p); });
    d.SetHandler(0x0AC3, [](CGameMode&, P) { RecvMailResult(); });
    d.SetHandler(0x0A12, [](CGameMode&, P p) { RecvMailComposeResult(p); });
    d.SetHandler(0x0A51, [](CGameMode&, P p) {
        RecvMailReceiver(p.I32(2), static_cast<int>(p.U16(6)), static_cast<int>(p.U16(8)), p.Text(10, 24));
    });
    d.SetHandler(0x0A05, [](CGameMode&, P p) { RecvMailAttachAdd(p, false); });
    d.SetHandler(0x0B3F, [](CGameMode&, P p) { RecvMailAttachAdd(p, true); });
    d.SetHandler(0x0A07, [](CGameMode&, P p) { RecvMailAttachRemove(p); });
    d.SetHandler(0x09ED, [](CGameMode& m, P p) { RecvMailSendResult(m, static_cast<int>(p.U8(2))); });
    d.SetHandler(0x09F4, [](CGameMode&, P p) { RecvMailTakeResult(p, true); });
    d.SetHandler(0x09F2, [](CGameMode&, P p) { RecvMailTakeResult(p, false); });
}
