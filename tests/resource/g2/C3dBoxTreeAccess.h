#pragma once

#include "platform/system/TestAccess.h"
#include "resource/C3dBoxTree.h"

template <> struct TestAccess<C3dBoxTree>
{
    // Number of nodes in the subtree, the given node included.
    static int CountNodes(const C3dBoxTree& tree)
    {
        int count = 1;
        for (int i = 0; i < 4; ++i)
            if (const C3dBoxTree* child = tree.GetChild(i))
                count += CountNodes(*child);
        return count;
    }
};
