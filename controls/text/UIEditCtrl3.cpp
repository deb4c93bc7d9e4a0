#include "controls/text/UIEditCtrl3.h"

#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/ime/KeyboardState.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "app/CSkinMgr.h"
#include "controls/text/ItemLinkCode.h"
#include "controls/gauges/UIGage.h"
#include "controls/buttons/UIItemTagButton.h"
#include "controls/buttons/UINaviLinkButton.h"
#include "controls/gauges/UIScrollBar3.h"

#include <algorithm>

namespace UIEditCtrl3Parts
{
const std::string kItemOpen = "<ITEML>";
const std::string kItemClose = "</ITEML>";
constexpr uint32_t kLinkColour = 0x0082F2E1; // red 225, green 242, blue 130

bool EndsWithCrLf(const std::string& line)
{
    return line.size() >= 2 && line[line.size() - 2] == '\r' && line.back() == '\n';
}

uint32_t SelectionColour()
{
    int r = 0, g = 0, b = 0;
    g_skinMgr.GetColorChip(6, 2, r, g, b);
    return UIGage::Rgb(r, g, b);
}

std::string WithoutBreak(const std::string& line)
{
    return EndsWithCrLf(line) ? line.substr(0, line.size() - 2) : line;
}
} // namespace UIEditCtrl3Parts

UIEditCtrl3::~UIEditCtrl3()
{
    m_lines.clear();
    m_hardBreaks.clear();
    m_drawnLines.clear();
    m_linkGroups.clear();
}

int UIEditCtrl3::TextWidthOf(const std::string& text)
{
    return text.empty() ? 0 : GetTextWidth(text.c_str(), static_cast<int>(text.size()), 0, 12, false, false);
}

void UIEditCtrl3::OnCreate(int cx, int cy)
{
    auto* bar = new UIScrollBar3;
    bar->Create(cx - kBarWidth, 0, UIScrollBar::VERTICAL, cy);
    AddChild(bar);
    m_scrollBar = bar;
}

void UIEditCtrl3::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    if (m_scrollBar)
    {
        m_scrollBar->Move(m_width - kBarWidth, 0);
        m_scrollBar->Resize(m_scrollBar->m_width, cy);
    }
    UpdateScrollBar();
}

void UIEditCtrl3::UpdateScrollBar()
{
    const int visible = VisibleLines();
    int excess = m_lineCount - visible;
    if (excess == 1 && m_topLine == 0)
        excess = 0;
    m_scrollActive = excess > 0 ? 1 : 0;
    if (!m_scrollBar)
        return;
    if (excess <= 0)
    {
        m_scrollBar->SetRange(0, visible, m_lineCount);
        m_topLine = 0;
    }
    else
    {
        m_scrollBar->SetRange(excess, visible, m_lineCount);
        m_scrollBar->SetPos(m_topLine);
    }
    m_scrollBar->Invalidate();
}

void UIEditCtrl3::LimitTextLength()
{
    CutToMaxLength(true);
}

void UIEditCtrl3::SetText(const char* text)
{
    UIEditCtrl::SetText(text);
    const std::string value = text ? text : "";
    if (HasItemLinkTag(value))
        BuildItemLinks(value);
    if (m_parent)
        m_parent->Invalidate();
}

void UIEditCtrl3::SetLinkColor(uint32_t colour)
{
    for (auto& group : m_linkGroups)
        for (ItemLink& link : group)
            link.button->m_curColor = link.button->m_normalColor = link.button->m_hoverColor = colour;
}

std::string UIEditCtrl3::TakeDrawnText()
{
    // The drawn lines miss every line never drawn and every line with a navigation link:
    // the letter is taken from the text itself, each link's shown place back in its raw
    // form.
    std::string body = GetText();
    for (UIWindow* w : m_naviLinks)
    {
        const auto* button = dynamic_cast<const UINaviLinkButton*>(w);
        if (!button)
            continue;
        const std::string tag = "<" + LinkLabel(button->GetLinkText()) + ">";
        if (const size_t at = body.find(tag); at != std::string::npos)
            body.replace(at, tag.size(), button->GetLinkText());
    }
    m_drawnLines.clear();
    return body;
}

