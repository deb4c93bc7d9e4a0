#include "resource/C3dAttr.h"

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/WorldFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace
{

// Sets the four corner heights of one cell of an altitude file built by GatBytes.
void SetCorners(std::vector<uint8_t>& file, int width, int column, int row, float a, float b, float c, float d)
{
    const size_t at = C3dAttr::kHeaderBytes + (static_cast<size_t>(row) * width + column) * C3dAttr::kCellBytes;
    const float h[4] = {a, b, c, d};
    std::memcpy(&file[at], h, sizeof h);
}

void LoadInto(C3dAttr& attr, const std::vector<uint8_t>& bytes)
{
    ASSERT_TRUE(attr.LoadFromMemory(bytes.data(), bytes.size()));
}

} // namespace

TEST(C3dAttrTest, ReadsCellsRowByRow)
{
    auto bytes = fixtures::GatBytes(3, 2, {0, 1, 5, 0, 7, 0});
    C3dAttr attr;
    ASSERT_TRUE(attr.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(attr.GetWidth(), 3);
    EXPECT_EQ(attr.GetHeight(), 2);
    EXPECT_EQ(attr.GetCell(1, 0)->type, 1);
    EXPECT_EQ(attr.GetCell(1, 1)->type, 7);
    EXPECT_FALSE(attr.IsWalkable(1, 0));
    EXPECT_FALSE(attr.IsWalkable(2, 0));
    EXPECT_TRUE(attr.IsWalkable(0, 0));
    EXPECT_FALSE(attr.IsWalkable(3, 0));
    EXPECT_EQ(attr.GetCell(-1, 0), nullptr);
    EXPECT_EQ(attr.GetCell(0, 2), nullptr);
}

TEST(C3dAttrTest, ClearsTheTypeTopBitFromVersionOneThreeOnly)
{
    const int32_t flagged = static_cast<int32_t>(0x80000001u);
    auto v12 = fixtures::GatBytes(1, 1, {flagged}, 1, 2);
    auto v13 = fixtures::GatBytes(1, 1, {flagged}, 1, 3);
    C3dAttr a12;
    C3dAttr a13;
    LoadInto(a12, v12);
    LoadInto(a13, v13);
    EXPECT_EQ(a12.GetCell(0, 0)->type, flagged);
    EXPECT_EQ(a13.GetCell(0, 0)->type, 1);
}

TEST(C3dAttrTest, UnsupportedVersionLoadsAsEmptyMapWithABox)
{
    for (auto [major, minor] : {std::pair<uint8_t, uint8_t>{1, 4}, {2, 0}, {0, 2}})
    {
        testsupport::MessageBoxRecorder boxes;
        auto bytes = fixtures::GatBytes(2, 2, {0, 0, 0, 0}, major, minor);
        C3dAttr attr;
        EXPECT_TRUE(attr.LoadFromMemory(bytes.data(), bytes.size()));
        EXPECT_EQ(attr.GetWidth(), 0);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "C3dAttr::Unsupported Version");
    }
}

