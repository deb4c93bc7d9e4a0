// Notice and announcement packets: texts that end up as chat lines, some also in the
// announcement balloon at the top of the screen.
#include "game/handlers/AnnouncementPackets.h"

#include "app/net/PacketReader.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/SAnnouncement.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace AnnouncementPackets
{

constexpr uint32_t kSettingColour = 0x0064FFFF;
constexpr uint32_t kAnnouncementColour = 0x0062B0FF;
constexpr int kEquipWindow = 10;
constexpr size_t kNameField = 24;
// A broadcast longer than this is dropped: its text and terminator must fit 220 bytes.
constexpr size_t kBroadcastMaxLength = 248;
constexpr size_t kBroadcastTextAt = 28;

// 0x098E: a filtered broadcast text.
void RecvBroadcastText(const PacketReader& p)
{
    const size_t length = p.U16(2);
    if (length > kBroadcastMaxLength || length > p.Size() || length < kBroadcastTextAt)
        return;
    std::string text = p.Text(kBroadcastTextAt, length - kBroadcastTextAt);
    MaskForbiddenWords(text);
    // "/notalkmsg2" (switch 146) hides these broadcasts; the session's notice toggle only
    // fades the other players and leaves them shown.
    if (g_chatSilence[1] != 0)
        return;
    WriteChatLine(text, 0x00B4B4FF, 20);
}

// 0x0A6F: a message text of the server's choice filled with the argument text. Only a
// text with exactly one "%s" is taken: any other conversion would read an argument the
// packet does not carry.
void RecvFormattedMessage(const PacketReader& p)
{
    const int id = static_cast<int>(p.U16(4));
    const std::string format = MsgStr(id);
    if (!TakesOneTextArgument(format))
        return;
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const std::string argument = length > 10 ? p.Text(10, length - 10) : std::string();
    const std::string line = FormatMsgText(format, {argument});
    if (!line.empty())
        WriteChatLine(line, p.U32(6), id == 2962 ? 21 : 0);
}

// 0x0ACC: the player's own amount gained or lost.
void RecvAmountChange(const PacketReader& p)
{
    if (p.I32(2) != g_sessionMgr.m_accountId)
        return;
    const int64_t amount = static_cast<int64_t>(uint64_t{p.U32(6)} | uint64_t{p.U32(10)} << 32);
    if (amount == 0)
        return;
    const int kind = static_cast<int>(p.U16(14));
    std::string line;
    if (kind == 1 || kind == 2)
        line = FormatMsgText(MsgStr(kind == 1 ? 3220 : 3227), {std::to_string(amount)});
    line += MsgStr(amount < 0 ? 1616 : 1615);
    WriteChatLine(line, p.U16(16) == 1 ? 0x00BE58BE : 0x0000FFFF, 17);
}

// An item announcement: in the announcement balloon and as a chat line.
void Announce(CGameMode& mode, const std::string& text)
{
    mode.m_noticeBalloonTime = platform::Clock::Milliseconds();
    if (g_gameModeHooks.showAnnouncement)
    {
        SAnnouncement announcement;
        announcement.text = text;
        announcement.colour = kAnnouncementColour;
        mode.m_noticeBalloon = g_gameModeHooks.showAnnouncement(mode.m_noticeBalloon, announcement);
    }
    WriteChatLine(text, kAnnouncementColour, 0);
}

// 0x0ADA and 0x0B5E: another player obtained an item.
void RecvItemAnnouncement(CGameMode& mode, const PacketReader& p, bool graded)
{
    const std::string player = p.Text(2, kNameField);
    const std::string item = IdentifiedItemName(p.I32(26));
    std::string text;
    if (graded)
    {
        static const char* const kGrades[] = {"", "D", "C", "B", "A", "R", "S", "SS"};
        const uint32_t grade = p.U16(30);
        text = FormatMsgText(MsgStr(p.U8(32) == 1 ? 3718 : 3719), {player, grade <= 7 ? kGrades[grade] : "", item});
    }
    else
        text = FormatMsgText(MsgStr(p.U8(31) == 1 ? 3271 : 3272), {player, std::to_string(p.U8(30)), item});
    Announce(mode, text);
}

// A short result: the message of the value (first + value when it is within count).
void ResultLine(int value, int first, int count, uint32_t colour)
{
    if (value >= 0 && value < count)
        WriteChatLine(MsgStr(first + value), colour, 0);
}

// Settings 0 and 1 with the line of their message; the equipment window shows setting 0.
void SetConfigSetting0(int value, int text)
{
    g_windowSession.configSettings[0] = value;
    WriteChatLine(MsgStr(text), kSettingColour, 0);
    if (UIWindow* equip = g_windowMgr.GetWindow(kEquipWindow))
        equip->SendMsg(nullptr, 60);
}

void SetConfigSetting1(int value, int text)
{
    g_windowSession.configSettings[1] = value;
    WriteChatLine(MsgStr(text), kSettingColour, 0);
}

// 0x0A95, 0x0AA8, 0x0ADC: the first two, three or four configuration settings.
void RecvConfigSettings(const PacketReader& p, int count)
{
    const int first = static_cast<int>(p.U8(2));
    SetConfigSetting0(first, 1358 + first);
    const int second = static_cast<int>(p.U8(3));
    SetConfigSetting1(second, 2978 + second);
    if (count >= 3)
        SetConfigSetting2(static_cast<int>(p.U8(4)));
    if (count >= 4)
        SetConfigSetting3(static_cast<int>(p.U8(5)));
}

// 0x02D9 and 0x02DA: one configuration setting by its kind.
void RecvConfigSetting(int kind, int value)
{
    switch (kind)
    {
    case 0:
        SetConfigSetting0(value, value == 0 ? 1358 : 1359);
        break;
    case 1:
        SetConfigSetting1(value, value == 1 ? 2979 : 2978);
        break;
    case 2:
        SetConfigSetting2(value > 0 ? 1 : 0);
        break;
    case 3:
        SetConfigSetting3(value > 0 ? 1 : 0);
        break;
    default:
        break;
    }
}

} // namespace AnnouncementPackets

