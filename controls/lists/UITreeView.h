#pragma once

#include "controls/lists/UITreeNode.h"
#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

class UIEditCtrl2;
class UIScrollBar;

// A tree of named folders and leaves whose rows are buttons: a label per node and fold
// buttons for folders. Rows expand and collapse, move by drag onto a folder (a leaf stands
// for its folder) and take a new name in place; the owner hears 97 (a row pressed), 98
// (folded or unfolded), 99 (a double click), 109 (a node moved: node, new parent, old
// parent) and 110 (a rename ended). No window of the client builds one.
class UITreeView : public UIWindow
{
public:
    static constexpr int kPressedMsg = 97;
    static constexpr int kToggledMsg = 98;
    static constexpr int kDoubleClickMsg = 99;
    static constexpr int kMovedMsg = 109;
    static constexpr int kRenameEndMsg = 110;

    ~UITreeView() override;

    void Resize(int cx, int cy) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    virtual void UpdateScrollBar();

    // An empty children map and vector; the caller sets the rest.
    static void InitNode(UITreeNode* node);
    // The invisible root, "Root", when there is none.
    UITreeNode* SetupRoot();
    // A node under a parent (the root for null) with its row buttons.
    UITreeNode* AddNode(UITreeNode* parent, const std::string& name, bool folder, bool draggable, int value);
    void DeleteNodes(UITreeNode* node);
    void ToggleNode(UITreeNode* node);
    // Moves the dragged node into the folder under it (a leaf's own folder); false when
    // it cannot go there.
    bool DropNode(UITreeNode* node, UITreeNode* target);
    // Opens the rename field over a node's row.
    void StartRename(UITreeNode* node);
    // Lays the visible rows out from the first visible row; answers the row count.
    int LayoutRows();

    UIScrollBar* m_scrollBar = nullptr;
    int32_t m_scrollable = 0;
    UITreeNode* m_root = nullptr;
    UITreeNode* m_selected = nullptr;
    UITreeNode* m_dragged = nullptr;
    UITreeNode* m_dropTarget = nullptr;
    UITreeNode* m_editing = nullptr;
    UIEditCtrl2* m_renameField = nullptr;
    int32_t m_indent = 5;
    int32_t m_rowHeight = 20;
    int32_t m_rowCount = 0;
    int32_t m_firstRow = 0;

private:
    void LayoutNode(UITreeNode* node, int depth, int* row);
    void HideButtons(UITreeNode* node);
    void DeleteNode(UITreeNode* node);
    static bool IsInside(const UITreeNode* node, const UITreeNode* ancestor);
};
