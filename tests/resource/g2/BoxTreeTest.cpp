#include "resource/C3dBoxTree.h"
#include "tests/resource/g2/C3dBoxTreeAccess.h"

#include "foundation/file/CFile.h"
#include "tests/support/WorldFixtures.h"
#include "tests/world/DataFolderTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Visits every node in pre-order with its depth.
void PreOrder(const C3dBoxTree& node, int depth, const std::function<void(const C3dBoxTree&, int)>& visit)
{
    visit(node, depth);
    for (int i = 0; i < 4; ++i)
    {
        if (const C3dBoxTree* child = node.GetChild(i))
        {
            PreOrder(*child, depth + 1, visit);
        }
    }
}

TEST(BoxTree, StartsEmpty)
{
    C3dBoxTree tree;
    EXPECT_EQ(tree.GetParent(), nullptr);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(tree.GetChild(i), nullptr);
    }
    EXPECT_EQ(tree.GetBox().min.x, 0.0f);
    EXPECT_EQ(tree.GetBox().centre.z, 0.0f);
    EXPECT_TRUE(tree.GetActors().empty());
}

TEST(BoxTree, BuildSplitsEveryNodeIntoItsQuartersDownToDepthFive)
{
    C3dBoxTree tree;
    tree.GetBox().min = {-100.0f, 3.0f, -60.0f};
    tree.GetBox().max = {100.0f, 4.0f, 60.0f};
    tree.Build(0);

    EXPECT_EQ(TestAccess<C3dBoxTree>::CountNodes(tree), C3dBoxTree::kFullTreeNodes);
    const auto& root = tree.GetBox();
    EXPECT_EQ(root.centre.x, 0.0f);
    EXPECT_EQ(root.centre.y, 0.0f);
    EXPECT_EQ(root.centre.z, 0.0f);
    EXPECT_EQ(root.min.y, -999999.0f);
    EXPECT_EQ(root.max.y, 999999.0f);

    // Child 0 low x low z, 1 high x low z, 2 low x high z, 3 high x high z.
    const float expected[4][4] = {
        {-100.0f, 0.0f, -60.0f, 0.0f},
        {0.0f, 100.0f, -60.0f, 0.0f},
        {-100.0f, 0.0f, 0.0f, 60.0f},
        {0.0f, 100.0f, 0.0f, 60.0f},
    };
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const C3dBoxTree* child = tree.GetChild(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetParent(), &tree);
        EXPECT_EQ(child->GetBox().min.x, expected[i][0]);
        EXPECT_EQ(child->GetBox().max.x, expected[i][1]);
        EXPECT_EQ(child->GetBox().min.z, expected[i][2]);
        EXPECT_EQ(child->GetBox().max.z, expected[i][3]);
        EXPECT_EQ(child->GetBox().centre.x, (expected[i][0] + expected[i][1]) / 2);
    }

    int leaves = 0;
    PreOrder(tree, 0,
             [&](const C3dBoxTree& node, int depth)
             {
                 const bool leaf = node.GetChild(0) == nullptr;
                 EXPECT_EQ(leaf, depth == C3dBoxTree::kMaxDepth);
                 leaves += leaf ? 1 : 0;
             });
    EXPECT_EQ(leaves, 1024);
    // A leaf covers 1/32 of each side of the root.
    const C3dBoxTree* leaf = &tree;
    while (leaf->GetChild(3))
    {
        leaf = leaf->GetChild(3);
    }
    EXPECT_FLOAT_EQ(leaf->GetBox().max.x - leaf->GetBox().min.x, 200.0f / 32);
}

