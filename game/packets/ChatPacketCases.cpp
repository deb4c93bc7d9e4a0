// The chat traffic from the map server: the player's own chat echo, whispers and their
// acknowledgements, broadcasts and announcements, and the short result lines of chat
// requests.
#include "game/packets/ChatPacketCases.h"

#include "actor/CGameActor.h"
#include "actor/STextInfo.h"
#include "app/CClientConfig.h"
#include "app/login/CLoginMode.h"
#include "app/net/PacketReader.h"
#include "data/social/CWhisperBlockMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CChatPipeline.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowMgr.h"
#include "world/CGameObject.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

std::string WhisperChatLine(int senderId, const std::string& name, const std::string& text, bool notice)
{
    std::string code;
    if (senderId != 0)
        CSessionMgr::MakeDisplayCode(&code, senderId);
    const std::string round = senderId != 0 ? " (" + code + ")" : std::string();
    if (g_sessionMgr.IsFriendName(name.c_str()))
        return "[ Friend " + name + round + " ] : " + text;
    if (notice)
        return "[ " + name + round + " ] : " + text;
    if (g_sessionMgr.IsGuildMemberName(name.c_str()))
        return "[ Member " + name + round + " ] : " + text;
    return "( From " + name + (senderId != 0 ? " [" + code + "]" : std::string()) + " ) : " + text;
}

