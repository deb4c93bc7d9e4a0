#include "controls/lists/UITreeView.h"
#include "controls/buttons/UITVBitmapButton.h"
#include "controls/buttons/UITVTextButton.h"
#include "controls/text/UIEditCtrl2.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

namespace
{

class TreeViewTest : public ControlFixture
{
protected:
    UITreeView* MakeTree()
    {
        window = Open(1, 0, 0, 300, 300);
        auto* tree = new UITreeView;
        tree->Create(200, 100); // five rows of 20 pixels
        window->AddChild(tree);
        return tree;
    }
    std::vector<int> Told() const
    {
        std::vector<int> out;
        for (const auto& m : window->messages)
            out.push_back(m.msg);
        return out;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(TreeViewTest, ATreeNeverSetUpDeletesOnlyItself)
{
    auto* tree = new UITreeView;
    EXPECT_EQ(tree->m_root, nullptr);
    EXPECT_EQ(tree->m_indent, 5);
    EXPECT_EQ(tree->m_rowHeight, 20);
    delete tree;
}

TEST_F(TreeViewTest, FoldersUnfoldIntoRowsAndReportTheirButtons)
{
    UITreeView* tree = MakeTree();
    UITreeNode* root = tree->SetupRoot();
    EXPECT_EQ(root->name, "Root");
    UITreeNode* folder = tree->AddNode(nullptr, "folder", true, false, 1);
    UITreeNode* leaf = tree->AddNode(folder, "leaf", false, true, 2);
    tree->AddNode(nullptr, "second", false, true, 3);
    EXPECT_EQ(tree->m_rowCount, 2) << "a folded folder hides its leaf";
    EXPECT_EQ(leaf->labelButton->m_x, -100);

    folder->expandButton->OnLBtnDown(1, 1);
    folder->expandButton->OnLBtnUp(1, 1);
    EXPECT_EQ(folder->expanded, 1);
    EXPECT_EQ(tree->m_rowCount, 3);
    EXPECT_EQ(leaf->labelButton->m_y, 20);
    EXPECT_EQ(leaf->labelButton->m_x, tree->m_indent + 14) << "one level in";
    leaf->labelButton->OnLBtnDown(1, 1);
    EXPECT_EQ(Told(), (std::vector<int>{98, 97}));
    EXPECT_EQ(window->messages.back().a, reinterpret_cast<intptr_t>(leaf));
    leaf->labelButton->OnLBtnDblClk(1, 1);
    EXPECT_EQ(Told(), (std::vector<int>{98, 97, 99})) << "a row's double click reaches the owner";
    EXPECT_EQ(window->messages.back().a, reinterpret_cast<intptr_t>(leaf));
}

TEST_F(TreeViewTest, ANodeDroppedOnALeafGoesIntoItsFolder)
{
    UITreeView* tree = MakeTree();
    UITreeNode* a = tree->AddNode(nullptr, "a", true, false, 0);
    UITreeNode* b = tree->AddNode(nullptr, "b", true, false, 0);
    UITreeNode* inB = tree->AddNode(b, "in b", false, true, 0);
    UITreeNode* moving = tree->AddNode(nullptr, "moving", false, true, 0);
    EXPECT_TRUE(tree->DropNode(moving, inB));
    EXPECT_EQ(moving->parent, b);
    EXPECT_EQ(b->children.size(), 2u);
    ASSERT_FALSE(window->messages.empty());
    const auto& moved = window->messages.back();
    EXPECT_EQ(moved.msg, 109);
    EXPECT_EQ(moved.a, reinterpret_cast<intptr_t>(moving));
    EXPECT_EQ(moved.b, reinterpret_cast<intptr_t>(b));
    EXPECT_FALSE(tree->DropNode(a, b)) << "a node that does not allow dragging stays";
    EXPECT_FALSE(tree->DropNode(moving, b)) << "already there";
}

TEST_F(TreeViewTest, RenameFieldEndsWithTheNewName)
{
    UITreeView* tree = MakeTree();
    ASSERT_NE(tree->m_renameField, nullptr);
    EXPECT_EQ(tree->m_renameField->m_x, -100);
    EXPECT_EQ(tree->m_renameField->m_width, 100);
    UITreeNode* node = tree->AddNode(nullptr, "old", false, false, 0);
    tree->StartRename(node);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), tree->m_renameField);
    EXPECT_EQ(language.GetInputText(), "old");
    language.ClearInput();
    language.InsertText("new name");
    tree->m_renameField->SendMsg(nullptr, 0);
    EXPECT_EQ(node->name, "new name");
    EXPECT_EQ(node->labelButton->m_label, "new name");
    EXPECT_EQ(tree->m_renameField->m_x, -100);
    EXPECT_EQ(Told().back(), 110);
}
