#pragma once

#include "foundation/math/Matrix.h"
#include "resource/C3dAttr.h"
#include "resource/C3dModelResV1.h"
#include "resource/C3dModelResV2.h"
#include "resource/C3dWorldRes.h"
#include "resource/CGndRes.h"
#include "tests/support/GndWriter.h"
#include "tests/support/RsmWriter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace scene
{

// Heights at the corner points of a tile grid, (gx, gz) from 0 to the tile count.
using GridHeights = std::function<float(int gx, int gz)>;

// A ground file of width x height tiles of 10 units whose tiles all have a top face on
// texture 0 and light map 0, with the grid's heights at their corners.
fixtures::GndFile FlatGround(int width, int height, const GridHeights& heights);

// An attribute map of twice the tiles a side whose corner heights follow the ground's
// tiles (bilinear inside each tile), as a ground file and its altitude file agree.
void AttrFromGround(const CGndRes& gnd, C3dAttr& attr);

// The small map of the picture tests: 4 x 4 tiles with two tile textures and three
// light maps, a walled plateau, a dip under a water plane, and a tinted tile.
fixtures::GndFile SmallMapGround();

// A closed box model (1.x) of half width w and height h standing on its origin (its top
// at y = -h, up being negative y), every face turned outward, one texture "box.bmp".
fixtures::RsmFile BoxModel(float w, float h);

// A 2.x model of one triangle node whose position moves from x 0 at frame 0 to x 10 at
// frame 10, at 10 frames a second.
fixtures::RsmFile SlidingModel();

// A world-file model record at the position with the animation and scale given.
C3dWorldRes::lcModel Record(const Vec3f& position, int32_t animType = 0, float speed = 1.0f,
                            const Vec3f& scale = {1.0f, 1.0f, 1.0f}, float turnY = 0.0f);

bool LoadGround(const fixtures::GndFile& file, CGndRes& out);
bool LoadModel(const fixtures::RsmFile& file, C3dModelResV1& out);
bool LoadModel(const fixtures::RsmFile& file, C3dModelResV2& out);

// The camera of the picture tests: looking down on the map's centre at 45 degrees.
Matrix SceneView();

// Serves the textures of the picture tests to the texture manager while it lives: two
// ground textures, the box's and the first water frame.
class SceneImages
{
public:
    SceneImages();
    ~SceneImages();
    SceneImages(const SceneImages&) = delete;
    SceneImages& operator=(const SceneImages&) = delete;

    bool withWater = true;
    // One more picture of 32 x 32 pixels (row by row) served under the name.
    void Add(const std::string& name, std::vector<uint32_t> pixels) { m_images[name] = std::move(pixels); }

private:
    std::map<std::string, std::vector<uint32_t>> m_images;
};

} // namespace scene
