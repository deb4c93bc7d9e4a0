#include "game/chatcmd/CChatCommandExecutor.h"

#include "3dlib/ViewGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "actor/CGameActor.h"
#include "app/CClientConfig.h"
#include "app/CSoundMgr.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"
#include "data/social/CClanInfo.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CWhisperBlockMgr.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CChatLog.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowSessionValues.h"
#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/ime/KeyboardState.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "ui/IUIChatWindow.h"
#include "ui/IUIWebBrowser.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CGameObject.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "maps/CWeatherMgr.h"

#include <array>
#include <bit>
#include <cmath>
#include <list>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>

int CChatCommandExecutor::s_chatSendMode = 0;
std::function<void(const std::vector<uint8_t>& packet)> CChatCommandExecutor::s_packetSink;

namespace ChatCommandExecutorRows
{

constexpr int kUnknownCommand = 3;
constexpr int kUnknownText = 95;
constexpr int kServiceType4 = 4;
constexpr int kWhoCommand = 6;
constexpr int kSettingsWindow = 305;
constexpr int kSettingsRefresh = 23;
constexpr size_t kBlockNameMax = 24;
constexpr uint32_t kGreetingColour = 0x1EFFFF;
constexpr int kChangeDirection = 139;
constexpr int kSittingState = 6;

// An option toggle: its on and off texts (message strings, or the literal when given),
// whether the chat window comes to the front first and whether the settings window
// shows the new value afterwards.
struct Toggle
{
    int command;
    int onText;
    int offText;
    const char* onLiteral;
    const char* offLiteral;
    bool front;
    bool refresh;
};

constexpr std::array<Toggle, 36> kToggles = {{
    {7, 31, 32, nullptr, nullptr, true, true},
    {10, 29, 30, nullptr, nullptr, true, false},
    {11, 27, 28, nullptr, nullptr, false, true},
    {193, 1498, 1499, nullptr, nullptr, false, false},
    {45, 273, 274, nullptr, nullptr, true, true},
    {46, 271, 272, nullptr, nullptr, true, true},
    {47, 276, 277, nullptr, nullptr, true, true},
    {53, 317, 318, nullptr, nullptr, true, false},
    {54, 319, 320, nullptr, nullptr, true, false},
    {60, 0, 0, "Fog On", "Fog Off", false, true},
    {103, 701, 702, nullptr, nullptr, true, true},
    {105, 2995, 2994, nullptr, nullptr, true, true},
    {106, 722, 723, nullptr, nullptr, true, false},
    {107, 717, 718, nullptr, nullptr, true, true},
    {111, 730, 731, nullptr, nullptr, true, false},
    {112, 734, 733, nullptr, nullptr, true, false},
    {146, 909, 908, nullptr, nullptr, true, false},
    {118, 765, 766, nullptr, nullptr, true, false},
    {119, 768, 769, nullptr, nullptr, true, false},
    {134, 805, 806, nullptr, nullptr, true, false},
    {139, 850, 851, nullptr, nullptr, true, false},
    {162, 1023, 1024, nullptr, nullptr, true, false},
    {163, 1044, 1045, nullptr, nullptr, true, false},
    {165, 1108, 1109, nullptr, nullptr, true, false},
    {172, 1273, 1274, nullptr, nullptr, true, false},
    {184, 1365, 1366, nullptr, nullptr, true, false},
    {199, 1702, 1703, nullptr, nullptr, false, false},
    {211, 2180, 2181, nullptr, nullptr, true, false},
    {219, 2805, 2806, nullptr, nullptr, false, false},
    {221, 2862, 2863, nullptr, nullptr, true, false},
    {227, 687, 688, nullptr, nullptr, false, false},
    {238, 3451, 3452, nullptr, nullptr, false, false},
    {239, 3511, 3512, nullptr, nullptr, false, false},
    {241, 3527, 3528, nullptr, nullptr, true, false},
    {117, 0, 0, nullptr, nullptr, false, true},
    {8, 23, 24, nullptr, nullptr, true, true},
}};

// A request through a game-mode message: which argument each of a, b and c carries.
enum class Arg
{
    None,
    Zero,
    One,
    Two,
    Three,
    Four,
    Five,
    FirstText,
    FirstNumber,
    SecondNumber,
    ThirdNumber,
};

struct Request
{
    int command;
    int msg;
    Arg a, b, c;
};

constexpr std::array<Request, 39> kRequests = {{
    {4, 14, Arg::Zero, Arg::None, Arg::None},
    {5, 15, Arg::None, Arg::None, Arg::None},
    {6, 32, Arg::None, Arg::None, Arg::None},
    {24, 48, Arg::None, Arg::None, Arg::None},
    {26, 58, Arg::FirstText, Arg::None, Arg::None},
    {27, 61, Arg::None, Arg::None, Arg::None},
    {28, 62, Arg::FirstText, Arg::None, Arg::None},
    {43, 75, Arg::None, Arg::None, Arg::None},
    {48, 91, Arg::FirstText, Arg::None, Arg::None},
    {49, 92, Arg::FirstText, Arg::SecondNumber, Arg::ThirdNumber},
    {55, 112, Arg::FirstText, Arg::None, Arg::None},
    {56, 106, Arg::FirstText, Arg::None, Arg::None},
    {61, 142, Arg::Zero, Arg::None, Arg::None},
    {62, 326, Arg::FirstNumber, Arg::None, Arg::None},
    {63, 143, Arg::FirstNumber, Arg::SecondNumber, Arg::ThirdNumber},
    {93, 155, Arg::FirstText, Arg::None, Arg::None},
    {94, 156, Arg::FirstText, Arg::None, Arg::None},
    {95, 157, Arg::FirstText, Arg::None, Arg::None},
    {96, 158, Arg::FirstText, Arg::None, Arg::None},
    {99, 161, Arg::FirstText, Arg::None, Arg::None},
    {141, 177, Arg::FirstText, Arg::None, Arg::None},
    {142, 178, Arg::FirstText, Arg::None, Arg::None},
    {144, 287, Arg::Zero, Arg::None, Arg::None},
    {145, 287, Arg::One, Arg::None, Arg::None},
    {150, 287, Arg::Two, Arg::None, Arg::None},
    {159, 287, Arg::Three, Arg::None, Arg::None},
    {161, 189, Arg::None, Arg::None, Arg::None},
    {182, 59, Arg::FirstText, Arg::None, Arg::None},
    {194, 261, Arg::FirstText, Arg::None, Arg::None},
    {198, 269, Arg::FirstText, Arg::None, Arg::None},
    {209, 286, Arg::FirstText, Arg::None, Arg::None},
    {249, 317, Arg::FirstText, Arg::None, Arg::None},
    {250, 318, Arg::None, Arg::None, Arg::None},
    // Broadcasts of the administrators: the pending chat line in six forms.
    {1, 7, Arg::Zero, Arg::None, Arg::None},
    {87, 7, Arg::One, Arg::None, Arg::None},
    {90, 7, Arg::Two, Arg::None, Arg::None},
    {91, 7, Arg::Three, Arg::None, Arg::None},
    {100, 7, Arg::Four, Arg::None, Arg::None},
    {101, 7, Arg::Five, Arg::None, Arg::None},
}};

intptr_t ArgValue(Arg arg, const ChatCommandArgs& args)
{
    switch (arg)
    {
    case Arg::One:
        return 1;
    case Arg::Two:
        return 2;
    case Arg::Three:
        return 3;
    case Arg::Four:
        return 4;
    case Arg::Five:
        return 5;
    case Arg::FirstText:
        return reinterpret_cast<intptr_t>(args.first.c_str());
    case Arg::FirstNumber:
        return std::atoi(args.first.c_str());
    case Arg::SecondNumber:
        return std::atoi(args.second.c_str());
    case Arg::ThirdNumber:
        return std::atoi(args.third.c_str());
    default:
        return 0;
    }
}

// Emotion commands by range: commands first..last send emotion command - offset.
struct EmotionRange
{
    int first;
    int last;
    int offset;
};

constexpr std::array<EmotionRange, 7> kEmotionRanges = {{
    {29, 41, 29},
    {66, 78, 51},
    {80, 85, 52},
    {121, 132, 85},
    {152, 157, 100},
    {173, 178, 105},
    {185, 191, 111},
}};

const std::array<int, 2> kEmotionListHead = {605, 548};

// The commands the "/set" sequences run, in order.
const std::vector<int>& SequenceOf(int command)
{
    static const std::vector<int> set1 = {111, 106, 107, 139};
    static const std::vector<int> set2 = {111, 106, 107, 118, 119, 139};
    static const std::vector<int> set3 = {111, 106, 107, 139, 163, 133, 165};
    static const std::vector<int> q3 = {118, 119};
    static const std::vector<int> none;
    switch (command)
    {
    case 113:
        return set1;
    case 136:
        return set2;
    case 164:
        return set3;
    case 120:
        return q3;
    default:
        return none;
    }
}

} // namespace ChatCommandExecutorRows

