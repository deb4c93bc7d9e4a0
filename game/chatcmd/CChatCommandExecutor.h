#pragma once

#include "game/chatcmd/ChatCommandArgs.h"

#include <cstdint>
#include <functional>
#include <vector>

class CGameMode;

// Runs the chat commands the chat line, the windows and the game mode give by number
// (0..253): typed chat by the chat mode, broadcasts, the option toggles, requests to
// the server, emotions and the commands that open windows or show texts.
class CChatCommandExecutor
{
public:
    static constexpr int kLastCommand = 253;

    // Colours of the chat lines (0xBBGGRR).
    static constexpr uint32_t kReplyColour = 0x64FFFF;
    static constexpr uint32_t kNoticeColour = 0x00FFFF;
    static constexpr uint32_t kListColour = 0xFFFF64;

    // Game-mode messages the commands send.
    enum Message
    {
        MSG_SEND_PUBLIC_CHAT = 6,
        MSG_SEND_BROADCAST = 7,
        MSG_SEND_00BF = 31,
        MSG_RUN_CHAT_COMMAND = 42,
        MSG_REQUEST_TRADE = 49,
        MSG_SEND_PARTY_CHAT = 66,
        MSG_OPEN_VENDING = 82,
        MSG_SEND_0188 = 85,
        MSG_SEND_00F3_EMPTY = 116,
        MSG_SEND_09CE = 91,
        MSG_SEND_GUILD_CHAT = 129,
        MSG_SEND_01E7 = 169,
        MSG_SEND_CHAT_02DB = 254,
        MSG_SEND_CLAN_CHAT = 289,
    };

    explicit CChatCommandExecutor(CGameMode& mode) : m_mode(mode) {}

    // Runs one command; a null record stands for three empty texts. Answers whether the
    // number has a behaviour (one that needs a missing world or window still counts).
    bool Execute(int command, const ChatCommandArgs* args);

    // The chat mode the chat window chose: 0 normal, 1 party, 2 guild, 3 clan.
    static int s_chatSendMode;
    // Where the commands' packets go; empty: the map server's connection.
    static std::function<void(const std::vector<uint8_t>& packet)> s_packetSink;
    static void Send(const std::vector<uint8_t>& packet);

private:
    bool RunToggle(int command);
    bool RunSpecialToggle(int command, const ChatCommandArgs& args);
    bool RunRequest(int command, const ChatCommandArgs& args);
    bool RunPacketCommand(int command, const ChatCommandArgs& args);
    void ShowHelp();
    bool RunWindowCommand(int command, const ChatCommandArgs& args);
    bool RunPlayerCommand(int command, const ChatCommandArgs& args);
    bool RunEmotion(int command);
    void SendTypedLine(int command);
    void BlockWhisper(int command, const std::string& name);
    static void CreateTraceFile();

    int ModeMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0);
    static void ChatLine(const char* text, uint32_t colour);
    static void ChatWindowToFront();
    static void RefreshSettingsWindow();

    CGameMode& m_mode;
};