namespace ChatPacketCases
{

constexpr uint32_t kWhisperInColour = 0x222222;
constexpr uint32_t kWhisperOutColour = 0x7800;
constexpr uint32_t kWhisperLineColour = 0xFFFF;
constexpr int kWhisperKind = 2;
constexpr int kNoticeWhisperKind = 22;
constexpr int kAwayPrefixText = 941;
constexpr int kLikeFriendText = 917;
constexpr int kLikeGuildMemberText = 919;
constexpr size_t kNameField = 24;
constexpr size_t kBroadcastMax = 1023;
constexpr size_t kColouredBroadcastMax = 255;
constexpr size_t kMegaphoneTextMax = 362;
constexpr size_t kFormattedLineMax = 259;
constexpr size_t kHuntingListMax = 5000;
constexpr uint32_t kAnnouncementColour = 0x62B0FF;

std::string DisplayCode(int id)
{
    std::string code;
    CSessionMgr::MakeDisplayCode(&code, id);
    return code;
}

// The text of a packet from an offset to its end (or its length field, whichever ends
// first), stopping at a NUL byte.
std::string TextToEnd(const PacketReader& p, size_t at)
{
    const size_t end = std::min<size_t>(p.Size(), p.U16(2));
    return end > at ? p.Text(at, end - at) : std::string();
}

// The colour of six hexadecimal digits RRGGBB, handed to the chat window with red and
// blue swapped.
uint32_t SwappedHexColour(const std::string& digits)
{
    const uint32_t value = static_cast<uint32_t>(std::strtoul(digits.c_str(), nullptr, 16)) & 0xFFFFFF;
    return (value & 0xFF) << 16 | (value & 0xFF00) | value >> 16;
}

// A name, a '#' and more, a ':' and a message show as the name and the message.
std::string HideAfterHash(const std::string& text)
{
    const size_t hash = text.find('#');
    if (hash == std::string::npos || hash == 0)
        return text;
    const size_t colon = text.find(':');
    return text.substr(0, hash) + (colon != std::string::npos && colon >= 1 ? text.substr(colon) : "");
}

UIWindow* Announce(UIWindow*& balloon, uint32_t& time, const SAnnouncement& announcement)
{
    time = platform::Clock::Milliseconds();
    if (g_gameModeHooks.showAnnouncement)
        balloon = g_gameModeHooks.showAnnouncement(balloon, announcement);
    return balloon;
}

// The notice balloon at its place; a broadcast balloon moves under it.
void AnnounceNotice(CGameMode& mode, SAnnouncement announcement)
{
    announcement.above = nullptr;
    Announce(mode.m_noticeBalloon, mode.m_noticeBalloonTime, announcement);
    if (mode.m_broadcastBalloon && g_gameModeHooks.showAnnouncement)
    {
        SAnnouncement place;
        place.above = mode.m_noticeBalloon;
        mode.m_broadcastBalloon = g_gameModeHooks.showAnnouncement(mode.m_broadcastBalloon, place);
    }
}

void AnnounceBroadcast(CGameMode& mode, SAnnouncement announcement)
{
    announcement.above = mode.m_noticeBalloon;
    Announce(mode.m_broadcastBalloon, mode.m_broadcastBalloonTime, announcement);
}

std::string ExpandLinks(const std::string& text)
{
    return g_tagMgr ? g_tagMgr->ExpandNaviLink(text) : text;
}

// Item-link codes turned into item names by the chat window, when there is one.
std::string ExpandItemLinks(const std::string& text)
{
    return g_uiManagerHooks.expandItemLinks ? g_uiManagerHooks.expandItemLinks(text) : text;
}

void WhisperBanner(CGameMode& mode, const std::string& name, const std::string& text)
{
    SAnnouncement banner;
    const std::string line = "[ " + name + " ] : " + text;
    // Item links show by their items' names, as the chat window shows them.
    const bool itemLinks = line.find("<ITEML>") != std::string::npos && g_uiManagerHooks.expandItemLinks;
    banner.text = itemLinks ? g_uiManagerHooks.expandItemLinks(ExpandLinks(line)) : ExpandLinks(line);
    banner.colour = kWhisperLineColour;
    AnnounceNotice(mode, banner);
}

// While the player is away a whisper is answered with the away text, unless it is
// itself an away answer (so that two away players do not answer each other forever).
void AwayReply(CGameMode& mode, const std::string& name, const std::string& text)
{
    if (!g_sessionMgr.m_autoMessage)
        return;
    const std::string prefix = FormatMsgText(MsgStr(kAwayPrefixText), {});
    if (text.compare(0, prefix.size(), prefix) == 0)
        return;
    g_windowMgr.m_lastChatText = prefix + g_sessionMgr.m_autoMessageText;
    // The acknowledgement of the answer is not shown.
    ++g_sessionMgr.m_silentAckCount;
    mode.SendMsg(11, reinterpret_cast<intptr_t>(name.c_str()));
}

void RecvWhisper(CGameMode& mode, int senderId, const std::string& name, const std::string& text, bool notice)
{
    const std::string line = name + " : " + text;
    if (g_windowMgr.OnWhisperReceived(name.c_str(), line.c_str(), kWhisperInColour, senderId))
    {
        AwayReply(mode, name, text);
        if (notice)
            WhisperBanner(mode, name, text);
        return;
    }
    const std::string shown = WhisperChatLine(senderId, name, text, notice);
    if (shown.rfind("( From ", 0) == 0)
    {
        int warning = 0;
        if (g_sessionMgr.IsLikeFriendName(name.c_str()))
            warning = kLikeFriendText;
        else if (g_sessionMgr.IsLikeGuildMemberName(name.c_str()))
            warning = kLikeGuildMemberText;
        if (warning)
            WriteChatLineBoth(MsgStr(warning), kWhisperLineColour, 0);
    }
    if (name != g_sessionMgr.GetCharName())
    {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        WriteChatLine(shown, kWhisperLineColour, notice ? kNoticeWhisperKind : kWhisperKind, name.c_str());
        g_windowMgr.AddWhisperName(name.c_str());
        if (notice)
            WhisperBanner(mode, name, text);
        LogChatLine(shown);
    }
    AwayReply(mode, name, text);
}

// Shows an acknowledgement line, or counts it down while answers of the client's own
// are being acknowledged.
void ShowAck(const std::string& line, const char* partner, bool silenced)
{
    if (silenced && g_sessionMgr.m_silentAckCount >= 1)
    {
        --g_sessionMgr.m_silentAckCount;
        return;
    }
    if (partner)
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    WriteChatLine(line, kWhisperLineColour, kWhisperKind, partner);
}

void RecvWhisperAck(CGameMode& mode, int result, int receiverId)
{
    const std::string target = mode.m_whisperTexts[0];
    const std::string last = mode.m_whisperTexts[1];
    if (result == 0)
    {
        const std::string line = std::string(g_sessionMgr.GetCharName()) + " : " + last;
        if (g_windowMgr.OnWhisperReceived(target.c_str(), line.c_str(), kWhisperOutColour, receiverId))
            return;
        const std::string code = " (" + DisplayCode(receiverId) + ")";
        const bool known = g_windowMgr.IsFriendName(target.c_str()) ||
                           g_sessionMgr.IsGuildMemberName(target.c_str());
        const std::string shown = known ? "[ To " + target + code + " ] : " + last : "( To " + target + code + " : " + last;
        ShowAck(shown, target.c_str(), true);
        LogChatLine(shown);
        return;
    }
    const int text = result == 2 ? 149 : result == 3 ? 150 : 148;
    const std::string shown = "(" + target + ")" + MsgStr(text);
    ShowAck(shown, nullptr, result == 1);
    if (result < 0 || result > 3)
        LogChatLine(shown);
}

// 0x008E: the player's own line said near it comes back.
void RecvOwnChat(CGameMode& mode, const PacketReader& p)
{
    const int n = static_cast<int>(p.U16(2)) - 4;
    if (n <= 0 || n > 361 || static_cast<size_t>(n) + 4 > p.Size())
        return;
    std::string text = p.Text(4, static_cast<size_t>(n));
    MaskForbiddenWords(text);
    if (g_windowMgr.GetWindow(28))
        g_windowMgr.SendMsg(5, reinterpret_cast<intptr_t>(text.c_str()), 0x007800, 0, 0);
    else
    {
        WriteChatLine(text, 0x00FF00, 1);
        CGameObject* player = mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr;
        if (CGameActor* actor = player ? player->AsActor() : nullptr)
        {
            STextInfo said;
            said.text = text;
            actor->SendMsg(nullptr, CGameActor::MSG_SAY, 0, 0, 0, 0, &said);
        }
    }
    LogChatLine(text);
}

// The text that starts at a place of a copied field: up to its NUL byte or its end.
std::string TextAt(const std::string& bytes, size_t at)
{
    return at < bytes.size() ? std::string(bytes.c_str() + at) : std::string();
}

// 0x009A: a broadcast, whose first four letters choose its form. The fields of a form
// are read from the copied bytes, past any NUL byte of a name field.
void RecvBroadcast(CGameMode& mode, const PacketReader& p)
{
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    if (length < 4)
        return;
    const std::vector<uint8_t> copied = p.Slice(4, std::min(length - 4, kBroadcastMax));
    const std::string raw(copied.begin(), copied.end());
    const std::string text = TextAt(raw, 0);
    std::string prefix = text.substr(0, 4);
    for (char& c : prefix)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    static const std::string kBlueWord = "\xBA\xED\xB7\xE7";

    std::string shown;
    uint32_t colour = 0xFFFF;
    int kind = 22;
    bool broadcast = false;
    bool bothLists = true;
    std::string partner;
    // A "tool" or "micc" text too short for its fields shows as a plain broadcast.
    if (prefix == "tool" && text.size() >= 10)
    {
        shown = TextAt(raw, 10);
        colour = SwappedHexColour(text.substr(4, 6));
    }
    else if (prefix == "blue" || prefix == kBlueWord)
    {
        shown = text.substr(4);
        colour = 0xFFFF00;
    }
    else if (prefix == "micc" && raw.size() >= 34)
    {
        partner = TextAt(raw.substr(4, kNameField), 0);
        if (CWhisperBlockMgr::Instance().Contains(partner))
            return;
        if (TextAt(raw, 64).size() >= kMegaphoneTextMax)
            return;
        shown = TextAt(raw, 34);
        MaskForbiddenWords(shown);
        colour = SwappedHexColour(raw.substr(28, 6));
        kind = 0;
        broadcast = true;
    }
    else if (prefix == "ssss")
    {
        shown = text.substr(4);
        kind = 13;
        broadcast = true;
        bothLists = false;
    }
    else
    {
        const size_t hash = text.find('#');
        broadcast = hash != std::string::npos && hash >= 1;
        shown = HideAfterHash(text);
    }
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    const char* partnerName = partner.empty() ? nullptr : partner.c_str();
    if (bothLists)
        WriteChatLineBoth(shown, colour, kind, partnerName);
    else
        WriteChatLine(shown, colour, kind, partnerName);
    SAnnouncement announcement;
    announcement.text = ExpandLinks(ExpandItemLinks(shown));
    announcement.colour = colour;
    announcement.colourLines = true;
    if (broadcast)
        AnnounceBroadcast(mode, announcement);
    else
        AnnounceNotice(mode, announcement);
}

// 0x01C3: a broadcast in a colour and font size of the server's.
void RecvColouredBroadcast(CGameMode& mode, const PacketReader& p)
{
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    if (length < 16)
        return;
    std::string text = p.Text(16, std::min(length - 16, kColouredBroadcastMax));
    MaskForbiddenWords(text);
    text = HideAfterHash(text);
    const uint32_t colour = p.U8(4) << 16 | p.U8(5) << 8 | p.U8(6);
    SAnnouncement announcement;
    announcement.text = ExpandItemLinks(ExpandLinks(text));
    announcement.colour = colour;
    announcement.fontSize = p.I16(10);
    Announce(mode.m_broadcastBalloon, mode.m_broadcastBalloonTime, announcement);
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    WriteChatLineBoth(text, colour, 22);
}

// 0x07FD: a player obtained an item, from a box, a named source or nothing. The name and
// source lengths are taken unsigned and must lie within the packet.
void RecvItemObtainedNotice(CGameMode& mode, const PacketReader& p)
{
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    if (length < 10)
        return;
    const uint32_t kind = p.U8(4);
    const size_t nameLength = p.U8(9);
    if (10 + nameLength > length)
        return;
    const std::string player = p.Text(10, nameLength);
    const std::string item = IdentifiedItemName(p.I32(5));
    const size_t sourceAt = 10 + nameLength;
    std::string source;
    if (kind == 0)
    {
        if (sourceAt + 5 > length)
            return;
        source = IdentifiedItemName(p.I32(sourceAt + 1));
    }
    else if (kind == 1)
    {
        if (sourceAt + 1 > length || sourceAt + 1 + p.U8(sourceAt) > length)
            return;
        source = p.Text(sourceAt + 1, p.U8(sourceAt));
    }
    const std::string text = kind == 2 ? FormatMsgText(MsgStr(1868), {player, item})
                                       : FormatMsgText(MsgStr(1628), {player, source, item});
    WriteChatLine(text, 0xFFFF, 0);
    SAnnouncement announcement;
    announcement.text = text;
    announcement.colour = kAnnouncementColour;
    Announce(mode.m_broadcastBalloon, mode.m_broadcastBalloonTime, announcement);
}

// 0x081F: a chat line in the server's colour and kind.
void RecvColouredLine(const PacketReader& p)
{
    const std::string text = TextToEnd(p, 9);
    if (!text.empty())
        WriteChatLine(text, p.U32(5), static_cast<int>(p.U8(4)));
}

// 0x0293: the boss of the map and its notices.
void RecvBossNotice(CGameMode& mode, const PacketReader& p)
{
    mode.m_bossX = -1;
    mode.m_bossY = -1;
    const int kind = static_cast<int>(p.U8(2));
    const std::string name = p.Text(19, 51);
    const int first = static_cast<int>(p.U16(11)), second = static_cast<int>(p.U16(13));
    std::string text;
    switch (kind)
    {
    case 0:
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        WriteChatLineBoth(MsgStr(1223), 0xFFFFFF, 0);
        return;
    case 1:
    case 2:
        mode.m_bossX = p.I32(3);
        mode.m_bossY = p.I32(7);
        if (kind == 1)
            return;
        text = FormatMsgText(MsgStr(1225), {name});
        break;
    case 3:
        if (first == 0 && second == 1)
            text = FormatMsgText(MsgStr(1261), {name});
        else
            text = FormatMsgText(MsgStr(1224), {name, std::to_string(first), std::to_string(second)});
        break;
    default:
        return;
    }
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    WriteChatLineBoth(text, 0xFFFFFF, 0);
}

struct RankingBoard
{
    const char* title;
    uint32_t titleColour;
    uint32_t lineColour;
    int noticeText;
};

const RankingBoard* RankingBoardOf(int type)
{
    static const RankingBoard kBoards[] = {
        {"========== BLACKSMITH RANK ============", 0x9B9B9B, 0xCDCDCD, 901},
        {"=========== ALCHEMIST RANK =============", 0x9BCD9B, 0xCDFFCD, 902},
        {"============ TAEKWON RANK =============", 0xCD9B9B, 0xFFCDCD, 926},
        {"=========== KILLER RANK ==============", 0x9B9B9B, 0xCDCDCD, 953},
    };
    return type >= 0 && type < 4 ? &kBoards[type] : nullptr;
}

// 0x097D: the ten best of a ranking board and the player's own points.
void RecvRankingList(const PacketReader& p)
{
    static const char kRule[] = "===========================================";
    const RankingBoard* board = RankingBoardOf(p.I16(2));
    const uint32_t titleColour = board ? board->titleColour : 0;
    const uint32_t lineColour = board ? board->lineColour : 0;
    WriteChatLine(board ? board->title : kRule, titleColour, 0);
    for (int i = 0; i < 10; ++i)
    {
        char line[96];
        std::snprintf(line, sizeof line, "[ %2d ] %-18s  :  %4d POINT", i + 1,
                      p.Text(4 + 24 * static_cast<size_t>(i), 24).c_str(), p.I32(244 + 4 * static_cast<size_t>(i)));
        WriteChatLine(line, lineColour, 0);
    }
    WriteChatLine(kRule, titleColour, 0);
    char own[64];
    std::snprintf(own, sizeof own, "MY POINT    :  %4d POINT ", p.I32(284));
    WriteChatLine(own, lineColour, 0);
    WriteChatLine(kRule, titleColour, 0);
}

// 0x097E: a ranking board's notice with two numbers.
void RecvRankingNotice(const PacketReader& p)
{
    if (const RankingBoard* board = RankingBoardOf(p.I16(2)))
        WriteChatLine(FormatMsgText(MsgStr(board->noticeText), {std::to_string(p.I32(4)), std::to_string(p.I32(8))}),
                      board->lineColour, 0);
}

// 0x0210: a notice of three numbers.
void RecvThreeValueNotice(const PacketReader& p)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    WriteChatLine(FormatMsgText(MsgStr(853), {std::to_string(p.I32(10)), std::to_string(p.I32(14)),
                                              std::to_string(p.I32(18))}),
                  0xFFFF00, 0);
}

