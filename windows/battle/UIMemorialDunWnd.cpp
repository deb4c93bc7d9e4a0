#include "windows/battle/UIMemorialDunWnd.h"

#include "app/net/CVelConnection.h"
#include "controls/buttons/UIBasicButton.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/MemorialDunState.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"

#include <cstdio>
#include <ctime>
#include <list>

namespace UIMemorialDunWndText
{

constexpr int kTitle = 1336;
constexpr int kFirstHeadline = 1337; // + phase
constexpr int kQueueLine = 1342;
constexpr int kTimedLine = 1343;
constexpr int kOpenLine = 1344;
constexpr int kTimeFormat = 1260;
constexpr int kCommandLabel = 3270;
constexpr int kLineHeight = 17;
constexpr int kTitleHeight = 17;
constexpr uint16_t kCommandPacket = 0x02CF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

std::string ColourCode(int r, int g, int b)
{
    char code[8];
    std::snprintf(code, sizeof code, "^%02X%02X%02X", r & 0xFF, g & 0xFF, b & 0xFF);
    return code;
}

void Centred(UIMemorialDunWnd* w, int y, const std::string& text)
{
    uint32_t colour = kBlack;
    w->TextOutWithColorCodes(w->CentredX(text), y, text.c_str(), static_cast<int>(text.size()), &colour, 0, 12,
                             false);
}

// Packet 0x02CF: the id and a 32-bit value.
void SendCommand(uint32_t value)
{
    CVelConnection* connection = InstanceCVelConnection();
    if (!connection)
        return;
    uint8_t packet[6] = {static_cast<uint8_t>(kCommandPacket & 0xFF), static_cast<uint8_t>(kCommandPacket >> 8),
                         static_cast<uint8_t>(value),                 static_cast<uint8_t>(value >> 8),
                         static_cast<uint8_t>(value >> 16),           static_cast<uint8_t>(value >> 24)};
    connection->SendPacket(sizeof packet, packet);
}

} // namespace UIMemorialDunWndText

int UIMemorialDunWnd::CentredX(const std::string& text)
{
    std::string shown;
    StripColorCodes(shown, text.c_str());
    return (m_width - GetTextWidth(shown.c_str(), static_cast<int>(shown.size()), 0, 12, false, false)) / 2;
}

std::string UIMemorialDunWnd::FormatLocalTime(uint32_t seconds, const std::string& format)
{
    std::tm local{};
    if (format.empty() || !NSystemTime::ToLocal(int64_t{seconds}, local))
        return {};
    char text[128];
    const size_t n = std::strftime(text, sizeof text, format.c_str(), &local);
    return std::string(text, n);
}

std::string UIMemorialDunWnd::Headline(int phase, const std::string& name)
{
    using namespace UIMemorialDunWndText;
    const std::string bracketed =
        FormatMsgText("%s[%s]%s", {ColourCode(65, 105, 225), name, ColourCode(0, 0, 0)});
    return FormatMsgText(MsgStr(kFirstHeadline + phase), {bracketed});
}

void UIMemorialDunWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton("Alt+B", 0);
    m_command = new UIBasicButton;
    m_command->Create(125, 20);
    m_command->SetText(125, MsgStr(UIMemorialDunWndText::kCommandLabel));
    m_command->Move(-100, -100);
    m_command->SetId(kCommandButton);
    AddChild(m_command);
    UpdateButtons();
}

void UIMemorialDunWnd::UpdateButtons()
{
    m_command->Move(-100, -100);
    m_defaultButtonId = 578;
    if (MemorialDunState::GetPhase() == MemorialDunState::TIMED && party_packets::g_partyState.leader)
        m_command->Move(kLeaderButtonX, kLeaderButtonY);
    Invalidate();
}

void UIMemorialDunWnd::Move(int x, int y)
{
    if (x > g_windowMgr.m_screenWidth - m_width)
        x = 0;
    if (y > g_windowMgr.m_screenHeight - m_height)
        y = kDefaultY;
    UIFrameWnd::Move(x, y);
    g_windowMgr.m_switches.memorialDunX = x;
    g_windowMgr.m_switches.memorialDunY = y;
}

