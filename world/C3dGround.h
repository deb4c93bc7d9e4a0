#pragma once

#include "foundation/math/Ray.h"
#include "foundation/math/Vec3f.h"
#include "platform/system/TestAccess.h"
#include "resource/CGndRes.h"

#include <cstdint>
#include <memory>
#include <vector>

class C3dAttr;
class C3dWorldRes;
class CRenderer;
class CTexture;
class Matrix;
struct LmTLVertex;
struct TLVertex;

// The ground of a loaded map: its tiles with their heights, textured and light-mapped
// faces, the water planes over it, and the cell drawing that effects, skills and the
// navigation put on it. The world holds one once a map is loaded.
//
// Tiles are the ground file's cells (usually two attribute cells a side); the cell
// queries and cell drawing take attribute cells, two per tile on each axis. The map is
// centred on the origin: tile column c spans x from (c - W / 2) x tile size, row r spans
// z from (r - H / 2) x tile size, and heights are world y (negative is up).
class C3dGround
{
public:
    // Texture coordinates of one corner.
    struct lcUV
    {
        float u = 0.0f;
        float v = 0.0f;
    };

    // A light map is 8 x 8 texels; the atlas pages hold 64 x 64 of them.
    static constexpr int kLightmapTexels = 8;
    static constexpr int kAtlasMaps = 64;
    // The water textures: "texture\water\water<type><frame, two digits>.jpg", frames 0
    // to 31, each shown for the plane's texture cycle in ticks. Missing ones draw a
    // tinted plane.
    static constexpr const char* kWaterTextureFormat = "water\\water%d%02d.jpg";
    static constexpr int kWaterFrames = 32;
    static constexpr uint32_t kWaterColour = 0x90FFFFFFu;
    static constexpr uint32_t kWaterTintColour = 0x9040709Cu;
    // Marked tiles (they hide the player) draw with this alpha, without light maps.
    static constexpr uint32_t kMarkedAlpha = 0x80u;
    // DrawCellQuad and DrawTexturedCell pull their quad this far toward the camera in
    // depth, so it shows over the ground it lies on.
    static constexpr float kCellDepthBias = 1.0f / 32768.0f;
    // Tiles are culled in square blocks of this many tiles a side.
    static constexpr int kCullBlockTiles = 16;

    C3dGround();
    virtual ~C3dGround();
    C3dGround(const C3dGround&) = delete;
    C3dGround& operator=(const C3dGround&) = delete;

    // Takes the tiles, faces, light maps and water planes of a loaded ground file; the
    // textures it names come from the texture manager and are held until the ground
    // goes. False for a ground file that is not loaded or has no tiles.
    bool Build(const CGndRes& gnd);
    // The water of world files before 2.6 lies in the world file: one plane over the
    // whole map. From 2.6 the ground file's planes stay.
    void ApplyWorldWater(const C3dWorldRes& world);
    // Replaces the water planes: across x down planes, row by row, each covering its
    // share of the tiles.
    void SetWaterPlanes(int across, int down, const std::vector<CGndRes::lcWaterSettings>& planes);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    float GetTileSize() const { return m_tileSize; }
    const std::vector<CGndRes::lcWaterSettings>& GetWaterPlanes() const { return m_water; }
    uint32_t GetWaterTick() const { return m_waterTick; }
    // Puts the water at a given tick (waves and texture frames follow from it), so a
    // frame can be drawn at a known phase whatever the wall clock did before.
    void SetWaterTick(uint32_t tick) { m_waterTick = tick; }

    // The four corners of attribute cell (cellX, cellY) in the order (low x, low z),
    // (high x, low z), (low x, high z), (high x, high z), at the ground's heights there.
    // False, out untouched, for a cell off the map or on a tile without a top face.
    bool GetCellCorners(int cellX, int cellY, Vec3f out[4]) const;
    // The texture coordinates DrawCellQuad puts on a cell: (0, 0), (1, 0), (0, 1), (1, 1).
    static const lcUV* GetStandardCorners();

    // One texture on one attribute cell, following the ground, translucent with the ARGB
    // colour. The biased forms draw just in front of the ground; a cell off the map draws
    // nothing. The coordinates are in the corner order of GetCellCorners.
    void DrawCellQuad(const Matrix& view, int cellX, int cellY, uint32_t argb, CTexture* texture) const;
    void DrawTexturedCell(const Matrix& view, int cellX, int cellY, uint32_t argb, CTexture* texture,
                          const lcUV corners[4]) const;
    void DrawTexturedCellNoBias(const Matrix& view, int cellX, int cellY, uint32_t argb, CTexture* texture,
                                const lcUV uv[4]) const;

