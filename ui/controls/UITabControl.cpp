#include "ui/controls/UITabControl.h"

#include "ui/UIWindowMgr.h"
#include "ui/controls/ControlBitmaps.h"
#include "ui/controls/UIEditCtrl2.h"

#include <algorithm>

namespace UITabControlParts
{
constexpr int kParked = -100;
} // namespace UITabControlParts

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

void UITabControl::DrawTab(int index)
{
    const auto i = static_cast<size_t>(index);
    const bool selected = index == m_curTab;
    const int s = m_tabSizes[i];
    const int o = TabOffset(index);
    const uint32_t fill = m_tabColors[i] != -1 ? static_cast<uint32_t>(m_tabColors[i])
                                               : (selected ? m_selFillColor : m_fillColor);
    const uint32_t text = selected ? m_selTextColor : m_textColor;
    const std::string& name = m_tabNames[i];
    const int extent = TextExtent(name);
    const int along = o + (s - extent) / 2 + (s - extent) % 2;
    if (IsVertical())
    {
        if (!m_noFill)
            FillRect(selected ? 0 : 1, o + 1, m_width - 1, s - 2, fill);
        TextOutVertical((m_width - 12) / 2 + (selected ? 0 : 1), along, name.c_str(), 0, 0, m_fontHeight, text);
        return;
    }
    if (!m_noFill)
        FillRect(o + 1, selected ? 0 : 1, s - 2, m_height - 1, fill);
    if (!selected)
        FillRect(o, m_orientation == TOP ? m_height - 1 : 0, s, 1, m_selOutlineColor);
    TextOutA(along, (m_height - 12) / 2 + (selected ? 0 : 1), name.c_str(), 0, 0, m_fontHeight, text, false, false);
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
