// Small server packets that open NPC dialogs (text input, books, a dialog given as
// tokens) and show notices: request results, the play-time notice, coloured lines said by
// actors, the two names of the status window and an on/off state.
#include "game/handlers/NpcNoticePackets.h"

#include "actor/CGameActor.h"
#include "actor/STextInfo.h"
#include "app/net/PacketReader.h"
#include "foundation/file/CFile.h"
#include "foundation/language/BookFilePath.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/Clock.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <string>

namespace NpcNoticePackets
{

constexpr int kTextInputWindow = 100;
constexpr int kBookWindow = 106;
constexpr int kStatusWindow = 11;
constexpr int kNewerDialogWindow = 351;
constexpr uint32_t kNoticeColour = 0x62B0FF;
constexpr size_t kSaidTextMax = 255;

// 0x01D4: an NPC asks for a text (id 0: the server itself).
void RecvTextInput(CGameMode& mode, int npcId)
{
    CWorld* world = mode.GetWorld();
    if (npcId != 0 && !(world && world->GetActorByAID(npcId)))
        return;
    if (UIWindow* input = g_windowMgr.MakeWindow(kTextInputWindow))
        input->SendMsg(nullptr, 28, npcId);
}

// 0x0294: a book from the data folder, or a line saying there is none.
void RecvBookOpen(uint32_t bookId, uint32_t page)
{
    const std::string id = std::to_string(bookId);
    CFile file;
    if (!file.Open(BookFilePath(id).c_str(), CFile::kModeRead, true, false))
    {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        WriteChatLine(ClientText::Get(ClientText::NoBook), 0x0000FF, 0);
        return;
    }
    file.Close();
    if (UIWindow* book = g_windowMgr.MakeWindow(kBookWindow))
        book->SendMsg(nullptr, 94, reinterpret_cast<intptr_t>(id.c_str()), 282, static_cast<intptr_t>(page));
}

// 0x0BA7: the newer NPC dialog with its tokens (empty ones skipped).
void RecvTokenDialog(CGameMode& mode, const PacketReader& p)
{
    // A packet shorter than its head (id, length, NPC id) names no NPC: no dialog.
    const size_t length = party_packets::HeldLength(p);
    if (length < 8)
        return;
    mode.m_npcDialogActive = 1;
    UIWindow* dialog = g_windowMgr.MakeWindow(kNewerDialogWindow);
    if (!dialog)
        return;
    dialog->SendMsg(nullptr, 170, 2);
    mode.m_npcDialogId = p.U32(4);
    dialog->SendMsg(nullptr, 75);
    const std::string text = length > 8 ? p.Text(8, length - 8) : std::string();
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t colon = std::min(text.find(':', start), text.size());
        const std::string token = text.substr(start, colon - start);
        if (!token.empty())
            dialog->SendMsg(nullptr, 27, reinterpret_cast<intptr_t>(token.c_str()));
        start = colon + 1;
    }
    dialog->SendMsg(nullptr, 114);
}

// 0x00DA: the server's refusal of a chat-room join (the result says why). The join is
// answered, so the player may ask again at once.
void RecvRequestResult(CGameMode& mode, int result)
{
    mode.m_chatRoomJoinPending = 0;
    static constexpr int kTexts[] = {67, 7, 68, -1, 55, 432, 433, 434};
    if (result < 0 || result >= static_cast<int>(std::size(kTexts)) || kTexts[result] < 0)
        return;
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    WriteChatLine(MsgStr(kTexts[result]), 0x0000FF, 0);
}

// 0x027B: the play-time notice in the notice balloon.
void RecvPlayTimeNotice(CGameMode& mode, uint32_t a, uint32_t b, uint32_t c)
{
    mode.m_noticeBalloonTime = platform::Clock::Milliseconds();
    const std::string text = g_serviceType == 12 ? std::string(MsgStr(1125))
                                                 : FormatMsgText(MsgStr(1271), {std::to_string(a), std::to_string(b),
                                                                                std::to_string(c)});
    if (text.empty())
        return;
    if (g_gameModeHooks.showTextBalloon)
    {
        mode.m_noticeBalloon = g_gameModeHooks.showTextBalloon(mode.m_noticeBalloon, text, kNoticeColour);
        if (UIWindow* balloon = mode.m_noticeBalloon)
            balloon->Move((CGameMode::ScreenWidth() - 640) / 2 - balloon->m_width / 2 + 320, 51);
    }
    if (g_serviceType == 0)
        WriteChatLine(text, kNoticeColour, 0);
}

// 0x02C1: a coloured line said by an actor.
void RecvColouredSay(CGameMode& mode, const PacketReader& p)
{
    const size_t length = party_packets::HeldLength(p);
    std::string text = length > 12 ? p.Text(12, length - 12) : std::string();
    text = CutTextAtChar(text, kSaidTextMax);
    const uint32_t colour = p.U32(8);
    WriteChatLine(text, colour, 0);
    CWorld* world = mode.GetWorld();
    if (CGameActor* actor = world ? world->GetActorByAID(p.I32(4)) : nullptr)
    {
        STextInfo said;
        said.text = text;
        said.colour = colour;
        actor->SendMsg(nullptr, CGameActor::MSG_SAY, 0, 0, 0, 0, &said);
    }
    if (g_gameModeHooks.chatAutoSaveOn && g_gameModeHooks.chatAutoSaveOn() && g_gameModeHooks.writeChatLog)
        g_gameModeHooks.writeChatLog(text);
}

// 0x021F: the two ids, names and date the status window shows.
void RecvStatusNames(const PacketReader& p)
{
    auto& names = g_windowSession.statusNames;
    names.ids = {p.I32(2), p.I32(6)};
    names.names = {p.Text(10, 24), p.Text(34, 24)};
    names.fileTime = static_cast<uint64_t>(p.U32(58)) | static_cast<uint64_t>(p.U32(62)) << 32;
    names.hasDate = p.U32(58) != 0;
    if (UIWindow* status = g_windowMgr.GetWindow(kStatusWindow))
        status->SendMsg(nullptr, 35);
}

} // namespace NpcNoticePackets

void InstallNpcNoticePackets(CPacketDispatch& d)
{
    namespace N = NpcNoticePackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    d.SetHandler(0x01D4, [](M m, P p) { N::RecvTextInput(m, p.I32(2)); });
    d.SetHandler(0x0294, [](M, P p) { N::RecvBookOpen(p.U32(2), p.U32(6)); });
    d.SetHandler(0x0BA7, [](M m, P p) { N::RecvTokenDialog(m, p); });
    d.SetHandler(0x00DA, [](M m, P p) { N::RecvRequestResult(m, static_cast<int>(p.U8(2))); });
    d.SetHandler(0x027B, [](M m, P p) { N::RecvPlayTimeNotice(m, p.U32(2), p.U32(6), p.U32(10)); });
    d.SetHandler(0x02C1, [](M m, P p) { N::RecvColouredSay(m, p); });
    d.SetHandler(0x021F, [](M, P p) { N::RecvStatusNames(p); });
    d.SetHandler(0x02C9, [](M, P p) {
        const int state = static_cast<int>(p.U8(2));
        g_windowSession.onOffState = state;
        WriteChatLine(MsgStr(state != 0 ? 1325 : 1326), 0x64FFFF, 0);
    });
}
