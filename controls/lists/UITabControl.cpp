#include "controls/lists/UITabControl.h"

#include "ui/UIWindowMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "controls/text/UIEditCtrl2.h"

#include <algorithm>

namespace UITabControlParts
{
constexpr int kParked = -100;
// Renamed tabs must leave this much of the parent's width free.
constexpr int kRenameMargin = 90;
} // namespace UITabControlParts

std::function<void(const char* text)> UITabControl::s_errorBox = [](const char* text)
{ g_windowMgr.ErrorMsg(text, 0, 0, 0, 0, nullptr, 280, 120); };

void UITabControl::Setup(int orientation, int stripThickness, int tabPadding, bool uniformSize, bool noFill,
                         bool renameAllowed, uint32_t selFillColor, uint32_t fillColor, uint32_t selOutlineColor,
                         uint32_t outlineColor, uint32_t selTextColor, uint32_t textColor)
{
    OnCreate(0, 0);
    m_orientation = orientation;
    m_stripThickness = stripThickness;
    m_tabPadding = tabPadding;
    m_uniformSize = uniformSize ? 1 : 0;
    m_noFill = noFill ? 1 : 0;
    m_renameAllowed = renameAllowed ? 1 : 0;
    m_selFillColor = selFillColor != 0 ? selFillColor : kWhite;
    m_fillColor = fillColor != 0 ? fillColor : kWhite;
    m_selOutlineColor = selOutlineColor != 0 ? selOutlineColor : kGrey;
    m_outlineColor = outlineColor != 0 ? outlineColor : kGrey;
    m_selTextColor = selTextColor;
    m_textColor = textColor;
    m_tabNames.clear();
    m_tabColors.clear();
    m_tabSizes.clear();
    m_tabHoverTexts.clear();
    m_tabFlags.clear();
    m_curTab = 0;
    m_fontHeight = 12;
    if (!m_renameEdit)
    {
        m_renameEdit = new UIEditCtrl2;
        m_renameEdit->Create(100, 19);
        m_renameEdit->Move(UITabControlParts::kParked, UITabControlParts::kParked);
        AddChild(m_renameEdit);
    }
    UpdateLayout();
}

int UITabControl::TextExtent(const std::string& text)
{
    return IsVertical() ? GetVerticalTextHeight(text.c_str(), 0, 0, m_fontHeight, false)
                        : GetTextWidth(text.c_str(), 0, 0, m_fontHeight, false, false);
}

void UITabControl::AddTab(const char* nameArg, const char* hoverArg)
{
    const std::string name = nameArg ? nameArg : "";
    const std::string hover = hoverArg ? hoverArg : "";
    m_tabNames.push_back(name);
    m_tabHoverTexts.emplace_back();
    const size_t added = m_tabNames.size() - 1;
    if (m_parent)
    {
        const int limit = m_parent->m_width / static_cast<int>(m_tabNames.size()) - m_tabPadding;
        for (size_t i = 0; i < m_tabNames.size(); ++i)
        {
            if (GetTextWidth(m_tabNames[i].c_str(), 0, 0, m_fontHeight, false, false) > limit)
            {
                // An older tab keeps its full name as its hover text before it is cut.
                if ((m_tabHoverTexts[i].empty() && i != added) || (i == added && !hover.empty()))
                    m_tabHoverTexts[i] = m_tabNames[i];
            }
            std::string cut;
            GetEllipsisTextW(cut, m_tabNames[i].c_str(), limit);
            m_tabNames[i] = cut;
        }
    }
    m_curTab = 0;
    m_tabColors.push_back(-1);
    m_tabSizes.push_back(TextExtent(name) + m_tabPadding);
    if (!hover.empty())
        m_tabHoverTexts[added] = hover;
    m_tabFlags.push_back(false);
    UpdateTabSizes();
}

void UITabControl::RemoveTab(int index)
{
    HideRenameEdit();
    if (index < 0 || index >= GetTabCount())
        return;
    const auto at = static_cast<size_t>(index);
    m_tabNames.erase(m_tabNames.begin() + static_cast<std::ptrdiff_t>(at));
    m_tabColors.erase(m_tabColors.begin() + static_cast<std::ptrdiff_t>(at));
    m_tabSizes.erase(m_tabSizes.begin() + static_cast<std::ptrdiff_t>(at));
    m_tabHoverTexts.erase(m_tabHoverTexts.begin() + static_cast<std::ptrdiff_t>(at));
    m_tabFlags.erase(m_tabFlags.begin() + static_cast<std::ptrdiff_t>(at));
    m_curTab = 0;
    UpdateLayout();
}

void UITabControl::SetCurTab(int index)
{
    if (index >= 0 && index < GetTabCount() && index != m_curTab)
        m_curTab = index;
    HideRenameEdit();
    if (m_parent)
    {
        m_parent->SendMsg(this, kTabChangedMsg, m_curTab, 0, 0, 0);
        m_parent->Invalidate();
    }
    Invalidate();
}