// ---- Lines ----------------------------------------------------------------------------

void UIEditCtrl3::WrapLines(const std::string& shown, int width)
{
    m_lines.clear();
    m_hardBreaks.clear();
    SplitTextLines(shown.c_str(), &m_lines, &m_hardBreaks, width);
    FixLineBreaks(width);
}

void UIEditCtrl3::FixLineBreaks(int width)
{
    // Every line is checked, however many there are: each byte of the text stays in
    // exactly one line.
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        const std::string body = UIEditCtrl3Parts::WithoutBreak(m_lines[i]);
        if (body.size() > 1 && TextWidthOf(body) > width)
        {
            std::vector<std::string> pieces;
            std::vector<bool> breaks;
            SplitTextLines(m_lines[i].c_str(), &pieces, &breaks, width);
            if (pieces.size() > 1)
            {
                const auto at = static_cast<std::ptrdiff_t>(i);
                m_lines.erase(m_lines.begin() + at);
                const bool hard = m_hardBreaks[i];
                m_hardBreaks.erase(m_hardBreaks.begin() + at);
                // The last piece of a wrapped line runs on at the front of the next line (which
                // is checked in its turn), so the paragraph reflows; the piece before a hard
                // break, or at the end of the text, stays a line of its own.
                const bool runsOn = !hard && i < m_lines.size();
                if (runsOn)
                {
                    m_lines[i].insert(0, pieces.back());
                    pieces.pop_back();
                }
                m_lines.insert(m_lines.begin() + at, pieces.begin(), pieces.end());
                std::vector<bool> flags(pieces.size(), false);
                flags.back() = hard;
                m_hardBreaks.insert(m_hardBreaks.begin() + at, flags.begin(), flags.end());
            }
        }
        // A label cut by the wrap moves whole to the next line.
        if (i + 1 < m_lines.size() && !m_hardBreaks[i])
        {
            std::string& line = m_lines[i];
            const size_t open = line.rfind('<');
            const size_t close = line.rfind('>');
            if (open != std::string::npos && open > 0 && (close == std::string::npos || close < open) &&
                m_lines[i + 1].find('>') != std::string::npos)
            {
                m_lines[i + 1].insert(0, line.substr(open));
                line.erase(open);
            }
        }
    }
}

int UIEditCtrl3::LineBytes(int line) const
{
    return line >= 0 && line < static_cast<int>(m_lines.size()) ? static_cast<int>(m_lines[static_cast<size_t>(line)].size())
                                                                : 0;
}

bool UIEditCtrl3::EndsWithBreak(int line) const
{
    return line >= 0 && line < static_cast<int>(m_lines.size()) &&
           UIEditCtrl3Parts::EndsWithCrLf(m_lines[static_cast<size_t>(line)]);
}

void UIEditCtrl3::LocateCaret(int caret, int* line, int* column) const
{
    int start = 0;
    const auto count = static_cast<int>(m_lines.size());
    for (int i = 0; i < count; ++i)
    {
        const int end = start + LineBytes(i);
        const bool last = i == count - 1;
        if (caret < end || (caret == end && !EndsWithBreak(i) && (last || m_endOfLineCaret)))
        {
            *line = i;
            *column = caret - start;
            return;
        }
        start = end;
    }
    *line = count > 0 && !EndsWithBreak(count - 1) ? count - 1 : count;
    *column = *line < count ? caret - (start - LineBytes(*line)) : 0;
}

void UIEditCtrl3::BuildLines()
{
    std::string shown = g_language ? g_language->GetCharsetTag(false) : "";
    shown += HasFocus() ? g_language->GetInputText() : m_text;
    const int width = m_scrollActive ? m_width - (m_scrollBar ? m_scrollBar->m_width : kBarWidth) - 3 : m_width - 6;
    WrapLines(shown, width);
    m_lineCount = static_cast<int>(m_lines.size()) + (m_extraLine ? 1 : 0);
}