// 0x0214: the character's values, five lines.
void RecvStatusDump(const PacketReader& p)
{
    char line[160];
    std::snprintf(line, sizeof line,
                  "             STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%d", p.U8(2),
                  p.U8(4), p.U8(6), p.U8(8), p.U8(10), p.U8(12));
    WriteChatLine(line, 0xFFFF, 0);
    std::snprintf(line, sizeof line,
                  "standard STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%2d", p.U8(3),
                  p.U8(5), p.U8(7), p.U8(9), p.U8(11), p.U8(13));
    WriteChatLine(line, 0xFF37, 0);
    std::snprintf(line, sizeof line,
                  "    attPower=%3d    refiningPow=%3d    MAXmatPow=%3d    MINmatPower=%3d       ASPD=%3d", p.I16(14),
                  p.I16(16), p.I16(18), p.I16(20), p.I16(38));
    WriteChatLine(line, 0xFFFF, 0);
    std::snprintf(line, sizeof line,
                  "itemdefPow=%3d     plusdefPow=%3d    mdefPower=%3d    plusmdefPow=%3d    plusASPD=%3d", p.I16(22),
                  p.I16(24), p.I16(26), p.I16(28), p.I16(40));
    WriteChatLine(line, 0xFF37, 0);
    std::snprintf(line, sizeof line, "hitSuccessVal=%3d    avoidSuccessVal=%3d    plusAvoidSuccessValue=%3d",
                  p.I16(30), p.I16(32), p.I16(34));
    WriteChatLine(line, 0xFFFF, 0);
}