int UITabControl::GetTabIndexAt(int x, int y) const
{
    int p = IsVertical() ? y : x;
    for (size_t i = 0; i < m_tabSizes.size(); ++i)
    {
        p -= m_tabSizes[i];
        if (p < 0)
            return static_cast<int>(i);
    }
    return -1;
}

void UITabControl::SetTabFlag(int index, bool on)
{
    if (index >= 0 && index < static_cast<int>(m_tabFlags.size()))
        m_tabFlags[static_cast<size_t>(index)] = on;
}

void UITabControl::UpdateTabSizes()
{
    if (m_uniformSize)
    {
        int largest = 0;
        for (const std::string& name : m_tabNames)
            largest = std::max(largest, TextExtent(name) + m_tabPadding);
        std::fill(m_tabSizes.begin(), m_tabSizes.end(), largest);
    }
    UpdateLayout();
}

int UITabControl::TabOffset(int index) const
{
    int offset = 0;
    for (int i = 0; i < index && i < static_cast<int>(m_tabSizes.size()); ++i)
        offset += m_tabSizes[static_cast<size_t>(i)] - 1;
    return offset;
}

void UITabControl::UpdateLayout()
{
    const int total = TabOffset(GetTabCount()) + 1;
    if (IsVertical())
        Resize(m_stripThickness + 1, total);
    else
        Resize(total, m_stripThickness + 1);
    Invalidate();
}

void UITabControl::HideRenameEdit()
{
    if (!m_renameEdit)
        return;
    m_renameEdit->SetText("");
    m_renameEdit->Move(UITabControlParts::kParked, UITabControlParts::kParked);
    if (g_windowMgr.GetFocusEdit() == m_renameEdit)
        g_windowMgr.KillFocusEdit();
}

void UITabControl::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (m_parent)
        m_parent->OnDrop(x, y, drag);
}

void UITabControl::DrawBody(int index, int x, int y, int w, int h, uint32_t fill)
{
    if (m_noFill)
        return;
    const int32_t own = m_tabColors[static_cast<size_t>(index)];
    const uint32_t colour = own != -1 ? static_cast<uint32_t>(own) : fill;
    switch (m_orientation)
    {
    case LEFT: FillRect(x + 1, y + 1, w - 1, h - 2, colour); break;
    case TOP: FillRect(x + 1, y + 1, w - 2, h - 1, colour); break;
    case RIGHT: FillRect(x, y + 1, w - 1, h - 2, colour); break;
    case BOTTOM: FillRect(x + 1, y, w - 2, h - 1, colour); break;
    default: break;
    }
}

void UITabControl::DrawOutline(int x, int y, int w, int h, uint32_t colour)
{
    const auto dot = [this, colour](int px, int py) { FillRect(px, py, 1, 1, colour); };
    switch (m_orientation)
    {
    case LEFT:
        FillRect(x + 2, y, w - 2, 1, colour);
        dot(x + 1, y + 1);
        FillRect(x, y + 2, 1, h - 4, colour);
        dot(x + 1, y + h - 2);
        FillRect(x + 2, y + h - 1, w - 2, 1, colour);
        break;
    case TOP:
        FillRect(x + 2, y, w - 4, 1, colour);
        dot(x + 1, y + 1);
        FillRect(x, y + 2, 1, h - 2, colour);
        dot(x + w - 2, y + 1);
        FillRect(x + w - 1, y + 2, 1, h - 2, colour);
        break;
    case RIGHT:
        FillRect(x, y, w - 2, 1, colour);
        dot(x + w - 2, y + 1);
        FillRect(x + w - 1, y + 2, 1, h - 4, colour);
        FillRect(x, y + h - 1, w - 2, 1, colour);
        dot(x + w - 2, y + h - 2);
        break;
    case BOTTOM:
        FillRect(x, y, 1, h - 2, colour);
        dot(x + 1, y + h - 2);
        FillRect(x + w - 1, y, 1, h - 2, colour);
        FillRect(x + 2, y + h - 1, w - 4, 1, colour);
        dot(x + w - 2, y + h - 2);
        break;
    default: break;
    }
}

void UITabControl::DrawTab(int index)
{
    const auto i = static_cast<size_t>(index);
    const bool selected = index == m_curTab;
    const int s = m_tabSizes[i];
    const int o = TabOffset(index);
    const uint32_t text = selected ? m_selTextColor : m_textColor;
    const std::string& name = m_tabNames[i];
    const int extent = TextExtent(name);
    const int along = o + (s - extent) / 2 + (s - extent) % 2;
    const int shift = selected ? 0 : 1;
    if (IsVertical())
    {
        const int w = m_width;
        if (selected)
        {
            DrawBody(index, 0, o, w, s, m_selFillColor);
            DrawOutline(0, o, w, s, m_selOutlineColor);
        }
        else
        {
            // The closing line on the content side is drawn in the selected outline colour.
            const bool left = m_orientation == LEFT;
            DrawBody(index, left ? 1 : 0, o, left ? w : w - 1, s, m_fillColor);
            DrawOutline(left ? 1 : 0, o, left ? w : w - 1, s, m_outlineColor);
            FillRect(left ? w - 1 : 0, o, 1, s, m_selOutlineColor);
        }
        TextOutVertical((w - 12) / 2 + shift, along, name.c_str(), 0, 0, m_fontHeight, text);
        return;
    }
    const int h = m_height;
    if (selected)
    {
        DrawBody(index, o, 0, s, h, m_selFillColor);
        DrawOutline(o, 0, s, h, m_selOutlineColor);
    }
    else
    {
        const bool top = m_orientation == TOP;
        DrawBody(index, o, top ? 1 : 0, s, top ? h : h - 1, m_fillColor);
        DrawOutline(o, top ? 1 : 0, s, top ? h : h - 1, m_outlineColor);
        FillRect(o, top ? h - 1 : 0, s, 1, m_selOutlineColor);
    }
    TextOutA(along, (h - 12) / 2 + shift, name.c_str(), 0, 0, m_fontHeight, text, false, false);
}