int UIEditCtrl3::ColumnAt(const std::string& line, int x)
{
    const char* begin = line.c_str();
    const char* end = begin + line.size();
    int sum = 0;
    for (const char* p = begin; p < end;)
    {
        if (*p == '\r' || *p == '\n')
            return static_cast<int>(p - begin);
        const char* next = g_language ? g_language->CharNext(p) : p + 1;
        if (next <= p || next > end)
            next = p + 1;
        const int w = GetTextWidth(p, static_cast<int>(next - p), 0, 12, false, false);
        if (sum + w > x)
        {
            // The nearer of the two boundaries, the later one on a tie.
            return static_cast<int>((x - sum < sum + w - x ? p : next) - begin);
        }
        sum += w;
        p = next;
    }
    return static_cast<int>(line.size());
}

// ---- Drawing --------------------------------------------------------------------------

void UIEditCtrl3::OnDraw()
{
    ClearDC(UIGage::Rgb(m_bgRed, m_bgGreen, m_bgBlue));
    DrawText();
    if (m_parent)
        m_parent->Invalidate();
}

void UIEditCtrl3::FollowCaret(int caretLine)
{
    const int visible = VisibleLines();
    if (m_scrolled)
        return;
    if (m_movedUp)
    {
        if (caretLine < m_topLine)
            m_topLine = std::min(caretLine, std::max(m_lineCount - visible, 0));
    }
    else if (m_movedDown)
    {
        if (caretLine >= m_topLine + visible)
            m_topLine = caretLine - visible + 1;
    }
    else
    {
        m_topLine = m_lineCount > visible ? m_lineCount - visible : caretLine;
        if (m_extraLine && m_topLine > 0)
            --m_topLine;
    }
    m_topLine = std::max(m_topLine, 0);
}

bool UIEditCtrl3::PlaceLineNaviLinks(int line, const std::string& text, int lineStart, int startX, int y,
                                     int first, int last)
{
    const int tag = g_language ? static_cast<int>(std::string(g_language->GetCharsetTag(false)).size()) : 0;
    bool placed = false;
    // A broken tag takes its button away: walk a copy.
    const std::list<UIWindow*> links = m_naviLinks;
    for (UIWindow* w : links)
    {
        auto* button = dynamic_cast<UINaviLinkButton*>(w);
        if (!button)
            continue;
        const auto recorded = m_naviLinkLines.find(button);
        if (recorded != m_naviLinkLines.end() && (recorded->second < first || recorded->second >= last))
            button->Move(-1000, -1000);
        if (CheckNaviLink(button))
        {
            m_naviLinkLines.erase(button);
            continue;
        }
        const std::string label = LinkLabel(button->GetLinkText());
        const size_t found = text.find("<" + label + ">");
        if (found == std::string::npos)
            continue;
        m_naviLinkLines[button] = line;
        button->Move(startX - 1 + TextWidthOf(text.substr(0, found)), y);
        PushCaretOutOfTag(lineStart + static_cast<int>(found) - tag, static_cast<int>(label.size()));
        placed = true;
    }
    return placed;
}