// A result packet whose value picks a message string and its colour; other values show
// nothing.
struct ResultLine
{
    uint16_t id;
    size_t at;
    int width; // bytes of the value: 1, 2 or 4
    bool front; // the chat window comes forward first
    bool bothLists;
    struct Answer
    {
        int value;
        int text;
        uint32_t colour;
        bool releasesItemUse = false; // the item use that asked for it has its answer
    };
    Answer answers[4];
};

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kYellow = 0x00FFFF;

const ResultLine kResultLines[] = {
    {0x011E, 2, 1, false, true, {{0, 217, kCyan}, {1, 214, kRed}, {2, 216, kRed}, {3, 2535, kRed}}},
    {0x0189, 2, 2, false, true, {{0, 500, kRed}, {1, 501, kCyan}, {2, 1334, kCyan}, {3, 1335, kCyan, true}}},
    {0x014A, 2, 4, false, false, {{0, 854, kCyan}, {3, 830, kYellow}, {4, 833, kYellow}, {-1, 0, 0}}},
    {0x0216, 2, 4, false, false, {{0, 899, 0x9B9BFF}, {1, 900, 0x9B9BFF}, {2, 916, 0x9B9BFF}, {-1, 0, 0}}},
};

void RecvResultLine(CGameMode& mode, const ResultLine& row, const PacketReader& p)
{
    const int value = row.width == 1 ? static_cast<int>(p.U8(row.at))
                      : row.width == 2 ? p.I16(row.at)
                                       : p.I32(row.at);
    for (const ResultLine::Answer& answer : row.answers)
    {
        if (answer.text == 0 || answer.value != value)
            continue;
        if (answer.releasesItemUse)
            mode.m_items.itemUsePending = 0;
        if (row.front)
            g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        if (row.bothLists)
            WriteChatLineBoth(MsgStr(answer.text), answer.colour, 0);
        else
            WriteChatLine(MsgStr(answer.text), answer.colour, 0);
        return;
    }
}