void UITabControl::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_parent)
        m_parent->SendMsg(this, kDrawnMsg, 0, 0, 0, 0);
    for (int i = 0; i < GetTabCount(); ++i)
    {
        DrawTab(i);
        if (m_tabFlags[static_cast<size_t>(i)])
            DrawBitmap(1, TabOffset(i) + 2, GetUIBitmap(UIPath("basic_interface\\icon_new.bmp")), 0);
    }
}

void UITabControl::OnLBtnDown(int x, int y)
{
    const int index = GetTabIndexAt(x, y);
    if (index == -1)
        return;
    m_curTab = index;
    HideRenameEdit();
    if (m_parent)
    {
        m_parent->SendMsg(this, kTabChangedMsg, m_curTab, 0, 0, 0);
        m_parent->Invalidate();
    }
    Invalidate();
    g_windowMgr.SetCapture(this);
}

void UITabControl::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (g_windowMgr.GetCapture() == this)
        g_windowMgr.ReleaseCapture();
}

void UITabControl::OnMouseMove(int x, int y)
{
    if (g_windowMgr.GetCapture() != this)
        return;
    const bool stored = m_lastDragX != 0 || m_lastDragY != 0;
    if (stored && m_lastDragX - x <= kDragSlack && m_lastDragY - y <= kDragSlack)
        return;
    if (m_parent)
        m_parent->SendMsg(this, kDragMsg, m_curTab, 0, 0, 0);
    m_lastDragX = x;
    m_lastDragY = y;
}

void UITabControl::OnMouseHover(int x, int y)
{
    const int index = GetTabIndexAt(x, y);
    if (index < 0)
        return;
    const std::string& hover = m_tabHoverTexts[static_cast<size_t>(index)];
    if (!hover.empty() && hover != m_tabNames[static_cast<size_t>(index)])
        ShowModeBalloonAt(*this, TabOffset(index), -20, hover, 0xFFFFFFFF);
}

void UITabControl::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (IsVertical() || !m_renameAllowed || !m_renameEdit || m_curTab < 0 || m_curTab >= GetTabCount())
        return;
    const auto cur = static_cast<size_t>(m_curTab);
    m_renameEdit->SetText(m_tabNames[cur].c_str());
    m_renameEdit->Resize(m_tabSizes[cur] - 4, m_height - 2);
    m_renameEdit->Move(TabOffset(m_curTab) + 2, 2);
    g_windowMgr.SetFocusEdit(m_renameEdit);
}

void UITabControl::AcceptRename()
{
    const std::string text = m_renameEdit->GetText();
    const int parentWidth = m_parent ? m_parent->m_width : 0;
    const int64_t needed =
        static_cast<int64_t>(GetTextWidth(text.c_str(), 0, 0, m_fontHeight, false, false) + m_tabPadding) *
        GetTabCount();
    if (needed < parentWidth - UITabControlParts::kRenameMargin && m_curTab >= 0 && m_curTab < GetTabCount())
    {
        const int oldWidth = m_width;
        std::string& name = m_tabNames[static_cast<size_t>(m_curTab)];
        name = text;
        UpdateTabSizes();
        if (m_parent)
            m_parent->SendMsg(this, kDrawnMsg, reinterpret_cast<intptr_t>(name.c_str()), m_curTab,
                              m_width < oldWidth ? oldWidth : 0, 0);
    }
    else if (s_errorBox)
        s_errorBox(MsgStr(kTooNarrowMsg));
}

int64_t UITabControl::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/, intptr_t /*d*/)
{
    if (msg != kEnterMsg)
        return 0;
    if (!m_renameEdit || sender != m_renameEdit || m_renameEdit->m_x == UITabControlParts::kParked)
    {
        if (m_parent)
            m_parent->SendMsg(this, kEnterMsg, 0, 0, 0, 0);
        return 0;
    }
    if (a == 1)
    {
        HideRenameEdit();
        Invalidate();
        return 0;
    }
    if (m_renameEdit->GetText().empty())
        return 0;
    AcceptRename();
    HideRenameEdit();
    Invalidate();
    return 0;
}
