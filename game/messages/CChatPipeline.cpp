#include "game/messages/CChatPipeline.h"

#include "app/net/PacketWriter.h"
#include "data/social/CClanInfo.h"
#include "data/social/CGuildInfo.h"
#include "foundation/file/CFile.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <cstring>
#include <vector>

namespace ChatPipelineRules
{

constexpr uint32_t kNoticeColour = 0x0000FF;
constexpr int kServerTypeUnchecked = 3;
constexpr int kServiceTypeUnchecked = 10;
constexpr int kServiceTypePlain = 0;

void ChatPipelineNotice(const char* text, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text), colour, 0, 0);
}

// A chat packet: the id, the total length and the text, with its NUL byte or without.
std::vector<uint8_t> ChatPipelinePacket(uint16_t id, const std::string& text, bool withNul)
{
    PacketWriter packet(id);
    packet.LengthField().Text(text, text.size() + (withNul ? 1 : 0));
    return packet.Done();
}

// The text of a message string as the chant compares it: outside service type 0 the
// entry exactly as stored.
std::string ChatPipelineChantLine(int id)
{
    return g_serviceType == kServiceTypePlain ? MsgStr(id) : GetMsgStringUntagged(id);
}

} // namespace ChatPipelineRules

std::string CChatPipeline::TakeTypedLine(size_t bufferSize)
{
    const std::string& typed = g_windowMgr.m_lastChatText;
    if (typed.empty() || g_sessionMgr.HasPlayerStatus107())
        return {};
    std::string line = typed.substr(0, std::min(typed.size(), bufferSize - 1));
    // Cut at a NUL like the buffer the line is copied into.
    line.resize(std::strlen(line.c_str()));
    if (g_textFilter.HasForbiddenWord(line.c_str()))
    {
        MaskForbiddenWords(line);
        g_windowMgr.m_lastChatText = line;
    }
    return line;
}

void CChatPipeline::CountRepeat(const std::string& line)
{
    m_repeatCount = line == m_lastLine ? m_repeatCount + 1 : 0;
}

bool CChatPipeline::IsRepeatedChatBlocked(int repeatCount)
{
    namespace R = ChatPipelineRules;
    if (g_serverType == R::kServerTypeUnchecked || g_serviceType == R::kServiceTypeUnchecked || repeatCount < 2)
        return false;
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    R::ChatPipelineNotice(MsgStr(kRepeatNotice), R::kNoticeColour);
    g_windowMgr.m_lastChatText.clear();
    return true;
}