// 0x00C2: how many players are on; some services show only a rough size.
void RecvUserCount(const PacketReader& p)
{
    const uint32_t count = p.U32(2);
    std::string text;
    // The crowd word is chosen from the whole number, taken as a signed count.
    if (g_serviceType == 3 && !g_clientConfig.IsAdminAid(g_sessionMgr.m_accountId))
        text = CLoginMode::GetPopulationText(static_cast<int32_t>(count));
    else
        text = FormatMsgText(MsgStr(178), {std::to_string(count)});
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    WriteChatLine(text, kYellow, 0);
}

// 0x00D2: the answer to blocking or allowing every whisper.
void RecvBlockAllResult(const PacketReader& p)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    const uint32_t kind = p.U8(2), result = p.U8(3);
    if (kind > 1 || result > 1)
        return;
    WriteChatLine(MsgStr(static_cast<int>(3427 + 2 * kind + result)), kYellow, 0);
}

// 0x00D4: the names on the server's whisper block list.
void RecvBlockList(const PacketReader& p)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const size_t count = length > 4 ? (length - 4) / kNameField : 0;
    WriteChatLine(MsgStr(count > 0 ? 3396 : 3395), kCyan, 0);
    for (size_t i = 0; i < count; ++i)
        WriteChatLine(p.Text(4 + i * kNameField, kNameField), kCyan, 0);
}

