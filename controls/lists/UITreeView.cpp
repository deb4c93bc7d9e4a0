#include "controls/lists/UITreeView.h"

#include "controls/buttons/UITVBitmapButton.h"
#include "controls/buttons/UITVTextButton.h"
#include "controls/gauges/UIScrollBar3.h"
#include "controls/text/UIEditCtrl2.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace UITreeViewParts
{
constexpr int kParked = -100;
constexpr int kFoldButtonWidth = 14;
} // namespace UITreeViewParts

UITreeView::~UITreeView()
{
    if (!m_root)
        return;
    DeleteNodes(m_root);
    delete m_root;
    m_root = nullptr;
}

void UITreeView::InitNode(UITreeNode* node)
{
    node->children.clear();
    node->childCount = 0;
    node->extra.clear();
}

UITreeNode* UITreeView::SetupRoot()
{
    if (m_root)
        return m_root;
    m_root = new UITreeNode;
    InitNode(m_root);
    m_root->self = nullptr;
    m_root->expanded = 1;
    m_root->parent = nullptr;
    m_root->name = "Root";
    return m_root;
}

void UITreeView::DeleteNode(UITreeNode* node)
{
    DeleteNodes(node);
    delete node;
}

void UITreeView::DeleteNodes(UITreeNode* node)
{
    if (!node)
        return;
    for (auto& [key, child] : node->children)
        DeleteNode(child);
    node->children.clear();
    node->childCount = 0;
}

void UITreeView::OnCreate(int cx, int cy)
{
    auto* bar = new UIScrollBar3;
    bar->Create(cx - 13, 0, UIScrollBar::VERTICAL, cy);
    AddChild(bar);
    m_scrollBar = bar;
    m_renameField = new UIEditCtrl2;
    m_renameField->Create(100, 19);
    m_renameField->Move(UITreeViewParts::kParked, UITreeViewParts::kParked);
    AddChild(m_renameField);
}

void UITreeView::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    if (m_scrollBar)
    {
        m_scrollBar->Move(cx - m_scrollBar->m_width, 0);
        m_scrollBar->Resize(m_scrollBar->m_width, cy);
    }
    UpdateScrollBar();
}

UITreeNode* UITreeView::AddNode(UITreeNode* parent, const std::string& name, bool folder, bool draggable, int value)
{
    if (!parent)
        parent = SetupRoot();
    auto* node = new UITreeNode;
    InitNode(node);
    node->self = node;
    node->name = name.substr(0, UITreeNode::kMaxName);
    node->folder = folder ? 1 : 0;
    node->draggable = draggable ? 1 : 0;
    node->value = value;
    node->parent = parent;
    node->labelButton = new UITVTextButton;
    node->labelButton->m_label = node->name;
    node->labelButton->m_node = node;
    node->labelButton->Create(std::max(m_width - 20, 1), m_rowHeight);
    AddChild(node->labelButton);
    if (folder)
    {
        for (UITVBitmapButton** button : {&node->expandButton, &node->collapseButton})
        {
            *button = new UITVBitmapButton;
            (*button)->m_node = node;
            (*button)->Create(UITreeViewParts::kFoldButtonWidth, m_rowHeight);
            AddChild(*button);
        }
    }
    const int32_t key = parent->children.empty() ? 0 : parent->children.rbegin()->first + 1;
    parent->children.emplace(key, node);
    parent->childCount = static_cast<int32_t>(parent->children.size());
    LayoutRows();
    return node;
}

void UITreeView::HideButtons(UITreeNode* node)
{
    for (auto& [key, child] : node->children)
    {
        for (UIWindow* button : {static_cast<UIWindow*>(child->labelButton), static_cast<UIWindow*>(child->expandButton),
                                 static_cast<UIWindow*>(child->collapseButton)})
            if (button)
                button->Move(UITreeViewParts::kParked, UITreeViewParts::kParked);
        HideButtons(child);
    }
}

void UITreeView::LayoutNode(UITreeNode* node, int depth, int* row)
{
    for (auto& [key, child] : node->children)
    {
        const int y = (*row - m_firstRow) * m_rowHeight;
        const bool shown = *row >= m_firstRow && y < m_height;
        const int x = depth * m_indent;
        if (child->expandButton)
            child->expandButton->Move(shown && !child->expanded ? x : UITreeViewParts::kParked,
                                      shown && !child->expanded ? y : UITreeViewParts::kParked);
        if (child->collapseButton)
            child->collapseButton->Move(shown && child->expanded ? x : UITreeViewParts::kParked,
                                        shown && child->expanded ? y : UITreeViewParts::kParked);
        if (child->labelButton)
            child->labelButton->Move(shown ? x + UITreeViewParts::kFoldButtonWidth : UITreeViewParts::kParked,
                                     shown ? y : UITreeViewParts::kParked);
        ++*row;
        if (child->expanded)
            LayoutNode(child, depth + 1, row);
        else
            HideButtons(child);
    }
}

int UITreeView::LayoutRows()
{
    int row = 0;
    if (m_root)
        LayoutNode(m_root, 0, &row);
    m_rowCount = row;
    UpdateScrollBar();
    Invalidate();
    return row;
}