void UIEditCtrl3::DrawText()
{
    const bool focused = HasFocus();
    if (focused)
        SyncFromInput();
    BuildLines();
    const int visible = VisibleLines();
    // Lines always start at x 3: the sideways scrolling of the one-line box measures the
    // whole text up to the caret, which here spans every line before it and would push
    // all lines out of sight in a box whose owner leaves the start free.
    const int startX = 3;
    const int lineDrop = (m_id == 499 || m_id == 486) ? 1 : 0;
    const int tag = g_language ? static_cast<int>(std::string(g_language->GetCharsetTag(false)).size()) : 0;
    const int last = std::min(m_topLine + visible, static_cast<int>(m_lines.size()));
    if (m_drawnLines.size() < m_lines.size())
        m_drawnLines.resize(m_lines.size());
    int lineStart = 0;
    for (int i = 0; i < m_topLine && i < static_cast<int>(m_lines.size()); ++i)
        lineStart += LineBytes(i);
    const int low = std::min(m_anchor, m_caret) + tag, high = std::max(m_anchor, m_caret) + tag;
    for (int i = std::max(m_topLine, 0); i < last; ++i)
    {
        const std::string& line = m_lines[static_cast<size_t>(i)];
        const int y = (i - m_topLine) * m_lineHeight + lineDrop;
        if (focused && low != high)
        {
            const int from = std::clamp(low - lineStart, 0, static_cast<int>(line.size()));
            const int to = std::clamp(high - lineStart, 0, static_cast<int>(line.size()));
            if (to > from)
            {
                const int x = std::max(startX + TextWidthOf(line.substr(0, static_cast<size_t>(from))), 3);
                const int w = TextWidthOf(line.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
                FillRect(x, y, std::min(w, m_width - x), 14, UIEditCtrl3Parts::SelectionColour());
            }
        }
        // A line holding a navigation-link tag is kept out of the drawn copies.
        m_drawnLines[static_cast<size_t>(i)] =
            PlaceLineNaviLinks(i, line, lineStart, startX, y, m_topLine, last) ? std::string() : line;
        const std::string body = UIEditCtrl3Parts::WithoutBreak(line);
        TextOutA(startX, y, body.c_str(), 0, 0, 12, m_textColor, false, false);
        for (auto& group : m_linkGroups)
            for (ItemLink& link : group)
            {
                if (link.line < m_topLine || link.line >= last)
                    link.button->Move(-100, -100);
                else if (link.line == i)
                    link.button->Move(link.x + 2, y);
            }
        lineStart += static_cast<int>(line.size());
    }

    int caretLine = 0, column = 0;
    LocateCaret(m_caret + tag, &caretLine, &column);
    m_textY = caretLine;
    if (m_lines.empty())
    {
        if (focused && (platform::Clock::Milliseconds() / 500) % 2 == 0 && CanShowCaret())
            TextOutA(1, 0, "|", 0, 0, 12, m_textColor, false, false);
        UpdateScrollBar();
        return;
    }
    if (focused)
    {
        const std::string line = caretLine < static_cast<int>(m_lines.size()) ? m_lines[static_cast<size_t>(caretLine)] : "";
        const int lineLength = static_cast<int>(line.size());
        if (lineLength != m_caretLineLength)
            m_scrolled = 0;
        m_caretLineLength = lineLength;
        m_caretX = TextWidthOf(line.substr(0, static_cast<size_t>(std::clamp(column, 0, lineLength))));
        const int composition = static_cast<int>(g_language->GetCompositionText().size());
        if (composition > 0)
        {
            m_caretX += std::max(TextWidthOf(g_language->GetCompositionText()), 4);
            PlaceCandidateWnd(m_caretX);
            PlaceKeyStrokeWnd(m_caretX);
        }
        if ((platform::Clock::Milliseconds() / 500) % 2 == 0 && CanShowCaret())
            TextOutA(startX + m_caretX - 2, (caretLine - m_topLine) * m_lineHeight + lineDrop, "|", 0, 0, 12,
                     m_textColor, false, false);
        FollowCaret(caretLine);
    }
    UpdateScrollBar();
}

// ---- Keys, lines and scrolling ----------------------------------------------------------

int64_t UIEditCtrl3::OnKey(int vk)
{
    // Up and Down moved the caret as messages 18 and 19 just before their key-down comes:
    // their step stays, so that a Down right after an Up comes back exactly.
    if (vk != platform::VK_UP && vk != platform::VK_DOWN)
        m_verticalStep = 0;
    if (!g_language)
        return kKeyTaken;
    SyncFromInput();
    BuildLines();
    const int tag = static_cast<int>(std::string(g_language->GetCharsetTag(false)).size());
    int line = 0, column = 0;
    LocateCaret(g_language->GetCaret() + tag, &line, &column);
    const int lineLength = LineBytes(line);
    const bool afterBreak = column == 0 && line > 0 && EndsWithBreak(line - 1);
    switch (vk)
    {
    case platform::VK_BACK:
        // The character message after the key takes the LF; this takes the CR with it.
        if (afterBreak)
            g_language->OnChar(8);
        break;
    case platform::VK_END:
        g_language->MoveCaretRightBy(lineLength - column - (EndsWithBreak(line) ? 2 : 0));
        m_endOfLineCaret = 1;
        break;
    case platform::VK_HOME:
        g_language->MoveCaretLeftBy(column);
        break;
    case platform::VK_LEFT:
        g_language->OnKeyDown(vk, 0);
        if (afterBreak)
            g_language->OnKeyDown(vk, 0);
        break;
    case platform::VK_RIGHT:
        g_language->OnKeyDown(vk, 0);
        if (EndsWithBreak(line) && column == lineLength - 2)
            g_language->OnKeyDown(vk, 0);
        break;
    case platform::VK_INSERT:
    case platform::VK_DELETE:
    case 'C':
    case 'V':
    case 'X':
        g_language->OnKeyDown(vk, 0);
        break;
    default:
        break;
    }
    SyncFromInput();
    Invalidate();
    return kKeyTaken;
}

void UIEditCtrl3::MoveLine(bool up)
{
    if (!g_language)
        return;
    SyncFromInput();
    BuildLines();
    const auto count = static_cast<int>(m_lines.size());
    if (count == 0 || (count == 1 && !EndsWithBreak(0)))
        return;
    const int tag = static_cast<int>(std::string(g_language->GetCharsetTag(false)).size());
    const int caret = g_language->GetCaret();
    int line = 0, column = 0;
    LocateCaret(caret + tag, &line, &column);
    const std::string current = line < count ? m_lines[static_cast<size_t>(line)] : "";
    const int caretX = TextWidthOf(current.substr(0, static_cast<size_t>(std::clamp(column, 0, LineBytes(line)))));
    if (up)
    {
        if (line <= 0)
            return;
        int step = 0;
        if (m_movedDown && m_verticalStep > 0 && caret == m_caretAtLastStep)
        {
            step = m_verticalStep;
        }
        else
        {
            const std::string& previous = m_lines[static_cast<size_t>(line - 1)];
            step = static_cast<int>(previous.size()) + column - ColumnAt(previous, caretX);
        }
        // Only the move just made counts as the last one: a second Up computes anew.
        m_movedDown = 0;
        g_language->MoveCaretLeftBy(step);
        m_verticalStep = step;
        m_movedUp = 1;
        m_endOfLineCaret = 1;
    }
    else
    {
        if (line + 1 >= count && !(line < count && EndsWithBreak(line)))
            return;
        int step = 0;
        if (m_movedUp && m_verticalStep > 0 && caret == m_caretAtLastStep)
        {
            step = m_verticalStep;
        }
        else
        {
            const std::string next = line + 1 < count ? m_lines[static_cast<size_t>(line + 1)] : "";
            step = LineBytes(line) - column + ColumnAt(next, caretX);
        }
        m_movedUp = 0;
        g_language->MoveCaretRightBy(step);
        m_verticalStep = step;
        m_movedDown = 1;
        m_endOfLineCaret = 0;
    }
    m_caretAtLastStep = g_language->GetCaret();
    SyncFromInput();
    Invalidate();
}

int UIEditCtrl3::Scroll(int lines)
{
    const int old = m_topLine;
    m_topLine = std::clamp(m_topLine + lines, 0, std::max(m_lineCount - VisibleLines(), 0));
    if (m_scrollBar)
    {
        m_scrollBar->SetPos(m_topLine);
        m_scrollBar->Invalidate();
    }
    Invalidate();
    if (m_parent)
        m_parent->Invalidate();
    m_scrolled = 1;
    return m_topLine - old;
}

void UIEditCtrl3::OnWheel(int delta)
{
    if (m_scrollActive)
        SendMsg(this, kScrollLinesMsg, delta > 0 ? -3 : 3);
}

int64_t UIEditCtrl3::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        if (m_extraLine && !platform::KeyboardState::IsDown(platform::VK_SHIFT))
            return UIWindow::SendMsg(sender, msg, a, b, c, d);
        if (g_language)
            g_language->InsertText("\r\n");
        Invalidate();
        return 0;
    case kScrollLinesMsg:
        return Scroll(static_cast<int>(a));
    case kPageUpMsg:
        return Scroll(1 - VisibleLines());
    case kPageDownMsg:
        return Scroll(VisibleLines() - 1);
    case kLineUpMsg:
        MoveLine(true);
        return 0;
    case kLineDownMsg:
        MoveLine(false);
        return 0;
    case kKeyDownMsg:
        m_scrolled = 0;
        return OnKey(static_cast<int>(a));
    default:
        return UIEditCtrl::SendMsg(sender, msg, a, b, c, d);
    }
}

