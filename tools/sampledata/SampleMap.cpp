#include "tools/sampledata/SampleMap.h"

#include "tests/support/GndWriter.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/RsmWriter.h"
#include "tests/support/RswWriter.h"
#include "tests/support/WorldFixtures.h"
#include "tools/sampledata/SampleVideos.h"

#include <cmath>
#include <string>

namespace
{

constexpr float kSampleMapTile = 10.0f;
// The pond: cells [kPondLeft, kPondRight) x [kPondTop, kPondBottom) of the ground.
constexpr int kPondLeft = 9, kPondRight = 15, kPondTop = 4, kPondBottom = 9;
constexpr float kSampleMapWaterLevel = 4.0f; // y grows downwards: the pond bed lies below it

bool SampleMapInPond(int x, int z)
{
    return x >= kPondLeft && x < kPondRight && z >= kPondTop && z < kPondBottom;
}

// Ground height at a grid corner: flat in the middle, rising towards the edges (negative
// is up), sunk where the pond is.
float SampleMapCornerHeight(int x, int z)
{
    const int w = SampleMap::kWidth, h = SampleMap::kHeight;
    const int edge = std::min(std::min(x, w - x), std::min(z, h - z));
    float height = edge < 3 ? -6.0f * static_cast<float>(3 - edge) : 0.0f;
    if (x > kPondLeft && x < kPondRight && z > kPondTop && z < kPondBottom)
        height = 8.0f;
    return height;
}

// A texture of two shades in a soft checker, size x size pixels.
std::vector<uint8_t> SampleMapTexture(uint32_t light, uint32_t dark)
{
    constexpr int size = 32;
    std::vector<uint32_t> pixels(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<size_t>(y * size + x)] = ((x / 8 + y / 8) % 2) ? dark : light;
    return fixtures::Bmp24(size, size, pixels);
}

fixtures::GndFile SampleMapGround()
{
    fixtures::GndFile file;
    file.minor = 8;
    file.width = SampleMap::kWidth;
    file.height = SampleMap::kHeight;
    file.cellSize = kSampleMapTile;
    file.textures = {"sample_grass.bmp", "sample_stone.bmp", "sample_sand.bmp"};
    file.lightmaps = 1;
    std::vector<uint8_t> light(64, 255);
    light.resize(256, 0);
    file.lightmapBytes = {light};
    fixtures::GndFace grass, stone, sand;
    stone.texture = 1;
    sand.texture = 2;
    file.faces = {grass, stone, sand};
    for (int z = 0; z < file.height; ++z)
        for (int x = 0; x < file.width; ++x)
        {
            fixtures::GndCell cell;
            cell.h[0] = SampleMapCornerHeight(x, z);
            cell.h[1] = SampleMapCornerHeight(x + 1, z);
            cell.h[2] = SampleMapCornerHeight(x, z + 1);
            cell.h[3] = SampleMapCornerHeight(x + 1, z + 1);
            const bool raised = cell.h[0] < 0 || cell.h[1] < 0 || cell.h[2] < 0 || cell.h[3] < 0;
            cell.face[0] = SampleMapInPond(x, z) ? 2 : raised ? 1 : 0;
            file.cells.push_back(cell);
        }
    file.water.level = kSampleMapWaterLevel;
    file.water.waveHeight = 0.5f;
    file.waterAcross = 1;
    file.waterDown = 1;
    file.levels = {kSampleMapWaterLevel};
    return file;
}

// The walk grid (two cells per ground tile): the hills and the pond are blocked.
std::vector<uint8_t> SampleMapAltitude()
{
    const int w = SampleMap::kWidth * 2, h = SampleMap::kHeight * 2;
    std::vector<int32_t> types;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
        {
            const int x = col / 2, z = row / 2;
            const int edge = std::min(std::min(x, SampleMap::kWidth - 1 - x), std::min(z, SampleMap::kHeight - 1 - z));
            types.push_back(SampleMapInPond(x, z) ? 5 : edge < 3 ? 1 : 0);
        }
    return fixtures::GatBytes(w, h, types);
}

std::vector<uint8_t> SampleMapFieldGrid()
{
    const int w = SampleMap::kWidth * 2, h = SampleMap::kHeight * 2;
    std::vector<int32_t> types;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
        {
            const int x = col / 2, z = row / 2;
            const int edge = std::min(std::min(x, SampleMap::kWidth - 1 - x), std::min(z, SampleMap::kHeight - 1 - z));
            types.push_back(edge < 3 ? 1 : 0);
        }
    return fixtures::GatBytes(w, h, types);
}

// A crate: a box of side 2 * half standing on the ground, every side drawn from both faces
// with the texture.
fixtures::RsmFile SampleMapCrate(float half, float height, const char* texture)
{
    fixtures::RsmFile file;
    file.minor = 5;
    file.animLength = 0;
    file.shading = 1;
    file.alpha = 255;
    file.textures = {texture};
    file.root = "crate";
    fixtures::RsmNode node;
    node.name = "crate";
    node.textureRefs = {0};
    node.vertices.clear();
    for (int i = 0; i < 8; ++i)
        node.vertices.push_back({i & 1 ? half : -half, i & 2 ? -height : 0.0f, i & 4 ? half : -half});
    node.texVertices = {{0xFFFFFFFFu, 0.0f, 0.0f},
                        {0xFFFFFFFFu, 1.0f, 0.0f},
                        {0xFFFFFFFFu, 0.0f, 1.0f},
                        {0xFFFFFFFFu, 1.0f, 1.0f}};
    node.faces.clear();
    const uint16_t sides[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}};
    for (const auto& side : sides)
        for (int t = 0; t < 2; ++t)
        {
            fixtures::RsmFace face;
            face.vertex[0] = side[0];
            face.vertex[1] = side[t == 0 ? 1 : 2];
            face.vertex[2] = side[t == 0 ? 2 : 3];
            face.texVertex[0] = 0;
            face.texVertex[1] = t == 0 ? 1 : 3;
            face.texVertex[2] = t == 0 ? 3 : 2;
            face.twoSided = 1;
            node.faces.push_back(face);
        }
    file.nodes = {node};
    return file;
}