int CChatCommandExecutor::ModeMsg(int msg, intptr_t a, intptr_t b, intptr_t c)
{
    return m_mode.SendMsg(msg, a, b, c, 0);
}

void CChatCommandExecutor::Send(const std::vector<uint8_t>& packet)
{
    if (s_packetSink)
    {
        s_packetSink(packet);
        return;
    }
    if (CVelConnection* connection = InstanceCVelConnection())
    {
        std::vector<uint8_t> bytes = packet;
        connection->SendPacket(static_cast<int>(bytes.size()), bytes.data());
    }
}

void CChatCommandExecutor::ChatLine(const char* text, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text), colour, 0, 0);
}

void CChatCommandExecutor::ChatWindowToFront()
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
}

void CChatCommandExecutor::RefreshSettingsWindow()
{
    if (UIWindow* settings = g_windowMgr.GetWindow(ChatCommandExecutorRows::kSettingsWindow))
        settings->SendMsg(nullptr, ChatCommandExecutorRows::kSettingsRefresh, 0, 0, 0, 0);
}

bool CChatCommandExecutor::Execute(int command, const ChatCommandArgs* given)
{
    namespace R = ChatCommandExecutorRows;
    const ChatCommandArgs none;
    const ChatCommandArgs& args = given ? *given : none;
    if (g_serviceType == R::kServiceType4 && command == R::kWhoCommand)
        command = R::kUnknownCommand;
    if (command < 0 || command > kLastCommand)
        return false;

    switch (command)
    {
    case R::kUnknownCommand:
        ChatLine(MsgStr(R::kUnknownText), kNoticeColour);
        return true;
    case 0:
    case 50:
        SendTypedLine(command);
        return true;
    case 57:
        g_windowMgr.m_lastChatText = args.first;
        ModeMsg(MSG_SEND_GUILD_CHAT);
        return true;
    case 212:
        g_windowMgr.m_lastChatText = args.first;
        ModeMsg(MSG_SEND_CLAN_CHAT);
        return true;
    default:
        break;
    }
    const std::vector<int>& sequence = R::SequenceOf(command);
    if (!sequence.empty())
    {
        for (int step : sequence)
            ModeMsg(MSG_RUN_CHAT_COMMAND, step, 0);
        return true;
    }
    return RunSpecialToggle(command, args) || RunToggle(command) || RunRequest(command, args) ||
           RunPacketCommand(command, args) || RunWindowCommand(command, args) || RunPlayerCommand(command, args) ||
           RunEmotion(command);
}

