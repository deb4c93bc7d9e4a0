#include "controls/text/UITextViewer.h"

#include "app/CSkinMgr.h"
#include "controls/buttons/UITextButton.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/TextSplit.h"
#include "foundation/text/CTagMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstring>
#include <list>

namespace UITextViewerLinks
{
constexpr uint32_t Rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}

struct Kind
{
    int id;
    const char* open;
    const char* close;
    uint32_t colour;
    uint32_t hover;
};

constexpr Kind kKinds[] = {
    {UITextViewer::kLinkItem, "<ITEM>", "</ITEM>", Rgb(74, 147, 244), Rgb(100, 120, 255)},
    {UITextViewer::kLinkWeb, "<URL>", "</URL>", Rgb(0, 163, 230), Rgb(0, 183, 239)},
    {UITextViewer::kLinkNavigation, "<NAVI>", "</NAVI>", Rgb(74, 147, 244), Rgb(100, 120, 255)},
    {UITextViewer::kLinkTip, "<TIPBOX>", "</TIPBOX>", Rgb(74, 147, 244), Rgb(100, 120, 255)},
    {UITextViewer::kLinkQuest, "<QUEST>", "</QUEST>", Rgb(74, 147, 244), Rgb(100, 120, 255)},
};

constexpr int kChatWindow = 1;

// The chat window's item links written out as their captions, while there is one.
std::string ExpandChatItemLinks(const std::string& text)
{
    if (!g_windowMgr.GetWindow(kChatWindow) || !g_uiManagerHooks.expandItemLinks)
        return text;
    return g_uiManagerHooks.expandItemLinks(text);
}

std::string ExpandNaviLinks(const std::string& text)
{
    return g_tagMgr ? g_tagMgr->ExpandNaviLink(text) : text;
}

using Convert = void (*)(std::string&, const char*);

std::string Apply(Convert convert, const std::string& text)
{
    std::string out;
    convert(out, text.c_str());
    return out;
}

// The colour-free text a link pass searches, every other kind of tag turned into what the
// viewer shows, so that offsets match the shown lines.
std::string PassText(int kind, const std::string& text)
{
    std::string s;
    UIWindow::StripColorCodes(s, text.c_str());
    const auto url = [&] { s = Apply(UIWindow::ConvertUrlTags, s); };
    const auto navi = [&] { s = Apply(UIWindow::ConvertNaviTags, s); };
    const auto item = [&] { s = Apply(UIWindow::ConvertItemTags, s); };
    const auto tip = [&] { s = Apply(UIWindow::ConvertTipboxTags, s); };
    const auto quest = [&] { s = Apply(UIWindow::ConvertQuestTags, s); };
    const auto chat = [&] { s = ExpandChatItemLinks(s); };
    const auto links = [&] { s = ExpandNaviLinks(s); };
    switch (kind)
    {
    case UITextViewer::kLinkItem: url(), navi(), chat(), links(), tip(), quest(); break;
    case UITextViewer::kLinkWeb: navi(), item(), chat(), tip(), links(), quest(); break;
    case UITextViewer::kLinkNavigation: url(), item(), chat(), tip(), links(), quest(); break;
    case UITextViewer::kLinkTip: url(), navi(), item(), quest(), chat(), links(); break;
    default: url(), navi(), item(), chat(), links(), tip(); break;
    }
    return s;
}

// Parameters of a link are its data cut at every comma; empty data gives none.
std::vector<std::string> SplitParams(const std::string& data)
{
    std::vector<std::string> params;
    if (data.empty())
        return params;
    size_t from = 0;
    for (;;)
    {
        const size_t comma = data.find(',', from);
        params.push_back(data.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            return params;
        from = comma + 1;
    }
}

// "\\n" and "\\r" (a backslash and the letter) become the line breaks they stand for.
void UnescapeLineBreaks(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'r'))
        {
            out += text[i + 1] == 'n' ? '\n' : '\r';
            ++i;
            continue;
        }
        out += text[i];
    }
    text = std::move(out);
}
} // namespace UITextViewerLinks

