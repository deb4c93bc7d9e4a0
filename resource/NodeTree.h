#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Links the named nodes of a model file into a tree by their parent names. A parent name
// stands for the first node of that exact name (case-sensitive). The links are checked so
// that every walk towards the root ends: a node that would be its own parent, or part of
// a ring of parents, makes the whole set unusable.
class NodeTree
{
public:
    static constexpr int32_t kNoParent = -1;      // empty parent name: a root
    static constexpr int32_t kMissingParent = -2; // a parent name that names no node

    // Fills parents with one entry per node: the index of its parent, kNoParent or
    // kMissingParent. False when a node is its own ancestor; parents is then cleared.
    static bool Link(const std::vector<std::string>& names, const std::vector<std::string>& parentNames,
                     std::vector<int32_t>& parents);

    // Links owned nodes that carry name, parentName, parent and children: each node's
    // parent pointer and its parent's child list. False (no links made) when Link refuses.
    template <class Node>
    static bool LinkNodes(std::vector<std::unique_ptr<Node>>& nodes)
    {
        std::vector<std::string> names;
        std::vector<std::string> parentNames;
        names.reserve(nodes.size());
        parentNames.reserve(nodes.size());
        for (const auto& node : nodes)
        {
            names.push_back(node->name);
            parentNames.push_back(node->parentName);
        }
        std::vector<int32_t> parents;
        if (!Link(names, parentNames, parents))
            return false;
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            if (parents[i] < 0)
                continue;
            Node* parent = nodes[static_cast<size_t>(parents[i])].get();
            nodes[i]->parent = parent;
            parent->children.push_back(nodes[i].get());
        }
        return true;
    }
};
