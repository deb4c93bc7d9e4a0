// Vertex-animated model: parse, walk the node tree and every frame's texture vertices;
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
    {
        if (!node->parent)
            (void)Walk(node.get(), 0);
        for (size_t frame = 0; frame <= node->frames.size(); ++frame)
            (void)node->TexVerticesOf(frame);
    }
    for (const std::string& root : model.GetRootNodeNames())
        (void)model.FindNode(root);
    return 0;
}

} // namespace rsx_fuzz
