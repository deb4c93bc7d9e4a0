#include "resource/C3dBoxTree.h"

#include "foundation/file/CByteReader.h"
#include "resource/ReadVec3.h"


namespace
{

// A block already in memory, read front to back like the file access ReadBoxes takes.
class BlockSource
{
public:
    BlockSource(const uint8_t* data, size_t size) : m_in(data, size) {}
    bool Read(void* dst, unsigned len) { return m_in.Bytes(dst, len); }

private:
    CByteReader m_in;
};

} // namespace

void C3dBoxTree::Build(int depth)
{
    depth = ClampDepth(depth);
    m_box.centre.x = (m_box.min.x + m_box.max.x) * 0.5f;
    m_box.centre.z = (m_box.min.z + m_box.max.z) * 0.5f;
    m_box.centre.y = 0.0f;
    m_box.min.y = -999999.0f;
    m_box.max.y = 999999.0f;
    if (IsLeafDepth(depth))
    {
        return;
    }
    const lcBox& b = m_box;
    for (int i = 0; i < 4; ++i)
    {
        auto& child = m_children[i];
        if (!child)
        {
            child = std::make_unique<C3dBoxTree>();
            child->m_parent = this;
        }
        const bool highX = (i & 1) != 0;
        const bool highZ = (i & 2) != 0;
        child->m_box.min.x = highX ? b.centre.x : b.min.x;
        child->m_box.max.x = highX ? b.max.x : b.centre.x;
        child->m_box.min.z = highZ ? b.centre.z : b.min.z;
        child->m_box.max.z = highZ ? b.max.z : b.centre.z;
        child->Build(depth + 1);
    }
}

int C3dBoxTree::ReadBoxes(const uint8_t* data, size_t size, int depth)
{
    if (!data)
    {
        return 0;
    }
    BlockSource source(data, size);
    return ReadBoxes(&source, depth);
}

void C3dBoxTree::ReadBox(const uint8_t* bytes)
{
    CByteReader in(bytes, kBoxBytes);
    m_box.max = ReadVec3(in);
    m_box.min = ReadVec3(in);
    m_box.third = ReadVec3(in);
    m_box.centre = ReadVec3(in);
}

C3dBoxTree* C3dBoxTree::GetChild(int index) const
{
    if (index < 0 || index >= 4)
    {
        return nullptr;
    }
    return m_children[index].get();
}