// 0x017F: a line of the guild chat.
void RecvGuildChat(const PacketReader& p)
{
    const size_t length = p.U16(2);
    if (length <= 4 || length > 365 || length > p.Size())
        return;
    std::string text = p.Text(4, length - 4);
    MaskForbiddenWords(text);
    if (g_chatSilence[1] != 0)
        return;
    WriteChatLine(text, 0xB4FFB4, 4);
    LogChatLine(text);
}

// 0x02DC: a line of the battlefield chat, also said over the sender.
void RecvBattlefieldChat(CGameMode& mode, const PacketReader& p)
{
    const size_t length = p.U16(2);
    if (length < 33 || length > 288 || length > p.Size())
        return;
    std::string text = p.Text(32, length - 32);
    MaskForbiddenWords(text);
    if (g_chatSilence[0] != 1 && g_chatSilence[1] != 1)
        WriteChatLine(text, 0x9B00FF, 1);
    CGameActor* sender = mode.GetWorld() ? mode.GetWorld()->GetActorByAID(p.I32(4)) : nullptr;
    if (sender)
    {
        STextInfo said;
        said.text = text;
        sender->SendMsg(nullptr, CGameActor::MSG_SAY, 0, 0, 0, 0, &said);
    }
    LogChatLine(text);
}

