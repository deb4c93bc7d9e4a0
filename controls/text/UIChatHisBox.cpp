#include "controls/text/UIChatHisBox.h"

#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "session/CSessionMgr.h"
#include "controls/text/ItemLinkCode.h"
#include "controls/lists/ListBoxBars.h"
#include "controls/buttons/UIItemTagButton.h"
#include "controls/text/UILinkPlace.h"
#include "controls/buttons/UINaviLinkButton.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/gauges/UIScrollBar2.h"

#include <algorithm>
#include <list>

namespace
{

constexpr uint32_t kLinkCaptionColour = 0x0082F2E1;
constexpr int kWrapMargin = 16;
constexpr size_t kReflowLimit = 23;

const std::string kChatHisItemOpen = "<ITEML>";
// The service whose interface reads right to left.
constexpr int kChatHisRightToLeftService = 19;
const std::string kChatHisItemClose = "</ITEML>";
const std::string kChatHisNaviOpen = "<NAVIL>";
const std::string kChatHisNaviClose = "</NAVIL>";

bool HasLink(const std::string& text)
{
    return g_tagMgr && g_tagMgr->HasLinkTag(text);
}

bool HasItemLink(const std::string& text)
{
    return text.find(kChatHisItemOpen) != std::string::npos ||
           text.find(kChatHisItemClose) != std::string::npos;
}

template <typename T> void DropFront(std::vector<T>& v, size_t n)
{
    v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.size())));
}

} // namespace

UIChatHisBox::UIChatHisBox()
{
    m_lineHeight = 14;
    m_lines.reserve(kLineLimit);
    m_lineColors.reserve(kLineLimit);
    m_lineTags.reserve(kLineLimit);
    m_rawTexts.reserve(kLineLimit);
    m_rawColors.reserve(kLineLimit);
    m_rawTags.reserve(kLineLimit);
}

UIChatHisBox::~UIChatHisBox()
{
    // The buttons are children and go with them.
    m_itemLinkGroups.clear();
    m_naviLinkGroups.clear();
}

void UIChatHisBox::Create(int x, int y, int width, int height, int /*transparent*/)
{
    UIListBox::Create(x, y, width, height, 1);
}

void UIChatHisBox::OnCreate(int cx, int cy)
{
    m_vScrollBar = new UIScrollBar2;
    m_hScrollBar = new UIScrollBar2;
    MakeListBars(*this, m_vScrollBar, m_hScrollBar, cx, cy);
}

void UIChatHisBox::SetShow(int show)
{
    m_show = show;
    if (show)
        Invalidate();
}

bool UIChatHisBox::AtBottom() const
{
    return !m_canScroll || m_firstLine == LineCount() + m_reservedLines - VisibleRows();
}

void UIChatHisBox::ScrollToBottom()
{
    m_firstLine = LineCount() + m_reservedLines - VisibleRows();
    if (m_vScrollBar)
    {
        m_vScrollBar->SetPos(m_firstLine);
        m_vScrollBar->Invalidate();
    }
}

void UIChatHisBox::Resize(int cx, int cy)
{
    UIListBox::Resize(cx, cy);
    if (m_canScroll)
        ScrollToBottom();
    else
    {
        m_firstLine = 0;
        if (m_vScrollBar)
            m_vScrollBar->SetPos(0);
    }
    if (m_vScrollBar)
        m_vScrollBar->Move(cx - 13, 0);
}

void UIChatHisBox::Resize(int cx, int cy, bool rewrap)
{
    const bool widthChanged = cx != m_width;
    Resize(cx, cy);
    if (widthChanged && rewrap)
        Rewrap();
}

void UIChatHisBox::ClearItems()
{
    UIListBox::ClearItems();
    m_lineColors.clear();
    m_lineTags.clear();
}

void UIChatHisBox::RemoveLinkButtons(std::list<std::vector<UIChatLink>>& groups)
{
    for (const auto& group : groups)
        for (const UIChatLink& link : group)
            RemoveChild(link.button, true);
    groups.clear();
}

