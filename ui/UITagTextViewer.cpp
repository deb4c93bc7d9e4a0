#include "ui/UITagTextViewer.h"

#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/WordSplit.h"
#include "platform/system/Shell.h"
#include "ui/CCreateLineInfo.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdlib>

namespace
{

enum LinkKind
{
    kLinkWeb = 432,
    kLinkNavigation = 433,
    kLinkItem = 459,
    kLinkTip = 512,
    kLinkQuest = 534,
};

constexpr uint32_t kMagenta = 0xFF00FF;
// The item description window and what it takes: an item record.
constexpr int kItemDescriptionWindow = 12;
constexpr int kItemRecordMsg = 24;
constexpr int kSearchOnly = -222;
constexpr int kYesNoBox = 2;
constexpr int kYesAnswer = 182;

int Number(const std::string& text)
{
    return std::atoi(text.c_str());
}

} // namespace

void UITagTextViewer::OnDraw()
{
    // The canvas takes ARGB; the colour is a COLORREF.
    const uint32_t rgb = (m_bgColor & 0xFF) << 16 | (m_bgColor & 0xFF00) | (m_bgColor >> 16 & 0xFF);
    ClearDC(0xFF000000 | rgb);
    if (m_bgColor == kMagenta && m_parent)
        m_parent->Invalidate();
}

void UITagTextViewer::Clear()
{
    for (auto& [piece, place] : m_childPos)
        RemoveChild(piece, true);
    m_childPos.clear();
    m_scrollPos = 0;
    UpdateScroll();
    m_lines.clear();
}

void UITagTextViewer::SetScrollBarSkin(const std::string& down, const std::string& up, const std::string& track,
                                       const std::string& thumb)
{
    if (m_scrollBar && g_uiTagTextHooks.setScrollSkin)
        g_uiTagTextHooks.setScrollSkin(m_scrollBar, up, down, thumb, track);
}

void UITagTextViewer::SetAlign(uint8_t value)
{
    if (value <= 2)
        m_hAlign = value;
    else if (value <= 5)
        m_vAlign = value;
}

int UITagTextViewer::GetContentHeight() const
{
    int bottom = 0;
    for (const auto& [piece, place] : m_childPos)
        bottom = std::max(bottom, piece->m_y + piece->m_height);
    return bottom;
}

bool UITagTextViewer::FitHeight(int minHeight)
{
    int h = m_fontSize + 8;
    if (!m_childPos.empty())
    {
        int lowest = 0;
        for (const auto& [piece, place] : m_childPos)
            lowest = std::max(lowest, static_cast<int>(place.y));
        h = std::max(h, lowest) + m_fontSize + 5;
    }
    const int height = std::max(minHeight, h);
    if (height == m_height)
        return false;
    Resize(m_width, height);
    UpdateScroll();
    return true;
}

void UITagTextViewer::Relayout()
{
    std::string joined;
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        if (i > 0)
            joined += "\n";
        joined += m_lines[i];
    }
    Clear();
    m_lines.push_back(joined);
    if (m_wrapWidth == 0)
        m_wrapWidth = m_width - m_leftMargin - kBarWidth;
    CCreateLineInfo info(this, joined.c_str(), m_wrapWidth, m_lineSpacing, m_textColor, m_fontSize, m_style,
                         m_outline != 0, m_outlineColor, m_hAlign);
    const int total = info.TotalHeight();
    int offset = std::max(0, static_cast<int>(m_topMargin));
    if (static_cast<unsigned>(m_height) > static_cast<unsigned>(total + m_topMargin))
    {
        if (m_vAlign == 5)
            offset = m_height - total - m_topMargin;
        else if (m_vAlign == 4)
            offset = static_cast<int>(static_cast<double>(m_height - total) / 2.0);
    }
    for (const std::vector<UIWindow*>& line : info.Lines())
        for (UIWindow* piece : line)
        {
            piece->Move(m_leftMargin + piece->m_x, piece->m_y + offset);
            AddChild(piece);
            m_childPos[piece] = Place{static_cast<float>(piece->m_x), static_cast<float>(piece->m_y)};
        }
    UpdateScroll();
}

void UITagTextViewer::FollowLink(int kind, const std::vector<std::string>& fields)
{
    if (fields.empty())
        return;
    auto field = [&fields](int i) -> const std::string& { return StringAtOrEmpty(fields, i); };
    switch (kind)
    {
    case kLinkWeb:
        // Server text decides the address: only web addresses open, in the user's browser,
        // and only after the player has seen the address and said yes (No is the default).
        if (platform::Shell::IsOpenableUrl(fields[0]))
        {
            const std::string question = std::string(ClientText::Get(ClientText::OpenAddress)) + "\n" + fields[0];
            if (g_windowMgr.ErrorMsg(question.c_str(), kYesNoBox, 0, 0, 0, nullptr, 280, 120) == kYesAnswer)
                platform::Shell::OpenUrl(fields[0]);
        }
        break;
    case kLinkItem:
    {
        ITEM_RECORD item;
        item.itemIdText = field(0);
        item.typeCode = Number(field(1));
        item.identified = true;
        if (UIWindow* window = g_windowMgr.MakeWindow(kItemDescriptionWindow))
            window->SendMsg(nullptr, kItemRecordMsg, reinterpret_cast<intptr_t>(&item));
        break;
    }
    case kLinkTip:
        if (UIWindow* window = g_windowMgr.MakeWindow(WID_TIPBOX); window && g_uiTagTextHooks.showTip)
            g_uiTagTextHooks.showTip(window, Number(field(0)));
        break;
    case kLinkQuest:
        if (g_uiTagTextHooks.openQuest)
            g_uiTagTextHooks.openQuest(Number(field(0)));
        break;
    case kLinkNavigation:
    {
        const int x = Number(field(1)), y = Number(field(2));
        if (fields.size() <= 3)
        {
            if (g_uiTagTextHooks.startNavigation)
                g_uiTagTextHooks.startNavigation(field(0), 2, 5, false, x, y, 1002);
            break;
        }
        const int navKind = Number(field(3));
        int v = Number(field(4));
        if (v == kSearchOnly)
        {
            if (g_uiTagTextHooks.setSearchRequest)
                g_uiTagTextHooks.setSearchRequest("$$DB " + field(0), navKind, 0);
            break;
        }
        int flags = 0;
        if (v >= 100)
        {
            flags |= 1;
            v -= 100;
        }
        if (v >= 10)
        {
            flags |= 2;
            v -= 10;
        }
        if (v >= 1)
            flags |= 4;
        if (g_uiTagTextHooks.startNavigation)
            g_uiTagTextHooks.startNavigation(field(0), navKind, flags, Number(field(5)) == 0, x, y,
                                             Number(field(6)));
        break;
    }
    default:
        break;
    }
}

int64_t UITagTextViewer::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 29:
        if (const char* text = reinterpret_cast<const char*>(a))
        {
            m_lines.emplace_back(text);
            Relayout();
        }
        return 0;
    case 98:
        if (sender && g_uiTagTextHooks.linkFields)
            FollowLink(static_cast<int>(a), g_uiTagTextHooks.linkFields(sender));
        return 0;
    default:
        return UIScroll::SendMsg(sender, msg, a, b, c, d);
    }
}
