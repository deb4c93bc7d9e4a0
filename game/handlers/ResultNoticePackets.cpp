// Result and notice packets: each result code selects a message shown as a chat line,
// sometimes with a window or a connection step.
#include "game/handlers/ResultNoticePackets.h"

#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace ResultNoticePackets
{

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | g << 8 | b << 16;
}
constexpr uint32_t kRed = Rgb(255, 0, 0);
constexpr uint32_t kCyan = Rgb(0, 255, 255);
constexpr uint32_t kYellow = Rgb(255, 255, 0);
constexpr uint32_t kPale = Rgb(100, 255, 255);

struct ResultTable
{
    uint16_t id;
    int width; // bytes of the result at offset 2: 1 or 2
    bool chatShow; // the chat window comes up first
    int lineKind;
    struct Answer
    {
        int value;
        int text;
        uint32_t colour;
    };
    Answer answers[6];
};

const ResultTable kResultTables[] = {
    {0x0173, 1, false, 4,
     {{0, 394, kYellow}, {1, 395, kYellow}, {2, 396, kCyan}, {3, 397, kYellow}, {4, 398, kYellow}, {5, 1717, kYellow}}},
    {0x0181, 1, false, 4, {{0, 495, kCyan}, {1, 496, kRed}, {2, 497, kRed}, {3, 1718, kRed}, {-1, 0, 0}, {-1, 0, 0}}},
    {0x0169, 1, true, 4,
     {{0, 378, kRed}, {1, 379, kRed}, {2, 380, kCyan}, {3, 381, kRed}, {4, 2090, kRed}, {-1, 0, 0}}},
    {0x0B2E, 2, false, 0, {{1, 1090, kRed}, {2, 3633, kRed}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}},
};

void ChatShow()
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
}

void RecvResult(const ResultTable& table, const PacketReader& p)
{
    const int value = table.width == 1 ? static_cast<int>(p.U8(2)) : static_cast<int>(p.U16(2));
    if (table.chatShow)
        ChatShow();
    for (const ResultTable::Answer& answer : table.answers)
        if (answer.text != 0 && answer.value == value)
        {
            WriteChatLine(MsgStr(answer.text), answer.colour, table.lineKind);
            return;
        }
}

// 0x013B: an attack or arrow result; result 3 depends on the player's job.
void RecvArrowResult(int result)
{
    if (result >= 0 && result <= 2)
    {
        ChatShow();
        WriteChatLine(MsgStr(242 + result), result == 0 ? kRed : kPale, 0);
        return;
    }
    if (result != 3)
        return;
    const int job = g_sessionMgr.m_jobId;
    int text = 245;
    for (int j : {12, 4013, 4035, 4059, 4065, 4101, 4254})
        if (job == j)
            text = 1040;
    if (job == 24)
        text = 1175;
    if (job == 25 || job == 4222)
        return;
    WriteChatLine(MsgStr(text), kPale, 0);
}

// 0x0223: a result about an item, with the item's name.
void RecvItemResult(uint32_t result, uint32_t itemId)
{
    static const struct
    {
        int text;
        uint32_t colour;
    } kLines[] = {{911, kCyan}, {912, Rgb(0, 205, 205)}, {913, Rgb(255, 200, 200)}, {914, Rgb(255, 200, 200)}};
    if (result > 3)
        return;
    ITEM_RECORD item;
    item.SetItemId(static_cast<int>(itemId));
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    WriteChatLine(FormatMsgText(MsgStr(kLines[result].text), {name}), kLines[result].colour, 0);
}

// 0x0101: the party's experience-share option, the first of the party's three rules that
// the party settings window shows.
void RecvExpShare(int value)
{
    party_packets::g_partyState.options[0] = value;
    for (int id : {53, 207})
        if (UIWindow* settings = g_windowMgr.GetWindow(id))
            settings->SendMsg(nullptr, 60);
    ChatShow();
    std::string line;
    if (value == 0 || value == 1)
        line = std::string(MsgStr(291)) + " - " + MsgStr(292) + " : " + MsgStr(value == 0 ? 287 : 288);
    else if (value == 2)
        line = CutTextAtChar(FormatMsgText(MsgStr(373), {MsgStr(292), MsgStr(288)}), 127); // a 128-byte line
    else
        return;
    WriteChatLine(line, kYellow, 11);
}

// 0x0B2D: the guild castle's values, while the guild information window is up.
void RecvGuildCastle(const PacketReader& p)
{
    if (!g_windowMgr.GetWindow(60))
        return;
    const char* name = nullptr;
    if (CLuaBridge* lua = g_sessionMgr.m_sessionLua; lua && lua->IsOpen())
        lua->CallFunc("get_agit_name", "d>s", static_cast<int>(p.U8(2)), &name);
    std::string text = FormatMsgText(MsgStr(3632), {name ? name : "", std::to_string(p.U32(7)), "100",
                                                    std::to_string(p.U32(3)), "100"});
    text = CutTextAtChar(text, 255);
    g_windowMgr.ErrorMsg(text.c_str(), 0, 0, 0, 0, nullptr, 250, 130);
}

