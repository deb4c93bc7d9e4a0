#include "resource/NodeTree.h"

#include <map>
#include <string_view>

bool NodeTree::Link(const std::vector<std::string>& names, const std::vector<std::string>& parentNames,
                    std::vector<int32_t>& parents)
{
    parents.clear();
    const size_t count = names.size();
    if (parentNames.size() != count || count > static_cast<size_t>(INT32_MAX))
        return false;

    std::map<std::string_view, int32_t> first;
    for (size_t i = 0; i < count; ++i)
        first.emplace(names[i], static_cast<int32_t>(i));

    std::vector<int32_t> links(count, kNoParent);
    for (size_t i = 0; i < count; ++i)
    {
        if (parentNames[i].empty())
            continue;
        auto found = first.find(parentNames[i]);
        links[i] = found == first.end() ? kMissingParent : found->second;
    }

    // Walk up from every node, marking the nodes of the current walk; meeting one of them
    // again is a ring, meeting a node already known to reach a root ends the walk.
    enum : uint8_t
    {
        kUnseen,
        kOnPath,
        kDone
    };
    std::vector<uint8_t> state(count, kUnseen);
    std::vector<int32_t> path;
    for (size_t start = 0; start < count; ++start)
    {
        path.clear();
        int32_t node = static_cast<int32_t>(start);
        while (node >= 0 && state[static_cast<size_t>(node)] == kUnseen)
        {
            state[static_cast<size_t>(node)] = kOnPath;
            path.push_back(node);
            node = links[static_cast<size_t>(node)];
        }
        if (node >= 0 && state[static_cast<size_t>(node)] == kOnPath)
            return false;
        for (int32_t n : path)
            state[static_cast<size_t>(n)] = kDone;
    }
    parents = std::move(links);
    return true;
}