void CChatCommandExecutor::SendTypedLine(int command)
{
    std::string line = g_windowMgr.m_lastChatText;
    bool party = false, guild = false;
    if (!line.empty() && (line[0] == '%' || line[0] == '$'))
    {
        if (line.size() == 1)
            return;
        (line[0] == '%' ? party : guild) = true;
        g_windowMgr.m_lastChatText = line.substr(1);
    }
    if (platform::KeyboardState::IsDown(platform::VK_CONTROL))
        party = true;
    if (platform::KeyboardState::IsDown(platform::VK_MENU))
        guild = true;
    if (command == 50)
    {
        ModeMsg(MSG_SEND_PUBLIC_CHAT);
        return;
    }
    const bool hasParty = g_sessionMgr.GetPartyMemberCount() != 0;
    // The player's guild record decides, not the guild mark the player's actor carries.
    const bool inGuild = g_guildInfo.guildId != 0;
    int msg = MSG_SEND_PUBLIC_CHAT;
    if (CCmdSwitchTable::Instance().Get(184) != 0)
        msg = MSG_SEND_CHAT_02DB;
    else if (s_chatSendMode == 2 && inGuild)
        msg = guild ? MSG_SEND_PUBLIC_CHAT : MSG_SEND_GUILD_CHAT;
    else if (s_chatSendMode == 1)
        msg = party || !hasParty ? MSG_SEND_PUBLIC_CHAT : MSG_SEND_PARTY_CHAT;
    else if (s_chatSendMode == 3 && g_clanInfo.hasClan == 1)
        msg = MSG_SEND_CLAN_CHAT;
    else if (party && hasParty)
        msg = MSG_SEND_PARTY_CHAT;
    else if (guild)
        msg = MSG_SEND_GUILD_CHAT;
    ModeMsg(msg);
}