bool TakesOneTextArgument(const std::string& format)
{
    int texts = 0;
    for (size_t i = 0; i < format.size(); ++i)
    {
        const auto c = static_cast<uint8_t>(format[i]);
        if (platform::CodePage::IsLeadByte(c))
        {
            ++i;
            continue;
        }
        if (c != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%')
        {
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == 's')
        {
            ++texts;
            ++i;
            continue;
        }
        return false;
    }
    return texts == 1;
}

void SetConfigSetting2(int value)
{
    // The session's pet auto-feed switch prints its own notice; a value past 0 and 1
    // reads as off and names the message the value points at.
    if (value == 0 || value == 1)
    {
        g_sessionMgr.SetPetAutoFeed(value == 1);
        return;
    }
    g_sessionMgr.m_petAutoFeed = 0;
    WriteChatLine(MsgStr(2579 + (value ^ 1)), AnnouncementPackets::kSettingColour, 0);
}

void SetConfigSetting3(int value)
{
    g_sessionMgr.SetHomunAutoFeed(value == 1);
    // The homunculus window's switch shows the server's answer.
    if (UIWindow* homun = g_windowMgr.GetWindow(WID_HOMUN_INFO))
        homun->SendMsg(nullptr, 23);
}

void InstallAnnouncementPackets(CPacketDispatch& d)
{
    namespace A = AnnouncementPackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    d.SetHandler(0x098E, [](M, P p) { A::RecvBroadcastText(p); });
    d.SetHandler(0x0B96, [](M, P p) {
        WriteChatLine(FormatMsgText(MsgStr(3864), {p.Text(2, A::kNameField)}), A::kSettingColour, 0);
    });
    d.SetHandler(0x0A6F, [](M, P p) { A::RecvFormattedMessage(p); });
    d.SetHandler(0x0ACC, [](M, P p) { A::RecvAmountChange(p); });
    d.SetHandler(0x0ADA, [](M m, P p) { A::RecvItemAnnouncement(m, p, false); });
    d.SetHandler(0x0B5E, [](M m, P p) { A::RecvItemAnnouncement(m, p, true); });
    d.SetHandler(0x08CE, [](M, P) { WriteChatLine(MsgStr(1950), 0x000000FF, 0); });
    d.SetHandler(0x0A57, [](M, P p) { A::ResultLine(p.I32(2), 2877, 3, 0x000000FF); });
    d.SetHandler(0x0A60, [](M, P p) { A::ResultLine(static_cast<int>(p.U8(2)), 3995, 6, 0x0000FFFF); });
    d.SetHandler(0x0A95, [](M, P p) { A::RecvConfigSettings(p, 2); });
    d.SetHandler(0x0AA8, [](M, P p) { A::RecvConfigSettings(p, 3); });
    d.SetHandler(0x0ADC, [](M, P p) { A::RecvConfigSettings(p, 4); });
    d.SetHandler(0x02D9, [](M, P p) { A::RecvConfigSetting(p.I32(2), p.I32(6)); });
    d.SetHandler(0x02DA, [](M, P p) { A::RecvConfigSetting(0, static_cast<int>(p.U8(2))); });
}
