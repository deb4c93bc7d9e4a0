// Breaking, wrapping and cutting texts of UIWindow.
#include "ui/UIWindow.h"

#include "3dlib/TextEscapes.h"

#include <cstring>

namespace
{

constexpr int kBreakDefaultFace = 0;
constexpr int kBreakDefaultHeight = 12;
constexpr int kMaxWrapLines = 1001;
constexpr int kMaxWrapChars = 1001;

} // namespace

std::list<int> UIWindow::Break(const char* text, std::list<std::string>* lines, int width, int face,
                               int height, bool bold, bool styled)
{
    std::list<int> widths;
    if (!text || !*text || !lines)
        return widths;
    if (styled && width < 1)
        width = GetStyledTextWidth(text, face, height, bold);
    auto dc = OpenText();
    const char* p = text;
    const char* end = text + std::strlen(text);
    std::string line, colourCode;
    int lineWidth = 0;
    bool currentBold = bold;
    bool justBroke = false;
    auto finishLine = [&](bool keepColour)
    {
        lines->push_back(line);
        widths.push_back(lineWidth);
        line = keepColour && !colourCode.empty() ? "^" + colourCode : std::string();
        lineWidth = 0;
    };
    while (p < end)
    {
        if (*p == '\n')
        {
            finishLine(styled);
            justBroke = true;
            ++p;
            continue;
        }
        if (*p == '\\' && p + 1 < end && p[1] == 'n')
        {
            finishLine(false);
            justBroke = true;
            p += 2;
            continue;
        }
        justBroke = false;
        if (styled && *p == '^')
        {
            if (end - p >= 2 && p[1] == 'b')
            {
                line.append(p, 2);
                currentBold = true;
                p += 2;
                continue;
            }
            if (end - p >= 3 && p[1] == '/' && p[2] == 'b')
            {
                line.append(p, 3);
                currentBold = bold;
                p += 3;
                continue;
            }
            if (IsColorCode(p, end))
            {
                colourCode.assign(p + 1, 6);
                line.append(p, 7);
                p += 7;
                continue;
            }
        }
        const char* next = NextChar(p, end);
        int w = 0;
        if (dc)
        {
            dc->SetFont(face, height, currentBold, false);
            w = dc->GetTextExtent(p, static_cast<int>(next - p)).cx;
        }
        if (lineWidth + w > width)
            finishLine(styled);
        lineWidth += w;
        line.append(p, next);
        p = next;
    }
    if (!justBroke)
        lines->push_back(line);
    return widths;
}

std::list<int> UIWindow::BreakStyledText(const char* text, std::list<std::string>* lines, int width, int face,
                                         int height, bool bold)
{
    return Break(text, lines, width, face, height, bold, true);
}

std::list<int> UIWindow::BreakText(const char* text, std::list<std::string>* lines, int width, int face,
                                   int height, bool bold)
{
    return Break(text, lines, width, face, height, bold, false);
}

void UIWindow::SplitTextLines(const char* text, std::vector<std::string>* lines,
                              std::vector<bool>* hardBreaks, int width)
{
    if (!text || !lines || !hardBreaks ||
        GetTextWidth(text, 0, kBreakDefaultFace, kBreakDefaultHeight, false, false) < 1)
        return;
    auto dc = OpenText();
    if (!dc)
        return;
    dc->SetFont(kBreakDefaultFace, kBreakDefaultHeight, false, false);
    const char* end = text + std::strlen(text);
    for (const char* p = text; p < end;)
    {
        const char* lineStart = p;
        int sum = 0;
        bool hard = false;
        while (p < end)
        {
            if (*p == '\r')
            {
                // The carriage return and the byte after it stay with the line.
                p = std::min(p + 2, end);
                hard = true;
                break;
            }
            const char* next = NextChar(p, end);
            const int w = dc->GetTextExtent(p, static_cast<int>(next - p)).cx;
            // Every line takes at least one character, however narrow the width.
            if (sum + w > width && p != lineStart)
                break;
            sum += w;
            p = next;
        }
        lines->emplace_back(lineStart, p);
        hardBreaks->push_back(hard);
    }
}

const char* UIWindow::CutTextBytes(const char* text, int maxBytes)
{
    static std::string shared;
    if (!text)
        return nullptr;
    const auto len = static_cast<int>(std::strlen(text));
    if (maxBytes >= len)
        return text;
    const char* end = text + len;
    const char* p = text;
    for (;;)
    {
        const char* next = NextChar(p, end);
        if (next - text > maxBytes || next == p)
            break;
        p = next;
    }
    if (p == text)
        return text;
    shared.assign(text, p);
    return shared.c_str();
}