UITextViewer::UITextViewer()
{
    m_lineHeight = 18;
    int r = 0, g = 0, b = 0;
    g_skinMgr.GetColorChip(18, 2, r, g, b);
    m_bgColor = 0xFF000000u | static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
                static_cast<uint32_t>(b & 0xFF) << 16;
    m_outlineMode = 0;
    Invalidate();
}

int64_t UITextViewer::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    {
        const int oldScrollX = m_scrollX;
        UIListBox::SendMsg(sender, msg, a, b, c, d);
        PlaceLinkButtons(oldScrollX);
        return 0;
    }
    case 18:
    case 19:
        if (m_canScroll)
            SendMsg(m_vScrollBar, 7, msg == 18 ? -1 : 1);
        return 0;
    case kAddTextMsg:
        AddText(reinterpret_cast<char*>(a), static_cast<int>(b), c != 0, d != 0);
        return 0;
    case kLinkClickMsg:
        FollowLink(sender, static_cast<int>(a));
        return 0;
    default:
        return UIListBox::SendMsg(sender, msg, a, b, c, d);
    }
}

int UITextViewer::AddWrapped(const std::string& text, int wrapBytes, bool c, bool d)
{
    const int before = LineCount();
    if (d)
    {
        int width = m_width - 4;
        if (c && m_vScrollBar)
            width -= m_vScrollBar->m_width + 2;
        std::list<std::string> lines;
        WrapText(text.c_str(), &lines, width);
        for (const std::string& line : lines)
            AddItem(line.c_str());
    }
    else
    {
        std::vector<std::string> lines;
        SplitTaggedTextByLength(text, &lines, wrapBytes, c);
        for (const std::string& line : lines)
            AddItem(line.c_str());
    }
    return LineCount() - before;
}

void UITextViewer::AddText(char* text, int wrapBytes, bool c, bool d)
{
    namespace L = UITextViewerLinks;
    if (!text)
        return;
    if (wrapBytes == kSplitMode)
    {
        std::vector<std::string> lines;
        SplitTextByLength(text, &lines, kSplitBytes);
        for (const std::string& line : lines)
            AddItem(line.c_str());
        m_outlineMode = 1;
        Invalidate();
        return;
    }
    const int limit = wrapBytes == 0 ? kDefaultWrapBytes : wrapBytes;
    std::string source = text;
    if (!HasDisplayTags(source))
    {
        AddWrapped(source, limit, c, d);
    }
    else
    {
        // The shortened text goes back into the caller's buffer, which it always fits.
        L::UnescapeLineBreaks(source);
        std::memcpy(text, source.c_str(), source.size() + 1);
        std::string display = L::Apply(ConvertUrlTags, source);
        display = L::Apply(ConvertNaviTags, display);
        display = L::Apply(ConvertTipboxTags, display);
        display = L::Apply(ConvertItemTags, display);
        display = L::Apply(ConvertInfoTags, display);
        display = L::ExpandChatItemLinks(display);
        display = L::ExpandNaviLinks(display);
        display = L::Apply(ConvertQuestTags, display);
        const int added = AddWrapped(display, limit, c, d);
        NoteGaps(display, added);
        for (const L::Kind& kind : L::kKinds)
            AddLinks(source, added, kind.id);
    }
    m_outlineMode = 0;
    Invalidate();
}

UITextButton* UITextViewer::AddLinkButton(const std::string& label, const std::string& data, int kindId,
                                          LinkPosition at)
{
    namespace L = UITextViewerLinks;
    const L::Kind* kind = std::find_if(std::begin(L::kKinds), std::end(L::kKinds), [kindId](const L::Kind& k) { return k.id == kindId; });
    auto* button = new UITextButton;
    button->SetText(label.c_str(), kind->colour, 0, 12, false, true);
    button->LimitWidth(GetTextWidth(label.c_str(), 0, 0, 12, false, false) + 1, button->m_height);
    button->m_hoverColor = kind->hover;
    button->SetId(kindId);
    button->m_lineNumber = at.line;
    button->Move(at.x, -100);
    AddChild(button);
    button->m_params = L::SplitParams(data);
    m_linkButtons.push_back(button);
    return button;
}

