#include "world/C3dGround.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "foundation/math/Matrix.h"
#include "resource/C3dAttr.h"
#include "resource/C3dWorldRes.h"
#include "maps/CWeatherMgr.h"
#include "world/SceneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace
{

constexpr float kGroundDegreesToRadians = 3.141592f / 180.0f;
constexpr int kMapsPerPage = C3dGround::kAtlasMaps * C3dGround::kAtlasMaps;
constexpr C3dGround::lcUV kStandardCorners[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
// The corner fractions of the four points of a face, in strip order.
constexpr float kCornerU[4] = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kCornerV[4] = {0.0f, 0.0f, 1.0f, 1.0f};

uint32_t NextPowerOfTwo(uint32_t v)
{
    uint32_t p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// A page's side in light maps: the smallest power of two whose square holds count.
int MapsPerRow(int count)
{
    const auto side = static_cast<uint32_t>(std::ceil(std::sqrt(static_cast<double>(std::max(count, 1)))));
    return static_cast<int>(std::min<uint32_t>(NextPowerOfTwo(side), C3dGround::kAtlasMaps));
}

bool IsStandIn(const CTexture* texture)
{
    return !texture || texture->standIn || texture == GetNullTexture();
}

} // namespace

C3dGround::C3dGround() = default;

C3dGround::~C3dGround()
{
    ReleaseTextures();
}

void C3dGround::ReleaseTextures()
{
    auto release = [](CTexture* texture)
    {
        if (!texture)
            return;
        texture->Unpin();
        g_texMgr.ReleaseTexture(texture);
    };
    for (CTexture* texture : m_textures)
        release(texture);
    m_textures.clear();
    for (WaterFrames& frames : m_waterTextures)
        for (CTexture* texture : frames.frames)
            release(texture);
    m_waterTextures.clear();
    m_lightmapPages.clear();
    m_lightmapSlots = 0;
    m_neutral = LightmapRef{};
}

bool C3dGround::Build(const CGndRes& gnd)
{
    ReleaseTextures();
    m_tiles.clear();
    m_faces.clear();
    m_marked.clear();
    m_water.clear();
    m_waterTiles.clear();
    m_blocks.clear();
    m_blocksAcross = 0;
    m_width = m_height = 0;
    if (!gnd.IsLoaded() || gnd.GetWidth() <= 0 || gnd.GetHeight() <= 0)
        return false;
    const int64_t count = int64_t{gnd.GetWidth()} * gnd.GetHeight();
    if (count > CGndRes::kMaxCells)
        return false;

    m_width = gnd.GetWidth();
    m_height = gnd.GetHeight();
    m_tileSize = gnd.GetCellSize();
    if (!(m_tileSize > 0.0f) || !std::isfinite(m_tileSize))
        m_tileSize = 10.0f;

    for (int i = 0; i < gnd.GetTextureCount(); ++i)
    {
        CTexture* texture = g_texMgr.GetTexture(gnd.GetTextureName(i).c_str(), false, false, true, false);
        if (texture)
            texture->Pin();
        m_textures.push_back(texture);
    }
    BuildLightmaps(gnd);

    // Faces whose texture or light map lies outside its table draw nothing.
    m_faces.resize(static_cast<size_t>(gnd.GetFaceCount()));
    for (int i = 0; i < gnd.GetFaceCount(); ++i)
    {
        CGndRes::lcFace in;
        Face& face = m_faces[static_cast<size_t>(i)];
        if (!gnd.GetFace(i, in))
            continue;
        for (int c = 0; c < 4; ++c)
            face.uv[c] = {in.u[c], in.v[c]};
        const uint32_t colour = uint32_t{in.colour[0]} | uint32_t{in.colour[1]} << 8 |
                                uint32_t{in.colour[2]} << 16 | uint32_t{in.colour[3]} << 24;
        // The ground is opaque: the colour's alpha would only let the alpha test cut it.
        face.colour = 0xFF000000u | (colour & 0x00FFFFFFu);
        const bool textureKnown = in.texture >= 0 && in.texture < gnd.GetTextureCount();
        const bool lightmapKnown = in.lightmap < gnd.GetLightmapCount();
        face.texture = textureKnown ? m_textures[static_cast<size_t>(in.texture)] : nullptr;
        face.light = Lightmap(lightmapKnown ? static_cast<int32_t>(in.lightmap) : -1);
        face.usable = textureKnown && lightmapKnown;
    }

    m_tiles.resize(static_cast<size_t>(count));
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            CGndRes::lcCell cell;
            Tile& tile = m_tiles[static_cast<size_t>(y) * m_width + x];
            if (!gnd.GetCell(x, y, cell))
                continue;
            for (int c = 0; c < 4; ++c)
                tile.h[c] = std::isfinite(cell.h[c]) ? cell.h[c] : 0.0f;
            for (int f = 0; f < 3; ++f)
                tile.face[f] = gnd.HasFace(cell.face[f]) && m_faces[static_cast<size_t>(cell.face[f])].usable
                                   ? cell.face[f]
                                   : -1;
        }
    m_marked.assign(m_tiles.size(), 0);

    std::vector<CGndRes::lcWaterSettings> planes;
    for (const CGndRes::lcWaterPlane& plane : gnd.GetWaterPlanes())
        planes.push_back(plane.settings);
    SetWaterPlanes(gnd.GetWaterAcross(), gnd.GetWaterDown(), planes);
    return true;
}

void C3dGround::BuildLightmaps(const CGndRes& gnd)
{
    m_lightmapPages.clear();
    const int maps = std::max(gnd.GetLightmapCount(), 0);
    const int slots = maps + 1; // the neutral map last
    m_lightmapSlots = slots;
    std::vector<uint32_t> pixels;
    uint8_t bytes[CGndRes::kLightmapBytes];
    for (int first = 0; first < slots; first += kMapsPerPage)
    {
        const int inPage = std::min(kMapsPerPage, slots - first);
        const int perRow = MapsPerRow(inPage);
        const int side = perRow * kLightmapTexels;
        pixels.assign(static_cast<size_t>(side) * side, 0xFF000000u);
        for (int i = 0; i < inPage; ++i)
        {
            const int slot = first + i;
            if (slot == maps || !gnd.GetLightmap(slot, bytes))
                continue; // the neutral map: shade 255 (the ground as it is), nothing added
            const int ox = (i % perRow) * kLightmapTexels, oy = (i / perRow) * kLightmapTexels;
            for (int t = 0; t < kLightmapTexels * kLightmapTexels; ++t)
            {
                const uint8_t* rgb = bytes + 64 + static_cast<size_t>(3 * t);
                pixels[static_cast<size_t>(oy + t / kLightmapTexels) * side + ox + t % kLightmapTexels] =
                    uint32_t{bytes[t]} << 24 | uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
            }
        }
        CTexture* page = CreateRawTexture(side, side, PF_A8R8G8B8, false, false);
        if (!page)
            page = CreateRawTexture(side, side, PF_A4R4G4B4, false, false);
        if (page)
            page->Update(0, 0, side, side, pixels.data(), false, 0);
        m_lightmapPages.emplace_back(page);
    }
    m_neutral = Lightmap(maps);
}

C3dGround::LightmapRef C3dGround::Lightmap(int32_t slot) const
{
    LightmapRef ref;
    if (slot < 0 || slot >= m_lightmapSlots)
        return ref;
    const int first = slot / kMapsPerPage * kMapsPerPage;
    const int perRow = MapsPerRow(std::min(kMapsPerPage, m_lightmapSlots - first));
    const int i = slot - first;
    const float side = static_cast<float>(perRow * kLightmapTexels);
    ref.page = m_lightmapPages[static_cast<size_t>(slot / kMapsPerPage)].get();
    // The map's eight texels sit evenly from edge to edge of the face: the face's edges
    // fall on the centres of the outer texels, so neighbouring faces meet without seams.
    const int left = i % perRow * kLightmapTexels, top = i / perRow * kLightmapTexels;
    for (int corner = 0; corner < 4; ++corner)
    {
        const float x = static_cast<float>(left) + 0.5f + kCornerU[corner] * 7.0f;
        const float y = static_cast<float>(top) + 0.5f + kCornerV[corner] * 7.0f;
        ref.uv[corner] = {x / side, y / side};
    }
    return ref;
}

void C3dGround::ApplyWorldWater(const C3dWorldRes& world)
{
    const bool inWorldFile =
        world.GetMajorVersion() < 2 || (world.GetMajorVersion() == 2 && world.GetMinorVersion() < 6);
    if (!inWorldFile)
        return;
    CGndRes::lcWaterSettings plane;
    plane.level = world.GetWaterLevel();
    plane.type = world.GetWaterType();
    plane.waveHeight = world.GetWaveHeight();
    plane.waveSpeed = world.GetWaveSpeed();
    plane.wavePitch = world.GetWavePitch();
    plane.textureCycle = world.GetWaterTextureCycle();
    SetWaterPlanes(1, 1, {plane});
}

void C3dGround::SetWaterPlanes(int across, int down, const std::vector<CGndRes::lcWaterSettings>& planes)
{
    m_waterAcross = std::max(across, 0);
    m_waterDown = std::max(down, 0);
    const int64_t count = int64_t{m_waterAcross} * m_waterDown;
    m_water.assign(planes.begin(), planes.begin() + static_cast<ptrdiff_t>(std::min<int64_t>(
                                                        count, static_cast<int64_t>(planes.size()))));
    for (CGndRes::lcWaterSettings& plane : m_water)
    {
        // Values that would poison every wave are taken as still water.
        for (float* v : {&plane.level, &plane.waveHeight, &plane.waveSpeed, &plane.wavePitch})
            if (!std::isfinite(*v))
                *v = 0.0f;
    }
    BuildWaterTiles();
    BuildCullBlocks();
}

void C3dGround::BuildWaterTiles()
{
    m_waterTiles.assign(m_water.size(), {});
    if (m_tiles.empty())
        return;
    for (size_t p = 0; p < m_water.size(); ++p)
    {
        const CGndRes::lcWaterSettings& plane = m_water[p];
        const int64_t col = static_cast<int64_t>(p) % m_waterAcross,
                      row = static_cast<int64_t>(p) / m_waterAcross;
        const int x0 = static_cast<int>(col * m_width / m_waterAcross);
        const int x1 = static_cast<int>((col + 1) * m_width / m_waterAcross);
        const int y0 = static_cast<int>(row * m_height / m_waterDown);
        const int y1 = static_cast<int>((row + 1) * m_height / m_waterDown);
        // Water shows where a wave crest can rise above the ground (y grows downwards).
        const float crest = plane.level - std::fabs(plane.waveHeight);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const Tile& tile = m_tiles[static_cast<size_t>(y) * m_width + x];
                if (*std::max_element(tile.h, tile.h + 4) > crest)
                    m_waterTiles[p].push_back(y * m_width + x);
            }
    }
}

