#include "tests/support/SceneFixture.h"

#include "3dlib/CTexMgr.h"

#include <cmath>
#include <utility>

namespace scene
{

namespace
{

constexpr float kTile = 10.0f;

// The ground's height inside a tile at fractions (fx, fz), bilinear over its corners.
float TileHeight(const CGndRes::lcCell& cell, float fx, float fz)
{
    const float* h = cell.h;
    return h[0] + (h[1] - h[0]) * fx + (h[2] - h[0]) * fz + (h[0] - h[1] - h[2] + h[3]) * fx * fz;
}

std::vector<uint8_t> Lightmap(uint8_t (*shade)(int x, int y), uint8_t r, uint8_t g, uint8_t b)
{
    std::vector<uint8_t> bytes;
    for (int t = 0; t < 64; ++t)
        bytes.push_back(shade(t % 8, t / 8));
    for (int t = 0; t < 64; ++t)
    {
        bytes.push_back(r);
        bytes.push_back(g);
        bytes.push_back(b);
    }
    return bytes;
}

std::vector<uint32_t> Pattern(int size, uint32_t (*texel)(int x, int y))
{
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<size_t>(y) * size + x] = texel(x, y);
    return pixels;
}

} // namespace

fixtures::GndFile FlatGround(int width, int height, const GridHeights& heights)
{
    fixtures::GndFile file;
    file.width = width;
    file.height = height;
    file.cellSize = kTile;
    file.textures = {"grass.bmp"};
    file.lightmaps = 1;
    file.lightmapBytes = {Lightmap([](int, int) -> uint8_t { return 255; }, 0, 0, 0)};
    file.faces = {fixtures::GndFace{}};
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x)
        {
            fixtures::GndCell cell;
            cell.h[0] = heights(x, z);
            cell.h[1] = heights(x + 1, z);
            cell.h[2] = heights(x, z + 1);
            cell.h[3] = heights(x + 1, z + 1);
            cell.face[0] = 0;
            file.cells.push_back(cell);
        }
    return file;
}

void AttrFromGround(const CGndRes& gnd, C3dAttr& attr)
{
    attr.Create(gnd.GetWidth() * 2, gnd.GetHeight() * 2);
    for (int row = 0; row < attr.GetHeight(); ++row)
        for (int col = 0; col < attr.GetWidth(); ++col)
        {
            CGndRes::lcCell tile;
            gnd.GetCell(col / 2, row / 2, tile);
            const float fx = (col % 2) * 0.5f, fz = (row % 2) * 0.5f;
            C3dAttr::lcCell* cell = attr.GetCell(col, row);
            cell->h[0] = TileHeight(tile, fx, fz);
            cell->h[1] = TileHeight(tile, fx + 0.5f, fz);
            cell->h[2] = TileHeight(tile, fx, fz + 0.5f);
            cell->h[3] = TileHeight(tile, fx + 0.5f, fz + 0.5f);
        }
}

fixtures::GndFile SmallMapGround()
{
    // A pit in the middle (y grows downwards: 6 lies below the water at 3).
    auto grid = [](int gx, int gz) { return gx == 2 && gz == 2 ? 6.0f : 0.0f; };
    fixtures::GndFile file = FlatGround(4, 4, grid);
    file.minor = 8;
    file.textures = {"grass.bmp", "rock.bmp"};
    file.lightmaps = 3;
    file.lightmapBytes = {
        // Full light, nothing added.
        Lightmap([](int, int) -> uint8_t { return 255; }, 0, 0, 0),
        // A shadow falling off toward high x.
        Lightmap([](int x, int) -> uint8_t { return static_cast<uint8_t>(90 + 23 * x); }, 0, 0, 0),
        // A warm glow that dims the ground a little.
        Lightmap([](int x, int y) -> uint8_t { return static_cast<uint8_t>(200 + 3 * (x + y)); }, 70, 35, 0),
    };
    fixtures::GndFace grass, shaded, glow, rock, tinted, wall;
    shaded.lightmap = 1;
    glow.lightmap = 2;
    rock.texture = 1;
    rock.lightmap = 2;
    tinted.colour = 0xFFFFB0B0u;
    wall.texture = 1;
    wall.lightmap = 1;
    wall.colour = 0xFFA0A0B0u;
    file.faces = {grass, shaded, glow, rock, tinted, wall};
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x)
        {
            fixtures::GndCell& cell = file.cells[static_cast<size_t>(z) * 4 + x];
            cell.face[0] = (x + z) % 3;
        }
    // A raised rock tile at the far right, walled on its open sides.
    fixtures::GndCell& plateau = file.cells[3 * 4 + 3];
    for (float& h : plateau.h)
        h = -8.0f;
    plateau.face[0] = 3;
    file.cells[3 * 4 + 2].face[2] = 5; // its left neighbour's side toward it
    file.cells[2 * 4 + 3].face[1] = 5; // its near neighbour's side toward it
    file.cells[1 * 4 + 1].face[0] = 4;
    file.water.level = 3.0f;
    file.water.waveHeight = 1.0f;
    file.waterAcross = 1;
    file.waterDown = 1;
    file.levels = {3.0f};
    return file;
}

