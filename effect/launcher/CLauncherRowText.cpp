#include "effect/launcher/CLauncherRowText.h"

#include "effect/launcher/routines/CLauncherRoutines.h"

#include <cstdlib>
#include <deque>
#include <sstream>
#include <stdexcept>

namespace launcher_row_text
{

using Step = SLauncherStep;
using Row = CLauncherCaseTable::Row;

// Steps point at their texts; the tables live as long as the program, and so do these.
const char* Keep(std::string text)
{
    static std::deque<std::string> pool;
    pool.push_back(std::move(text));
    return pool.back().c_str();
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Splits at the separator where no quote, parenthesis or brace is open.
std::vector<std::string> SplitTop(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    bool quoted = false;
    for (char ch : text)
    {
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted && (ch == '(' || ch == '{'))
            ++depth;
        else if (!quoted && (ch == ')' || ch == '}'))
            --depth;
        if (ch == separator && depth == 0 && !quoted)
        {
            parts.push_back(Trim(current));
            current.clear();
            continue;
        }
        current += ch;
    }
    if (depth != 0 || quoted)
        throw std::invalid_argument("unbalanced quotes or brackets in \"" + text + "\"");
    parts.push_back(Trim(current));
    return parts;
}

int ToInt(const std::string& text)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0')
        throw std::invalid_argument("not a number: \"" + text + "\"");
    return static_cast<int>(value);
}

float ToFloat(const std::string& text)
{
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0')
        throw std::invalid_argument("not a number: \"" + text + "\"");
    return value;
}

std::vector<int> ReadIds(const std::string& text)
{
    std::vector<int> ids;
    for (const std::string& part : SplitTop(text, ','))
    {
        const size_t dash = part.find('-', 1);
        if (dash == std::string::npos)
        {
            ids.push_back(ToInt(part));
            continue;
        }
        const int first = ToInt(Trim(part.substr(0, dash)));
        const int last = ToInt(Trim(part.substr(dash + 1)));
        if (last < first)
            throw std::invalid_argument("empty span \"" + part + "\"");
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    }
    return ids;
}

// The remainder part of a condition: "even", "odd", "modN<K" or "modN>=K".
void ReadRemainder(const std::string& text, Step& step)
{
    if (text == "even" || text == "odd")
    {
        step.modulus = 2;
        step.below = 1;
        step.atLeast = text == "odd";
        return;
    }
    const size_t at = text.find_first_of("<>");
    if (text.rfind("mod", 0) != 0 || at == std::string::npos)
        throw std::invalid_argument("bad frame condition \"" + text + "\"");
    step.modulus = static_cast<uint8_t>(ToInt(text.substr(3, at - 3)));
    step.atLeast = text.compare(at, 2, ">=") == 0;
    step.below = static_cast<uint8_t>(ToInt(text.substr(at + (step.atLeast ? 2 : 1))));
    if (step.modulus == 0)
        throw std::invalid_argument("remainder by 0 in \"" + text + "\"");
}

// The frame condition of "@..." into the step.
void ReadCondition(const std::string& whole, Step& step)
{
    std::string text = whole;
    if (const size_t space = text.find(' '); space != std::string::npos)
    {
        ReadRemainder(Trim(text.substr(space + 1)), step);
        text = text.substr(0, space);
    }
    else if (text == "even" || text == "odd" || text.rfind("mod", 0) == 0)
    {
        ReadRemainder(text, step);
        return;
    }
    const size_t dots = text.find("..");
    if (dots != std::string::npos)
    {
        step.spanFirst = static_cast<int16_t>(ToInt(text.substr(0, dots)));
        const std::string last = text.substr(dots + 2);
        step.spanLast = static_cast<int16_t>(last.empty() ? -1 : ToInt(last));
        return;
    }
    std::vector<int> frames;
    std::stringstream list(text);
    std::string frame;
    while (std::getline(list, frame, '/'))
        frames.push_back(ToInt(Trim(frame)));
    if (frames.empty() || frames.size() > static_cast<size_t>(Step::kMaxFrames))
        throw std::invalid_argument("bad frame list \"" + text + "\"");
    step.frameCount = 0;
    for (int f : frames)
        step.frames[step.frameCount++] = static_cast<int16_t>(f);
}