std::string CChatPipeline::PacketText(size_t limit)
{
    const char* tag = g_multiLanguage && g_language ? g_language->GetCharsetTag(false) : "";
    std::string text = std::string(g_sessionMgr.GetCharName()) + " : " + tag + g_windowMgr.m_lastChatText;
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

void CChatPipeline::SendChat(Channel channel)
{
    // Guild chat goes only while the player's guild record names a guild: a player just
    // expelled has none, whatever guild mark the actor still wears.
    if (channel == GUILD && g_guildInfo.guildId == 0)
        return;
    const std::string line = TakeTypedLine(kLineBuffer);
    if (line.empty())
        return;
    CountRepeat(line);
    if (IsRepeatedChatBlocked(m_repeatCount))
        return;
    m_lastLine = line;
    if (channel == PUBLIC)
        CheckFlood(line);
    if (channel != LINKLESS && g_tagMgr && g_tagMgr->HasUnheldItemLink(g_windowMgr.m_lastChatText))
        return;
    const std::string text = PacketText(kMaxPacketText);
    g_windowMgr.m_lastChatText.clear();
    static constexpr uint16_t kIds[] = {0x00F3, 0x0108, 0x017E, 0x02DB};
    CChatCommandExecutor::Send(ChatPipelineRules::ChatPipelinePacket(kIds[channel], text, channel == LINKLESS));
}

void CChatPipeline::SendClanChat()
{
    if (g_clanInfo.hasClan != 1)
        return;
    const std::string line = TakeTypedLine(kLineBuffer);
    if (line.empty())
        return;
    if (line == m_lastLine)
    {
        ++m_repeatCount;
        if (IsRepeatedChatBlocked(m_repeatCount))
            return;
    }
    else
    {
        m_repeatCount = 0;
    }
    m_lastLine = line;
    const std::string text = PacketText(kMaxPacketText);
    g_windowMgr.m_lastChatText.clear();
    if (text.size() < kClanPacketLimit)
        CChatCommandExecutor::Send(ChatPipelineRules::ChatPipelinePacket(0x098D, text, true));
}

void CChatPipeline::SendWhisper(const char* target)
{
    const std::string line = TakeTypedLine(kWhisperBuffer + 1);
    if (line.empty())
        return;
    if (g_sessionMgr.m_silentAckCount == 0)
        CountRepeat(line);
    if (!g_sessionMgr.m_autoMessage && IsRepeatedChatBlocked(m_repeatCount))
        return;
    m_lastLine = line;
    const std::string name = target ? std::string(target, strnlen(target, 24)) : std::string();
    // The partner and the line are the mode's two whisper texts, which a replayed sent
    // whisper sets too; the acknowledgement reads them.
    m_mode.m_whisperTexts[0] = name;
    if (name == g_sessionMgr.GetCharName())
    {
        g_windowMgr.m_lastChatText.clear();
        return;
    }
    const char* tag = g_multiLanguage && g_language ? g_language->GetCharsetTag(false) : "";
    std::string whisper = tag + g_windowMgr.m_lastChatText.substr(0, kWhisperBuffer - 3);
    if (whisper.size() > kWhisperBuffer)
        whisper.resize(kWhisperBuffer);
    m_mode.m_whisperTexts[1] = whisper;
    g_windowMgr.m_lastChatText.clear();
    if (whisper.size() >= kWhisperSendLimit)
        return;
    if (g_gameModeHooks.recordWhisperEvent)
        g_gameModeHooks.recordWhisperEvent(name, whisper);
    PacketWriter packet(0x0096);
    packet.LengthField().Text(name, 24).Text(whisper, whisper.size() + 1);
    CChatCommandExecutor::Send(packet.Done());
}

void CChatPipeline::SendEmotion(int emotion)
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (emotion >= kEmotionCount || m_emotionLock || now - m_emotionTime <= kEmotionIntervalMs)
        return;
    m_emotionTime = now;
    m_emotionLock = true;
    CChatCommandExecutor::Send(PacketWriter(0x00BF).U8(static_cast<uint32_t>(emotion)).Done());
}

void CChatPipeline::CheckFlood(const std::string& line)
{
    const uint32_t now = platform::Clock::Milliseconds();
    const size_t limit = kLineBuffer - 1;
    std::array<std::string, 4> variants;
    const bool long_ = line.size() > kShortLine;
    if (long_)
    {
        const size_t n = line.size();
        variants[0] = (line + line.substr(n - 2)).substr(0, limit);
        variants[1] = (line + line.substr(n - 1)).substr(0, limit);
        variants[2] = line.substr(0, n - 1);
        variants[3] = line.substr(0, n - 2);
    }
    if (m_historyCount == kFullHistory)
    {
        for (size_t i = 0; i + 1 < kHistorySlots; ++i)
        {
            m_history[i] = m_history[i + 1];
            m_historyTimes[i] = m_historyTimes[i + 1];
        }
    }
    m_history[static_cast<size_t>(m_historyCount)] = line;
    m_historyTimes[static_cast<size_t>(m_historyCount)] = now;
    if (m_historyCount < kFullHistory)
        ++m_historyCount;

    int matches = 0;
    for (int m = 0; m <= m_historyCount; ++m)
    {
        if (m == kFullHistory)
        {
            const uint32_t elapsed = now - m_historyTimes[0];
            if (elapsed != 0)
            {
                if (elapsed < kMuteWindowMs)
                {
                    m_mode.SendSelfMute();
                    m_spamLevel = 0;
                    return;
                }
                bool allLong = true;
                for (int i = 0; i < m_historyCount; ++i)
                    allLong = allLong && m_history[static_cast<size_t>(i)].size() >= 20;
                if (elapsed < kFloodWindowMs && allLong)
                {
                    ChatPipelineRules::ChatPipelineNotice("TOO FAST CHATTING!", kFastChatColour);
                    m_mode.SendSelfMute();
                    m_spamLevel = 0;
                }
            }
            if (CheckChant())
                return;
        }
        const std::string& slot = m_history[static_cast<size_t>(m)];
        const bool similar = slot == line || slot == variants[0] || slot == variants[1] || slot == variants[2] ||
                             slot == variants[3];
        const bool recent = static_cast<int32_t>(now - m_historyTimes[0]) > 0 &&
                            now - m_historyTimes[static_cast<size_t>(m)] < kFloodWindowMs;
        if (long_ && similar && recent && ++matches == 3)
        {
            Escalate();
            return;
        }
    }
}

