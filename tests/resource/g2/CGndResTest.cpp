#include "resource/CGndRes.h"

#include "tests/support/GndWriter.h"

#include <gtest/gtest.h>

namespace
{

// A 2 x 1 ground with two textures, one light map and two faces.
fixtures::GndFile SmallGround(uint8_t minor)
{
    fixtures::GndFile f;
    f.minor = minor;
    f.width = 2;
    f.height = 1;
    f.textures = {"grass.bmp", std::string(80, 'x')};
    f.lightmaps = 1;
    fixtures::GndFace second;
    second.texture = 1;
    f.faces = {fixtures::GndFace{}, second};
    fixtures::GndCell a;
    a.h[3] = 4.0f;
    a.face[0] = 1;
    fixtures::GndCell b;
    b.face[0] = 2; // equal to the face count: no face
    f.cells = {a, b};
    return f;
}

bool GndLoad(CGndRes& gnd, const fixtures::GndFile& f)
{
    const auto bytes = fixtures::GndBytes(f);
    return gnd.LoadFromMemory(bytes.data(), bytes.size());
}

} // namespace

TEST(CGndResTest, ReadsTexturesFacesCellsAndLightmaps)
{
    CGndRes gnd;
    ASSERT_TRUE(GndLoad(gnd, SmallGround(7)));
    EXPECT_EQ(gnd.GetWidth(), 2);
    EXPECT_EQ(gnd.GetHeight(), 1);
    EXPECT_EQ(gnd.GetCellSize(), 10.0f);
    ASSERT_EQ(gnd.GetTextureCount(), 2);
    EXPECT_EQ(gnd.GetTextureName(0), "grass.bmp");
    EXPECT_EQ(gnd.GetTextureName(1), std::string(80, 'x')); // a full field is cut at its width
    CGndRes::lcCell cell;
    ASSERT_TRUE(gnd.GetCell(0, 0, cell));
    EXPECT_EQ(cell.h[3], 4.0f);
    EXPECT_TRUE(gnd.HasFace(cell.face[0]));
    ASSERT_TRUE(gnd.GetCell(1, 0, cell));
    EXPECT_FALSE(gnd.HasFace(cell.face[0]));
    EXPECT_FALSE(gnd.HasFace(cell.face[1]));
    EXPECT_FALSE(gnd.GetCell(2, 0, cell));
    CGndRes::lcFace face;
    ASSERT_TRUE(gnd.GetFace(1, face));
    EXPECT_EQ(face.texture, 1);
    EXPECT_EQ(face.u[1], 1.0f);
    uint8_t lightmap[256];
    ASSERT_TRUE(gnd.GetLightmap(0, lightmap));
    EXPECT_EQ(lightmap[255], 255);
    EXPECT_FALSE(gnd.GetLightmap(1, lightmap));
    EXPECT_EQ(gnd.GetWaterAcross(), 0);
    EXPECT_TRUE(gnd.GetWaterPlanes().empty());
}

TEST(CGndResTest, VersionOneEightCopiesTheBlockIntoEveryPlaneWithItsOwnLevel)
{
    auto f = SmallGround(8);
    f.water.type = 4;
    f.water.wavePitch = 30.0f;
    f.waterAcross = 2;
    f.waterDown = 3;
    f.levels = {1, 2, 3, 4, 5, 6};
    CGndRes gnd;
    ASSERT_TRUE(GndLoad(gnd, f));
    EXPECT_EQ(gnd.GetWaterSettings().type, 4);
    ASSERT_EQ(gnd.GetWaterPlanes().size(), 6u);
    EXPECT_EQ(gnd.GetWaterLevels()[5], 6.0f);
    EXPECT_EQ(gnd.GetWaterPlanes()[4].settings.level, 5.0f);
    EXPECT_EQ(gnd.GetWaterPlanes()[4].settings.wavePitch, 30.0f);
}

TEST(CGndResTest, VersionOneNineTakesEachPlaneFromTheFileAndDropsTheFirstBlock)
{
    auto f = SmallGround(9);
    f.water.type = 99;
    f.waterAcross = 1;
    f.waterDown = 2;
    fixtures::GndWater p0;
    p0.level = -3.0f;
    p0.type = 1;
    fixtures::GndWater p1;
    p1.type = 2;
    f.planes = {p0, p1};
    CGndRes gnd;
    ASSERT_TRUE(GndLoad(gnd, f));
    EXPECT_NE(gnd.GetWaterSettings().type, 99);
    ASSERT_EQ(gnd.GetWaterPlanes().size(), 2u);
    EXPECT_EQ(gnd.GetWaterPlanes()[0].settings.level, -3.0f);
    EXPECT_EQ(gnd.GetWaterPlanes()[1].settings.type, 2);
}

TEST(CGndResTest, RefusesBadHeadersAndSectionsThatDoNotFit)
{
    struct Case
    {
        const char* name;
        void (*change)(fixtures::GndFile&);
    };
    const Case cases[] = {
        {"major 2", [](fixtures::GndFile& f) { f.major = 2; }},
        {"minor 6", [](fixtures::GndFile& f) { f.minor = 6; }},
        {"face count past the end", [](fixtures::GndFile& f) { f.faceCountOverride = 1000; }},
        {"light map count past the end", [](fixtures::GndFile& f) { f.lightmapCountOverride = 100000; }},
        {"cells missing", [](fixtures::GndFile& f) { f.cells.pop_back(); }},
        {"negative width", [](fixtures::GndFile& f) { f.width = -2; }},
        {"huge grid", [](fixtures::GndFile& f) { f.width = f.height = 0x10000; }},
        {"water planes missing",
         [](fixtures::GndFile& f) {
             f.minor = 8;
             f.waterAcross = 4;
             f.waterDown = 4;
             f.levels = {1.0f};
         }},
        {"negative water count",
         [](fixtures::GndFile& f) {
             f.minor = 9;
             f.waterAcross = -1;
         }},
    };
    for (const Case& c : cases)
    {
        auto f = SmallGround(7);
        c.change(f);
        CGndRes gnd;
        EXPECT_FALSE(GndLoad(gnd, f)) << c.name;
        EXPECT_EQ(gnd.GetFaceCount(), 0) << c.name;
    }
    auto bytes = fixtures::GndBytes(SmallGround(7));
    bytes[0] = 'X';
    CGndRes gnd;
    EXPECT_FALSE(gnd.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_FALSE(gnd.IsLoaded());
}
