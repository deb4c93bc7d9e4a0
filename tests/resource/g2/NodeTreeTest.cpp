#include "resource/NodeTree.h"

#include <gtest/gtest.h>

namespace
{

struct Case
{
    const char* what;
    std::vector<std::string> names;
    std::vector<std::string> parentNames;
    bool linked;
    std::vector<int32_t> parents;
};

} // namespace

TEST(NodeTreeTest, LinksByFirstNameAndRefusesEveryRing)
{
    constexpr int32_t R = NodeTree::kNoParent;
    constexpr int32_t M = NodeTree::kMissingParent;
    const Case cases[] = {
        {"chain", {"root", "arm", "hand"}, {"", "root", "arm"}, true, {R, 0, 1}},
        {"child listed before its parent", {"hand", "root", "arm"}, {"arm", "", "root"}, true, {2, R, 1}},
        {"unknown parent", {"a", "b"}, {"", "nowhere"}, true, {R, M}},
        {"names are case-sensitive", {"Root", "b"}, {"", "root"}, true, {R, M}},
        {"a repeated name stands for its first node", {"a", "a", "c"}, {"", "a", "a"}, true, {R, 0, 0}},
        {"a second node of the same name may hang under the first", {"a", "a"}, {"", "a"}, true, {R, 0}},
        {"own parent", {"a"}, {"a"}, false, {}},
        {"first of two same-named nodes names itself", {"a", "a"}, {"a", ""}, false, {}},
        {"ring of two", {"a", "b"}, {"b", "a"}, false, {}},
        {"ring of three below a sound root", {"root", "x", "y", "z"}, {"", "z", "x", "y"}, false, {}},
        {"tail leading into a ring", {"t", "a", "b"}, {"a", "b", "a"}, false, {}},
        {"no nodes", {}, {}, true, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<int32_t> parents{99};
        EXPECT_EQ(NodeTree::Link(c.names, c.parentNames, parents), c.linked) << c.what;
        EXPECT_EQ(parents, c.parents) << c.what;
    }
}

TEST(NodeTreeTest, RefusesMismatchedLists)
{
    std::vector<int32_t> parents;
    EXPECT_FALSE(NodeTree::Link({"a", "b"}, {""}, parents));
}

TEST(NodeTreeTest, LongChainLinksWithoutDeepRecursion)
{
    std::vector<std::string> names;
    std::vector<std::string> parentNames;
    for (int i = 0; i < 20000; ++i)
    {
        names.push_back("n" + std::to_string(i));
        parentNames.push_back(i == 0 ? "" : "n" + std::to_string(i - 1));
    }
    std::vector<int32_t> parents;
    ASSERT_TRUE(NodeTree::Link(names, parentNames, parents));
    EXPECT_EQ(parents.back(), 19998);
    parentNames[0] = names.back(); // close the chain into a ring
    EXPECT_FALSE(NodeTree::Link(names, parentNames, parents));
}
