#pragma once

#include <array>
#include <cstdint>
#include <string>

class CGameMode;

// What the player types on its way out: the forbidden-word mask, the repeat block, the
// flood control of public chat with its escalation to a self-mute, the chant of the
// super-novice family, whispers and emotions. One lives with each game mode, so a new map
// starts with an empty history. The typed line is the window manager's chat input text;
// it is emptied once the line is used.
class CChatPipeline
{
public:
    static constexpr size_t kLineBuffer = 362;
    static constexpr size_t kMaxPacketText = 360;
    static constexpr size_t kHistorySlots = 11;
    static constexpr int kFullHistory = 10;
    static constexpr size_t kShortLine = 6;
    static constexpr uint32_t kMuteWindowMs = 10000;
    static constexpr uint32_t kFloodWindowMs = 30000;
    static constexpr uint32_t kSpamWindowMs = 90000;
    static constexpr uint32_t kEmotionIntervalMs = 2500;
    static constexpr int kEmotionCount = 93;
    static constexpr size_t kWhisperBuffer = 337;
    static constexpr size_t kWhisperSendLimit = 336;
    static constexpr size_t kClanPacketLimit = 221;
    static constexpr int kRepeatNotice = 49;
    static constexpr int kChantFirstLine = 790;
    static constexpr int kChantThirdLine = 793;
    static constexpr int kChantLevelNotice = 2015;
    static constexpr uint32_t kFastChatColour = 0x6E96FF;

    // The packet each chat message sends.
    enum Channel
    {
        PUBLIC,   // 0x00F3, with the flood control
        PARTY,    // 0x0108
        GUILD,    // 0x017E, only in a guild
        LINKLESS, // 0x02DB, without the link check
    };

    explicit CChatPipeline(CGameMode& mode) : m_mode(mode) {}

    void SendChat(Channel channel);
    void SendClanChat();
    void SendWhisper(const char* target);
    // Emotion a (below 93) unless one is on its way or the last left within 2,500 ms.
    void SendEmotion(int emotion);
    void UnlockEmotion() { m_emotionLock = false; }
    // A random line of the scream (0) or joke (1) file said as public chat.
    void SendPerformanceLine(int file);

    // True (after notice 49, with the input emptied) when the line was repeated too often.
    bool IsRepeatedChatBlocked(int repeatCount);
    // A new map starts without a last line: its first line is no repeat.
    void ForgetLastLine()
    {
        m_lastLine.clear();
        m_repeatCount = 0;
    }

private:
    // Steps 1 to 3 of every chat: the typed line, cut to the buffer and masked when it
    // holds a forbidden word; empty when nothing is to be said.
    static std::string TakeTypedLine(size_t bufferSize);
    // The repeat count of a line against the last one; the last line becomes this one.
    void CountRepeat(const std::string& line);
    // The flood control of public chat; true when the chant ended the scan with its notice.
    void CheckFlood(const std::string& line);
    // The chant check at a full history; true when it ended the scan.
    bool CheckChant();
    void Escalate();
    // "name : [tag]text" cut to the packet's limit.
    static std::string PacketText(size_t limit);

    CGameMode& m_mode;
    std::array<std::string, kHistorySlots> m_history;
    std::array<uint32_t, kHistorySlots> m_historyTimes{};
    int m_historyCount = 0;
    std::string m_lastLine;
    int m_repeatCount = 0;
    int m_spamLevel = 0;
    std::array<uint32_t, 3> m_spamTimes{};
    bool m_emotionLock = false;
    uint32_t m_emotionTime = 0;
};
