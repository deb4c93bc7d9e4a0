#pragma once

#include "resource/C3dNodeRes.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Parses a static model, then finds every root node, walks each node's children and hands
// the video texture names to a sink, as a placed model does. Traps when the node links do
// not form a tree or the sink does not see every video texture.
template <class Model>
int FuzzStaticModel(const uint8_t* data, size_t size, const char* name)
{
    Model model;
    if (!model.LoadFromMemory(data, size, name))
        return 0;
    model.ForEachRootName([&model](const std::string& root) { (void)model.FindNode(root.c_str()); });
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