void C3dGround::BuildCullBlocks()
{
    m_blocks.clear();
    m_blocksAcross = (m_width + kCullBlockTiles - 1) / kCullBlockTiles;
    const int down = (m_height + kCullBlockTiles - 1) / kCullBlockTiles;
    const float s = m_tileSize * 0.5f;
    for (int by = 0; by < down; ++by)
        for (int bx = 0; bx < m_blocksAcross; ++bx)
        {
            const int x0 = bx * kCullBlockTiles, y0 = by * kCullBlockTiles;
            const int x1 = std::min(x0 + kCullBlockTiles, m_width),
                      y1 = std::min(y0 + kCullBlockTiles, m_height);
            CullBlock block;
            block.min = {static_cast<float>(2 * x0 - m_width) * s, 999999.0f,
                         static_cast<float>(2 * y0 - m_height) * s};
            block.max = {static_cast<float>(2 * x1 - m_width) * s, -999999.0f,
                         static_cast<float>(2 * y1 - m_height) * s};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (float h : m_tiles[static_cast<size_t>(y) * m_width + x].h)
                    {
                        block.min.y = std::min(block.min.y, h);
                        block.max.y = std::max(block.max.y, h);
                    }
            m_blocks.push_back(block);
        }
    // Side faces reach the next block's heights, and waves rise above their level.
    for (size_t p = 0; p < m_waterTiles.size(); ++p)
        for (int32_t t : m_waterTiles[p])
        {
            CullBlock& block = m_blocks[BlockOf(t % m_width, t / m_width)];
            const float wave = std::fabs(m_water[p].waveHeight);
            block.min.y = std::min(block.min.y, m_water[p].level - wave);
            block.max.y = std::max(block.max.y, m_water[p].level + wave);
        }
    for (int by = 0; by < down; ++by)
        for (int bx = 0; bx < m_blocksAcross; ++bx)
        {
            CullBlock& block = m_blocks[static_cast<size_t>(by) * m_blocksAcross + bx];
            for (const auto& [nx, ny] : {std::pair{bx + 1, by}, std::pair{bx, by + 1}})
                if (nx < m_blocksAcross && ny < down)
                {
                    const CullBlock& next = m_blocks[static_cast<size_t>(ny) * m_blocksAcross + nx];
                    block.min.y = std::min(block.min.y, next.min.y);
                    block.max.y = std::max(block.max.y, next.max.y);
                }
        }
}