fixtures::RsmFile BoxModel(float w, float h)
{
    fixtures::RsmFile file;
    file.minor = 5;
    file.animLength = 0;
    file.shading = 1;
    file.alpha = 255;
    file.textures = {"box.bmp"};
    file.root = "box";
    fixtures::RsmNode node;
    node.name = "box";
    node.textureRefs = {0};
    node.vertices.clear();
    for (int i = 0; i < 8; ++i)
        node.vertices.push_back({i & 1 ? w : -w, i & 2 ? -h : 0.0f, i & 4 ? w : -w});
    node.texVertices = {{0xFFFFFFFFu, 0.0f, 0.0f},
                        {0xFFFFFFFFu, 1.0f, 0.0f},
                        {0xFFFFFFFFu, 0.0f, 1.0f},
                        {0xFFFFFFFFu, 1.0f, 1.0f}};
    node.faces.clear();
    // Each side as two triangles over its corners a, b, c, d (a-b-d-c around).
    const int sides[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 2, 6, 4},
                             {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}};
    const Vec3f centre{0.0f, -h * 0.5f, 0.0f};
    for (const auto& side : sides)
    {
        const uint16_t tv[4] = {0, 1, 3, 2};
        for (int t = 0; t < 2; ++t)
        {
            int corner[3] = {0, t == 0 ? 1 : 2, t == 0 ? 2 : 3};
            Vec3f p[3];
            for (int c = 0; c < 3; ++c)
            {
                const auto& v = node.vertices[static_cast<size_t>(side[corner[c]])];
                p[c] = {v[0], v[1], v[2]};
            }
            // Front faces are those whose mesh normal, (p1 - p2) x (p0 - p2), points
            // into the model, as the ground's tops point down into the ground.
            const Vec3f normal = (p[1] - p[2]).Cross(p[0] - p[2]);
            const Vec3f faceCentre = (p[0] + p[1] + p[2]) * (1.0f / 3.0f);
            if (normal.Dot(centre - faceCentre) < 0.0f)
                std::swap(corner[1], corner[2]);
            fixtures::RsmFace face;
            for (int c = 0; c < 3; ++c)
            {
                face.vertex[c] = static_cast<uint16_t>(side[corner[c]]);
                face.texVertex[c] = tv[corner[c]];
            }
            node.faces.push_back(face);
        }
    }
    file.nodes = {node};
    return file;
}

fixtures::RsmFile SlidingModel()
{
    fixtures::RsmFile file;
    file.major = 2;
    file.minor = 2;
    file.animLength = 10;
    file.frameRate = 10.0f;
    file.roots = {"slider"};
    fixtures::RsmNode node;
    node.name = "slider";
    node.positionKeys = {fixtures::RsmKey{0, 0.0f, 0.0f, 0.0f, 0.0f},
                         fixtures::RsmKey{10, 10.0f, 0.0f, 0.0f, 0.0f}};
    file.nodes = {node};
    return file;
}

C3dWorldRes::lcModel Record(const Vec3f& position, int32_t animType, float speed, const Vec3f& scale,
                            float turnY)
{
    C3dWorldRes::lcModel record;
    record.position = position;
    record.rotation = {0.0f, turnY, 0.0f};
    record.scale = scale;
    record.animType = animType;
    record.animSpeed = speed;
    return record;
}

bool LoadGround(const fixtures::GndFile& file, CGndRes& out)
{
    const std::vector<uint8_t> bytes = fixtures::GndBytes(file);
    return out.LoadFromMemory(bytes.data(), bytes.size());
}

bool LoadModel(const fixtures::RsmFile& file, C3dModelResV1& out)
{
    const std::vector<uint8_t> bytes = fixtures::RsmBytes(file);
    return out.LoadFromMemory(bytes.data(), bytes.size(), "model\\test.rsm");
}

bool LoadModel(const fixtures::RsmFile& file, C3dModelResV2& out)
{
    const std::vector<uint8_t> bytes = fixtures::RsmBytes(file);
    return out.LoadFromMemory(bytes.data(), bytes.size(), "model\\test.rsm2");
}

Matrix SceneView()
{
    Matrix view;
    view.MakeLookAt({-20.0f, -130.0f, -135.0f}, {0.0f, -2.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    return view;
}

SceneImages::SceneImages()
{
    m_images["grass.bmp"] =
        Pattern(32, [](int x, int y) -> uint32_t { return ((x / 4 + y / 4) % 2) ? 0xFF4E8A3A : 0xFF66A048; });
    m_images["rock.bmp"] =
        Pattern(32,
                [](int x, int y) -> uint32_t
                { return (y % 8 < 2 || (x + (y / 8) * 5) % 16 < 2) ? 0xFF5A5048 : 0xFF9A8C7C; });
    m_images["box.bmp"] = Pattern(32,
                                  [](int x, int y) -> uint32_t
                                  {
                                      const bool edge =
                                          x < 3 || y < 3 || x > 28 || y > 28 || x == y || x == 31 - y;
                                      return edge ? 0xFF5C3A1C : 0xFFC08A4E;
                                  });
    m_images["water\\water000.jpg"] =
        Pattern(32,
                [](int x, int y) -> uint32_t
                {
                    const int wave = static_cast<int>(6.0 * std::sin((x + y) * 0.4));
                    return 0xFF000000u | static_cast<uint32_t>(40 + wave) << 16 |
                           static_cast<uint32_t>(90 + wave) << 8 | static_cast<uint32_t>(200 + wave);
                });
    g_texMgr.SetImageSource(
        [this](const char* name, const std::function<void(const TexImage&)>& use)
        {
            const auto found = m_images.find(name);
            if (found == m_images.end() || (!withWater && found->first.rfind("water", 0) == 0))
                return false;
            use(TexImage{32, 32, found->second.data(), false});
            return true;
        });
}

SceneImages::~SceneImages()
{
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}

} // namespace scene