void UIChatHisBox::ClearLines()
{
    m_rawTexts.clear();
    m_rawColors.clear();
    m_rawTags.clear();
    ClearItems();
    RemoveLinkButtons(m_itemLinkGroups);
    RemoveLinkButtons(m_naviLinkGroups);
}

// ---- Adding lines ---------------------------------------------------------------------

void UIChatHisBox::AddText(const char* text, uint32_t colour, const char* tag)
{
    if (!text)
        return;
    if (HasLink(text))
    {
        AddLine(text, colour, tag);
        return;
    }
    std::list<std::string> pieces;
    WrapText(text, &pieces, m_width - (m_vScrollBar ? kWrapMargin : 0));
    for (const std::string& piece : pieces)
        AddLine(piece.c_str(), colour, tag);
}

void UIChatHisBox::AddLine(const char* textArg, uint32_t colour, const char* tag)
{
    const std::string text = textArg ? textArg : "";
    const bool atBottom = AtBottom();
    if (LineCount() >= m_lineLimit)
    {
        DropNaviButtons();
        DropItemButtons();
        DropOldestLines();
    }
    m_lineTags.emplace_back(tag ? tag : "");
    m_lineColors.push_back(colour);
    if (HasItemLink(text))
        AddItemLinkLine(text, colour);
    else if (HasLink(text))
        AddNaviLinkLine(text, colour);
    else
        AddItem(text.c_str());
    if (m_canScroll && atBottom)
        ScrollToBottom();
    Invalidate();
}

void UIChatHisBox::StoreRawLine(const char* text, uint32_t colour, const char* tag)
{
    if (static_cast<int>(m_rawTexts.size()) >= m_lineLimit)
        DropOldestRawLines();
    m_rawTexts.emplace_back(text ? text : "");
    m_rawColors.push_back(colour);
    m_rawTags.emplace_back(tag ? tag : "");
}

void UIChatHisBox::Rewrap()
{
    ClearItems();
    RemoveLinkButtons(m_itemLinkGroups);
    RemoveLinkButtons(m_naviLinkGroups);
    // Copies: a layout never changes the store, but the loop must not depend on it.
    const std::vector<std::string> texts = m_rawTexts;
    const std::vector<uint32_t> colours = m_rawColors;
    const std::vector<std::string> tags = m_rawTags;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const char* tag = i < tags.size() ? tags[i].c_str() : nullptr;
        const uint32_t colour = i < colours.size() ? colours[i] : 0;
        if (texts[i].find(kChatHisItemOpen) != std::string::npos)
            AddLine(texts[i].c_str(), colour, tag);
        else
            AddText(texts[i].c_str(), colour, tag);
    }
    UpdateScrollBar();
}

void UIChatHisBox::CopyMessagesFrom(const UIChatHisBox& other)
{
    if (&other != this)
    {
        m_rawTexts = other.m_rawTexts;
        m_rawColors = other.m_rawColors;
        m_rawTags = other.m_rawTags;
    }
    Rewrap();
}

bool UIChatHisBox::RightToLeft()
{
    return g_serviceType == kChatHisRightToLeftService && g_windowMgr.m_arabicInterface;
}

const char* UIChatHisBox::GetLineTag(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_lineTags.size()) ||
        m_lineTags[static_cast<size_t>(index)].empty())
        return nullptr;
    return m_lineTags[static_cast<size_t>(index)].c_str();
}

// ---- The halving ----------------------------------------------------------------------

void UIChatHisBox::DropButtons(std::list<std::vector<UIChatLink>>& groups, bool naviOnly)
{
    const int half = LineCount() / 2;
    for (auto group = groups.begin(); group != groups.end();)
    {
        bool lost = false;
        for (UIChatLink& link : *group)
        {
            if (naviOnly && link.button->m_id != UINaviLinkButton::kWindowId)
                continue;
            link.place->linkLine -= half;
            lost = lost || link.place->linkLine < 0;
        }
        if (!lost)
        {
            ++group;
            continue;
        }
        // The buttons of a group share one line: they all go.
        for (const UIChatLink& link : *group)
            RemoveChild(link.button, true);
        group = groups.erase(group);
    }
}

