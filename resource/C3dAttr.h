#pragma once

#include "foundation/math/Ray.h"
#include "foundation/math/Vec3f.h"
#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The altitude file of a map: square cells of 5 world units, each with the heights of its
// four corners and a cell type. The map is centred on the world origin.
class C3dAttr : public CRes
{
public:
    static constexpr int kCellSize = 5;
    // Bytes of one cell in the file: four float heights and a 32-bit type.
    static constexpr size_t kCellBytes = 20;
    static constexpr size_t kHeaderBytes = 14;
    // The largest map accepted, in cells; real maps are a few hundred cells a side.
    static constexpr int64_t kMaxCells = int64_t{1} << 24;
    static constexpr float kNoHit = 999999.0f;

    struct lcCell
    {
        // Corners (x0, z0), (x1, z0), (x0, z1), (x1, z1).
        float h[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        int32_t type = 0;
    };

    struct lcRect
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    C3dAttr() = default;

    CRes* Clone() const override { return new C3dAttr(); }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Parses a whole altitude file held in memory; the same rules as Load.
    bool LoadFromMemory(const uint8_t* data, size_t size);

    // Empties the map and makes room for width x height cells, all zero; false (and an
    // empty map) for a size that is negative or too large.
    bool Create(int width, int height);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::vector<lcCell>& GetCells() const { return m_cells; }

    const lcCell* GetCell(int column, int row) const;
    lcCell* GetCell(int column, int row);
    // Ground height under a world position by bilinear interpolation; 0 outside.
    float GetHeight(float x, float z) const;
    // The type of the cell under a world position; 1 outside (reported once per map).
    int GetCellType(float x, float z) const;
    bool IsWalkable(int column, int row) const;
    // Lowest and highest corner height of the cells of the rectangle (inclusive) that lie
    // on the map; 999999 / -999999 when none does.
    void GetHeightRange(const lcRect& rect, float& minOut, float& maxOut) const;
    // Distance along the ray to the cell's surface (may be negative behind the origin);
    // 999999 on a miss or outside the map.
    float IntersectRay(const Ray& ray, int column, int row) const;
    void CellToWorld(int column, int row, Vec3f& out) const;

    // The cell types row by row, as the path finder's walk grid takes them.
    std::vector<int32_t> GetCellTypes() const;

private:
    bool WorldToCell(float x, float z, int& column, int& row) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<lcCell> m_cells;
    mutable bool m_reportedOutside = false;
};