void UIWindow::SplitLinkTags(const char* text, const char* open, const char* close,
                             std::vector<UILinkRecord>* links)
{
    if (!text || !open || !close || !links || !*open || !*close)
        return;
    const size_t openLen = std::strlen(open), closeLen = std::strlen(close);
    const char* p = text;
    int position = 0;
    for (;;)
    {
        const char* start = std::strstr(p, open);
        if (!start)
            return;
        std::string before;
        ConvertInfoTags(before, std::string(p, start).c_str());
        position += static_cast<int>(before.size());
        const char* contentStart = start + openLen;
        const char* stop = std::strstr(contentStart, close);
        // An opening tag without its closing tag starts no link.
        if (!stop)
            return;
        const std::string content(contentStart, stop);
        UILinkRecord link;
        link.position = position;
        const size_t infoAt = content.find("<INFO>");
        const size_t infoEnd =
            infoAt == std::string::npos ? std::string::npos : content.find("</INFO>", infoAt + 6);
        if (infoAt != std::string::npos && infoEnd != std::string::npos)
        {
            link.text = content.substr(0, infoAt) + content.substr(infoEnd + 7);
            link.info = content.substr(infoAt + 6, infoEnd - infoAt - 6);
        }
        else
            link.text = content;
        position += static_cast<int>(link.text.size());
        links->push_back(std::move(link));
        p = stop + closeLen;
    }
}

void UIWindow::SplitNaviLinks(const char* text, std::vector<UILinkRecord>* links)
{
    SplitLinkTags(text, "<NAVI>", "</NAVI>", links);
}

void UIWindow::SplitTipboxLinks(const char* text, std::vector<UILinkRecord>* links)
{
    SplitLinkTags(text, "<TIPBOX>", "</TIPBOX>", links);
}

void UIWindow::SplitUrlLinks(const char* text, std::vector<UILinkRecord>* links)
{
    SplitLinkTags(text, "<URL>", "</URL>", links);
}

void UIWindow::WrapText(const char* text, std::list<std::string>* lines, int maxWidth)
{
    if (!text || !*text || !lines)
        return;
    auto dc = OpenText();
    if (!dc)
        return;
    dc->SetFont(kBreakDefaultFace, kBreakDefaultHeight, false, false);
    auto measure = [&](const char* s, int n) { return n > 0 ? dc->GetTextExtent(s, n).cx : 0; };
    const int length = static_cast<int>(std::strlen(text));
    if (measure(text, length) == 0)
        return;
    const char* end = text + length;
    const int codeWidth = measure("^000000", 7);
    int offset = 0;
    for (int pass = 0; pass < kMaxWrapLines && offset < length; ++pass)
    {
        const char* start = text + offset;
        const char* p = start;
        int lineWidth = 0;
        int chars = 0;
        bool lineBreak = false;
        while (p < end && chars < kMaxWrapChars)
        {
            const char* next = NextChar(p, end);
            const int before = lineWidth;
            lineWidth += measure(p, static_cast<int>(next - p));
            if (next - p == 1 && (*p == '\r' || *p == '\n'))
            {
                lineBreak = true;
                break;
            }
            if (*p == '^' && IsColorCode(p, end))
                lineWidth -= codeWidth;
            if (*p == '[' && p != start)
                if (const char* closing =
                        static_cast<const char*>(std::memchr(p + 1, ']', static_cast<size_t>(end - p - 1))))
                {
                    const int run = measure(p, static_cast<int>(closing + 1 - p));
                    if (before + run > maxWidth && run <= maxWidth)
                        break;
                }
            // The first character of a line always stays on it, however wide.
            if (lineWidth > maxWidth && p != start)
                break;
            ++chars;
            p = next;
        }
        if (lineBreak)
        {
            const std::string line(start, p);
            lines->push_back(line.empty() ? std::string(" ") : line);
            p += 1;
            if (p[-1] == '\r' && p < end && *p == '\n')
                ++p;
            offset = static_cast<int>(p - text);
            continue;
        }
        if (p == start)
            break;
        lines->emplace_back(start, p);
        offset = static_cast<int>(p - text);
    }
}