bool CChatCommandExecutor::RunToggle(int command)
{
    namespace R = ChatCommandExecutorRows;
    const R::Toggle* row = nullptr;
    for (const R::Toggle& t : R::kToggles)
        if (t.command == command)
            row = &t;
    if (!row)
        return false;
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    // Minimal effects keep the player's own choice beside the value the map rules set.
    const int value =
        command == CCmdSwitchTable::kMinEffectCommand ? g_sessionMgr.ToggleMinEffect() : table.Flip(command);
    const bool on = value != 0;
    switch (command)
    {
    case 7:
        if (g_soundMgr)
        {
            if (on)
                g_soundMgr->PlayStream(g_soundMgr->RequestedMusic().c_str(), 0);
            else
                g_soundMgr->StopStream();
        }
        break;
    case 8: {
        const std::string world = m_mode.GetWorldNameText();
        if (world == "xmas_fild01.rsw" || world == "xmas.rsw")
        {
            if (on)
                CWeatherMgr::StartSnow();
            else
                CWeatherMgr::EndWeatherEffect();
        }
        break;
    }
    case 11:
        if (on)
            table.Set(193, 0);
        break;
    case 60:
        m_mode.ApplyFog(on);
        break;
    case 106:
        // The name balloons take the new display at once (where the service has them).
        g_clientConfig.SetNameBalloonFlags(on, on);
        break;
    case 165:
        m_mode.m_shopSignClick = static_cast<uint8_t>(value);
        break;
    case 199:
        break;
    case 221:
        if (UIWindow* zoom = g_windowMgr.GetWindow(14))
            zoom->SendMsg(nullptr, 6, 497, 0, 0, 0);
        break;
    default:
        break;
    }
    if (row->front)
        ChatWindowToFront();
    if (row->onLiteral)
        ChatLine(on ? row->onLiteral : row->offLiteral, kReplyColour);
    else if (row->onText)
        ChatLine(MsgStr(on ? row->onText : row->offText), kReplyColour);
    if (command == 105)
        m_mode.RefreshJobEffects(false);
    if (command == 8)
        Send(PacketWriter(0x021D).U32(on ? 0 : 1).Done());
    if (row->refresh)
        RefreshSettingsWindow();
    return true;
}