void UIMemorialDunWnd::OnDraw()
{
    using namespace UIMemorialDunWndText;
    ClearDC(kTransparentKey);
    DrawTitleBar(true, MsgStr(kTitle), 0);
    if (m_height == kTitleHeight)
        return;
    FillRect(0, kTitleHeight, m_width, m_height - 19, kWhite);
    FillRect(1, m_height - 2, m_width - 2, 1, kWhite);
    FillRect(2, m_height - 1, m_width - 4, 1, kWhite);
    Centred(this, 30, Headline(MemorialDunState::GetPhase(), MemorialDunState::Name()));
    DrawPhaseText();
    DrawBorder();
}

void UIMemorialDunWnd::DrawPhaseText()
{
    using namespace UIMemorialDunWndText;
    switch (MemorialDunState::GetPhase())
    {
    case MemorialDunState::WAITING:
        Centred(this, (m_height - kTitleHeight) / 2,
                FormatMsgText(MsgStr(kQueueLine), {std::to_string(MemorialDunState::QueuePosition())}));
        break;
    case MemorialDunState::TIMED:
    {
        if (MemorialDunState::TimeB() == 0)
            break;
        const std::string text =
            FormatMsgText(MsgStr(kTimedLine), {FormatLocalTime(MemorialDunState::TimeB(), MsgStr(kTimeFormat))});
        std::list<std::string> lines;
        WrapText(text.c_str(), &lines, m_width - 20);
        if (lines.size() == 1)
        {
            Centred(this, 55, lines.front());
            break;
        }
        int y = (m_height - kLineHeight * static_cast<int>(lines.size()) - 72) / 2 + 40;
        for (const std::string& line : lines)
        {
            TextOutA(10, y, line.c_str(), static_cast<int>(line.size()), 0, 12, kBlack, false, false);
            y += kLineHeight;
        }
        break;
    }
    case MemorialDunState::OPEN:
    {
        if (MemorialDunState::TimeA() == 0)
            break;
        const std::string label = MsgStr(kOpenLine);
        TextOutA(10, 55, label.c_str(), static_cast<int>(label.size()), 0, 12, kBlack, false, false);
        Centred(this, 75,
                FormatMsgText("^ff0000%s^ffffff", {FormatLocalTime(MemorialDunState::TimeA(), MsgStr(kTimeFormat))}));
        break;
    }
    default:
        break;
    }
}

void UIMemorialDunWnd::DrawBorder()
{
    const int w = m_width, h = m_height;
    FillRect(2, 0, w - 4, 1, kBorderColour);
    FillRect(0, 2, 1, h - 4, kBorderColour);
    FillRect(w - 1, 2, 1, h - 4, kBorderColour);
    FillRect(2, h - 1, w - 4, 1, kBorderColour);
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{1, h - 2}, std::pair{w - 2, 1}, std::pair{w - 2, h - 2}})
        FillRect(x, y, 1, 1, kBorderColour);
}

int64_t UIMemorialDunWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        return SendMsg(this, 6, m_defaultButtonId);
    case kMsgLayout:
        UpdateButtons();
        return 0;
    case 6:
        switch (a)
        {
        case kCloseButton:
            SetShow(0);
            if (MemorialDunState::GetPhase() == MemorialDunState::OPEN)
                MemorialDunState::ClearNoticePending();
            break;
        case kCommandButton:
            if (party_packets::g_partyState.leader)
                UIShortcutSlots::ModeMsg(kMsgCommand);
            break;
        case kOutsideCommand:
            // Phase 2 has no command of its own; nothing is sent then.
            if (MemorialDunState::GetPhase() != MemorialDunState::OPEN)
                UIMemorialDunWndText::SendCommand(static_cast<uint32_t>(MemorialDunState::GetPhase()));
            break;
        default:
            break;
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
