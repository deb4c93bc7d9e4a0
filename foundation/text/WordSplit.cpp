#include "foundation/text/WordSplit.h"

namespace
{

bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

void SplitWords(std::vector<std::string>& out, const std::string& line)
{
    out.clear();
    std::string word;
    bool inWord = true;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const char c = line[i];
        if (!inWord)
        {
            if (IsAsciiSpace(c))
                continue;
            inWord = true;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/')
            return;
        if (IsAsciiSpace(c))
        {
            if (!word.empty())
                out.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        word.push_back(c);
    }
    if (!word.empty())
        out.push_back(word);
}

void ReadWordsLine(std::vector<std::string>& out, std::istream& in)
{
    std::string line;
    std::getline(in, line);
    SplitWords(out, line);
}

const std::string& StringAtOrEmpty(const std::vector<std::string>& list, int index)
{
    static const std::string empty;
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : empty;
}
