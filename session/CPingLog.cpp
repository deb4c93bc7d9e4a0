#include "session/CPingLog.h"

#include "platform/fs/StdioFile.h"

#include <cstdio>
#include <ctime>

CPingLog& CPingLog::Instance()
{
    static CPingLog log;
    return log;
}

void CPingLog::NoteRequest(uint32_t sentAt)
{
    if (!m_on)
        return;
    m_pending.push_back(sentAt);
    if (m_firstSend == 0)
        m_firstSend = m_pending.front();
}

void CPingLog::NoteAnswer(uint32_t now)
{
    if (!m_on || m_pending.empty())
        return;
    const uint32_t sent = m_pending.front();
    m_pending.pop_front();
    if (std::FILE* f = platform::StdioFile::Open(kFileName, "at"))
    {
        std::fprintf(f, "%10.2f\t%10d\n", static_cast<double>(static_cast<float>(sent - m_firstSend) / 1000.0f),
                     static_cast<int>(now - sent));
        std::fclose(f);
    }
}

void CPingLog::NoteMapEntry(const std::string& server, const std::string& ip, const std::string& map)
{
    if (!m_on)
        return;
    if (std::FILE* f = platform::StdioFile::Open(kFileName, "at"))
    {
        const std::time_t now = std::time(nullptr);
        char when[32] = {};
        ctime_r(&now, when);
        std::fprintf(f, "\n");
        std::fprintf(f, "server:%s\n", server.c_str());
        std::fprintf(f, "ip:%s\n", ip.c_str());
        std::fprintf(f, "map:%s.gat\n", map.c_str());
        std::fprintf(f, "time:%s\n\n", when);
        std::fclose(f);
    }
    m_pending.clear();
    m_firstSend = 0;
}
