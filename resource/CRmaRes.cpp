#include "resource/CRmaRes.h"

#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "foundation/text/ClientText.h"

#include <cstdlib>
#include <string_view>

namespace
{

bool IsSpace(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 128 && (u == ' ' || u == '\t' || u == '\r' || u == '\n' || u == '\v' || u == '\f');
}

// The tokens of one line; "//" ends the line, taking a token written against it along.
std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        const std::string token = line.substr(start, i - start);
        if (token.empty())
            break;
        if (token.find("//") != std::string::npos)
            break;
        tokens.push_back(token);
    }
    return tokens;
}

int32_t ToInt(const std::string& s)
{
    return static_cast<int32_t>(std::strtol(s.c_str(), nullptr, 10));
}

} // namespace

bool CRmaRes::Load(const char* fileName)
{
    CFile file;
    std::string text;
    if (fileName && file.Open(fileName, CFile::kModeRead))
        text.assign(file.GetBuffer(), file.GetSize());
    return LoadFromText(text);
}

void CRmaRes::Reset()
{
    m_modelNames.clear();
    m_actions.clear();
    m_actionModels.clear();
}

bool CRmaRes::LoadFromText(const std::string& text)
{
    Reset();
    // The file is read as one zero-ended text: a zero byte ends it, and the lines after
    // it are not read.
    const std::string_view body(text.c_str());
    int modelIndex = -1;
    size_t at = 0;
    while (at < body.size())
    {
        size_t end = body.find('\n', at);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string line(body.substr(at, end - at));
        at = end + 1;
        if (line.size() > kMaxLine)
            break;
        const auto tokens = Tokens(line);
        if (!tokens.empty())
            ApplyLine(tokens, modelIndex);
    }
    return true;
}

void CRmaRes::ApplyLine(const std::vector<std::string>& t, int& modelIndex)
{
    const std::string& key = t[0];
    size_t needed = 0;
    if (key == "#rsxname" || key == "#interiorzoom" || key == "#interioroffsetx" || key == "#interioroffsety" ||
        key == "#shadowzoom")
        needed = 2;
    else if (key == "#interiorframes")
        needed = 3;
    else if (key == "#action")
        needed = 5;
    else
    {
        ShowErrorBox("Syntax Error in Rma");
        return;
    }
    // A line short of its values is left out whole rather than read past its end. Each
    // value it lacks is reported as the tokenizer does for a token past the line: its box,
    // then one box per token of the line.
    if (t.size() < needed)
    {
        for (size_t missing = t.size(); missing < needed; ++missing)
        {
            ShowErrorBox("Error in CTokenizer :: operator []");
            for (const std::string& token : t)
                ShowErrorBox(token.c_str());
        }
        return;
    }
    if (key == "#rsxname")
    {
        ++modelIndex;
        m_modelNames.resize(static_cast<size_t>(modelIndex) + 1);
        m_modelNames[static_cast<size_t>(modelIndex)] = t[1];
    }
    else if (key == "#interiorzoom")
        m_interiorZoom = std::strtof(t[1].c_str(), nullptr);
    else if (key == "#shadowzoom")
        m_shadowZoom = std::strtof(t[1].c_str(), nullptr);
    else if (key == "#interioroffsetx")
        m_interiorOffsetX = ToInt(t[1]);
    else if (key == "#interioroffsety")
        m_interiorOffsetY = ToInt(t[1]);
    else if (key == "#interiorframes")
    {
        m_interiorFrames[0] = ToInt(t[1]);
        m_interiorFrames[1] = ToInt(t[2]);
    }
    else
    {
        const int32_t action = ToInt(t[1]);
        if (action < 0 || action > kMaxAction)
        {
            ShowErrorBox("Syntax Error in Rma");
            return;
        }
        const size_t index = static_cast<size_t>(action);
        if (index >= m_actions.size())
        {
            m_actions.resize(index + 1);
            m_actionModels.resize(index + 1, 0);
        }
        lcAction& entry = m_actions[index];
        if (entry.second != -1)
            ShowErrorBox(ClientText::Get(ClientText::DuplicateAction));
        entry.first = ToInt(t[2]);
        entry.second = ToInt(t[3]);
        entry.third = ToInt(t[4]);
        if (t.size() >= 6)
        {
            entry.list.clear();
            for (size_t i = 5; i < t.size(); ++i)
                entry.list.push_back(ToInt(t[i]));
        }
        m_actionModels[index] = modelIndex;
    }
}