void UIChatHisBox::DropNaviButtons()
{
    DropButtons(m_naviLinkGroups, true);
}

void UIChatHisBox::DropItemButtons()
{
    DropButtons(m_itemLinkGroups, false);
}

void UIChatHisBox::DropOldestLines()
{
    const size_t half = m_lines.size() / 2;
    DropFront(m_lines, half);
    DropFront(m_lineColors, half);
    DropFront(m_lineTags, half);
    UpdateScrollBar();
}

void UIChatHisBox::DropOldestRawLines()
{
    const size_t half = m_rawTexts.size() / 2;
    DropFront(m_rawTexts, half);
    DropFront(m_rawColors, half);
    DropFront(m_rawTags, half);
    Rewrap();
}

// ---- Link lines -----------------------------------------------------------------------

std::vector<std::string> UIChatHisBox::WrapLinkText(const std::string& text)
{
    std::list<std::string> pieces;
    WrapText(text.c_str(), &pieces, m_width - kWrapMargin);
    return {pieces.begin(), pieces.end()};
}

void UIChatHisBox::ReflowLinkLines(std::vector<std::string>& lines)
{
    for (size_t i = 0; lines.size() <= kReflowLimit && i < lines.size(); ++i)
    {
        std::vector<std::string> pieces = WrapLinkText(lines[i]);
        if (pieces.size() > 1)
        {
            lines[i] = pieces.front();
            std::vector<std::string> inserted(pieces.begin() + 1, pieces.end());
            if (i + 1 < lines.size())
            {
                lines[i + 1] = inserted.back() + lines[i + 1];
                inserted.pop_back();
            }
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, inserted.begin(),
                         inserted.end());
            lines.erase(std::remove_if(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.end(),
                                       [](const std::string& s) { return s.empty(); }),
                        lines.end());
        }
        // A caption never stays cut between two lines.
        const size_t open = lines[i].rfind('<');
        if (open != std::string::npos && lines[i].find('>', open) == std::string::npos &&
            i + 1 < lines.size() && lines[i + 1].find('>') != std::string::npos)
        {
            lines[i + 1] = lines[i].substr(open) + lines[i + 1];
            lines[i].resize(open);
        }
    }
}

std::string UIChatHisBox::BuildNaviLinkLine(const std::string& line, std::string& rest)
{
    if (line.find('<') == std::string::npos && line.find('>') == std::string::npos)
    {
        const size_t at = rest.find(line);
        if (at != std::string::npos)
            rest = rest.substr(at + line.size());
        return line;
    }
    const size_t open = rest.find(kChatHisNaviOpen);
    const size_t close = open == std::string::npos ? std::string::npos : rest.find(kChatHisNaviClose, open);
    if (close == std::string::npos)
        return line;
    std::string out = rest.substr(0, open);
    const size_t tagEnd = close + kChatHisNaviClose.size();
    const std::string tag = rest.substr(open, tagEnd - open);
    const std::string display = g_tagMgr ? g_tagMgr->NaviLinkDisplayText(tag, false) : tag;
    const std::string caption = MakeLinkCaption(display);
    const size_t captionAt = line.find(caption);
    const std::string after =
        captionAt == std::string::npos ? std::string() : line.substr(captionAt + caption.size());

    auto* button = new UINaviLinkButton;
    button->m_naviTag = tag;
    button->SetText(caption.c_str(), kLinkCaptionColour, 0, 12, false, false);
    if (caption.size() < display.size() + 2)
        button->SetToolTip(display.c_str());
    button->UIWindow::Resize(GetTextWidth(caption.c_str(), 0, 0, 12, false, false) + 1, button->m_height);
    AddChild(button);
    button->linkLine = LineCount();
    button->linkX = (out.empty() ? 0 : GetTextWidth(out.c_str(), 0, 0, 12, false, false)) - m_scrollX;
    m_naviLinkGroups.push_back({UIChatLink{button, button}});

    out += caption + after;
    rest = rest.substr(std::min(rest.size(), tagEnd + after.size()));
    return out;
}

