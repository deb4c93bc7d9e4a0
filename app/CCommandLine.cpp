#include "app/CCommandLine.h"

#include <cstring>

CCommandLine g_commandLine;

namespace
{

constexpr size_t kTokenMax = 499;
constexpr size_t kUserIdMax = 23;
constexpr size_t kEditionMax = 23;
constexpr size_t kAccountFileMax = 63;

} // namespace

bool CCommandLine::Contains(const char* what) const
{
    return m_searchText.find(what) != std::string::npos;
}

void CCommandLine::ClearToken()
{
    std::fill(m_token.begin(), m_token.end(), '\0');
    m_token.clear();
}

void CCommandLine::Parse(const std::string& commandLine)
{
    *this = CCommandLine();
    m_text = commandLine;
    m_searchText = commandLine;

    // Launcher data: "-t:<token> <user id> <flag><sep><edition...>". Fields that are
    // missing stay empty; nothing is read past the end of the text.
    size_t tokenStart = std::string::npos, tokenEnd = std::string::npos;
    const size_t dataAt = m_text.find("-t:");
    if (dataAt != std::string::npos)
    {
        tokenStart = dataAt + 3;
        tokenEnd = m_text.find(' ', tokenStart);
        if (tokenEnd == std::string::npos)
            tokenEnd = m_text.size();
        for (size_t i = tokenStart; i < tokenEnd; ++i)
            m_searchText[i] = ' ';
    }

    m_replay = Contains("Replay");
    if (Contains("1qm1"))
        m_edition = Contains("1ziv1") ? "QmZivrak" : "Dev";
    m_vqc = Contains("1vqc1");

    if (!m_replay && dataAt != std::string::npos)
    {
        m_launcherPresent = true;
        m_token = m_text.substr(tokenStart, std::min(tokenEnd - tokenStart, kTokenMax));
        if (tokenEnd < m_text.size())
        {
            const size_t idStart = tokenEnd + 1;
            size_t idEnd = m_text.find(' ', idStart);
            const bool idEnded = idEnd != std::string::npos;
            if (!idEnded)
                idEnd = m_text.size();
            m_userId = m_text.substr(idStart, std::min(idEnd - idStart, kUserIdMax));
            if (idEnded && idEnd + 1 < m_text.size())
            {
                m_flagChar = m_text[idEnd + 1];
                const size_t editionStart = idEnd + 3;
                m_edition = editionStart < m_text.size()
                                ? m_text.substr(editionStart, std::min(m_text.size() - editionStart, kEditionMax))
                                : std::string();
            }
        }
    }

    static const char* const kRunTokens[] = {"1vel1", "1ziv1", "1gld1", "2vel2", "1eve1", "1pk1"};
    for (const char* t : kRunTokens)
        m_runToken = m_runToken || Contains(t);
    m_pc = m_runToken && Contains("pc");

    const size_t accountAt = m_searchText.find("/account:");
    if (accountAt != std::string::npos)
    {
        const size_t start = accountAt + 9;
        size_t end = start;
        while (end < m_text.size() && m_text[end] != ' ' && m_text[end] != '\t')
            ++end;
        m_clientInfoFile = m_text.substr(start, std::min(end - start, kAccountFileMax));
        m_accountFileGiven = true;
    }

    // The copy with the token is not kept: the search text serves every later test.
    std::fill(m_text.begin(), m_text.end(), '\0');
    m_text = m_searchText;
}

void CCommandLine::ParseArgs(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i)
    {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    Parse(line);
    std::fill(line.begin(), line.end(), '\0');
    // Overwrite the token where it sits in argv.
    for (int i = 1; i < argc; ++i)
    {
        char* at = std::strstr(argv[i], "-t:");
        if (at)
            for (char* p = at + 3; *p && *p != ' '; ++p)
                *p = 'x';
    }
}