TEST(BoxTree, ReadsAGeneratedTreeOfAllNodesInPreOrder)
{
    const std::vector<uint8_t> bytes = fixtures::BoxTreeBytes();
    ASSERT_EQ(bytes.size(), size_t{C3dBoxTree::kFullTreeNodes} * C3dBoxTree::kBoxBytes);

    C3dBoxTree tree;
    tree.Build(0);
    EXPECT_EQ(tree.ReadBoxes(bytes.data(), bytes.size(), 0), 1);
    EXPECT_EQ(TestAccess<C3dBoxTree>::CountNodes(tree), C3dBoxTree::kFullTreeNodes);

    int n = 0;
    PreOrder(tree, 0,
             [&](const C3dBoxTree& node, int)
             {
                 const auto& b = node.GetBox();
                 const float got[12] = {b.max.x,   b.max.y,   b.max.z,   b.min.x,    b.min.y,    b.min.z,
                                        b.third.x, b.third.y, b.third.z, b.centre.x, b.centre.y, b.centre.z};
                 for (int f = 0; f < 12; ++f)
                 {
                     ASSERT_EQ(got[f], fixtures::BoxTreeValue(n, f)) << "node " << n << " field " << f;
                 }
                 ++n;
             });
    EXPECT_EQ(n, C3dBoxTree::kFullTreeNodes);
}

TEST(BoxTree, ReadingWithoutBuildMakesTheNodes)
{
    const std::vector<uint8_t> bytes = fixtures::BoxTreeBytes();
    C3dBoxTree tree;
    EXPECT_EQ(tree.ReadBoxes(bytes.data(), bytes.size(), 0), 1);
    EXPECT_EQ(TestAccess<C3dBoxTree>::CountNodes(tree), C3dBoxTree::kFullTreeNodes);
    EXPECT_EQ(tree.GetChild(2)->GetParent(), &tree);
}

TEST(BoxTree, RefusesDataShorterThanTheTree)
{
    std::vector<uint8_t> bytes = fixtures::BoxTreeBytes();
    for (size_t cut : {size_t{0}, size_t{47}, bytes.size() - 1})
    {
        SCOPED_TRACE(cut);
        C3dBoxTree tree;
        tree.Build(0);
        EXPECT_EQ(tree.ReadBoxes(bytes.data(), cut, 0), 0);
    }
    C3dBoxTree tree;
    EXPECT_EQ(tree.ReadBoxes(nullptr, 100, 0), 0);
}

TEST(BoxTree, ReadsOnlyTheLevelsBelowTheStartingDepth)
{
    const std::vector<uint8_t> bytes = fixtures::BoxTreeBytes();
    C3dBoxTree tree;
    // From depth 4: the node and its four leaves.
    EXPECT_EQ(tree.ReadBoxes(bytes.data(), 5 * C3dBoxTree::kBoxBytes, 4), 1);
    EXPECT_EQ(TestAccess<C3dBoxTree>::CountNodes(tree), 5);
}

TEST(BoxTree, NegativeDepthCountsAsTheRoot)
{
    C3dBoxTree tree;
    tree.Build(-7);
    EXPECT_EQ(TestAccess<C3dBoxTree>::CountNodes(tree), C3dBoxTree::kFullTreeNodes);
}

} // namespace

namespace
{

using BoxTreeFromFile = DataFolderTest;

TEST_F(BoxTreeFromFile, ReadsTheBoxesFromTheFileAccess)
{
    std::vector<uint8_t> bytes = {'h', 'e', 'a', 'd'};
    const std::vector<uint8_t> boxes = fixtures::BoxTreeBytes();
    bytes.insert(bytes.end(), boxes.begin(), boxes.end());
    ASSERT_TRUE(dir.Write("data/boxes.bin", bytes));

    CFile file;
    ASSERT_TRUE(file.Open("boxes.bin", CFile::kModeRead, true, false));
    ASSERT_TRUE(file.Seek(4, CFile::kBegin));
    C3dBoxTree tree;
    tree.Build(0);
    EXPECT_EQ(tree.ReadBoxes(&file, 0), 1);
    EXPECT_TRUE(file.IsEnd());
    // The last node in pre-order is the last leaf: child 3 at every level.
    const C3dBoxTree* last = &tree;
    while (last->GetChild(3))
    {
        last = last->GetChild(3);
    }
    EXPECT_EQ(last->GetBox().max.x, fixtures::BoxTreeValue(C3dBoxTree::kFullTreeNodes - 1, 0));

    ASSERT_TRUE(file.Seek(8, CFile::kBegin)); // 4 bytes short at the end
    C3dBoxTree shortTree;
    EXPECT_EQ(shortTree.ReadBoxes(&file, 0), 0);
}

} // namespace