void UIChatHisBox::AddNaviLinkLine(const std::string& text, uint32_t colour)
{
    if (!HasLink(text))
    {
        AddItem(text.c_str());
        return;
    }
    const std::string display = g_tagMgr->ExpandNaviLink(text);
    std::vector<std::string> lines = WrapLinkText(display);
    ReflowLinkLines(lines);
    std::string rest = text;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::string line = BuildNaviLinkLine(lines[i], rest);
        if (i > 0)
        {
            m_lineColors.push_back(colour);
            m_lineTags.emplace_back();
        }
        AddItem(line.c_str());
    }
}

bool UIChatHisBox::FindItemLink(const std::string& text, size_t from, ItemLinkHit& hit)
{
    hit = ItemLinkHit{};
    if (from >= text.size())
        return false;
    const size_t close = text.find(kChatHisItemClose, from);
    if (close == std::string::npos)
        return false;
    hit.end = close + kChatHisItemClose.size();
    const size_t open = close >= from + kChatHisItemOpen.size() ? text.rfind(kChatHisItemOpen, close - kChatHisItemOpen.size())
                                                                 : std::string::npos;
    if (open == std::string::npos || open < from)
    {
        hit.open = close;
        return true;
    }
    hit.open = open;
    hit.code = text.substr(open + kChatHisItemOpen.size(), close - open - kChatHisItemOpen.size());
    hit.valid = ItemLinkCode::ToItem(hit.code, hit.item);
    return true;
}

std::string UIChatHisBox::MakeLinkCaption(const std::string& text)
{
    std::string cut;
    GetEllipsisTextW(cut, text.c_str(), m_width / 2);
    return "<" + cut + ">";
}

std::string UIChatHisBox::ExpandItemLinkCodes(const std::string& text)
{
    if (text.find(kChatHisItemOpen) == std::string::npos)
        return text;
    std::string out;
    size_t from = 0;
    ItemLinkHit hit;
    while (FindItemLink(text, from, hit))
    {
        if (hit.valid)
        {
            out += text.substr(from, hit.open - from);
            out += MakeLinkCaption(CSessionMgr::GetItemDisplayName(hit.item));
        }
        else
            out += text.substr(from, hit.end - from);
        from = hit.end;
    }
    return out + text.substr(std::min(from, text.size()));
}

std::string UIChatHisBox::BuildItemLinkLine(const std::string& line, std::string& rest)
{
    if (rest.find(kChatHisItemOpen) == std::string::npos)
        return line;
    const size_t n = line.size();
    std::string out;
    std::vector<UIChatLink> group;
    size_t used = 0; // how much of rest the line has used
    size_t search = 0;
    ItemLinkHit hit;
    while (FindItemLink(rest, search, hit))
    {
        search = hit.end;
        if (!hit.valid)
            continue;
        if (out.size() >= n)
            break;
        const std::string plain = rest.substr(used, hit.open - used);
        if (out.size() + plain.size() > n)
        {
            const size_t take = n - out.size();
            out += plain.substr(0, take);
            used += take;
            break;
        }
        out += plain;
        const std::string name = CSessionMgr::GetItemDisplayName(hit.item);
        const std::string caption = MakeLinkCaption(name);
        if (out.size() + caption.size() > n)
        {
            // The caption does not fit: the link starts the next line.
            used += plain.size();
            break;
        }
        auto* button = new UIItemTagButton;
        button->m_item = hit.item;
        button->SetText(caption.c_str(), kLinkCaptionColour, 0, 12, false, false);
        button->SetToolTip(name.c_str());
        button->SetId(UIItemTagButton::kWindowId);
        button->LimitWidth(GetTextWidth(caption.c_str(), 0, 0, 12, false, false) + 1, button->m_height);
        // A maker shown nameless: the name is asked for, and its answer lays the box out
        // again with it.
        if (caption.find(MsgStr(581)) != std::string::npos)
        {
            button->m_makerId = static_cast<int32_t>(static_cast<uint32_t>(hit.item.cards[2]) +
                                                     (static_cast<uint32_t>(hit.item.cards[3]) << 16));
            g_sessionMgr.AddToIdSet(button->m_makerId);
        }
        AddChild(button);
        button->linkLine = LineCount();
        button->linkX = (out.empty() ? 0 : GetTextWidth(out.c_str(), 0, 0, 12, false, false)) - m_scrollX;
        group.push_back(UIChatLink{button, button});
        out += caption;
        used = hit.end;
    }
    if (out.size() < n)
    {
        const std::string more = rest.substr(std::min(used, rest.size()), n - out.size());
        out += more;
        used += more.size();
    }
    rest = rest.substr(std::min(used, rest.size()));
    m_itemLinkGroups.push_back(std::move(group));
    return out;
}

