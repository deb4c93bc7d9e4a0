// Chat notices: packets whose whole effect is a line in the chat window.
#include "game/handlers/ChatNoticePackets.h"

#include "app/net/PacketReader.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/CalendarClock.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace ChatNoticePackets
{

constexpr uint32_t kYellow = 0x00FFFF;
constexpr size_t kNameField = 24;

struct PlanClock
{
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

PlanClock LocalDate(int32_t time)
{
    PlanClock c;
    std::tm local{};
    if (NSystemTime::ToLocal(static_cast<int64_t>(time), local))
    {
        c.year = local.tm_year + 1900;
        c.month = local.tm_mon + 1;
        c.day = local.tm_mday;
        c.hour = local.tm_hour;
        c.minute = local.tm_min;
        c.second = local.tm_sec;
    }
    return c;
}

// A plan text of the client's own with its numbers filled in.
template <typename... Values>
std::string PlanFormat(ClientText::Id format, Values... values)
{
    char line[256] = {};
    std::snprintf(line, sizeof line, ClientText::Get(format), values...);
    return line;
}

// The premium plan's time part, by whether the end has come and time is left.
std::string PremiumTimePart(int32_t endTime, int32_t left, int32_t now)
{
    const PlanClock end = LocalDate(endTime);
    const int h = left / 3600, m = left % 3600 / 60, s = left % 60;
    if (now < endTime)
    {
        if (left > 0)
            return PlanFormat(ClientText::PlanEndAndLeft, end.year, end.month,
                              end.day, h, m, s);
        return PlanFormat(ClientText::PlanEnd, end.year, end.month, end.day);
    }
    if (left > 0)
        return PlanFormat(ClientText::PlanLeft, h, m, s);
    return std::string();
}

std::string CafePlanText(int kind, int32_t endTime, int32_t left, int32_t now)
{
    std::string text;
    if (kind & 0x20)
        text += ClientText::Get(ClientText::CafeSilver);
    if (kind & 0x40)
        text += ClientText::Get(ClientText::CafeGold);
    if (kind & 0x80)
        text += ClientText::Get(ClientText::CafeSpecial);
    if (!(kind & 0x01))
        return text;
    text += ClientText::Get(ClientText::PremiumPlan);
    if (kind & 0x10)
        return text + " + Advanced Package";
    if (kind & 0x02)
        text += " + Exp UP";
    if (kind & 0x04)
        text += " + Item UP";
    if (kind & 0x08)
        text += " + Death Down";
    return text + PremiumTimePart(endTime, left, now);
}

// 0x00D1: the answer to ignoring or allowing one name.
void RecvIgnoreAnswer(int kind, int result)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    int text = 0;
    if (kind == 0 && (result == 1 || result == 2))
        text = 193 + result;
    else if (kind == 1 && result >= 0 && result <= 2)
        text = 196 + result;
    if (text != 0)
        WriteChatLine(g_windowSession.lastIgnoreName + MsgStr(text), kYellow, 0);
}

// 0x0AE1: a named answer of two kinds and three results.
void RecvNamedResult(const std::string& name, int kind, int result)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    if ((kind == 0 || kind == 1) && result >= 0 && result <= 2)
        WriteChatLine(name + MsgStr(3389 + 3 * kind + result), kYellow, 0);
}

// 0x0215: a coded notice.
void RecvCodedNotice(int code)
{
    int text = 0;
    if (code >= 21 && code <= 25)
        text = 889 + code - 21;
    else if (code >= 28 && code <= 32)
        text = 894 + code - 28;
    else if (code == 40)
        text = 915;
    if (text != 0)
        WriteChatLine(MsgStr(text), 0x9B9BFF, 7);
}

} // namespace ChatNoticePackets

std::string PaymentPlanText(int serviceType, int kind, int32_t endTime, int32_t left, int32_t now)
{
    namespace C = ChatNoticePackets;
    const int h = left / 3600, m = left % 3600 / 60, s = left % 60;
    if (serviceType == 3)
    {
        if (kind == 1)
            return FormatMsgText(MsgStr(1124), {std::to_string(endTime / 86400 + 1)});
        if (kind == 2)
            return FormatMsgText(MsgStr(1125), {std::to_string(h), std::to_string(m), std::to_string(s)});
        return std::string();
    }
    if (kind >= 0x8000 && kind <= 0x80FF)
        return C::CafePlanText(kind, endTime, left, now);
    switch (kind)
    {
    case 100:
    {
        const C::PlanClock end = C::LocalDate(endTime);
        if (now < endTime && left > 0)
            return C::PlanFormat(ClientText::MixedPlan,
                                 end.year, end.month, end.day, h, m, s);
        if (now < endTime)
            return C::PlanFormat(ClientText::FlatPlan, end.year,
                end.month, end.day, end.hour, end.minute, end.second);
        if (left > 0)
            return C::PlanFormat(ClientText::MeteredPlan, h, m, s);
        return std::string();
    }
    case 1000:
        return ClientText::Get(ClientText::CafePlanRefused);
    case 10000:
        return ClientText::Get(ClientText::FreePlan);
    default:
        return ClientText::Get(ClientText::PlanFailed);
    }
}

void InstallChatNoticePackets(CPacketDispatch& d)
{
    namespace C = ChatNoticePackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    d.SetHandler(0x01C1, [](M, P p) {
        WriteChatLine(PaymentPlanText(g_serviceType, p.I32(2), p.I32(6), p.I32(10), platform::CalendarClock::Seconds()),
                      0xFFFFFF, 0);
    });
    d.SetHandler(0x00D1, [](M, P p) { C::RecvIgnoreAnswer(static_cast<int>(p.U8(2)), static_cast<int>(p.U8(3))); });
    d.SetHandler(0x0AE1, [](M, P p) {
        C::RecvNamedResult(p.Text(2, C::kNameField), static_cast<int>(p.U8(26)), static_cast<int>(p.U8(27)));
    });
    d.SetHandler(0x0215, [](M, P p) { C::RecvCodedNotice(p.I32(2)); });
}