    // The attribute map whose cell surfaces MarkCellIfHit tests; not owned (the world
    // keeps it in step with its own).
    void SetAttr(const C3dAttr* attr) { m_attr = attr; }
    // Marks the tile of attribute cell (col, row) as hiding the player when the ray meets
    // that cell's surface in front of its origin and nearer than limit; true when marked.
    bool MarkCellIfHit(const Ray& ray, int col, int row, float limit);
    void ClearMarks();

    // The water tick: the waves move and the water textures turn.
    void ProcessWater();

    // Queues the visible tiles and water of one frame on the renderer.
    void Render(const Matrix& view);

    // The wave offset added to a plane's level at grid corner (gx, gz) now. The waves
    // stand with the texture frame: they move on when it turns, by the ticks it stood, so
    // the water's picture changes once a texture cycle and a map at rest between turns
    // draws the same frame again (which costs no drawing).
    float GetWaveOffset(const CGndRes::lcWaterSettings& plane, int gx, int gz) const;
    // The water texture frame a plane shows at the current tick: one frame every
    // textureCycle ticks, round the kWaterFrames frames.
    int GetWaterFrame(const CGndRes::lcWaterSettings& plane) const;

private:
    template <class> friend struct ::TestAccess;

    // A light map in its atlas page, with the coordinates of a face's four corners.
    struct LightmapRef
    {
        CTexture* page = nullptr;
        lcUV uv[4];
    };
    // A face as drawn: its texture, light map, colour and coordinates.
    struct Face
    {
        CTexture* texture = nullptr;
        LightmapRef light;
        uint32_t colour = 0xFFFFFFFFu;
        lcUV uv[4];
        bool usable = false;
    };
    struct Tile
    {
        float h[4] = {};
        int32_t face[3] = {-1, -1, -1}; // into m_faces; -1 when the tile has none
    };
    struct CullBlock
    {
        Vec3f min;
        Vec3f max;
    };

    const Tile* TileAt(int tileX, int tileY) const;
    size_t BlockOf(int tileX, int tileY) const
    {
        return static_cast<size_t>(tileY / kCullBlockTiles) * m_blocksAcross + tileX / kCullBlockTiles;
    }
    bool CellHeights(int cellX, int cellY, float h[4]) const;
    void BuildLightmaps(const CGndRes& gnd);
    void BuildCullBlocks();
    void BuildWaterTiles();
    void ReleaseTextures();
    LightmapRef Lightmap(int32_t slot) const;
    CTexture* WaterTexture(int32_t type, int frame);
    // The corner points of a tile's face (0 top, 1 side toward the next row, 2 side
    // toward the next column); false for a side without a neighbour or without height.
    bool FacePoints(int tileX, int tileY, int which, Vec3f out[4]) const;
    void QueueFace(CRenderer& r, const Matrix& view, const Face& face, const Vec3f points[4], bool side,
                   bool marked, bool lightmapsOn) const;
    void QueueWater(CRenderer& r, const Matrix& view);
    void QueueCell(const Matrix& view, int cellX, int cellY, uint32_t argb, CTexture* texture,
                   const lcUV uv[4], float bias) const;

    const C3dAttr* m_attr = nullptr;
    int m_width = 0;
    int m_height = 0;
    float m_tileSize = 10.0f;
    std::vector<Tile> m_tiles;
    std::vector<Face> m_faces;
    // Ground textures by the file's texture index, each pinned while the ground lives.
    std::vector<CTexture*> m_textures;
    // Light map atlas pages, and the neutral map (no light added, no shade) drawn where
    // a face goes without its light map.
    std::vector<std::unique_ptr<CTexture>> m_lightmapPages;
    int32_t m_lightmapSlots = 0;
    LightmapRef m_neutral;
    std::vector<CullBlock> m_blocks;
    int m_blocksAcross = 0;
    std::vector<uint8_t> m_blockVisible; // this frame's, per block
    std::vector<uint8_t> m_marked;       // per tile

    int m_waterAcross = 0;
    int m_waterDown = 0;
    std::vector<CGndRes::lcWaterSettings> m_water;
    std::vector<std::vector<int32_t>> m_waterTiles;
    // Water textures by type and frame, loaded on first use and pinned.
    struct WaterFrames
    {
        int32_t type = 0;
        CTexture* frames[kWaterFrames] = {};
        bool loaded[kWaterFrames] = {};
    };
    std::vector<WaterFrames> m_waterTextures;
    uint32_t m_waterTick = 0;
};

// The name the effects use for the same ground.
using C3dGround15 = C3dGround;