// 0x02C2: a message string with up to three texts in its "%s" places. Only "%s" is
// filled (a message with other directives never reads the texts as numbers), and the
// texts are read within the packet.
void RecvFormatMessage(const PacketReader& p)
{
    const std::string format = MsgStr(static_cast<int>(p.U16(4)));
    std::vector<size_t> places;
    for (size_t i = 0; i < format.size(); ++i)
    {
        const auto c = static_cast<uint8_t>(format[i]);
        if (platform::CodePage::IsLeadByte(c))
            ++i;
        else if (c == '%' && i + 1 < format.size() && format[i + 1] == 's')
            places.push_back(i);
    }
    if (places.size() > 3)
        return;
    const size_t end = std::min<size_t>(p.U16(2), p.Size());
    std::vector<std::string> args;
    for (size_t at = 6; args.size() < places.size(); )
    {
        const std::string arg = at < end ? p.Text(at, end - at) : std::string();
        args.push_back(arg);
        at += arg.size() + 1;
    }
    std::string line;
    size_t from = 0;
    for (size_t i = 0; i < places.size(); ++i)
    {
        line += format.substr(from, places[i] - from) + args[i];
        from = places[i] + 2;
    }
    line += format.substr(from);
    if (line.size() > kFormattedLineMax)
        line.resize(kFormattedLineMax);
    WriteChatLine(line, 0xFFFFFF, 0);
}

// 0x0291 and 0x09CD: a message string brought up in both lists; a few are always red.
void RecvMessageLine(int id, uint32_t colour)
{
    for (int red : {1221, 1222, 1879, 1880, 2182})
        if (id == red)
            colour = kRed;
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    WriteChatLineBoth(MsgStr(id), colour, 0);
}

// 0x01C2: the paid play time left, for the services that tell it.
void RecvPlayTimeNotice(const PacketReader& p)
{
    const int kind = p.I32(2);
    const uint32_t seconds = p.U32(6);
    char line[160] = {};
    if (g_serviceType == 0)
    {
        const char* text = kind == 100   ? "개인 정액제 시간이 %d분 %d초 남았습니다."
                           : kind == 200 ? "개인 정량제 시간이 %d분 %d초 남았습니다."
                           : kind == 300 ? "PC방 정량제 시간이 %d분 %d초 남았습니다."
                                         : nullptr;
        if (!text)
            return;
        std::snprintf(line, sizeof line, platform::AcpLiteral(text).c_str(), static_cast<int>(seconds / 60),
                      static_cast<int>(seconds % 60));
    }
    else if (g_serviceType == 6)
        std::snprintf(line, sizeof line, "Sisa waktu voucher kamu adalah %d menit.", static_cast<int>(seconds / 60));
    else
        return;
    WriteChatLine(line, 0xFFFFFF, 0);
}

// 0x027A: the hunting list between its two rules.
void RecvHuntingList(const PacketReader& p)
{
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const std::string text = length > 4 ? p.Text(4, std::min<size_t>(length - 4, kHuntingListMax)) : std::string();
    WriteChatLine("=========== HUNTING LIST =============", 0x9BCD9B, 0);
    WriteChatLine(text, 0xCDFFCD, 0);
    WriteChatLine("========================================", 0x9BCD9B, 0);
}

} // namespace ChatPacketCases