bool CChatCommandExecutor::RunSpecialToggle(int command, const ChatCommandArgs&)
{
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    switch (command)
    {
    case 64: {
        // The text follows the value before the switch.
        const bool wasOff = table.Get(64) == 0;
        table.Set(64, wasOff ? 1 : 0);
        ChatLine(wasOff ? "Guild Emblem On" : "Guild Emblem Off", kNoticeColour);
        return true;
    }
    case 104:
        ChatWindowToFront();
        if (table.Get(105) != 0)
        {
            ChatLine(MsgStr(2996), kReplyColour);
            return true;
        }
        ChatLine(MsgStr(table.Flip(104) ? 711 : 712), kReplyColour);
        // The auras show the new choice at once.
        m_mode.RefreshJobEffects(false);
        RefreshSettingsWindow();
        return true;
    case 133: {
        const bool on = table.Flip(133) != 0;
        ChatWindowToFront();
        // Leaving the battle mode gives the keys back to the chat line.
        if (!on && g_windowMgr.m_chatMode == 0)
            if (auto* chat = dynamic_cast<IUIChatWindow*>(g_windowMgr.GetWindow(WID_NEW_CHAT)))
                chat->ToggleInput();
        ChatLine(MsgStr(on ? 785 : 786), kReplyColour);
        return true;
    }
    case 143: {
        // 1 while the random loading screen is off.
        const bool wasOff = table.Get(143) != 0;
        table.Set(143, wasOff ? 0 : 1);
        ChatLine(wasOff ? "RANDOM LOADING SCREEN ON" : "RANDOM LOADING SCREEN OFF", 0x6E96FF);
        return true;
    }
    case 151: {
        const bool on = table.Flip(151) != 0;
        ChatWindowToFront();
        if (on)
            g_windowMgr.MakeWindow(116);
        else
            ChatLine(MsgStr(943), kReplyColour);
        return true;
    }
    case 160:
        // The AI trace: on, it starts from an empty "TraceAI.txt" in the client's folder.
        table.Flip(160);
        ChatWindowToFront();
        if (table.Get(160) != 0)
        {
            CreateTraceFile();
            ChatLine(MsgStr(956), kReplyColour);
        }
        else
            ChatLine(MsgStr(957), kReplyColour);
        return true;
    case 179:
        // Only a cosmetic gate: what an administrator may do is the server's to decide.
        if (!g_clientConfig.IsAdminAid(g_sessionMgr.m_accountId))
            return true;
        m_mode.m_whisperToHovered = m_mode.m_whisperToHovered ? 0 : 1;
        ChatLine(m_mode.m_whisperToHovered ? "Copy_Name_On!!" : "Copy_Name_Off!!", kReplyColour);
        return true;
    case 102:
        // Only an account with the chat-log privilege may record; others get the
        // unknown-command answer.
        if (!g_sessionMgr.HasAccountPrivilege(CChatLog::kPrivilege))
        {
            ChatLine(MsgStr(ChatCommandExecutorRows::kUnknownText), kNoticeColour);
            return true;
        }
        if (table.Flip(102) != 0)
        {
            CChatLog::Instance().PickFileName(g_currentDirectory);
            ChatLine("Chatting Auto Save Start..", kNoticeColour);
        }
        else
        {
            CChatLog::Instance().Close();
            ChatLine("Chatting Auto Save END", kNoticeColour);
        }
        return true;
    case 92:
        m_mode.m_nameBalloonPos = m_mode.m_nameBalloonPos == 0 ? 1 : 0;
        return true;
    case 89:
        // The four layouts in turn: below, above, left, right, and below again.
        m_mode.m_nameBalloonPos = (m_mode.m_nameBalloonPos + 1) % 4;
        return true;
    case 216:
    case 217:
    case 218: {
        const int window = command == 216 ? 190 : (command == 218 ? 268 : 267);
        UIWindow* shown = g_windowMgr.GetWindow(window);
        if (!shown)
            return true;
        if (command == 217)
            table.Set(217, 0);
        else
            table.Flip(command);
        shown->SetShow(table.Get(command));
        return true;
    }
    case 248:
        // The open shop signs show or hide with the value.
        g_windowMgr.SetShopTitlesShown(g_windowMgr.m_shopTitlesShown == 0);
        return true;
    default:
        return false;
    }
}

// The working folder, cut before its first "/data" (a client started inside its data
// folder traces beside it), holds the trace; an old trace is emptied.
void CChatCommandExecutor::CreateTraceFile()
{
    std::string folder = platform::Path::CurrentHostDirectory();
    if (folder.empty())
        return;
    const size_t data = folder.find("/data");
    if (data != std::string::npos)
        folder.resize(data);
    platform::ReplacementFile::WriteWhole(folder + "/TraceAI.txt", "");
}

bool CChatCommandExecutor::RunRequest(int command, const ChatCommandArgs& args)
{
    namespace R = ChatCommandExecutorRows;
    for (const R::Request& r : R::kRequests)
        if (r.command == command)
        {
            ModeMsg(r.msg, R::ArgValue(r.a, args), R::ArgValue(r.b, args), R::ArgValue(r.c, args));
            return true;
        }
    switch (command)
    {
    case 88:
        ModeMsg(144, 64);
        return true;
    case 183:
        // The server's equipment-open setting (0x02D9 kind 0), asked to flip.
        ModeMsg(253, g_windowSession.configSettings[0] == 0 ? 1 : 0);
        return true;
    case 147:
        for (int i = 0; i < 32; ++i)
            ModeMsg(MSG_SEND_09CE, reinterpret_cast<intptr_t>("LEVEL"));
        return true;
    case 148:
        for (int i = 0; i < 5; ++i)
        {
            ModeMsg(MSG_SEND_09CE, reinterpret_cast<intptr_t>("SPPOINT"));
            ModeMsg(MSG_SEND_09CE, reinterpret_cast<intptr_t>("JOBLEVEL"));
        }
        return true;
    case 25: {
        const int id = m_mode.GetNameCards().FindActorIdByName(args.first);
        if (id != 0)
            ModeMsg(MSG_REQUEST_TRADE, id);
        return true;
    }
    case 44: {
        std::string word = args.first;
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word == "off" || word == "on")
            ModeMsg(MSG_SEND_0188, word == "on" ? 1 : 0);
        return true;
    }
    default:
        return false;
    }
}