TEST(C3dAttrTest, RefusesBadMagicAndSizesThatDoNotFit)
{
    testsupport::MessageBoxRecorder boxes;
    auto good = fixtures::GatBytes(4, 4, std::vector<int32_t>(16, 0));
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    auto badMagic = good;
    badMagic[1] = 'X';
    cases.push_back({"magic", badMagic});
    auto truncated = good;
    truncated.resize(truncated.size() - 1);
    cases.push_back({"one byte short", truncated});
    cases.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 10)});
    auto negative = good;
    const int32_t minus = -4;
    std::memcpy(&negative[6], &minus, 4);
    cases.push_back({"negative width", negative});
    auto huge = good;
    const int32_t big = 0x40000000;
    std::memcpy(&huge[6], &big, 4);
    std::memcpy(&huge[10], &big, 4);
    cases.push_back({"overflowing product", huge});
    for (const Case& c : cases)
    {
        C3dAttr attr;
        EXPECT_FALSE(attr.LoadFromMemory(c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_EQ(attr.GetWidth(), 0) << c.name;
    }
    ASSERT_FALSE(boxes.Boxes().empty());
    // The box reads whole: the Korean sentence reaches it in the client's code page.
    EXPECT_EQ(boxes.Boxes()[0].text, "Block Attr 이 지원되지 않는 옛버젼의 GAT 파일입니다. 새 버전의 맵 에디터로 파일을 "
                                     "다시 저장해 주세요.");
}

TEST(C3dAttrTest, HeightIsBilinearAndExtrapolatesUpToOneCellBelowTheEdge)
{
    // Width 4: column 0 spans x -10..-5; height 2: row 0 spans z -5..0.
    auto bytes = fixtures::GatBytes(4, 2, std::vector<int32_t>(8, 0));
    SetCorners(bytes, 4, 0, 0, 1.0f, 3.0f, 5.0f, 7.0f);
    C3dAttr attr;
    LoadInto(attr, bytes);
    struct Case
    {
        float x, z, expected;
    };
    const Case cases[] = {
        {-10.0f, -5.0f, 1.0f},   // corner x0 z0
        {-5.0f + -0.0f, -5.0f, 0.0f}, // x -5 is column 1, a flat cell
        {-7.5f, -2.5f, 4.0f},    // centre: the mean of the corners
        {-10.0f, -2.5f, 3.0f},   // halfway along the low x edge
        {-12.0f, -5.0f, 0.2f},   // gx = -2 still reads column 0, extrapolated
        {-15.0f, -5.0f, 0.0f},   // gx = -5: outside
        {10.0f, 0.0f, 0.0f},     // at the high edge: outside
    };
    for (const Case& c : cases)
        EXPECT_NEAR(attr.GetHeight(c.x, c.z), c.expected, 1e-5f) << c.x << ", " << c.z;
}

TEST(C3dAttrTest, OutsideCellTypeIsBlockedAndShowsNoBox)
{
    testsupport::MessageBoxRecorder boxes;
    C3dAttr attr;
    LoadInto(attr, fixtures::GatBytes(2, 2, {3, 0, 0, 0}));
    EXPECT_EQ(attr.GetCellType(-5.0f, -5.0f), 3);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(attr.GetCellType(500.0f, 0.0f), 1);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(C3dAttrTest, HeightRangeCoversOnlyCellsOnTheMap)
{
    auto bytes = fixtures::GatBytes(2, 2, {0, 0, 0, 0});
    SetCorners(bytes, 2, 1, 1, -3.0f, 2.0f, 8.0f, 1.0f);
    C3dAttr attr;
    LoadInto(attr, bytes);
    float lo = 0.0f;
    float hi = 0.0f;
    attr.GetHeightRange({-5, -5, 10, 10}, lo, hi);
    EXPECT_EQ(lo, -3.0f);
    EXPECT_EQ(hi, 8.0f);
    attr.GetHeightRange({5, 5, 9, 9}, lo, hi);
    EXPECT_EQ(lo, 999999.0f);
    EXPECT_EQ(hi, -999999.0f);
}

// A map without columns holds no cells however many rows it claims; asking for its
// height range must not walk those rows one by one.
TEST(C3dAttrTest, HeightRangeOfAMapWithoutColumnsIsEmpty)
{
    C3dAttr attr;
    LoadInto(attr, fixtures::GatBytes(0, INT32_MAX, {}));
    float lo = 0.0f;
    float hi = 0.0f;
    attr.GetHeightRange({-1, -1, 0, INT32_MAX}, lo, hi);
    EXPECT_EQ(lo, 999999.0f);
    EXPECT_EQ(hi, -999999.0f);
}

TEST(C3dAttrTest, RayDistanceToACellSurface)
{
    auto bytes = fixtures::GatBytes(2, 2, {0, 0, 0, 0});
    SetCorners(bytes, 2, 0, 0, 2.0f, 2.0f, 2.0f, 2.0f);
    C3dAttr attr;
    LoadInto(attr, bytes);
    Ray down;
    down.origin = Vec3f(-2.5f, 12.0f, -2.5f);
    down.direction = Vec3f(0.0f, -1.0f, 0.0f);
    EXPECT_NEAR(attr.IntersectRay(down, 0, 0), 10.0f, 1e-5f);
    // Behind the origin the distance comes out negative.
    Ray up = down;
    up.direction = Vec3f(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(attr.IntersectRay(up, 0, 0), -10.0f, 1e-5f);
    EXPECT_EQ(attr.IntersectRay(down, 1, 1), 999999.0f); // misses that cell
    EXPECT_EQ(attr.IntersectRay(down, 2, 0), 999999.0f); // off the map
}

TEST(C3dAttrTest, CellToWorldUsesIntegerHalves)
{
    C3dAttr attr;
    ASSERT_TRUE(attr.Create(5, 3));
    Vec3f at;
    attr.CellToWorld(0, 0, at);
    EXPECT_EQ(at.x, -10.0f);
    EXPECT_EQ(at.z, -5.0f);
    EXPECT_FALSE(attr.Create(-1, 3));
}