const C3dGround::Tile* C3dGround::TileAt(int tileX, int tileY) const
{
    if (tileX < 0 || tileY < 0 || tileX >= m_width || tileY >= m_height)
        return nullptr;
    return &m_tiles[static_cast<size_t>(tileY) * m_width + tileX];
}

bool C3dGround::CellHeights(int cellX, int cellY, float h[4]) const
{
    // Two attribute cells per tile on each axis; 2W itself is already off the map.
    if (cellX < 0 || cellY < 0 || cellX >= 2 * m_width || cellY >= 2 * m_height)
        return false;
    const Tile* tile = TileAt(cellX / 2, cellY / 2);
    if (!tile || tile->face[0] < 0)
        return false;
    const float fx0 = (cellX % 2) * 0.5f, fz0 = (cellY % 2) * 0.5f;
    auto at = [tile](float fx, float fz)
    {
        const float* t = tile->h;
        return t[0] + (t[1] - t[0]) * fx + (t[2] - t[0]) * fz + (t[0] - t[1] - t[2] + t[3]) * fx * fz;
    };
    h[0] = at(fx0, fz0);
    h[1] = at(fx0 + 0.5f, fz0);
    h[2] = at(fx0, fz0 + 0.5f);
    h[3] = at(fx0 + 0.5f, fz0 + 0.5f);
    return true;
}