std::vector<uint8_t> SampleMapWorld()
{
    fixtures::RswFile rsw;
    rsw.groundFile = std::string(SampleMap::kName) + ".gnd";
    rsw.attrFile = std::string(SampleMap::kName) + ".gat";
    rsw.sourceFile = std::string(SampleMap::kName) + ".src";
    rsw.waterLevel = kSampleMapWaterLevel;
    rsw.waveHeight = 0.5f;
    // A handful of crates around the square in the middle (world units, the map's centre
    // at 0).
    const float spots[][2] = {{-40, -40}, {40, -45}, {-45, 35}, {30, 50}, {-10, -60}};
    int n = 0;
    for (const auto& spot : spots)
    {
        fixtures::RswModel model;
        model.instanceName = "crate" + std::to_string(++n);
        model.animType = 0;
        model.modelName = "sample_crate.rsm";
        model.position[0] = spot[0];
        model.position[1] = 0.0f;
        model.position[2] = spot[1];
        model.rotation[1] = static_cast<float>(n * 20);
        rsw.objects.push_back(fixtures::RswModelObject(model, rsw));
    }
    // A screen block west of the square, out of the start's view, showing a looping video.
    fixtures::RswModel screen;
    screen.instanceName = "screen1";
    screen.animType = 0;
    screen.modelName = "sample_screen.rsm";
    screen.position[0] = -82.0f;
    screen.position[1] = 0.0f;
    screen.position[2] = 5.0f;
    screen.rotation[1] = 0.0f;
    rsw.objects.push_back(fixtures::RswModelObject(screen, rsw));
    return fixtures::RswBytes(rsw);
}

} // namespace

std::vector<SampleData::File> SampleMap::Files()
{
    const std::string name = kName;
    std::vector<SampleData::File> files;
    files.push_back({"data\\" + name + ".rsw", SampleMapWorld()});
    files.push_back({"data\\" + name + ".gnd", fixtures::GndBytes(SampleMapGround())});
    files.push_back({"data\\" + name + ".gat", SampleMapAltitude()});
    // The walk grid of the field east of the meadow, where the route guide's warp leads:
    // open ground within the same blocked border. The route guide walks it; the map itself
    // is not part of the sample.
    files.push_back({"data\\" + name + "_east.gat", SampleMapFieldGrid()});
    const std::string mapInfo = "// The map properties of the sample map: none beyond the defaults.\r\n";
    files.push_back({"data\\MapInfoTable.scp", std::vector<uint8_t>(mapInfo.begin(), mapInfo.end())});
    // The names the map name label and the world map show: the meadow and the field east
    // of it, where the route guide's warp leads.
    // The harbour is where a sample party member stands elsewhere; the map is not part of
    // the sample, but the party and messenger windows name it.
    const std::string displayName = name + ".rsw#Meadow#\r\n" + name +
                                    "_east.rsw#East Field#\r\nharbor.rsw#Harbour#\r\n";
    files.push_back({"data\\mapNameTable.txt", std::vector<uint8_t>(displayName.begin(), displayName.end())});
    files.push_back({"data\\model\\sample_crate.rsm", fixtures::RsmBytes(SampleMapCrate(5.0f, 10.0f, "sample_crate.bmp"))});
    files.push_back({"data\\model\\sample_screen.rsm",
                     fixtures::RsmBytes(SampleMapCrate(6.0f, 12.0f, SampleVideos::kScreenTexture))});
    files.push_back({"data\\texture\\sample_grass.bmp", SampleMapTexture(0xFF5DA043u, 0xFF4E9138u)});
    files.push_back({"data\\texture\\sample_stone.bmp", SampleMapTexture(0xFF8F8A80u, 0xFF7B776Eu)});
    files.push_back({"data\\texture\\sample_sand.bmp", SampleMapTexture(0xFFD8C690u, 0xFFCDB97Fu)});
    files.push_back({"data\\texture\\sample_crate.bmp", SampleMapTexture(0xFFA5723Cu, 0xFF8A5D2Eu)});
    return files;
}