// The words after a keyword, the quoted text kept whole.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size())
    {
        if (text[i] == ' ')
        {
            ++i;
            continue;
        }
        if (text[i] == '"')
        {
            const size_t close = text.find('"', i + 1);
            if (close == std::string::npos)
                throw std::invalid_argument("open quote in \"" + text + "\"");
            words.push_back(text.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        const size_t end = text.find(' ', i);
        words.push_back(text.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? text.size() : end;
    }
    return words;
}

std::string Unquote(const std::string& word)
{
    if (word.size() < 2 || word.front() != '"' || word.back() != '"')
        throw std::invalid_argument("expected a quoted name, got \"" + word + "\"");
    return word.substr(1, word.size() - 2);
}

void ReadSteps(const std::string& text, int ownId, const Step& condition, std::vector<Step>& out);

// One simple step (with its "->" and "xK"), appended to out.
void ReadSimple(std::string text, int ownId, const Step& condition, std::vector<Step>& out)
{
    bool arrowed = false;
    int repeat = 1;
    if (text.rfind("->", 0) == 0)
    {
        arrowed = true;
        text = Trim(text.substr(2));
    }
    if (text.size() > 1 && text[0] == 'x' && text[1] >= '0' && text[1] <= '9')
    {
        const size_t space = text.find_first_of(" {");
        repeat = ToInt(text.substr(1, space - 1));
        text = Trim(text.substr(space));
    }
    if (!text.empty() && text.front() == '{')
    {
        if (text.back() != '}' || arrowed)
            throw std::invalid_argument("bad group \"" + text + "\"");
        std::vector<Step> group;
        ReadSteps(text.substr(1, text.size() - 2), ownId, condition, group);
        for (int k = 0; k < repeat; ++k)
            out.insert(out.end(), group.begin(), group.end());
        return;
    }
    Step step = condition;
    step.repeat = static_cast<int16_t>(repeat);
    step.onFalse = arrowed ? Step::kEnd : Step::kIgnore;
    const std::vector<std::string> words = Words(text);
    if (words.empty())
        throw std::invalid_argument("empty step");
    const std::string& key = words[0];
    const auto number = [&](size_t i, float fallback) { return words.size() > i ? ToFloat(words[i]) : fallback; };
    if (key == "follow" && words.size() == 1)
        step.kind = Step::kFollow;
    else if ((key == "sound" || key == "lsound") && (words.size() == 2 || words.size() == 3))
    {
        step.kind = key == "sound" ? Step::kSound : Step::kListenerSound;
        step.text = Keep(Unquote(words[1]));
        step.a = number(2, 0.0f);
    }
    else if (key == "quake" && words.size() <= 2)
    {
        step.kind = Step::kQuake;
        step.a = number(1, 0.0f);
    }
    else if (key == "str" && (words.size() == 1 || words.size() == 4))
    {
        step.kind = Step::kStr;
        step.a = number(1, 0.0f);
        step.b = number(2, -80.0f);
        step.c = number(3, 0.0f);
    }
    else if (key == "flag" && words.size() == 2)
    {
        step.kind = Step::kMasterFlag;
        step.a = static_cast<float>(ToInt(words[1]));
    }
    else if (key == "turn" && words.size() == 2)
    {
        step.kind = Step::kMasterTurn;
        step.a = ToFloat(words[1]);
    }
    else if (key == "code" && words.size() == 1)
        step.kind = Step::kCoded;
    else if (key == "colour" && words.size() == 4)
    {
        step.kind = Step::kMasterColour;
        step.a = number(1, 0.0f);
        step.b = number(2, 0.0f);
        step.c = number(3, 0.0f);
    }
    else if (const size_t open = text.find('('); open != std::string::npos && text.back() == ')' &&
                                                 text.find(' ') > open)
    {
        std::string name = text.substr(0, open);
        if (name == "own")
        {
            if (ownId < 0)
                throw std::invalid_argument("own routine in a row of several ids");
            name = "ProcessEffect" + std::to_string(ownId);
        }
        if (!CLauncherRoutines::IsBuilt(name))
            throw std::invalid_argument("no routine \"" + name + "\"");
        step.kind = Step::kCall;
        step.text = Keep(name + text.substr(open));
    }
    else
        throw std::invalid_argument("unknown step \"" + text + "\"");
    out.push_back(step);
}

void ReadSteps(const std::string& text, int ownId, const Step& outer, std::vector<Step>& out)
{
    if (Trim(text).empty())
        return;
    for (const std::string& part : SplitTop(text, ';'))
    {
        Step condition = outer;
        std::string body = part;
        if (!body.empty() && body.front() == '@')
        {
            const size_t colon = body.find(':');
            if (colon == std::string::npos)
                throw std::invalid_argument("condition without a colon in \"" + part + "\"");
            ReadCondition(Trim(body.substr(1, colon - 1)), condition);
            body = Trim(body.substr(colon + 1));
        }
        for (const std::string& simple : SplitTop(body, ','))
            ReadSimple(simple, ownId, condition, out);
    }
}

} // namespace launcher_row_text

std::vector<CLauncherCaseTable::Row> CLauncherRowText::ParseLine(const std::string& line)
{
    using namespace launcher_row_text;
    const size_t bar = line.find('|');
    if (bar == std::string::npos)
        throw std::invalid_argument("no '|' in the row \"" + line + "\"");
    const std::vector<int> ids = ReadIds(Trim(line.substr(0, bar)));
    const std::string steps = Trim(line.substr(bar + 1));
    // A row that names its own routine is a row per id.
    if (steps.find("own(") != std::string::npos)
    {
        std::vector<Row> rows;
        for (int id : ids)
        {
            Row row{{id}, {}};
            ReadSteps(steps, id, Step{}, row.steps);
            rows.push_back(std::move(row));
        }
        return rows;
    }
    Row row{ids, {}};
    ReadSteps(steps, -1, Step{}, row.steps);
    return {std::move(row)};
}

std::vector<CLauncherCaseTable::Row> CLauncherRowText::Parse(const char* text)
{
    std::vector<CLauncherCaseTable::Row> rows;
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        line = launcher_row_text::Trim(line);
        if (line.empty() || line.front() == '#')
            continue;
        try
        {
            for (CLauncherCaseTable::Row& row : ParseLine(line))
                rows.push_back(std::move(row));
        }
        catch (const std::invalid_argument& fault)
        {
            // The tables are part of the program: a fault in one is a fault of the build.
            throw std::logic_error(std::string("launcher case row: ") + fault.what());
        }
    }
    return rows;
}