bool C3dGround::GetCellCorners(int cellX, int cellY, Vec3f out[4]) const
{
    float h[4];
    if (!out || !CellHeights(cellX, cellY, h))
        return false;
    const float s = m_tileSize * 0.5f;
    const float x0 = static_cast<float>(cellX - m_width) * s, z0 = static_cast<float>(cellY - m_height) * s;
    for (int c = 0; c < 4; ++c)
        out[c] = {x0 + kCornerU[c] * s, h[c], z0 + kCornerV[c] * s};
    return true;
}

const C3dGround::lcUV* C3dGround::GetStandardCorners()
{
    return kStandardCorners;
}

void C3dGround::DrawCellQuad(const Matrix& view, int cellX, int cellY, uint32_t argb, CTexture* texture) const
{
    QueueCell(view, cellX, cellY, argb, texture, kStandardCorners, kCellDepthBias);
}

void C3dGround::DrawTexturedCell(const Matrix& view, int cellX, int cellY, uint32_t argb, CTexture* texture,
                                 const lcUV corners[4]) const
{
    QueueCell(view, cellX, cellY, argb, texture, corners ? corners : kStandardCorners, kCellDepthBias);
}

void C3dGround::DrawTexturedCellNoBias(const Matrix& view, int cellX, int cellY, uint32_t argb,
                                       CTexture* texture, const lcUV uv[4]) const
{
    QueueCell(view, cellX, cellY, argb, texture, uv ? uv : kStandardCorners, 0.0f);
}

