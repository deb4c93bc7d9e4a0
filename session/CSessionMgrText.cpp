// Session toggles, the option request and the text helpers.
#include "foundation/text/MsgStringTable.h"
#include "maps/CMapInfoMgr.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <cstring>

std::string CSessionMgr::FormatMsg(int id, const std::string& arg)
{
    // Only the first "%s" is filled; message texts never act as a format string.
    std::string text = MsgStr(id);
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, arg);
    return text;
}

void CSessionMgr::SetPetAutoFeed(bool on)
{
    m_petAutoFeed = on ? 1 : 0;
    ChatLine(MsgStr(on ? 2579 : 2580), 0x64FFFF, 0);
}

void CSessionMgr::SetHomunAutoFeed(bool on)
{
    m_homunAutoFeed = on ? 1 : 0;
    ChatLine(MsgStr(on ? 3282 : 3283), 0x64FFFF, 0);
}

std::vector<uint8_t> CSessionMgr::MakeOptionRequest(int kind, bool on)
{
    std::vector<uint8_t> packet(10, 0);
    auto put32 = [&packet](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            packet[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    packet[0] = 0xD8;
    packet[1] = 0x02;
    put32(2, static_cast<uint32_t>(kind));
    put32(6, on ? 1u : 0u);
    return packet;
}

void CSessionMgr::SendPetOptionFlag(bool on)
{
    m_host->SendPacket(MakeOptionRequest(2, on));
}

void CSessionMgr::SendHomunOptionFlag(bool on)
{
    m_host->SendPacket(MakeOptionRequest(3, on));
}

void CSessionMgr::SetRankingDisplay(bool on, const uint8_t* block88)
{
    const bool exists = m_rankingScheduleId != -1 && m_host->HasSchedule(m_rankingScheduleId);
    if (on)
    {
        if (!exists && block88)
            m_rankingScheduleId = m_host->AddRankingSchedule(m_host->GetUnixTime(), block88);
        return;
    }
    if (exists)
        m_host->DeactivateSchedule(m_rankingScheduleId);
}

void CSessionMgr::ReleaseIdWithNotice(int id, const char* name)
{
    if (!name || !*name || !m_host->HasWindow(kChatWindowId))
        return;
    auto it = m_wantedNameIds.find(id);
    if (it == m_wantedNameIds.end())
        return;
    m_wantedNameIds.erase(it);
    m_host->SendNameNotice(name);
}

const char* CSessionMgr::GetMapDisplayName(const char* rswName) const
{
    CMapInfoMgr* mgr = CMapInfoMgr::GetInstance();
    if (!mgr || !rswName)
        return "";
    const char* name = mgr->GetDisplayName(rswName);
    return name ? name : "";
}

const char* CSessionMgr::GetCurrentMapDisplayName() const
{
    static std::string text;
    text = GetMapDisplayName((m_currentMapName + ".rsw").c_str());
    return text.c_str();
}

int CSessionMgr::GetWeightPercent() const
{
    if (m_weight <= 0 || m_maxWeight <= 0)
        return 0;
    return static_cast<int>(static_cast<int64_t>(m_weight) * 100 / m_maxWeight);
}

bool CSessionMgr::IsSkillReady(int key) const
{
    const CSessionHost::SkillCooldowns cooldowns = m_host->GetSkillCooldowns();
    // Every running delay of the skill or of the shared delay 577 holds the skill back, not
    // only the first one listed: a request the server would refuse is not sent.
    for (const auto& [k, end] : cooldowns.ends)
        if ((k == key || k == 577) && cooldowns.now < end - 100)
            return false;
    return true;
}

const char* CSessionMgr::ToRswName(const char* mapName)
{
    static std::string text;
    text = mapName ? mapName : "";
    if (text.size() > 4)
        text.replace(text.size() - 3, 3, "rsw");
    return text.c_str();
}

void CSessionMgr::ClearFlagBit40(int* flags)
{
    if (flags)
        *flags &= ~0x40;
}

namespace
{

bool SameChar(char a, char b)
{
    if (a == b)
        return true;
    const bool aIl = a == 'I' || a == 'l';
    const bool bIl = b == 'I' || b == 'l';
    return aIl && bIl;
}

} // namespace

int CSessionMgr::IsSimilarText(const char* first, const char* second)
{
    // Names are at most 23 bytes; longer texts are cut there.
    char f[24] = {};
    char s[24] = {};
    if (first)
        std::memcpy(f, first, strnlen(first, 23));
    if (second)
        std::memcpy(s, second, strnlen(second, 23));
    const int a = static_cast<int>(std::strlen(f));
    const int b = static_cast<int>(std::strlen(s));
    if (b == 0)
        return 1;
    const int m = a < b ? a : b;
    const int d = a > b ? a - b : b - a;

    auto shiftedMatch = [&](int shift) {
        if (m + shift > a)
            return false;
        for (int i = 0; i < m; ++i)
            if (!SameChar(f[i + shift], s[i]))
                return false;
        return true;
    };
    if (a >= b + 2 && a <= b + 4 && shiftedMatch(2))
        return 0;
    if (a >= b + 1 && a <= b + 4 && shiftedMatch(1))
        return 0;
    if (d > 2)
        return 1;

    int same = 0;
    for (int i = 0; i < m; ++i)
        if (SameChar(f[i], s[i]))
            ++same;
    if (same >= m - 2)
        return 0;

    int count = 0;
    int j = 0;
    bool held = false;
    for (int i = 0; i < m; ++i)
    {
        if (SameChar(f[i], s[j]))
            ++count;
        if (!held && i + 1 != count)
        {
            held = true;
            continue; // second is compared one character behind from here on
        }
        ++j;
    }
    return count == m - 1 ? 0 : 1;
}

bool CSessionMgr::IsNumericText(char* text)
{
    if (!text)
        return false;
    const size_t len = std::strlen(text);
    // Each comma met is taken out by moving the rest of the text one place left, a blank
    // filling the freed last byte; the walk then goes on past the byte that moved in, so
    // of two commas in a row the second stays and the text is not a number.
    for (size_t i = 0; i < len; ++i)
        if (text[i] == ',')
        {
            std::memmove(text + i, text + i + 1, len - i - 1);
            text[len - 1] = ' ';
        }
    for (size_t i = 0; i < len; ++i)
        if (!(text[i] >= '0' && text[i] <= '9') && text[i] != ' ')
            return false;
    return true;
}