// ---- Item links in the text -------------------------------------------------------------

void UIEditCtrl3::RemoveItemLinks()
{
    for (auto& group : m_linkGroups)
        for (ItemLink& link : group)
            RemoveChild(link.button, true);
    m_linkGroups.clear();
}

void UIEditCtrl3::BuildItemLinks(const std::string& text)
{
    using UIEditCtrl3Parts::kItemClose;
    using UIEditCtrl3Parts::kItemOpen;
    RemoveItemLinks();
    struct Found
    {
        size_t at;
        std::string label;
        ITEM_RECORD item;
    };
    std::vector<Found> found;
    std::string expanded;
    size_t from = 0;
    for (;;)
    {
        const size_t open = text.find(kItemOpen, from);
        const size_t close = open == std::string::npos ? open : text.find(kItemClose, open + kItemOpen.size());
        if (close == std::string::npos)
            break;
        expanded += text.substr(from, open - from);
        const std::string code = text.substr(open + kItemOpen.size(), close - open - kItemOpen.size());
        ITEM_RECORD item;
        if (ItemLinkCode::ToItem(code, item))
        {
            std::string cut;
            GetEllipsisTextW(cut, CSessionMgr::GetItemDisplayName(item).c_str(), m_width / 2);
            found.push_back({expanded.size(), "<" + cut + ">", item});
            expanded += found.back().label;
        }
        else
        {
            // A code that names no item stays as it came, without a button.
            expanded += text.substr(open, close + kItemClose.size() - open);
        }
        from = close + kItemClose.size();
    }
    expanded += text.substr(std::min(from, text.size()));
    if (!found.empty())
    {
        const int width = m_scrollActive ? m_width - (m_scrollBar ? m_scrollBar->m_width : kBarWidth) - 3 : m_width - 6;
        WrapLines(expanded, width);
        std::vector<ItemLink> group;
        for (const Found& link : found)
        {
            size_t start = 0;
            int line = 0;
            while (line + 1 < static_cast<int>(m_lines.size()) && start + m_lines[static_cast<size_t>(line)].size() <= link.at)
                start += m_lines[static_cast<size_t>(line++)].size();
            auto* button = new UIItemTagButton;
            button->SetText(link.label.c_str(), UIEditCtrl3Parts::kLinkColour, 0, 12, false, false);
            button->SetToolTip(CSessionMgr::GetItemDisplayName(link.item).c_str());
            button->SetId(UIItemTagButton::kWindowId);
            button->Resize(TextWidthOf(link.label) + 1, button->m_height);
            button->m_item = link.item;
            AddChild(button);
            const std::string& text2 = m_lines.empty() ? expanded : m_lines[static_cast<size_t>(line)];
            const size_t inLine = std::min(link.at - start, text2.size());
            group.push_back({button, line, TextWidthOf(text2.substr(0, inLine))});
        }
        m_linkGroups.push_back(std::move(group));
    }
    UIEditCtrl::SetText(expanded.c_str());
}