void C3dGround::QueueCell(const Matrix& view, int cellX, int cellY, uint32_t argb, CTexture* texture,
                          const lcUV uv[4], float bias) const
{
    Vec3f points[4];
    if (!g_renderer || !GetCellCorners(cellX, cellY, points))
        return;
    CRenderer& r = *g_renderer;
    TLVertex v[4];
    if (!ProjectPoints(r, view, points, 4, v))
        return;
    RenderPrimitive* q = r.GetPooledQuad();
    for (int i = 0; i < 4; ++i)
    {
        v[i].z -= bias;
        v[i].diffuse = argb;
        v[i].specular = 0xFF000000u;
        v[i].u = uv[i].u;
        v[i].v = uv[i].v;
        q->vertices[i] = v[i];
    }
    q->texture = texture;
    r.AddRP(q, RPF_ALPHA);
}

bool C3dGround::MarkCellIfHit(const Ray& ray, int col, int row, float limit)
{
    if (!m_attr)
        return false;
    const Tile* tile = TileAt(col / 2, row / 2);
    if (col < 0 || row < 0 || !tile)
        return false;
    // A surface behind the ray's origin is no hit, whatever its distance says.
    const float distance = m_attr->IntersectRay(ray, col, row);
    if (!(distance >= 0.0f && distance < limit && distance < C3dAttr::kNoHit))
        return false;
    m_marked[static_cast<size_t>(tile - m_tiles.data())] = 1;
    return true;
}

void C3dGround::ClearMarks()
{
    std::fill(m_marked.begin(), m_marked.end(), 0);
}

void C3dGround::ProcessWater()
{
    ++m_waterTick;
}

float C3dGround::GetWaveOffset(const CGndRes::lcWaterSettings& plane, int gx, int gz) const
{
    // Speed turns the wave's phase in degrees per tick, pitch in degrees per tile; the
    // phase is the one of the tick the texture frame turned on.
    const uint32_t cycle = static_cast<uint32_t>(std::max(plane.textureCycle, 1));
    const uint32_t turned = m_waterTick - m_waterTick % cycle;
    const double phase = std::fmod(static_cast<double>(turned) * plane.waveSpeed +
                                       static_cast<double>(gx + gz) * plane.wavePitch,
                                   360.0);
    return plane.waveHeight * std::sin(static_cast<float>(phase) * kGroundDegreesToRadians);
}

int C3dGround::GetWaterFrame(const CGndRes::lcWaterSettings& plane) const
{
    const uint32_t cycle = static_cast<uint32_t>(std::max(plane.textureCycle, 1));
    return static_cast<int>(m_waterTick / cycle % kWaterFrames);
}