std::vector<std::string> UITextViewer::SplitTipLabel(const std::string& label, int offset)
{
    constexpr size_t kPiece = 32;
    std::vector<std::string> pieces;
    size_t start = 0;
    // The label is taken to begin within the first 32 characters of the text.
    size_t limit = offset >= 0 && static_cast<size_t>(offset) < kPiece ? kPiece - static_cast<size_t>(offset) : 1;
    while (start < label.size())
    {
        const size_t feed = label.find('\n', start);
        if (feed != std::string::npos && feed - start <= limit)
        {
            pieces.push_back(label.substr(start, feed - start));
            start = feed + 1;
        }
        else if (label.size() - start <= limit)
        {
            pieces.push_back(label.substr(start));
            break;
        }
        else
        {
            // After the last run of blanks that lies within the limit, else at the limit,
            // never inside a double-byte character.
            size_t end = start + limit;
            const size_t blank = label.find_last_of(' ', end - 1);
            if (blank != std::string::npos && blank >= start)
                end = blank + 1;
            else
            {
                const char* base = label.c_str();
                const char* p = base + start;
                while (p < base + end)
                {
                    const char* next = NextChar(p, base + label.size());
                    if (next > base + end && p > base + start)
                        break;
                    p = next;
                }
                end = static_cast<size_t>(p - base);
            }
            pieces.push_back(label.substr(start, end - start));
            start = end;
        }
        limit = kPiece;
    }
    return pieces;
}

bool UITextViewer::AddLinks(const std::string& text, int added, int kindId)
{
    namespace L = UITextViewerLinks;
    const L::Kind* kind = std::find_if(std::begin(L::kKinds), std::end(L::kKinds), [kindId](const L::Kind& k) { return k.id == kindId; });
    const std::string searched = L::PassText(kindId, text);
    std::vector<UILinkRecord> links;
    SplitLinkTags(searched.c_str(), kind->open, kind->close, &links);
    for (const UILinkRecord& link : links)
    {
        const LinkPosition at = GetLinkPosition(link.position, added);
        if (kindId != kLinkTip || !m_splitTipLinks)
        {
            AddLinkButton(link.text, link.info, kindId, at);
            continue;
        }
        const std::vector<std::string> pieces = SplitTipLabel(link.text, link.position);
        const int firstAdded = std::max(LineCount() - added, 0);
        for (size_t i = 0; i < pieces.size(); ++i)
            AddLinkButton(pieces[i], link.info, kindId,
                          i == 0 ? at : LinkPosition{firstAdded + static_cast<int>(i), 2});
    }
    if (links.empty())
        return false;
    SendMsg(nullptr, 7, 0);
    return true;
}

void UITextViewer::NoteGaps(const std::string& display, int added)
{
    std::string text;
    StripColorCodes(text, display.c_str());
    m_gapBefore.resize(m_lines.size(), 0);
    size_t cursor = 0;
    for (int i = std::max(LineCount() - added, 0); i < LineCount(); ++i)
    {
        std::string line;
        StripColorCodes(line, m_lines[static_cast<size_t>(i)].c_str());
        const size_t at = text.find(line, cursor);
        if (at == std::string::npos)
            continue;
        m_gapBefore[static_cast<size_t>(i)] = static_cast<int32_t>(at - cursor);
        cursor = at + line.size();
    }
}

UITextViewer::LinkPosition UITextViewer::GetLinkPosition(int offset, int added)
{
    int total = 0;
    for (int i = std::max(LineCount() - added, 0); i < LineCount(); ++i)
    {
        std::string line;
        StripColorCodes(line, m_lines[static_cast<size_t>(i)].c_str());
        const int length = static_cast<int>(line.size());
        // The line breaks the wrap dropped count as text before the line.
        if (static_cast<size_t>(i) < m_gapBefore.size())
            total += m_gapBefore[static_cast<size_t>(i)];
        if (total + length > offset)
        {
            const int within = std::clamp(offset - total, 0, length);
            const int x = within > 0 ? GetTextWidth(line.c_str(), within, 0, 12, false, false) : 0;
            return {i, x + 2};
        }
        total += length;
    }
    return {};
}

