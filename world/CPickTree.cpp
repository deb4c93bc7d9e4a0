#include "world/CPickTree.h"

#include "resource/C3dAttr.h"
#include "world/C3dActor.h"
#include "world/SceneGeometry.h"

#include <algorithm>
#include <limits>

void CPickTree::Build(const C3dAttr* attr, const std::vector<C3dActor*>& models)
{
    m_blocks.clear();
    if (!attr || attr->GetWidth() <= 0 || attr->GetHeight() <= 0)
        return;
    const int width = attr->GetWidth(), height = attr->GetHeight();
    // Cells span (c - width / 2) x 5 upward, integer halves, as the ray test places them.
    const int halfWidth = width / 2, halfHeight = height / 2;
    auto edge = [](int cell, int half) { return static_cast<float>((cell - half) * C3dAttr::kCellSize); };
    const int across = (width + kBlockCells - 1) / kBlockCells;
    const int down = (height + kBlockCells - 1) / kBlockCells;
    m_blocks.reserve(static_cast<size_t>(across) * down);
    for (int by = 0; by < down; ++by)
        for (int bx = 0; bx < across; ++bx)
        {
            lcBlock block;
            block.attr = attr;
            block.firstCol = bx * kBlockCells;
            block.firstRow = by * kBlockCells;
            block.lastCol = std::min(block.firstCol + kBlockCells, width) - 1;
            block.lastRow = std::min(block.firstRow + kBlockCells, height) - 1;
            float low = 0, high = 0;
            attr->GetHeightRange(
                C3dAttr::lcRect{block.firstCol, block.firstRow, block.lastCol, block.lastRow}, low, high);
            block.min = {edge(block.firstCol, halfWidth), low, edge(block.firstRow, halfHeight)};
            block.max = {edge(block.lastCol + 1, halfWidth), high, edge(block.lastRow + 1, halfHeight)};
            m_blocks.push_back(std::move(block));
        }
    // A model standing above its ground still gets picked: its blocks reach up to it.
    for (C3dActor* model : models)
    {
        if (!model || !model->HasBox())
            continue;
        const Vec3f& lo = model->GetBoxMin();
        const Vec3f& hi = model->GetBoxMax();
        for (lcBlock& block : m_blocks)
        {
            if (lo.x > block.max.x || hi.x < block.min.x || lo.z > block.max.z || hi.z < block.min.z)
                continue;
            block.models.push_back(model);
            block.min.y = std::min(block.min.y, lo.y);
            block.max.y = std::max(block.max.y, hi.y);
        }
    }
}

void CPickTree::Collect(const Ray& ray, std::vector<const lcBlock*>& out) const
{
    out.clear();
    for (const lcBlock& block : m_blocks)
        if (RayMeetsBox(ray, block.min, block.max, std::numeric_limits<float>::infinity()))
            out.push_back(&block);
}