bool C3dGround::FacePoints(int tileX, int tileY, int which, Vec3f out[4]) const
{
    const Tile* tile = TileAt(tileX, tileY);
    if (!tile)
        return false;
    const float s = m_tileSize * 0.5f;
    const float x0 = static_cast<float>(2 * tileX - m_width) * s, x1 = x0 + m_tileSize;
    const float z0 = static_cast<float>(2 * tileY - m_height) * s, z1 = z0 + m_tileSize;
    const float* h = tile->h;
    if (which == 0)
    {
        out[0] = {x0, h[0], z0};
        out[1] = {x1, h[1], z0};
        out[2] = {x0, h[2], z1};
        out[3] = {x1, h[3], z1};
        return true;
    }
    // A side runs along the tile's far edge, from its own heights down (or up) to the
    // neighbour's.
    const Tile* next = which == 1 ? TileAt(tileX, tileY + 1) : TileAt(tileX + 1, tileY);
    if (!next)
        return false;
    // A side between tiles that meet has nothing to show.
    const bool flat =
        which == 1 ? h[2] == next->h[0] && h[3] == next->h[1] : h[1] == next->h[0] && h[3] == next->h[2];
    if (flat)
        return false;
    if (which == 1)
    {
        out[0] = {x0, h[2], z1};
        out[1] = {x1, h[3], z1};
        out[2] = {x0, next->h[0], z1};
        out[3] = {x1, next->h[1], z1};
    }
    else
    {
        out[0] = {x1, h[1], z0};
        out[1] = {x1, h[3], z1};
        out[2] = {x1, next->h[0], z0};
        out[3] = {x1, next->h[2], z1};
    }
    return true;
}

void C3dGround::QueueFace(CRenderer& r, const Matrix& view, const Face& face, const Vec3f points[4],
                          bool side, bool marked, bool lightmapsOn) const
{
    TLVertex v[4];
    if (!ProjectPoints(r, view, points, 4, v))
        return;
    // Sides are seen from either hand: they turn to face the camera, as the tops do from
    // above, so the ground step's culling keeps them.
    int order[4] = {0, 1, 2, 3};
    if (side && ScreenWinding(v[0], v[1], v[2]) > 0.0f)
    {
        std::swap(order[0], order[1]);
        std::swap(order[2], order[3]);
    }

    if (marked)
    {
        RenderPrimitive* q = r.GetPooledQuad();
        for (int i = 0; i < 4; ++i)
        {
            const int k = order[i];
            q->vertices[i] = v[k];
            q->vertices[i].diffuse = kMarkedAlpha << 24 | (face.colour & 0x00FFFFFFu);
            q->vertices[i].specular = 0xFF000000u;
            q->vertices[i].u = face.uv[k].u;
            q->vertices[i].v = face.uv[k].v;
        }
        q->texture = face.texture;
        r.AddRP(q, RPF_ALPHA);
        return;
    }

    const LightmapRef& light = lightmapsOn ? face.light : m_neutral;
    if (g_lightmapOn && g_canModulateAlphaAddColor && light.page)
    {
        // One pass: the light map's colour plus its shade times the coloured texture.
        LmRenderPrimitive* q = r.GetPooledLmQuad();
        for (int i = 0; i < 4; ++i)
        {
            const int k = order[i];
            const lcUV& lm = light.uv[k];
            q->vertices[i] = LmTLVertex{v[k].x,      v[k].y,       v[k].z,       v[k].rhw, face.colour,
                                        0xFF000000u, face.uv[k].u, face.uv[k].v, lm.u,     lm.v};
        }
        q->texture0 = face.texture;
        q->texture1 = light.page;
        r.AddLmRP(q);
        return;
    }

    RenderPrimitive* q = r.GetPooledQuad();
    for (int i = 0; i < 4; ++i)
    {
        const int k = order[i];
        q->vertices[i] = v[k];
        q->vertices[i].diffuse = face.colour;
        q->vertices[i].specular = 0xFF000000u;
        q->vertices[i].u = face.uv[k].u;
        q->vertices[i].v = face.uv[k].v;
    }
    q->texture = face.texture;
    r.AddRP(q, RPF_GROUND);
    if (!g_lightmapOn || !lightmapsOn || !light.page)
        return;
    // Two passes: the light map over the ground, adding its colour and scaling by its shade.
    RenderPrimitive* lm = r.GetPooledQuad();
    for (int i = 0; i < 4; ++i)
    {
        const int k = order[i];
        const lcUV& uv = light.uv[k];
        lm->vertices[i] = v[k];
        lm->vertices[i].diffuse = 0xFFFFFFFFu;
        lm->vertices[i].specular = 0xFF000000u;
        lm->vertices[i].u = uv.u;
        lm->vertices[i].v = uv.v;
    }
    lm->texture = light.page;
    r.AddRP(lm, RPF_LIGHTMAP);
}