void CChatCommandExecutor::BlockWhisper(int command, const std::string& name)
{
    if (name.size() > ChatCommandExecutorRows::kBlockNameMax)
        return;
    if (command == 18)
        CWhisperBlockMgr::Instance().Add(name);
    else
        CWhisperBlockMgr::Instance().Remove(name);
    // The name field holds 23 characters and its ending 0 byte.
    g_windowSession.lastIgnoreName = name.substr(0, 23);
    Send(PacketWriter(0x00CF).Text(name.substr(0, 23), 24).U8(command == 18 ? 0 : 1).Done());
}

bool CChatCommandExecutor::RunPacketCommand(int command, const ChatCommandArgs& args)
{
    switch (command)
    {
    case 15:
        Send(PacketWriter(0x00D3).Done());
        return true;
    case 16:
        Send(PacketWriter(0x00D0).U8(0).Done());
        return true;
    case 17:
        CWhisperBlockMgr::Instance().Clear();
        Send(PacketWriter(0x00D0).U8(1).Done());
        return true;
    case 18:
    case 19:
        BlockWhisper(command, args.first);
        return true;
    case 140:
        if (m_mode.GetWorld() && m_mode.GetWorld()->pvpFlag != 0)
            Send(PacketWriter(0x020F)
                     .U32(static_cast<uint32_t>(g_sessionMgr.m_accountId))
                     .U32(static_cast<uint32_t>(g_sessionMgr.m_charId))
                     .Done());
        return true;
    case 180:
    case 181:
        Send(PacketWriter(0x02C8).U8(command == 180 ? 0 : 1).Done());
        return true;
    case 222:
        Send(PacketWriter(0x0A68).U8(2).Done());
        return true;
    case 223:
        Send(PacketWriter(0x0A69).U32(static_cast<uint32_t>(std::atoi(args.first.c_str()))).Done());
        return true;
    case 224:
        if (args.first.empty())
            Send(PacketWriter(0x0A68).U8(3).Done());
        else if (args.first.size() < 24)
            Send(PacketWriter(0x0A5E).Text(args.first, 24).Done());
        return true;
    case 225:
        Send(PacketWriter(0x0A77).U8(1).U32(0).U32(0).U32(0).Done());
        return true;
    case 228:
        Send(PacketWriter(0x0A88).Done());
        return true;
    case 237:
        Send(PacketWriter(0x0AE8).Done());
        return true;
    case 229:
        // The server's call setting (0x02D9 kind 1), asked to flip.
        Send(PacketWriter(0x02D8).U32(1).U32(g_windowSession.configSettings[1] == 0 ? 1 : 0).Done());
        return true;
    case 252:
        Send(PacketWriter(0x0A5F)
                 .U8(1)
                 .U32(static_cast<uint32_t>(std::atoi(args.first.c_str())))
                 .U8(static_cast<uint32_t>(std::atoi(args.second.c_str())))
                 .Done());
        return true;
    case 253:
        Send(PacketWriter(0x0A5F).U8(0).U32(0).U8(0).Done());
        return true;
    default:
        return false;
    }
}

bool CChatCommandExecutor::RunWindowCommand(int command, const ChatCommandArgs&)
{
    switch (command)
    {
    case 21:
    case 22:
        if (m_mode.GetWorld() && m_mode.GetWorld()->GetPlayer())
            m_mode.GetWorld()->GetPlayer()->SendMsg(nullptr, command == 21 ? 30 : 31);
        return true;
    case 86:
        for (int id : ChatCommandExecutorRows::kEmotionListHead)
            ChatLine(MsgStr(id), kListColour);
        for (int id = 555; id <= 573; ++id)
            ChatLine(MsgStr(id), kListColour);
        for (int id = 772; id <= 783; ++id)
            ChatLine(MsgStr(id), kListColour);
        return true;
    case 23:
        if (g_windowMgr.GetWindow(45))
            g_windowMgr.ErrorMsg(MsgStr(587));
        else if (g_windowMgr.GetWindow(41))
            ModeMsg(MSG_OPEN_VENDING);
        else
            g_windowMgr.MakeWindow(27);
        return true;
    case 42:
    case 235: {
        const int window = command == 42 ? 315 : 324;
        if (g_windowMgr.GetWindow(window))
            g_windowMgr.DeleteWindow(window);
        else
            g_windowMgr.MakeWindow(window);
        return true;
    }
    case 215:
        g_windowMgr.MakeWindow(203);
        return true;
    case 14:
        ShowHelp();
        return true;
    case 51:
        g_windowMgr.SendMsg(6, 0, 0, 0, 0);
        return true;
    case 52:
        g_windowMgr.SendMsg(7, 0, 0, 0, 0);
        return true;
    case 115:
        g_windowMgr.SendMsg(18, 0, 0, 0, 0);
        return true;
    case 114:
        g_windowMgr.SendMsg(17, 0, 0, 0, 0);
        return true;
    case 205: {
        char line[1024] = {};
        std::snprintf(line, sizeof line, "build : %s - %s", __DATE__, __TIME__);
        ChatLine(line, kNoticeColour);
        std::snprintf(line, sizeof line, "ver : %d.%d.%d", 14, 2, 3);
        ChatLine(line, kNoticeColour);
        return true;
    }
    default:
        return false;
    }
}

