// Files the session keeps: the prohibition log, the mini-party list and the emblem cache.
#include "foundation/shell/SaveFailures.h"
#include "foundation/text/ClientText.h"
#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/text/CodePage.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace
{

bool ReadWholeFile(const std::string& hostPath, std::string* out)
{
    std::ifstream in(hostPath, std::ios::binary);
    if (!in)
        return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void Put32(std::string& out, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Reads field by field from a byte range; every read is checked against the end.
class ByteReader
{
public:
    explicit ByteReader(const std::string& bytes) : m_bytes(bytes) {}
    bool Int(int32_t* v)
    {
        if (m_bytes.size() - m_pos < 4)
            return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<uint32_t>(static_cast<uint8_t>(m_bytes[m_pos + static_cast<size_t>(i)])) << (8 * i);
        m_pos += 4;
        *v = static_cast<int32_t>(u);
        return true;
    }
    bool Text(int32_t length, char (&field)[32])
    {
        if (length < 0 || static_cast<size_t>(length) > m_bytes.size() - m_pos)
            return false;
        std::memset(field, 0, sizeof(field));
        const size_t take = std::min<size_t>(strnlen(m_bytes.data() + m_pos, static_cast<size_t>(length)), 31);
        std::memcpy(field, m_bytes.data() + m_pos, take);
        m_pos += static_cast<size_t>(length);
        return true;
    }

private:
    const std::string& m_bytes;
    size_t m_pos = 0;
};

void CopyName(char (&field)[32], const std::string& text)
{
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, text.data(), std::min<size_t>(text.size(), 31));
}

} // namespace

// ---- Prohibition log -------------------------------------------------------------------

std::string CSessionMgr::GetProhibitionLogPath() const
{
    std::string folder = m_workingFolder.empty() ? platform::Path::ToHost(".") : m_workingFolder;
    // A game run from its "data" folder (or one below it) keeps the log beside that
    // folder. Only a whole "data" component counts: "/database" or a game folder under
    // "/data2" is not it. The log never goes to the root.
    for (size_t at = folder.find("data"); at != std::string::npos; at = folder.find("data", at + 1))
    {
        const bool starts = at > 0 && (folder[at - 1] == '/' || folder[at - 1] == '\\');
        const size_t after = at + 4;
        const bool ends = after == folder.size() || folder[after] == '/' || folder[after] == '\\';
        if (starts && ends && at - 1 > 0)
        {
            folder.resize(at - 1);
            break;
        }
    }
    return folder + "/ProhibitionLog.gd";
}

bool CSessionMgr::SaveProhibitionLog() const
{
    std::string bytes;
    Put32(bytes, static_cast<int32_t>(m_prohibitionLog.size()));
    for (const PROHIBITION_RECORD& r : m_prohibitionLog)
    {
        const size_t nameLen = strnlen(r.name, sizeof(r.name));
        Put32(bytes, static_cast<int32_t>(nameLen + 1));
        bytes.append(r.name, nameLen);
        bytes.push_back('\0');
        const size_t serverLen = strnlen(r.serverName, sizeof(r.serverName));
        Put32(bytes, static_cast<int32_t>(serverLen + 1));
        bytes.append(r.serverName, serverLen);
        bytes.push_back('\0');
        Put32(bytes, r.aid);
        Put32(bytes, r.charId);
        Put32(bytes, r.minutes);
        Put32(bytes, r.date);
        Put32(bytes, r.time);
    }
    return platform::ReplacementFile::WriteWhole(GetProhibitionLogPath(), bytes);
}

void CSessionMgr::AddProhibitionLog(int aid, int minutes)
{
    const CSessionHost::ActorInfo actor = m_host->GetActorInfo(aid);
    if (!m_host->IsGameMode() || !actor.found)
        return;
    PROHIBITION_RECORD r;
    r.aid = aid;
    r.charId = actor.charId;
    r.minutes = minutes;
    const std::time_t now = static_cast<std::time_t>(m_host->GetUnixTime());
    std::tm local{};
    localtime_r(&now, &local);
    r.date = ((local.tm_year + 1900) << 16) | ((local.tm_mon + 1) << 8) | local.tm_mday;
    r.time = (local.tm_hour << 16) | (local.tm_min << 8) | local.tm_sec;
    CopyName(r.name, actor.nameCardName);
    CopyName(r.serverName, m_selectedServerName);
    m_prohibitionLog.push_back(r);
    SaveProhibitionLog();
}

int CSessionMgr::RemoveProhibitionLog(int aid, unsigned minutes)
{
    const std::string title = platform::AcpLiteral("메시지");
    for (auto it = m_prohibitionLog.rbegin(); it != m_prohibitionLog.rend(); ++it)
    {
        if (it->aid != aid)
            continue;
        if (minutes < static_cast<unsigned>(it->minutes))
            return m_host->ShowMessageBox(ClientText::Get(ClientText::ChatBanKept), title, 280, 120);
        m_prohibitionLog.erase(std::next(it).base());
        // Keep the file in step, or the record comes back at the next load.
        SaveProhibitionLog();
        return m_host->ShowMessageBox(ClientText::Get(ClientText::ChatBanRemoved), title, 280, 120);
    }
    return m_host->ShowMessageBox(ClientText::Get(ClientText::ChatBanNotFound), title, 280, 120);
}

void CSessionMgr::LoadProhibitionLog()
{
    std::string bytes;
    if (!ReadWholeFile(GetProhibitionLogPath(), &bytes))
        return;
    // The file is the whole log: loading replaces what memory holds.
    m_prohibitionLog.clear();
    ByteReader in(bytes);
    int32_t count = 0;
    if (!in.Int(&count))
        return;
    for (int32_t i = 0; i < count; ++i)
    {
        PROHIBITION_RECORD r;
        int32_t length = 0;
        if (!in.Int(&length) || !in.Text(length, r.name))
            break;
        if (!in.Int(&length) || !in.Text(length, r.serverName))
            break;
        if (!in.Int(&r.aid) || !in.Int(&r.charId) || !in.Int(&r.minutes) || !in.Int(&r.date) || !in.Int(&r.time))
            break;
        m_prohibitionLog.push_back(r);
    }
}

int CSessionMgr::CountProhibitionsOf(int aid)
{
    const CSessionHost::ActorInfo actor = m_host->GetActorInfo(aid);
    if (!m_host->IsGameMode() || !actor.found)
        return -1;
    m_prohibitionCharId = actor.charId;
    int n = 0;
    for (const PROHIBITION_RECORD& r : m_prohibitionLog)
        if (m_selectedServerName == r.serverName && r.charId == actor.charId)
            ++n;
    return n;
}

// ---- Mini-party file -------------------------------------------------------------------

namespace
{

// Names are written with ',', '{', '}', '%' and line breaks as %XX so that no name can
// break the entry it stands in.
std::string EscapeName(const std::string& name)
{
    std::string out;
    for (char c : name)
    {
        if (c == ',' || c == '{' || c == '}' || c == '%' || c == '\r' || c == '\n')
        {
            char buf[4];
            std::snprintf(buf, sizeof(buf), "%%%02X", static_cast<unsigned>(static_cast<uint8_t>(c)));
            out += buf;
        }
        else
        {
            out.push_back(c);
        }
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string UnescapeName(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '%' && i + 2 < text.size() + 0 && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0)
        {
            out.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        }
        else
        {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Calls line(body, fields) for every "{...}" of the file: the text between the braces and
// its comma-separated fields.
template <typename Line>
void ForEachMiniPartyLine(const std::string& text, Line line)
{
    size_t pos = 0;
    while ((pos = text.find('{', pos)) != std::string::npos)
    {
        const size_t end = text.find('}', pos);
        if (end == std::string::npos)
            break;
        const std::string body = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t comma; (comma = body.find(',', start)) != std::string::npos; start = comma + 1)
            fields.push_back(body.substr(start, comma - start));
        fields.push_back(body.substr(start));
        line(body, fields);
    }
}

// A whole entry (name, flag, account id, value) of the named character.
bool IsLineOf(const std::vector<std::string>& fields, const std::string& name)
{
    return fields.size() == 4 && UnescapeName(fields[0]) == name;
}

int DecimalOrZero(const std::string& text)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || v > 2147483647L || v < -2147483647L - 1)
        return 0;
    return static_cast<int>(v);
}

} // namespace

std::string CSessionMgr::GetSaveFilePath(const char* name) const
{
    platform::PathOptions where;
    where.base = m_workingFolder;
    return platform::Path::ToHost(name, where);
}

void CSessionMgr::LoadMiniPartyInfo()
{
    const std::string path = GetSaveFilePath("savedata\\MiniPartyInfo.lua");
    std::string text;
    if (path.empty() || !ReadWholeFile(path, &text))
        return;
    const std::string me = GetCharName();
    ForEachMiniPartyLine(text, [&](const std::string&, const std::vector<std::string>& fields) {
        if (!IsLineOf(fields, me))
            return;
        MiniPartyEntry entry;
        entry.flag = 1;
        entry.accountId = DecimalOrZero(fields[2]);
        entry.value = DecimalOrZero(fields[3]);
        m_miniPartyInfo.push_back(entry);
    });
}

bool CSessionMgr::SaveMiniPartyInfo() const
{
    const std::string path = GetSaveFilePath("savedata\\MiniPartyInfo.lua");
    if (path.empty())
        return false;
    // One file holds the lists of every character played here: the other characters'
    // lines go back as they were, and only this character's are written anew.
    const std::string me = GetCharName();
    std::string text;
    std::string old;
    if (ReadWholeFile(path, &old))
        ForEachMiniPartyLine(old, [&](const std::string& body, const std::vector<std::string>& fields) {
            if (!IsLineOf(fields, me))
                text += "{" + body + "}\r\n";
        });
    const std::string name = EscapeName(me);
    for (const MiniPartyEntry& e : m_miniPartyInfo)
        text += "{" + name + "," + std::to_string(e.flag) + "," + std::to_string(e.accountId) + "," +
                std::to_string(e.value) + "}\r\n";
    return SaveFailures::WriteWhole(path, text);
}

void CSessionMgr::AddMiniPartyEntry(int accountId, int value)
{
    m_miniPartyInfo.push_back({1, accountId, value});
}

void CSessionMgr::SetMiniPartyValue(int accountId, int value)
{
    for (MiniPartyEntry& e : m_miniPartyInfo)
        if (e.accountId == accountId)
        {
            e.value = value;
            return;
        }
}

void CSessionMgr::RemoveMiniPartyEntry(int accountId)
{
    for (auto it = m_miniPartyInfo.begin(); it != m_miniPartyInfo.end(); ++it)
        if (it->accountId == accountId)
        {
            m_miniPartyInfo.erase(it);
            return;
        }
}

void CSessionMgr::GetMiniPartyInfo(MiniPartyEntry* out, int accountId) const
{
    if (!out)
        return;
    for (const MiniPartyEntry& e : m_miniPartyInfo)
        if (e.accountId == accountId)
        {
            *out = e;
            return;
        }
    out->flag = 0;
}

// ---- Emblem cache ----------------------------------------------------------------------

std::string CSessionMgr::MakeSafeFileToken(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (plain)
        {
            out.push_back(c);
        }
        else
        {
            char buf[4];
            std::snprintf(buf, sizeof(buf), "~%02X", static_cast<unsigned>(static_cast<uint8_t>(c)));
            out += buf;
        }
    }
    return out.empty() ? std::string("~") : out;
}

// ---- Text helpers ----------------------------------------------------------------------

bool CSessionMgr::ContainsControlChar(const std::string& text)
{
    for (char c : text)
    {
        const uint8_t b = static_cast<uint8_t>(c);
        if (b <= 0x1F || b == 0x7F)
            return true;
    }
    return false;
}

char* CSessionMgr::UnderscoreToSpace(const char* src, char* dst)
{
    if (!dst)
        return dst;
    if (src && src != dst)
        std::memmove(dst, src, std::strlen(src) + 1);
    for (char* p = dst; *p;)
    {
        if (*p == '_')
            *p = ' ';
        const char* next = platform::CodePage::Next(p);
        p = const_cast<char*>(next > p ? next : p + 1);
    }
    return dst;
}
