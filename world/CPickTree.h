#pragma once

#include "foundation/math/Ray.h"
#include "foundation/math/Vec3f.h"

#include <vector>

class C3dActor;
class C3dAttr;

// The world's picking blocks: the attribute map cut into square blocks of cells, each
// with a box around its ground and the placed models that stand in it. A picking ray
// first collects the blocks it crosses; only their cells and models are then tested.
class CPickTree
{
public:
    static constexpr int kBlockCells = 16;

    struct lcBlock
    {
        const C3dAttr* attr = nullptr;
        // The block's cells, bounds inclusive.
        int firstCol = 0;
        int firstRow = 0;
        int lastCol = 0;
        int lastRow = 0;
        // Around the cells' corner heights and the boxes of the block's models.
        Vec3f min;
        Vec3f max;
        // Every model whose box overlaps the block's cells on x and z; not owned.
        std::vector<C3dActor*> models;
    };

    // Cuts the map into blocks and files each model with a box in every block it
    // overlaps; a map without cells gives no blocks.
    void Build(const C3dAttr* attr, const std::vector<C3dActor*>& models);
    void Clear() { m_blocks.clear(); }

    // The blocks whose box the ray meets at or after its origin, whatever its length, in
    // row order; out is emptied first.
    void Collect(const Ray& ray, std::vector<const lcBlock*>& out) const;

    const std::vector<lcBlock>& GetBlocks() const { return m_blocks; }

private:
    std::vector<lcBlock> m_blocks;
};