CTexture* C3dGround::WaterTexture(int32_t type, int frame)
{
    auto it = std::find_if(m_waterTextures.begin(), m_waterTextures.end(),
                           [type](const WaterFrames& f) { return f.type == type; });
    if (it == m_waterTextures.end())
    {
        m_waterTextures.push_back(WaterFrames{});
        m_waterTextures.back().type = type;
        it = m_waterTextures.end() - 1;
    }
    if (!it->loaded[frame])
    {
        char name[64];
        std::snprintf(name, sizeof(name), kWaterTextureFormat, static_cast<int>(type), frame);
        CTexture* texture = g_texMgr.GetTexture(name, false, false, true, false);
        if (texture)
            texture->Pin();
        it->frames[frame] = texture;
        it->loaded[frame] = true;
    }
    return it->frames[frame];
}

void C3dGround::QueueWater(CRenderer& r, const Matrix& view)
{
    const float s = m_tileSize * 0.5f;
    for (size_t p = 0; p < m_water.size(); ++p)
    {
        const CGndRes::lcWaterSettings& plane = m_water[p];
        if (m_waterTiles[p].empty())
            continue;
        CTexture* texture = WaterTexture(plane.type, GetWaterFrame(plane));
        const bool missing = IsStandIn(texture);
        const uint32_t colour = missing ? kWaterTintColour : kWaterColour;
        for (int32_t t : m_waterTiles[p])
        {
            const int x = t % m_width, y = t / m_width;
            if (!m_blockVisible[BlockOf(x, y)])
                continue;
            Vec3f points[4];
            for (int c = 0; c < 4; ++c)
            {
                const int gx = x + static_cast<int>(kCornerU[c]), gz = y + static_cast<int>(kCornerV[c]);
                points[c] = {static_cast<float>(2 * gx - m_width) * s,
                             plane.level + GetWaveOffset(plane, gx, gz),
                             static_cast<float>(2 * gz - m_height) * s};
            }
            TLVertex v[4];
            if (!ProjectPoints(r, view, points, 4, v))
                continue;
            RenderPrimitive* q = r.GetPooledQuad();
            for (int c = 0; c < 4; ++c)
            {
                q->vertices[c] = v[c];
                q->vertices[c].diffuse = colour;
                q->vertices[c].specular = 0xFF000000u;
                q->vertices[c].u = kStandardCorners[c].u;
                q->vertices[c].v = kStandardCorners[c].v;
            }
            q->texture = missing ? nullptr : texture;
            r.AddRP(q, RPF_ALPHA);
        }
    }
}

void C3dGround::Render(const Matrix& view)
{
    if (!g_renderer || m_tiles.empty())
        return;
    CRenderer& r = *g_renderer;
    const bool lightmapsOn = !CWeatherMgr::IsShadingOff();
    m_blockVisible.resize(m_blocks.size());
    for (size_t b = 0; b < m_blocks.size(); ++b)
        m_blockVisible[b] = BoxMayShow(r, view, m_blocks[b].min, m_blocks[b].max) ? 1 : 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            if (!m_blockVisible[BlockOf(x, y)])
            {
                // The rest of this block's row.
                x = std::min(x | (kCullBlockTiles - 1), m_width - 1);
                continue;
            }
            const size_t index = static_cast<size_t>(y) * m_width + x;
            const Tile& tile = m_tiles[index];
            for (int f = 0; f < 3; ++f)
            {
                Vec3f points[4];
                if (tile.face[f] < 0 || !FacePoints(x, y, f, points))
                    continue;
                QueueFace(r, view, m_faces[static_cast<size_t>(tile.face[f])], points, f != 0,
                          m_marked[index] != 0, lightmapsOn);
            }
        }
    QueueWater(r, view);
}