void CChatPipeline::Escalate()
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (m_spamLevel == 3)
    {
        m_spamTimes[0] = m_spamTimes[1];
        m_spamTimes[1] = m_spamTimes[2];
        m_spamLevel = 2;
    }
    m_spamTimes[static_cast<size_t>(m_spamLevel)] = now;
    if (m_spamLevel >= 2 && m_spamTimes[2] - m_spamTimes[0] < kSpamWindowMs)
    {
        m_mode.SendSelfMute();
        m_spamLevel = 0;
    }
    else if (m_spamLevel < 3)
    {
        ++m_spamLevel;
    }
}

bool CChatPipeline::CheckChant()
{
    const int job = g_sessionMgr.GetMountedJob();
    if (!CSessionMgr::IsSuperNoviceFamily(job))
        return false;
    if (m_history[9] != ChatPipelineRules::ChatPipelineChantLine(kChantThirdLine) ||
        m_history[7] != ChatPipelineRules::ChatPipelineChantLine(kChantFirstLine) || g_sessionMgr.IsPlayerInState3())
        return false;
    const int level = g_sessionMgr.m_baseLevel;
    if ((CSessionMgr::IsSuperNovice(job) && level >= g_sessionMgr.m_superNoviceLevelCap) ||
        (CSessionMgr::IsExpandedSuperNovice(job) && level >= g_sessionMgr.m_expandedSuperNoviceLevelCap))
    {
        ChatPipelineRules::ChatPipelineNotice(MsgStr(kChantLevelNotice), ChatPipelineRules::kNoticeColour);
        return true;
    }
    CChatCommandExecutor::Send(PacketWriter(0x01ED).Done());
    return false;
}

void CChatPipeline::SendPerformanceLine(int file)
{
    if (file != 0 && file != 1)
        return;
    const int lineCount = file == 0 ? 114 : 117;
    const int wanted = platform::Random::Next() % lineCount + 1;
    std::string name = file == 0 ? "DC_scream.txt" : "BA_frostjoke.txt";
    if (g_serviceType == ChatPipelineRules::kServiceTypeUnchecked)
        name = "english\\" + name;
    CFile reader;
    if (!reader.Open(name.c_str(), CFile::kModeRead))
        return;
    std::string chosen;
    int lineNumber = 1;
    const char* bytes = reader.GetBuffer();
    for (uint32_t i = 0; i < reader.GetSize() && lineNumber <= wanted; ++i)
    {
        const char c = bytes[i];
        if (c == '\r')
            ++lineNumber;
        else if (lineNumber == wanted && c != '\n' && c != '\t' && chosen.size() < 255)
            chosen += c;
    }
    std::vector<char> scrambled(chosen.begin(), chosen.end());
    scrambled.push_back('\0');
    ScrambleText(scrambled.data());
    std::string text = std::string(g_sessionMgr.GetCharName()) + " : " + scrambled.data();
    if (text.size() > kLineBuffer - 1)
        text.resize(kLineBuffer - 1);
    g_windowMgr.m_lastChatText.clear();
    CChatCommandExecutor::Send(ChatPipelineRules::ChatPipelinePacket(0x00F3, text, true));
}
