#include "ui/CCreateLineInfo.h"

#include "foundation/text/CTagMgr.h"
#include "foundation/text/StringFormat.h"
#include "ui/LineCutterUIText.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace
{

constexpr std::string_view kItemMarker = "^nItemID^";
constexpr int kLinkUrl = 432;

struct LinkTag
{
    std::string_view open;
    std::string_view close;
    int kind;
};

// Tested in this order at every position of the text.
constexpr LinkTag kLinkTags[] = {
    {"<URL>", "</URL>", 432},     {"<ITEM>", "</ITEM>", 459},   {"<ITEML>", "</ITEML>", 496},
    {"<NAVI>", "</NAVI>", 433},   {"<NAVIL>", "</NAVIL>", 557}, {"<MSG>", "</MSG>", 558},
    {"<QUEST>", "</QUEST>", 534}, {"<TIPBOX>", "</TIPBOX>", 512},
};

const LinkTag* TagOfKind(int kind)
{
    for (const LinkTag& tag : kLinkTags)
        if (tag.kind == kind)
            return &tag;
    return nullptr;
}

bool IsHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

CCreateLineInfo::CCreateLineInfo(UIWindow* parent, const char* text, int lineWidth, int lineSpacing,
                                 uint32_t colour, int size, uint16_t style, bool outline, uint32_t outlineColour,
                                 uint8_t align)
    : m_parent(parent), m_lineWidth(lineWidth), m_lineSpacing(lineSpacing), m_boldCount((style & 0xFF) ? 1 : 0),
      m_italicCount((style >> 8) ? 1 : 0), m_defaultSize(size), m_currentSize(size), m_defaultColour(colour),
      m_currentColour(colour), m_outline(outline), m_outlineColour(outlineColour), m_align(align)
{
    if (!parent || !text)
        return;
    m_text = text;
    UnescapeString(m_text);
    Parse();
    Layout();
    Arrange();
}

std::vector<std::string> CCreateLineInfo::SplitFields(const std::string& data)
{
    std::vector<std::string> fields;
    if (data.empty())
        return fields;
    size_t start = 0;
    for (;;)
    {
        const size_t comma = data.find(',', start);
        fields.push_back(data.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

// ---- Parsing into runs ------------------------------------------------------------------

void CCreateLineInfo::OpenRun(int kind)
{
    Run run;
    run.colour = m_currentColour;
    run.size = m_currentSize;
    run.bold = m_boldCount > 0 ? 1 : 0;
    run.italic = m_italicCount > 0 ? 1 : 0;
    run.kind = kind;
    m_runs.push_back(std::move(run));
}

void CCreateLineInfo::Append(const char* bytes, size_t length)
{
    if (m_runs.empty())
        OpenRun();
    m_runs.back().text.append(bytes, length);
}

void CCreateLineInfo::Parse()
{
    const char* const begin = m_text.c_str();
    const char* const end = begin + m_text.size();
    size_t pos = 0;
    while (pos < m_text.size())
    {
        const char* at = begin + pos;
        const std::string_view rest(at, m_text.size() - pos);
        // 1. A colour code colours the rest, and becomes the colour the font tags return to.
        uint32_t code = 0;
        if (const char* after = UIWindow::ParseColorCode(at, &code); after != at)
        {
            m_defaultColour = m_currentColour = code;
            m_newRun = true;
            pos += static_cast<size_t>(after - at);
            continue;
        }
        // 2. An item reference shows the item's name.
        if (rest.starts_with(kItemMarker))
        {
            size_t digits = 0;
            while (kItemMarker.size() + digits < rest.size() && IsHexDigit(rest[kItemMarker.size() + digits]))
                ++digits;
            if (digits > 0)
            {
                const int id = std::atoi(std::string(rest.substr(kItemMarker.size(), digits)).c_str());
                const std::string name = g_uiTagTextHooks.itemName ? g_uiTagTextHooks.itemName(id) : " ";
                OpenRun();
                Append(name.data(), name.size());
                m_newRun = true;
                pos += kItemMarker.size() + digits;
                continue;
            }
        }
        // 3. A link from its opening tag through its closing tag is one run.
        bool linked = false;
        for (const LinkTag& tag : kLinkTags)
        {
            if (!rest.starts_with(tag.open))
                continue;
            const size_t close = rest.find(tag.close, tag.open.size());
            if (close == std::string_view::npos)
                continue;
            const size_t length = close + tag.close.size();
            OpenRun(tag.kind);
            m_runs.back().text.assign(at, length);
            m_newRun = true;
            pos += length;
            linked = true;
            break;
        }
        if (linked)
            continue;
        // 4. and 5. Font, bold and italic tags.
        if (*at == '<' && ParseAngleTag(pos))
            continue;
        // 6. One whole character.
        const char* next = UIWindow::NextChar(at, end);
        if (next <= at)
            next = at + 1;
        const size_t length = static_cast<size_t>(next - at);
        if (*at == '\n')
        {
            OpenRun();
            Append("\n", 1);
            m_newRun = true;
        }
        else if (*at == '\r')
        {
        }
        else if (*at == ' ')
        {
            if (pos > 0 && begin[pos - 1] == '\n')
                OpenRun();
            Append(at, 1);
            m_newRun = true;
        }
        else
        {
            if (m_newRun)
            {
                OpenRun();
                m_newRun = false;
            }
            Append(at, length);
        }
        pos += length;
    }
}

bool CCreateLineInfo::ParseAngleTag(size_t& pos)
{
    const size_t close = m_text.find('>', pos + 1);
    if (close == std::string::npos)
        return false;
    const std::string inner = m_text.substr(pos + 1, close - pos - 1);
    const std::string upper = Upper(inner);
    if (upper.starts_with("FONT"))
    {
        bool push = false;
        if (const size_t at = upper.find("SIZE"); at != std::string::npos)
        {
            push = true;
            int value = 0;
            if (std::sscanf(inner.c_str() + at, "%*[^=]=%d", &value) == 1 && value != 0)
                m_currentSize = value;
        }
        if (const size_t at = upper.find("COLOR"); at != std::string::npos)
        {
            char digits[7] = {};
            if (std::sscanf(inner.c_str() + at, "%*[^=]=%6s", digits) == 1 && std::strlen(digits) == 6 &&
                std::all_of(digits, digits + 6, IsHexDigit))
            {
                const std::string code = std::string("^") + digits;
                UIWindow::ParseColorCode(code.c_str(), &m_currentColour);
                push = true;
            }
        }
        if (push)
        {
            m_fontStack.push_back({m_currentSize, m_currentColour});
            m_newRun = true;
        }
    }
    else if (upper == "/FONT")
    {
        if (!m_fontStack.empty())
            m_fontStack.pop_back();
        if (m_fontStack.empty())
        {
            m_currentSize = m_defaultSize;
            m_currentColour = m_defaultColour;
        }
        else
        {
            m_currentSize = m_fontStack.back().size;
            m_currentColour = m_fontStack.back().colour;
        }
        m_newRun = true;
    }
    else if (upper == "B" || upper == "I")
    {
        int& count = upper == "B" ? m_boldCount : m_italicCount;
        if (count++ == 0)
            m_newRun = true;
    }
    else if (upper == "/B" || upper == "/I")
    {
        int& count = upper == "/B" ? m_boldCount : m_italicCount;
        if (--count == 0)
            m_newRun = true;
    }
    else
        return false;
    pos = close + 1;
    return true;
}

// ---- Placing runs into lines ----------------------------------------------------------------

void CCreateLineInfo::NewLine()
{
    m_lines.emplace_back();
}

void CCreateLineInfo::AddToLine(UIWindow* window)
{
    if (!window)
        return;
    if (m_lines.empty())
        NewLine();
    m_lines.back().push_back(window);
}

int CCreateLineInfo::TextWidth(const Run& run, const std::string& text)
{
    return m_parent->GetTextSize(text.c_str(), static_cast<int>(text.size()), 0, run.size, run.bold != 0,
                                 run.italic != 0)
        .cx;
}

size_t CCreateLineInfo::FittingPrefix(const Run& run, const std::string& text, int width, bool atLeastOne)
{
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    int sum = 0;
    const char* p = begin;
    while (p < end)
    {
        const char* next = UIWindow::NextChar(p, end);
        if (next <= p)
            next = p + 1;
        sum += TextWidth(run, std::string(p, next));
        if (sum > width)
            break;
        p = next;
    }
    // A character wider than a whole line stands on a line of its own.
    if (p == begin && atLeastOne && p < end)
    {
        p = UIWindow::NextChar(p, end);
        if (p <= begin)
            p = begin + 1;
    }
    return static_cast<size_t>(p - begin);
}

std::vector<std::string> CCreateLineInfo::CutIntoLinePieces(const Run& run, const std::string& text)
{
    std::vector<std::string> pieces;
    std::string rest = text;
    while (!rest.empty())
    {
        if (TextWidth(run, rest) < m_lineWidth)
        {
            pieces.push_back(rest);
            break;
        }
        const size_t n = FittingPrefix(run, rest, m_lineWidth, true);
        pieces.push_back(rest.substr(0, n));
        rest.erase(0, n);
    }
    return pieces;
}

UIWindow* CCreateLineInfo::MakeTextWindow(const Run& run, const std::string& text)
{
    if (text.empty())
        return nullptr;
    auto* window = new LineCutter::UIText;
    window->m_colour = run.colour;
    window->m_fontHeight = run.size;
    window->m_bold = run.bold;
    window->m_italic = run.italic;
    window->m_outline = m_outline ? 1 : 0;
    window->m_outlineColour = m_outlineColour;
    window->m_text = text;
    const SIZE size = m_parent->GetTextSize(text.c_str(), static_cast<int>(text.size()), 0, run.size,
                                            run.bold != 0, run.italic != 0);
    window->Create(size.cx, size.cy);
    if (m_outline)
        window->Resize(size.cx + 2, run.size + 2);
    window->Invalidate();
    return window;
}

void CCreateLineInfo::PlaceText(const Run& run, const std::string& text)
{
    const int width = TextWidth(run, text);
    if (width > m_lineWidth)
    {
        const size_t n = FittingPrefix(run, text, m_lineWidth - m_x, false);
        UIWindow* last = nullptr;
        if (n > 0)
        {
            last = MakeTextWindow(run, text.substr(0, n));
            AddToLine(last);
        }
        for (const std::string& piece : CutIntoLinePieces(run, text.substr(n)))
        {
            NewLine();
            last = MakeTextWindow(run, piece);
            AddToLine(last);
        }
        m_x = last ? last->m_width : 0;
        return;
    }
    if (m_x + width > m_lineWidth)
    {
        NewLine();
        m_x = 0;
    }
    if (UIWindow* window = MakeTextWindow(run, text))
    {
        AddToLine(window);
        m_x += window->m_width;
    }
}

UIWindow* CCreateLineInfo::MakeLinkButton(const Run& run, const std::string& caption, int width,
                                          const std::vector<std::string>& fields)
{
    if (caption.empty() || fields.empty() || !g_uiTagTextHooks.makeLinkButton)
        return nullptr;
    UILinkButtonSpec spec;
    spec.text = caption;
    // COLORREF: red in the low byte.
    auto rgb = [](uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; };
    spec.normalColour = run.kind == kLinkUrl ? rgb(0, 163, 230) : rgb(74, 147, 244);
    spec.hoverColour = run.kind == kLinkUrl ? rgb(0, 183, 239) : rgb(100, 120, 255);
    spec.fontHeight = run.size;
    spec.kind = run.kind;
    spec.width = width + 1;
    spec.fields = fields;
    return g_uiTagTextHooks.makeLinkButton(spec);
}

void CCreateLineInfo::PlaceLink(const Run& run)
{
    std::string caption, data;
    if (const LinkTag* tag = TagOfKind(run.kind))
    {
        const std::string& s = run.text;
        const size_t open = s.find(tag->open);
        const size_t close = open == std::string::npos ? open : s.find(tag->close, open + tag->open.size());
        const size_t info = open == std::string::npos ? open : s.find("<INFO>", open + tag->open.size());
        const size_t infoEnd = info == std::string::npos ? info : s.find("</INFO>", info + 6);
        if (close != std::string::npos && infoEnd != std::string::npos)
        {
            caption = s.substr(open + tag->open.size(), info - open - tag->open.size());
            data = s.substr(info + 6, infoEnd - info - 6);
        }
    }
    std::string shown;
    UIWindow::StripColorCodes(shown, caption.c_str());
    const std::vector<std::string> fields = SplitFields(data);
    const int width = TextWidth(run, shown);
    if (width > m_lineWidth)
    {
        UIWindow* last = nullptr;
        for (const std::string& piece : CutIntoLinePieces(run, shown))
        {
            NewLine();
            last = MakeLinkButton(run, piece, TextWidth(run, piece), fields);
            AddToLine(last);
        }
        m_x = last ? last->m_width : 0;
        return;
    }
    if (m_x + width > m_lineWidth)
    {
        NewLine();
        m_x = 0;
    }
    if (UIWindow* button = MakeLinkButton(run, shown, width, fields))
    {
        AddToLine(button);
        m_x += button->m_width;
    }
}

void CCreateLineInfo::Layout()
{
    m_x = 0;
    for (const Run& run : m_runs)
    {
        switch (run.kind)
        {
        case kPlainText:
            if (run.text == "\n")
            {
                NewLine();
                m_x = 0;
            }
            else
                PlaceText(run, run.text);
            break;
        case 432:
        case 433:
        case 459:
        case 512:
        case 534:
            PlaceLink(run);
            break;
        case 558:
            PlaceText(run, g_tagMgr ? g_tagMgr->ExpandMsgTags(run.text) : run.text);
            break;
        default:
            break;
        }
    }
}

void CCreateLineInfo::Arrange()
{
    int y = 0;
    int h = 0;
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        const std::vector<UIWindow*>& line = m_lines[i];
        if (i > 0)
            y += h + m_lineSpacing;
        h = 0;
        int total = 0;
        for (const UIWindow* w : line)
        {
            h = std::max(h, static_cast<int>(w->m_height));
            total += w->m_width;
        }
        // A line wider than the width starts at its left edge when centred.
        int x = m_align == 1 ? m_lineWidth - total : m_align == 2 ? std::max(0, (m_lineWidth - total) / 2) : 0;
        for (UIWindow* w : line)
        {
            w->Move(x, y + h - w->m_height);
            x += w->m_width;
        }
    }
    m_totalHeight = m_lines.empty() ? -m_lineSpacing : y + h;
}
