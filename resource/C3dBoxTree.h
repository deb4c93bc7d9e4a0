#pragma once

#include "foundation/math/Vec3f.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

class C3dActor;

// The scene's quadtree of axis-aligned boxes over the map. Each node splits its x-z
// rectangle into four quarters; the world file stores every node's box in pre-order.
class C3dBoxTree
{
public:
    // The depth of the leaves: a full tree has 1 + 4 + 16 + 64 + 256 + 1,024 nodes.
    static constexpr int kMaxDepth = 5;
    static constexpr int kFullTreeNodes = 1365;
    // Bytes of one node box in the world file: 12 little-endian 32-bit floats.
    static constexpr unsigned kBoxBytes = 48;

    struct lcBox
    {
        Vec3f min;
        Vec3f max;
        Vec3f centre;
        Vec3f third;
    };

    C3dBoxTree() = default;
    ~C3dBoxTree() = default;
    C3dBoxTree(const C3dBoxTree&) = delete;
    C3dBoxTree& operator=(const C3dBoxTree&) = delete;

    // From this node's box: centre x and z at the midpoints, centre y 0, y spanning
    // -999999..999999; below the leaf depth, four children over the x-z quarters
    // (0 low x low z, 1 high x low z, 2 low x high z, 3 high x high z), built in turn.
    void Build(int depth);

    // Reads this node's box (maximum, minimum, third vector, centre) and then, below the
    // leaf depth, its four children in order. Reader is anything with
    // Read(void*, unsigned) -> bool, the file access included. Returns 1 when every box
    // was read and 0 when the data ran out (the boxes read so far stay set).
    template <class Reader> int ReadBoxes(Reader* file, int depth);

    // Reads the boxes from a byte block already in memory; same rules as above.
    int ReadBoxes(const uint8_t* data, size_t size, int depth);

    C3dBoxTree* GetParent() const { return m_parent; }
    C3dBoxTree* GetChild(int index) const;
    const lcBox& GetBox() const { return m_box; }
    lcBox& GetBox() { return m_box; }
    std::vector<C3dActor*>& GetActors() { return m_actors; }
    const std::vector<C3dActor*>& GetActors() const { return m_actors; }

private:
    void ReadBox(const uint8_t* bytes);
    // A negative depth counts as the root, so no caller can ask for an unbounded tree.
    static bool IsLeafDepth(int depth) { return depth >= kMaxDepth; }
    static int ClampDepth(int depth) { return depth < 0 ? 0 : depth; }

    C3dBoxTree* m_parent = nullptr;
    std::unique_ptr<C3dBoxTree> m_children[4];
    lcBox m_box;
    std::vector<C3dActor*> m_actors; // not owned
};

template <class Reader> int C3dBoxTree::ReadBoxes(Reader* file, int depth)
{
    if (!file)
    {
        return 0;
    }
    depth = ClampDepth(depth);
    uint8_t bytes[kBoxBytes];
    if (!file->Read(bytes, kBoxBytes))
    {
        return 0;
    }
    ReadBox(bytes);
    if (IsLeafDepth(depth))
    {
        return 1;
    }
    for (auto& child : m_children)
    {
        if (!child)
        {
            child = std::make_unique<C3dBoxTree>();
            child->m_parent = this;
        }
        if (!child->ReadBoxes(file, depth + 1))
        {
            return 0;
        }
    }
    return 1;
}