void UITreeView::UpdateScrollBar()
{
    const int visible = m_rowHeight > 0 ? m_height / m_rowHeight : 0;
    m_scrollable = m_rowCount > visible ? 1 : 0;
    if (!m_scrollBar)
        return;
    m_scrollBar->SetRange(m_scrollable ? m_rowCount - visible : 0, visible, m_rowCount);
    m_scrollBar->SetPos(m_firstRow);
    m_scrollBar->Invalidate();
}

void UITreeView::ToggleNode(UITreeNode* node)
{
    if (!node)
        return;
    node->expanded = node->expanded ? 0 : 1;
    LayoutRows();
    if (m_parent)
        m_parent->SendMsg(this, kToggledMsg, reinterpret_cast<intptr_t>(node), 0, 0, 0);
}

bool UITreeView::IsInside(const UITreeNode* node, const UITreeNode* ancestor)
{
    for (const UITreeNode* p = node; p; p = p->parent)
        if (p == ancestor)
            return true;
    return false;
}

bool UITreeView::DropNode(UITreeNode* node, UITreeNode* target)
{
    if (!node || !target || !node->draggable)
        return false;
    if (!target->folder)
        target = target->parent;
    UITreeNode* oldParent = node->parent;
    if (!target || target == oldParent || IsInside(target, node))
        return false;
    for (auto it = oldParent->children.begin(); it != oldParent->children.end(); ++it)
        if (it->second == node)
        {
            oldParent->children.erase(it);
            break;
        }
    oldParent->childCount = static_cast<int32_t>(oldParent->children.size());
    const int32_t key = target->children.empty() ? 0 : target->children.rbegin()->first + 1;
    target->children.emplace(key, node);
    target->childCount = static_cast<int32_t>(target->children.size());
    node->parent = target;
    LayoutRows();
    if (m_parent)
        m_parent->SendMsg(this, kMovedMsg, reinterpret_cast<intptr_t>(node), reinterpret_cast<intptr_t>(target),
                          reinterpret_cast<intptr_t>(oldParent), 0);
    return true;
}

void UITreeView::StartRename(UITreeNode* node)
{
    if (!node || !node->labelButton || !m_renameField)
        return;
    m_editing = node;
    m_renameField->SetText(node->name.c_str());
    m_renameField->Move(node->labelButton->m_x, node->labelButton->m_y);
    g_windowMgr.SetFocusEdit(m_renameField);
}

void UITreeView::OnDraw()
{
    ClearDC(0xFFFFFF);
}

void UITreeView::OnMouseMove(int /*x*/, int /*y*/)
{
}

void UITreeView::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (m_dragged && m_dropTarget)
        DropNode(m_dragged, m_dropTarget);
    m_dragged = m_dropTarget = nullptr;
}

void UITreeView::OnWheel(int delta)
{
    if (m_scrollable)
        SendMsg(this, 7, delta > 0 ? -1 : 1);
}

int64_t UITreeView::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    auto* node = reinterpret_cast<UITreeNode*>(a);
    switch (msg)
    {
    case UITVTextButton::kPressNodeMsg:
        m_selected = node;
        if (node && node->draggable)
            m_dragged = node;
        if (m_parent)
            m_parent->SendMsg(this, kPressedMsg, a, 0, 0, 0);
        return 0;
    case UITVBitmapButton::kClickNodeMsg:
        ToggleNode(node);
        return 0;
    case UITVTextButton::kDoubleClickNodeMsg:
        // A row's double click goes on to the owner with the row's node.
        if (m_parent)
            m_parent->SendMsg(this, kDoubleClickMsg, a, 0, 0, 0);
        return 0;
    case 7:
    case 9:
    case 10:
    {
        const int visible = m_rowHeight > 0 ? m_height / m_rowHeight : 0;
        const int step = msg == 7 ? static_cast<int>(a) : msg == 9 ? 1 - visible : visible - 1;
        const int old = m_firstRow;
        m_firstRow = std::clamp(m_firstRow + step, 0, std::max(m_rowCount - visible, 0));
        LayoutRows();
        return m_firstRow - old;
    }
    case 18:
    case 19:
        if (m_scrollable)
            return SendMsg(this, 7, msg == 18 ? -1 : 1);
        return 0;
    case 0:
        // Enter in the rename field ends the rename.
        if (sender == m_renameField && m_editing)
            return SendMsg(this, kRenameEndMsg);
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    case kRenameEndMsg:
        if (m_editing && m_renameField)
        {
            const std::string name = m_renameField->GetText();
            if (!name.empty())
            {
                m_editing->name = name.substr(0, UITreeNode::kMaxName);
                if (m_editing->labelButton)
                    m_editing->labelButton->m_label = m_editing->name;
            }
            if (g_windowMgr.GetFocusEdit() == m_renameField)
                g_windowMgr.SetFocusEdit(nullptr);
            m_renameField->SetText("");
            m_renameField->Move(UITreeViewParts::kParked, UITreeViewParts::kParked);
            if (m_parent)
                m_parent->SendMsg(this, kRenameEndMsg, reinterpret_cast<intptr_t>(m_editing), 0, 0, 0);
            m_editing = nullptr;
            Invalidate();
        }
        return 0;
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}