void InstallChatPacketCases(CPacketDispatch& d)
{
    namespace C = ChatPacketCases;
    using P = const PacketReader&;
    using M = CGameMode&;
    d.SetHandler(0x008E, [](M m, P p) { C::RecvOwnChat(m, p); });
    d.SetHandler(0x0097, [](M m, P p) {
        if (p.Size() >= 32)
            C::RecvWhisper(m, 0, p.Text(4, C::kNameField), C::TextToEnd(p, 32), p.U32(28) != 0);
    });
    d.SetHandler(0x09DE, [](M m, P p) {
        if (p.Size() >= 33)
            C::RecvWhisper(m, p.I32(4), p.Text(8, C::kNameField), C::TextToEnd(p, 33), p.U8(32) != 0);
    });
    d.SetHandler(0x09DF, [](M m, P p) { C::RecvWhisperAck(m, static_cast<int>(p.U8(2)), p.I32(3)); });
    d.SetHandler(0x009A, [](M m, P p) { C::RecvBroadcast(m, p); });
    d.SetHandler(0x01C3, [](M m, P p) { C::RecvColouredBroadcast(m, p); });
    d.SetHandler(0x081F, [](M, P p) { C::RecvColouredLine(p); });
    d.SetHandler(0x07FD, [](M m, P p) { C::RecvItemObtainedNotice(m, p); });
    d.SetHandler(0x0293, [](M m, P p) { C::RecvBossNotice(m, p); });
    d.SetHandler(0x097D, [](M, P p) { C::RecvRankingList(p); });
    d.SetHandler(0x097E, [](M, P p) { C::RecvRankingNotice(p); });
    d.SetHandler(0x0210, [](M, P p) { C::RecvThreeValueNotice(p); });
    d.SetHandler(0x0214, [](M, P p) { C::RecvStatusDump(p); });
    for (const C::ResultLine& row : C::kResultLines)
        d.SetHandler(row.id, [&row](M m, P p) { C::RecvResultLine(m, row, p); });
    d.SetHandler(0x00C2, [](M, P p) { C::RecvUserCount(p); });
    d.SetHandler(0x00CD, [](M, P p) {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        WriteChatLine(MsgStr(p.U8(2) != 0 ? 151 : 152), 0x0032FF, 0);
    });
    d.SetHandler(0x00D2, [](M, P p) { C::RecvBlockAllResult(p); });
    d.SetHandler(0x00D4, [](M, P p) { C::RecvBlockList(p); });
    d.SetHandler(0x014B, [](M, P p) {
        if (p.U8(2) == 0)
            WriteChatLine(FormatMsgText(MsgStr(387), {p.Text(3, C::kNameField)}), C::kCyan, 0);
    });
    d.SetHandler(0x017F, [](M, P p) { C::RecvGuildChat(p); });
    d.SetHandler(0x02C2, [](M, P p) { C::RecvFormatMessage(p); });
    d.SetHandler(0x0291, [](M, P p) { C::RecvMessageLine(static_cast<int>(p.U16(2)), 0xFFFFFF); });
    d.SetHandler(0x09CD, [](M, P p) { C::RecvMessageLine(static_cast<int>(p.U16(2)), p.U32(4)); });
    d.SetHandler(0x01C2, [](M, P p) { C::RecvPlayTimeNotice(p); });
    d.SetHandler(0x027A, [](M, P p) { C::RecvHuntingList(p); });
    d.SetHandler(0x0205, [](M, P p) {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        WriteChatLine(FormatMsgText(MsgStr(836), {g_sessionMgr.GetCharName(), p.Text(2, C::kNameField)}), C::kCyan, 0);
    });
    d.SetHandler(0x02DC, [](M m, P p) { C::RecvBattlefieldChat(m, p); });
    d.SetHandler(0x0ADB, [](M, P p) { WriteChatLine(C::TextToEnd(p, 8), p.U32(4), 0); });
    d.SetHandler(0x0B55, [](M, P p) {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        WriteChatLine(C::TextToEnd(p, 4), C::kYellow, 0);
    });
}