// "/help": the help lines of the data scripts, then now and then a tip.
void CChatCommandExecutor::ShowHelp()
{
    constexpr uint32_t kHelpColour = 0xFFFF64;
    ChatWindowToFront();
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    int count = 0;
    if (!lua || !lua->CallFunc("GetTableSizeForC", "s>d", "HelpMsgStr", &count))
        count = 0;
    for (int i = 1; i <= count; ++i)
    {
        const char* line = nullptr;
        if (lua->CallFunc("getHelpMsg", "d>s", i, &line) && line && *line)
            ChatLine(std::string(line).c_str(), kHelpColour);
    }
    if (platform::Random::Next() % 10 < 4)
    {
        ChatLine(MsgStr(921), kHelpColour);
        ChatLine(MsgStr(922), kHelpColour);
    }
    else if (platform::Random::Next() % 5 < 2)
        ChatLine(MsgStr(760), kHelpColour);
    else if (platform::Random::Next() % 3 < 2)
        ChatLine(MsgStr(789), kHelpColour);
}

bool CChatCommandExecutor::RunPlayerCommand(int command, const ChatCommandArgs& args)
{
    namespace R = ChatCommandExecutorRows;
    switch (command)
    {
    case 149: {
        const std::string& pending = g_windowMgr.m_lastChatText;
        std::string line;
        if (args.first.empty())
        {
            g_sessionMgr.GreetFriends(nullptr);
            line = "[ To Friends ] : (Hi) *^_^*";
        }
        else
        {
            g_sessionMgr.GreetFriends(pending.c_str());
            const char* tag = g_serviceType != 0 && g_language ? g_language->GetCharsetTag(false) : "";
            line = "[ To Friends ] : (Hi) " + std::string(tag) + pending;
        }
        ChatLine(line.c_str(), R::kGreetingColour);
        return true;
    }
    case 203:
        // Shows or hides the address bar of the page window in use, if there is one.
        if (IUIWebBrowser* browser = g_windowMgr.GetActiveWebBrowser())
            browser->ShowAddressBar(!browser->IsAddressBarShown());
        return true;
    case 207:
    case 208: {
        // "/navi name x/y" and "/navi2 name x/y f1/f2/f3": a route to the cell.
        int x = -1, y = -1;
        bool f1 = false, f2 = false, f3 = false;
        const bool cell = CNavigationMgr::ParseTargetCell(&x, &y, args.second);
        const bool flags = command == 207 || CNavigationMgr::ParseRouteFlags(args.third, &f1, &f2, &f3);
        if (!cell || !flags)
        {
            CNavigationMgr::ShowResultMessage(-100, 1);
            return true;
        }
        // A place on the named map; the typed flags are the route options (/navi takes
        // options 5), and the request is quiet: the navigation window stays as it is.
        CNavigationMgr::Request request;
        request.targetName = args.first;
        request.kind = 0;
        request.flags = command == 207 ? 5 : (f2 ? 1 : 0) + (f1 ? 2 : 0) + (f3 ? 4 : 0);
        request.value = 1;
        request.coordinates[0] = x;
        request.coordinates[1] = y;
        request.coordinates[2] = 1002;
        CNavigationMgr::Instance().StartNavigation(request);
        return true;
    }
    case 206: {
        // The shared page window at the screen's size shows the address (where pages open
        // in the user's own browser, only web addresses are handed to the desktop).
        const int width = g_renderer && g_renderer->GetWidth() > 0 ? g_renderer->GetWidth() : 1024;
        const int height = g_renderer && g_renderer->GetHeight() > 0 ? g_renderer->GetHeight() : 768;
        if (IUIWebBrowser* browser = g_windowMgr.GetDedicatedWebBrowser(width, height))
            browser->Navigate(args.first);
        return true;
    }
    case 226: {
        const CView* view = m_mode.GetView();
        if (!view)
            return true;
        float values[3] = {view->GetDistance(), view->GetLongitude(), view->GetLatitude()};
        const char* names[3] = {"range", "rotation", "latitude"};
        bool named = false;
        for (int i = 0; i < 3 && !named; ++i)
            if (args.first.find(names[i]) != std::string::npos)
            {
                values[i] = static_cast<float>(std::atof(args.second.c_str()));
                named = true;
            }
        if (!named)
        {
            values[0] = static_cast<float>(std::atof(args.first.c_str()));
            values[1] = static_cast<float>(std::atof(args.second.c_str()));
            values[2] = static_cast<float>(std::atof(args.third.c_str()));
        }
        Send(PacketWriter(0x0A77)
                 .U8(0)
                 .U32(std::bit_cast<uint32_t>(values[0]))
                 .U32(std::bit_cast<uint32_t>(values[1]))
                 .U32(std::bit_cast<uint32_t>(values[2]))
                 .Done());
        return true;
    }
    default:
        break;
    }
    if (command != 9 && command != 108 && command != 109 && command != 110)
        return false;
    CGameObject* object = m_mode.GetWorld() ? m_mode.GetWorld()->GetPlayer() : nullptr;
    CGameActor* player = object ? object->AsActor() : nullptr;
    if (!player)
        return true;
    if (command == 9)
    {
        int cellX = 0, cellY = 0;
        m_mode.WorldToCell(player->position.x, player->position.z, &cellX, &cellY);
        const std::string world = m_mode.GetMapName();
        const std::string map = world.size() > 4 ? world.substr(0, world.size() - 4) : std::string();
        const char* shown = g_sessionMgr.GetMapDisplayName(world.c_str());
        char line[512];
        std::snprintf(line, sizeof line, "%s(%s) : %d, %d", shown ? shown : "", map.c_str(), cellX, cellY);
        ChatWindowToFront();
        ChatLine(line, kReplyColour);
        if (g_serviceType != 10)
            g_windowMgr.SendMsg(19, reinterpret_cast<intptr_t>(line), kReplyColour, 0, 0);
        return true;
    }
    if (command == 108)
    {
        // A player held by status 933 (frozen in place) cannot shake the head.
        constexpr int kHeldStatus = 933;
        if (g_sessionMgr.HasPlayerStatus(kHeldStatus))
            return true;
        player->headDir = player->headDir == 2 ? 1 : 2;
        player->angle = std::ceil(player->angle);
        ModeMsg(R::kChangeDirection, CGameMode::DirectionFromAngle(player->angle), player->headDir);
        if (player->GetActionState() != R::kSittingState)
            return true;
        std::list<int>& times = m_mode.m_sixEntryList;
        if (!times.empty())
            times.pop_front();
        times.push_back(static_cast<int>(platform::Clock::Milliseconds()));
        const int span = times.back() - times.front();
        if (span >= 1501 && span <= 2999)
        {
            ModeMsg(MSG_SEND_01E7);
            for (int& t : times)
                t = 0;
        }
        return true;
    }
    const int d = player->GetDirection(player->angle);
    float angle = static_cast<float>((8 - d) * 45 + (command == 109 ? 45 : -45)) - m_mode.GetCameraAngle();
    if (angle < 0.0f)
        angle += 360.0f;
    else if (angle >= 360.0f)
        angle -= 360.0f;
    player->angle = angle;
    ModeMsg(R::kChangeDirection, CGameMode::DirectionFromAngle(angle), 0);
    return true;
}

bool CChatCommandExecutor::RunEmotion(int command)
{
    int emotion = -1;
    for (const auto& range : ChatCommandExecutorRows::kEmotionRanges)
        if (command >= range.first && command <= range.last)
            emotion = command - range.offset;
    if (command == 79)
        emotion = 14;
    else if (command == 169)
        emotion = 65;
    else if (command == 158)
        emotion = 58 + platform::Random::Next() % 6;
    if (emotion < 0)
        return false;
    ModeMsg(MSG_SEND_00BF, emotion);
    return true;
}
