// Static model of the second (2.x) format: parse, then find every root node, walk
// each node's children and hand the video texture names to a sink, as a placed model does.
#include "resource/C3dModelResV2.h"
#include "resource/C3dNodeRes.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    C3dModelResV2 model;
    if (!model.LoadFromMemory(data, size, "model\\fuzz.rsm2"))
        return 0;
    model.ForEachRootName([&model](const std::string& name) { (void)model.FindNode(name.c_str()); });
    size_t links = 0;
    for (const auto& node : model.GetNodes())
    {
        for (const C3dNodeRes* child : node->children)
            if (child->parent != node.get())
                __builtin_trap();
        links += node->children.size();
    }
    if (links >= model.GetNodes().size() && !model.GetNodes().empty())
        __builtin_trap(); // a tree has fewer links than nodes
    size_t videos = 0;
    model.RegisterVideoTextures(1.0f, 2.0f, 3.0f, [&videos](const std::string&, const Vec3f&) { ++videos; });
    if (videos != model.GetVideoTextureNames().size())
        __builtin_trap();
    return 0;
}
