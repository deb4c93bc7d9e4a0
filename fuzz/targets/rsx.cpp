// Vertex-animated model: parse and walk the node tree from each root;
// every texture use taken must be given back when the model goes.
#include "fuzz/FuzzTargets.h"
#include "fuzz/ModelTextureCounter.h"
#include "resource/C3dAnimModelRes.h"

#include <cstddef>
#include <cstdint>

namespace rsx_fuzz
{
namespace
{

size_t Walk(const C3dAnimModelRes::lcNode* node, int depth)
{
    size_t seen = 1;
    if (depth < 256)
        for (const C3dAnimModelRes::lcNode* child : node->children)
            seen += Walk(child, depth + 1);
    return seen;
}

} // namespace

VELKARIS_FUZZ_TARGET(rsx)
{
    ModelTextureCounter textures;
    C3dAnimModelRes model;
    if (!model.LoadFromMemory(data, size))
        return 0;
    for (const auto& node : model.GetNodes())
        if (!node->parent)
            (void)Walk(node.get(), 0);
    return 0;
}

} // namespace rsx_fuzz
