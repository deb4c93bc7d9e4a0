#include "world/CAttrPathMapLoader.h"

#include "resource/C3dAttr.h"
#include "tests/support/WorldFixtures.h"
#include "tests/world/DataFolderTest.h"

#include <gtest/gtest.h>

TEST(AttrPathMapLoader, WalkGridOfTheAltitudeResourceMatchesTheFileReader)
{
    const std::vector<int32_t> types = {
        0, 1, 5, 3, static_cast<int32_t>(0x80000001u), static_cast<int32_t>(0x80000000u)};
    for (uint8_t minor : {2, 3})
    {
        SCOPED_TRACE(int(minor));
        const auto bytes = fixtures::GatBytes(3, 2, types, 1, minor);
        C3dAttr attr;
        ASSERT_TRUE(attr.LoadFromMemory(bytes.data(), bytes.size()));
        const auto fromAttr = CAttrPathMapLoader::FromAttr(attr);
        const auto fromFile = CPathMap::FromGatBytes(bytes.data(), bytes.size());
        ASSERT_NE(fromAttr, nullptr);
        ASSERT_NE(fromFile, nullptr);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(fromAttr->IsWalkable(x, y), fromFile->IsWalkable(x, y)) << x << "," << y;
    }
    EXPECT_EQ(CAttrPathMapLoader::FromAttr(C3dAttr()), nullptr);
}

using AttrPathMapLoaderFolder = DataFolderTest;

TEST_F(AttrPathMapLoaderFolder, FindersLoadMapsThroughTheResourceOnceInstalled)
{
    ASSERT_TRUE(dir.Write("data/attrwalk.gat", fixtures::GatBytes(2, 1, {1, 0})));
    CAttrPathMapLoader::Install();
    CPathFinder finder;
    const bool loaded = finder.LoadMap("attrwalk");
    const bool missing = finder.LoadMap("attrnowhere");
    CPathFinder::SetDefaultMapLoader({});
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(finder.IsWalkable(0, 0));
    EXPECT_TRUE(finder.IsWalkable(1, 0));
    EXPECT_FALSE(missing);
}