void UITextViewer::PlaceLinkButtons(int oldScrollX)
{
    const int visible = VisibleRows();
    for (UITextButton* button : m_linkButtons)
    {
        const int line = button->m_lineNumber;
        if (line < m_firstLine || line >= m_firstLine + visible - m_reservedLines)
        {
            button->SetActive(false);
            continue;
        }
        button->SetActive(true);
        button->Move(button->m_x + oldScrollX - m_scrollX, (line - m_firstLine) * m_lineHeight + 3);
    }
}

void UITextViewer::FollowLink(UIWindow* button, int kind)
{
    auto* link = dynamic_cast<UITextButton*>(button);
    if (!link || std::find(m_linkButtons.begin(), m_linkButtons.end(), link) == m_linkButtons.end())
        return;
    // The quest link is followed even without parameters: it opens quest 0.
    if (kind == kLinkQuest && link->m_params.empty())
    {
        UITagTextViewer::FollowLink(kind, {std::string()});
        return;
    }
    UITagTextViewer::FollowLink(kind, link->m_params);
}

void UITextViewer::DrawBackground(bool transparent)
{
    if (transparent)
    {
        ClearDC(kTransparentKey);
        if (m_parent)
            m_parent->Invalidate();
        return;
    }
    ClearDC(m_bgColor);
}

uint32_t UITextViewer::ColourAtFirstLine() const
{
    uint32_t colour = 0;
    const int above = std::min(m_firstLine, LineCount());
    for (int i = 0; i < above; ++i)
    {
        const std::string& line = m_lines[static_cast<size_t>(i)];
        const char* end = line.c_str() + line.size();
        for (const char* p = FindNextColorCode(line.c_str(), end); p < end; p = FindNextColorCode(p + 1, end))
            ParseColorCode(p, &colour);
    }
    return colour;
}

void UITextViewer::OnDraw()
{
    DrawBackground(m_transparent != 0);
    // The line pitch less the reserved lines, as the panel has always counted them.
    const int divisor = m_lineHeight == m_reservedLines ? 1 : m_lineHeight - m_reservedLines;
    const int visible = m_height / divisor;
    if (visible <= 0)
        return;
    uint32_t colour = ColourAtFirstLine();
    const int last = static_cast<int>(std::min<int64_t>(LineCount(), static_cast<int64_t>(m_firstLine) + visible));
    for (int i = std::max(m_firstLine, 0), k = 0; i < last; ++i, ++k)
    {
        const std::string& line = m_lines[static_cast<size_t>(i)];
        const int y = k * m_lineHeight + 4;
        if (m_outlineMode)
            TextOutWithOutline(3, y, line.c_str(), 0, 0, 0xFFFFFF, 0, 12, false, false);
        else if (m_outlined)
            TextOutWithColorCodesOutlined(3, y, line.c_str(), 0, &colour, m_bgColor, 0, 12, m_outlineBold != 0);
        else
            TextOutWithColorCodes(3, y, line.c_str(), 0, &colour, 0, 12, false);
    }
}

void UITextViewer::DeleteLinkButtons()
{
    for (UITextButton* button : m_linkButtons)
        RemoveChild(button, true);
    m_linkButtons.clear();
}

void UITextViewer::ClearItems()
{
    UIListBox::ClearItems();
    m_gapBefore.clear();
    DeleteLinkButtons();
    Invalidate();
}

int UITextViewer::GetTextLength() const
{
    size_t total = 0;
    for (const std::string& line : m_lines)
        total += line.size();
    return static_cast<int>(std::min<size_t>(total, INT32_MAX));
}

bool UITextViewer::GetText(char* dst, int len) const
{
    if (!dst)
        return false;
    const size_t total = static_cast<size_t>(GetTextLength());
    size_t want = len <= 0 ? total : std::min(static_cast<size_t>(len), total);
    for (const std::string& line : m_lines)
    {
        if (want == 0)
            break;
        const size_t n = std::min(want, line.size());
        std::memcpy(dst, line.data(), n);
        dst += n;
        want -= n;
    }
    return true;
}
