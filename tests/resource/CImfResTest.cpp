#include "resource/CImfRes.h"
#include "resource/CResMgr.h"

#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/ImfWriter.h"

#include <gtest/gtest.h>

namespace
{

using fixtures::ImfWriter;

// Two layers, one action of two motions: the head (layer 1) lies at priority 0 in
// motion 0 and the body in motion 1.
ImfWriter BodyAndHead()
{
    ImfWriter w;
    w.layers = {
        {{{1, 10, 11}, {0, 12, 13}}},
        {{{0, 20, 21}, {1, 22, 23}}},
    };
    return w;
}

bool ImfLoad(CImfRes& imf, const ImfWriter& w)
{
    const std::vector<uint8_t> bytes = w.Bytes();
    return imf.LoadFromMemory(bytes.data(), bytes.size());
}

TEST(ImfTest, LayerAtPriorityFindsTheLowestMatchingLayer)
{
    CImfRes imf;
    ASSERT_TRUE(ImfLoad(imf, BodyAndHead()));
    EXPECT_EQ(imf.GetLayerAtPriority(0, 0, 0), 1);
    EXPECT_EQ(imf.GetLayerAtPriority(1, 0, 0), 0);
    EXPECT_EQ(imf.GetLayerAtPriority(0, 0, 1), 0);
    // Priority 2 is bounded by layer 2's counts, which are 0.
    EXPECT_EQ(imf.GetLayerAtPriority(2, 0, 0), -1);
    EXPECT_EQ(imf.GetLayerAtPriority(15, 0, 0), -1);
    EXPECT_EQ(imf.GetLayerAtPriority(0, 1, 0), -1);
    EXPECT_EQ(imf.GetLayerAtPriority(0, 0, 2), -1);
    EXPECT_EQ(imf.GetLayerAtPriority(-1, 0, 0), -1);
}

TEST(ImfTest, OffsetsPrioritiesAndCounts)
{
    CImfRes imf;
    ASSERT_TRUE(ImfLoad(imf, BodyAndHead()));
    EXPECT_EQ(imf.GetOffset(1, 0, 1).x, 22);
    EXPECT_EQ(imf.GetOffset(1, 0, 1).y, 23);
    EXPECT_EQ(imf.GetPriority(0, 0, 1), 0);
    EXPECT_EQ(imf.GetLayerCount(), 2);
    EXPECT_EQ(imf.GetActionCount(0), 1);
    EXPECT_EQ(imf.GetMotionCount(0, 0), 2);
    EXPECT_EQ(imf.GetMaxMotionCount(1), 2);
    EXPECT_EQ(imf.GetMaxMotionCount(5), 0);
    EXPECT_EQ(imf.GetOffset(9, 0, 0).x, 0);
    EXPECT_EQ(imf.GetPriority(0, 0, 9), -1);
}

TEST(ImfTest, VersionAndBoundsGates)
{
    struct Case
    {
        const char* what;
        ImfWriter writer;
        bool loads;
    };
    ImfWriter old = BodyAndHead();
    old.version = 1.00f;
    ImfWriter noLayers;
    noLayers.lastLayerOverride = -1;
    ImfWriter tooManyLayers = BodyAndHead();
    tooManyLayers.layers.resize(16);
    ImfWriter tooManyActions;
    tooManyActions.layers = {std::vector<std::vector<ImfWriter::Entry>>(105)};
    ImfWriter claimsMore = BodyAndHead();
    claimsMore.lastLayerOverride = 5;
    const Case cases[] = {
        {"1.01", BodyAndHead(), true},      {"1.00", old, false},
        {"no layers", noLayers, true},      {"16 layers", tooManyLayers, false},
        {"105 actions", tooManyActions, false}, {"layers past the end", claimsMore, false},
    };
    for (const Case& c : cases)
    {
        CImfRes imf;
        EXPECT_EQ(ImfLoad(imf, c.writer), c.loads) << c.what;
    }
    const std::vector<uint8_t> bytes = BodyAndHead().Bytes();
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        CImfRes imf;
        EXPECT_FALSE(imf.LoadFromMemory(bytes.data(), cut)) << cut;
    }
}

class ImfFileTest : public ResourceFolderTest
{
};

TEST_F(ImfFileTest, LoadsThroughTheManagerUnderImf)
{
    ASSERT_TRUE(WriteData("imf/knight_m.imf", BodyAndHead().Bytes()));
    auto* imf = dynamic_cast<CImfRes*>(CResMgr::GetInstance()->Get("knight_m.imf"));
    ASSERT_NE(imf, nullptr);
    EXPECT_STREQ(imf->GetName(), "imf\\knight_m.imf");
}

} // namespace