// 0x01B3 and 0x0145: an illustration by name. The name comes from the server and names a
// picture of the illustration folder, so only a plain file name is shown.
void RecvIllustration(CGameMode& mode, const std::string& name, int position)
{
    if (!name.empty() && !IsPlainFileName(name, 64))
    {
        std::fprintf(stderr, "velkaris: illustration \"%s\" is no plain file name; not shown\n", name.c_str());
        return;
    }
    mode.SendMsg(100, reinterpret_cast<intptr_t>(name.c_str()), position == 255 ? -1 : position);
}

// 0x0A29: the value comes straight back in 0x0A2A.
void RecvEchoQuestion(uint32_t value)
{
    uint8_t reply[6] = {0x2A, 0x0A, static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                        static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->SendPacket(sizeof reply, reply);
}

// 0x08CB and 0x097B: the experience, drop and death rates with this server's bonuses.
void RecvRates(CGameMode& mode, const PacketReader& p)
{
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    int32_t bonus[3] = {};
    for (size_t at = 16; length >= 13 && at <= length - 13; at += 13)
        if (p.U8(at) == 2)
            for (size_t i = 0; i < 3; ++i)
                bonus[i] = p.I32(at + 1 + 4 * i);
    const std::string& server = g_sessionMgr.m_serverName;
    const std::string rateText = MsgStr(3421);
    // Lines in the order first, third, second.
    const std::string lines[3] = {
        FormatRateLine(std::string(MsgStr(1933)) + rateText, p.I32(4) * 0.001, server, bonus[0] * 0.001),
        FormatRateLine(std::string(MsgStr(1934)) + rateText, p.I32(12) * 0.001, server, bonus[2] * 0.001),
        FormatRateLine(std::string(MsgStr(1935)) + rateText, p.I32(8) * 0.001, server, bonus[1] * 0.001),
    };
    // The rates have a balloon of their own at the top of the screen, one whole line each.
    mode.m_rateBalloonTime = platform::Clock::Milliseconds();
    if (g_gameModeHooks.showTopLines)
        mode.m_rateBalloon = g_gameModeHooks.showTopLines(mode.m_rateBalloon, {lines[0], lines[1], lines[2]}, kYellow);
    const std::string rule(66, '=');
    const uint32_t colour = Rgb(255, 176, 98);
    WriteChatLine(rule, colour, 0);
    for (const std::string& line : lines)
        WriteChatLine(line, colour, 0);
    WriteChatLine(rule, colour, 0);
}

} // namespace ResultNoticePackets

std::string FormatRateLine(const std::string& format, double rate, const std::string& server, double bonus)
{
    std::string out;
    int numbers = 0;
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%' || i + 1 >= format.size())
        {
            out.push_back(format[i]);
            continue;
        }
        if (format[i + 1] == '%')
        {
            out.push_back('%');
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < format.size() && j - i < 8 && std::strchr("-+ #0123456789.", format[j]))
            ++j;
        const char conversion = j < format.size() ? format[j] : '\0';
        if (conversion == 's')
            out += server;
        else if (conversion != '\0' && std::strchr("fgeFGEdi", conversion))
        {
            // The directive is made of checked characters only and gets one double.
            const std::string directive = format.substr(i, j - i) + (std::strchr("di", conversion) ? 'f' : conversion);
            const double value = numbers++ == 0 ? rate : bonus;
            char number[64];
            std::snprintf(number, sizeof number, directive.c_str(), value);
            out += number;
        }
        else
        {
            out.push_back(format[i]);
            continue;
        }
        i = j;
    }
    return out;
}

void InstallResultNoticePackets(CPacketDispatch& d)
{
    namespace R = ResultNoticePackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    for (const R::ResultTable& table : R::kResultTables)
        d.SetHandler(table.id, [&table](M, P p) { R::RecvResult(table, p); });
    d.SetHandler(0x013B, [](M, P p) { R::RecvArrowResult(static_cast<int>(p.U16(2))); });
    d.SetHandler(0x0223, [](M, P p) { R::RecvItemResult(p.U32(2), p.U32(6)); });
    d.SetHandler(0x0101, [](M, P p) { R::RecvExpShare(p.I32(2)); });
    d.SetHandler(0x0B2D, [](M, P p) { R::RecvGuildCastle(p); });
    d.SetHandler(0x01B3, [](M m, P p) { R::RecvIllustration(m, p.Text(2, 64), static_cast<int>(p.U8(66))); });
    d.SetHandler(0x0145, [](M m, P p) { R::RecvIllustration(m, p.Text(2, 16), static_cast<int>(p.U8(18))); });
    d.SetHandler(0x0A29, [](M, P p) { R::RecvEchoQuestion(p.U32(2)); });
    d.SetHandler(0x08CB, [](M m, P p) { R::RecvRates(m, p); });
    d.SetHandler(0x097B, [](M m, P p) { R::RecvRates(m, p); });
}
