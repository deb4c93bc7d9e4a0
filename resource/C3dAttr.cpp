#include "resource/C3dAttr.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "foundation/math/RayTests.h"
#include "foundation/shell/ErrorBox.h"
#include "foundation/text/ClientText.h"

#include <algorithm>
#include <cstring>
#include <cstdio>

bool C3dAttr::Load(const char* fileName)
{
    CFile file;
    if (!fileName || !file.Open(fileName, CFile::kModeRead))
        return false;
    return LoadFromMemory(reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

void C3dAttr::Reset()
{
    m_width = 0;
    m_height = 0;
    m_reportedOutside = false;
}

bool C3dAttr::LoadFromMemory(const uint8_t* data, size_t size)
{
    CByteReader in(data, size);
    const uint8_t* magic = in.Raw(4);
    if (!magic || std::memcmp(magic, "ORAT", 4) != 0)
    {
        ShowErrorBox(ClientText::Get(ClientText::OldGroundFormat));
        return false;
    }
    uint8_t major = 0;
    uint8_t minor = 0;
    if (!in.U8(major) || !in.U8(minor))
        return false;
    if (major != 1 || minor > 3)
    {
        // An unknown version loads as an empty map, so the scene still comes up.
        ShowErrorBox("C3dAttr::Unsupported Version");
        std::fprintf(stderr, "C3dAttr: version %d.%d not supported, map left empty\n", major, minor);
        return true;
    }
    int32_t width = 0;
    int32_t height = 0;
    if (!in.I32(width) || !in.I32(height))
        return false;
    if (width < 0 || height < 0 || int64_t{width} * height > kMaxCells)
        return false;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const uint8_t* block = in.Raw(count * kCellBytes);
    if (!block)
        return false;

    Reset();
    m_cells.assign(count, lcCell{});
    CByteReader cells(block, count * kCellBytes);
    const bool clearTopBit = major > 1 || minor >= 3;
    for (lcCell& cell : m_cells)
    {
        for (float& h : cell.h)
            cells.F32(h);
        uint32_t type = 0;
        cells.U32(type);
        if (clearTopBit)
            type &= 0x7FFFFFFFu;
        cell.type = static_cast<int32_t>(type);
    }
    m_width = width;
    m_height = height;
    return true;
}

bool C3dAttr::Create(int width, int height)
{
    Reset();
    if (width < 0 || height < 0 || int64_t{width} * height > kMaxCells)
    {
        m_cells.clear();
        return false;
    }
    m_cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), lcCell{});
    m_width = width;
    m_height = height;
    return true;
}

const C3dAttr::lcCell* C3dAttr::GetCell(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_width || row >= m_height)
        return nullptr;
    return &m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_width) + static_cast<size_t>(column)];
}

C3dAttr::lcCell* C3dAttr::GetCell(int column, int row)
{
    return const_cast<lcCell*>(static_cast<const C3dAttr*>(this)->GetCell(column, row));
}

bool C3dAttr::WorldToCell(float x, float z, int& column, int& row) const
{
    const float gx = static_cast<float>(m_width) * kCellSize * 0.5f + x;
    const float gz = static_cast<float>(m_height) * kCellSize * 0.5f + z;
    // Truncation toward 0 lets a position up to one cell below the low edge read cell 0.
    const float fc = gx / kCellSize;
    const float fr = gz / kCellSize;
    if (!(fc > -1.0f && fr > -1.0f && fc < static_cast<float>(m_width) && fr < static_cast<float>(m_height)))
        return false;
    column = static_cast<int>(fc);
    row = static_cast<int>(fr);
    return column >= 0 && row >= 0 && column < m_width && row < m_height;
}

float C3dAttr::GetHeight(float x, float z) const
{
    int column = 0;
    int row = 0;
    if (!WorldToCell(x, z, column, row))
        return 0.0f;
    const lcCell& cell = *GetCell(column, row);
    const float gx = static_cast<float>(m_width) * kCellSize * 0.5f + x;
    const float gz = static_cast<float>(m_height) * kCellSize * 0.5f + z;
    const float fz = gz - static_cast<float>(row * kCellSize);
    const float fx = gx - static_cast<float>(column * kCellSize);
    const float left = cell.h[0] + (cell.h[2] - cell.h[0]) * fz / kCellSize;
    const float right = cell.h[1] + (cell.h[3] - cell.h[1]) * fz / kCellSize;
    return left + (right - left) * fx / kCellSize;
}

int C3dAttr::GetCellType(float x, float z) const
{
    int column = 0;
    int row = 0;
    if (WorldToCell(x, z, column, row))
        return GetCell(column, row)->type;
    // Asked every frame by whatever stands off the map: one line, not a box per call.
    if (!m_reportedOutside)
    {
        m_reportedOutside = true;
        // Printed as floats: a position far off the map does not fit an int.
        std::fprintf(stderr, "C3dAttr: cell type asked outside the map at %.0f, %.0f\n", static_cast<double>(x),
                     static_cast<double>(z));
    }
    return 1;
}

bool C3dAttr::IsWalkable(int column, int row) const
{
    const lcCell* cell = GetCell(column, row);
    return cell && cell->type != 1 && cell->type != 5;
}

void C3dAttr::GetHeightRange(const lcRect& rect, float& minOut, float& maxOut) const
{
    minOut = kNoHit;
    maxOut = -kNoHit;
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, m_width - 1);
    const int bottom = std::min(rect.bottom, m_height - 1);
    // A map without columns may still claim billions of rows: nothing to walk.
    if (left > right || top > bottom)
        return;
    for (int row = top; row <= bottom; ++row)
    {
        for (int column = left; column <= right; ++column)
        {
            for (float h : GetCell(column, row)->h)
            {
                minOut = std::min(minOut, h);
                maxOut = std::max(maxOut, h);
            }
        }
    }
}

float C3dAttr::IntersectRay(const Ray& ray, int column, int row) const
{
    const lcCell* cell = GetCell(column, row);
    if (!cell)
        return kNoHit;
    Vec3f base;
    CellToWorld(column, row, base);
    const float x0 = base.x;
    const float z0 = base.z;
    const float x1 = x0 + kCellSize;
    const float z1 = z0 + kCellSize;
    const Vec3f p00(x0, cell->h[0], z0);
    const Vec3f p10(x1, cell->h[1], z0);
    const Vec3f p01(x0, cell->h[2], z1);
    const Vec3f p11(x1, cell->h[3], z1);
    float best = kNoHit;
    float t = 0.0f;
    if (IntersectRayTriangle(ray, p00, p10, p01, nullptr, nullptr, &t))
        best = std::min(best, t);
    if (IntersectRayTriangle(ray, p10, p11, p01, nullptr, nullptr, &t))
        best = std::min(best, t);
    return best;
}

void C3dAttr::CellToWorld(int column, int row, Vec3f& out) const
{
    out.x = static_cast<float>((column - m_width / 2) * kCellSize);
    out.z = static_cast<float>((row - m_height / 2) * kCellSize);
}

std::vector<int32_t> C3dAttr::GetCellTypes() const
{
    std::vector<int32_t> types;
    types.reserve(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
    for (size_t i = 0; i < static_cast<size_t>(m_width) * static_cast<size_t>(m_height); ++i)
        types.push_back(m_cells[i].type);
    return types;
}