void UIChatHisBox::AddItemLinkLine(const std::string& text, uint32_t colour)
{
    if (text.find(kChatHisItemOpen) == std::string::npos || text.find(kChatHisItemClose) == std::string::npos)
    {
        AddItem(text.c_str());
        return;
    }
    std::vector<std::string> lines = WrapLinkText(ExpandItemLinkCodes(text));
    ReflowLinkLines(lines);
    std::string rest = text;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::string line = BuildItemLinkLine(lines[i], rest);
        if (i > 0)
        {
            m_lineColors.push_back(colour);
            m_lineTags.emplace_back();
        }
        AddItem(line.c_str());
    }
}

// ---- Drawing and the mouse ------------------------------------------------------------

void UIChatHisBox::PlaceLinkButtons(int line, int end)
{
    for (auto* groups : {&m_naviLinkGroups, &m_itemLinkGroups})
        for (const auto& group : *groups)
            for (const UIChatLink& link : group)
            {
                const int at = link.place->linkLine;
                if (at < m_firstLine || at > end - 1)
                    link.button->Move(-100, -100);
                else if (at == line)
                    link.button->Move(link.place->linkX + 1, (line - m_firstLine) * m_lineHeight + 2);
            }
}

void UIChatHisBox::DrawLines(int x, bool shadow)
{
    const int end = std::min(LineCount(), m_firstLine + VisibleRows() - m_reservedLines);
    const bool rightToLeft = RightToLeft();
    for (int i = std::max(m_firstLine, 0); i < end; ++i)
    {
        const int row = i - m_firstLine;
        const char* line = m_lines[static_cast<size_t>(i)].c_str();
        const uint32_t colour =
            static_cast<size_t>(i) < m_lineColors.size() ? m_lineColors[static_cast<size_t>(i)] : 0;
        // Right to left, the line ends 19 pixels from the right edge.
        const int left = rightToLeft ? m_width - GetTextWidth(line, 0, 0, 12, false, false) - 19 : x;
        if (shadow)
            TextOutA(left + 1, row * m_lineHeight + 4, line, 0, 0, 12, 0x000000, false, false);
        TextOutA(left, row * m_lineHeight + 3, line, 0, 0, 12, colour, false, false);
        PlaceLinkButtons(i, end);
    }
}

void UIChatHisBox::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_parent && m_x >= 0 && m_y >= 0)
        m_parent->SendMsg(this, kClearAreaMsg, 0, 0, 0, 0);
    DrawLines(2, true);
}

void UIChatHisBox::OnLBtnDown(int x, int y)
{
    m_selected = GetItemIndexAt(x, y);
}

void UIChatHisBox::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    // Only lines added with a tag text have an entry: the index is checked against them.
    const char* tag = GetLineTag(m_selected);
    if (tag && m_parent)
        m_parent->SendMsg(this, kNotifyMsg, kTagDoubleClick, reinterpret_cast<intptr_t>(tag), 0, 0);
}
