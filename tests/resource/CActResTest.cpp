#include "resource/CActRes.h"
#include "resource/CResMgr.h"
#include "resource/SpriteReduction.h"

#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/ActWriter.h"
#include "tests/support/SprWriter.h"
#include "tests/support/SpriteReductionMode.h"
#include "tests/support/myResouceGetErrorMessageOutputAccess.h"

#include <gtest/gtest.h>

namespace
{

using fixtures::ActWriter;

ActWriter::Clip Clip(int32_t x, int32_t y, int32_t index, float xZoom = 1.0f, float yZoom = 1.0f)
{
    ActWriter::Clip c;
    c.x = x;
    c.y = y;
    c.sprIndex = index;
    c.xZoom = xZoom;
    c.yZoom = yZoom;
    return c;
}

class ActTest : public ResourceFolderTest
{
protected:
    void TearDown() override
    {
        SetSpriteReductionMode(2);
        ResourceFolderTest::TearDown();
    }

    CActRes* Load(const ActWriter& writer, const char* name = "body.act")
    {
        EXPECT_TRUE(WriteData(std::string("sprite/") + name, writer.Bytes()));
        return dynamic_cast<CActRes*>(CResMgr::GetInstance()->Get(name));
    }
};

TEST_F(ActTest, Version101HasShortClipsAndDefaults)
{
    ActWriter w;
    w.version = 0x101;
    ActWriter::Motion m;
    m.clips = {Clip(5, -6, 2)};
    w.actions = {{m, m}, {}};
    CActRes* act = Load(w);
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->GetActionCount(), 2);
    EXPECT_EQ(act->GetMotionCount(0), 2);
    const CSprClip& clip = act->GetMotion(0, 1).GetClip(0);
    EXPECT_EQ(clip.x, 5); // not normalised below 0x200
    EXPECT_EQ(clip.y, -6);
    EXPECT_EQ(clip.sprIndex, 2);
    EXPECT_EQ(clip.color[3], 255);
    EXPECT_EQ(clip.xZoom, 1.0f);
    EXPECT_EQ(act->GetMotion(0, 0).eventId, -1);
    EXPECT_EQ(act->GetMotion(0, 0).attachCount, 0);
    EXPECT_EQ(act->GetEventCount(), 0);
    EXPECT_EQ(act->GetDelay(0), 4.0f);
    EXPECT_EQ(act->GetFileName(), "body.act");
}

TEST_F(ActTest, VersionGatesForEventsAttachPointsAndDelays)
{
    struct Case
    {
        uint16_t version;
        int32_t eventId;
        int32_t attachCount;
        int events;
        float delay;
    };
    const Case cases[] = {
        {0x200, -1, 0, 0, 4.0f}, {0x201, 0, 0, 1, 4.0f}, {0x202, 0, 0, 1, 6.5f},
        {0x203, 0, 1, 1, 6.5f},  {0x204, 0, 1, 1, 6.5f}, {0x205, 0, 1, 1, 6.5f},
    };
    for (const Case& c : cases)
    {
        ActWriter w;
        w.version = c.version;
        ActWriter::Motion m;
        m.clips = {Clip(0, 0, -1)};
        m.eventId = 0;
        m.attach = {{3, 4, 7}};
        w.actions = {{m}};
        w.events = {"atk"};
        w.delays = {6.5f};
        CActRes act;
        const std::vector<uint8_t> bytes = w.Bytes();
        ASSERT_TRUE(act.LoadFromMemory("sprite\\v.act", bytes.data(), bytes.size())) << std::hex << c.version;
        const CMotion& motion = act.GetMotion(0, 0);
        EXPECT_EQ(motion.eventId, c.eventId) << std::hex << c.version;
        EXPECT_EQ(motion.attachCount, c.attachCount) << std::hex << c.version;
        EXPECT_EQ(act.GetEventCount(), c.events) << std::hex << c.version;
        EXPECT_EQ(act.GetDelay(0), c.delay) << std::hex << c.version;
        if (c.attachCount)
        {
            EXPECT_EQ(motion.attachInfo[0].x, 3);
            EXPECT_EQ(motion.attachInfo[0].attr, 7);
        }
    }
}

TEST_F(ActTest, Version205NormalisesFromStoredSizes)
{
    ActWriter w;
    ActWriter::Motion m;
    ActWriter::Clip a = Clip(10, 10, 3);
    a.width = 5;
    a.height = 4;
    ActWriter::Clip b = Clip(10, 10, 3, 2.0f, 2.0f);
    b.width = 5;
    b.height = 5;
    ActWriter::Clip none = Clip(10, 10, -1);
    ActWriter::Clip flat = Clip(10, 10, 3, 0.0f, 1.0f);
    flat.width = 5;
    m.clips = {a, b, none, flat};
    w.actions = {{m}};
    CActRes* act = Load(w);
    ASSERT_NE(act, nullptr);
    const CMotion& motion = act->GetMotion(0, 0);
    EXPECT_EQ(motion.GetClip(0).x, 7);  // 10 - 3
    EXPECT_EQ(motion.GetClip(0).y, 8);  // 10 - 2
    EXPECT_EQ(motion.GetClip(1).x, 2);  // (10 - 6) / 2
    EXPECT_EQ(motion.GetClip(1).y, 2);
    EXPECT_EQ(motion.GetClip(2).x, 10); // no image: unchanged
    EXPECT_EQ(motion.GetClip(3).x, 10); // a zero zoom keeps the position
}

TEST_F(ActTest, Version204NormalisesFromTheSheetWithHalvedSizesDoubled)
{
    SetSpriteReductionMode(0);
    fixtures::SprWriter sheet;
    fixtures::SprWriter::PaletteImage img;
    img.width = 6;
    img.height = 4;
    img.indexes.assign(24, 1);
    sheet.paletteImages = {img};
    ASSERT_TRUE(WriteData("sprite/job.spr", sheet.Bytes()));
    ActWriter w;
    w.version = 0x204;
    ActWriter::Motion m;
    m.clips = {Clip(10, 10, 0), Clip(10, 10, 5)};
    w.actions = {{m}};
    CActRes* act = Load(w, "job.act");
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->GetMotion(0, 0).GetClip(0).x, 7); // width 3 halved: 6
    EXPECT_EQ(act->GetMotion(0, 0).GetClip(0).y, 8);
    EXPECT_EQ(act->GetMotion(0, 0).GetClip(1).x, 10); // no such image
}

TEST_F(ActTest, MissingSheetLeavesPositionsAndStillLoads)
{
    ActWriter w;
    w.version = 0x203;
    ActWriter::Motion m;
    m.clips = {Clip(10, 10, 0)};
    w.actions = {{m}};
    CActRes* act = Load(w, "lonely.act");
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->GetMotion(0, 0).GetClip(0).x, 10);
}

TEST_F(ActTest, MotionOf1200ClipsKeeps1000AndLaterMotionsStillLoad)
{
    ActWriter w;
    w.version = 0x201;
    ActWriter::Motion big;
    for (int i = 0; i < 1200; ++i)
        big.clips.push_back(Clip(i, 0, -1));
    ActWriter::Motion after;
    after.clips = {Clip(77, 0, -1)};
    w.actions = {{big, after}};
    CActRes* act = Load(w);
    ASSERT_NE(act, nullptr);
    const CMotion& motion = act->GetMotion(0, 0);
    EXPECT_EQ(motion.sprClips.size(), 1000u);
    EXPECT_EQ(motion.numClips, 1200);
    EXPECT_EQ(act->GetMaxClipCount(), 1200);
    EXPECT_EQ(motion.GetClip(999).x, 999);
    EXPECT_EQ(motion.GetClip(1100).sprIndex, -1);
    EXPECT_EQ(motion.GetClip(1100).x, 0);
    EXPECT_EQ(act->GetMotion(0, 1).GetClip(0).x, 77);
}

TEST_F(ActTest, LookupsOutsideTheRangesFallBack)
{
    ActWriter w;
    ActWriter::Motion first;
    first.clips = {Clip(1, 0, -1)};
    ActWriter::Motion second;
    second.clips = {Clip(2, 0, -1)};
    w.actions = {{first, second}, {}};
    CActRes* act = Load(w);
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->GetMotion(0, 9).GetClip(0).x, 1);
    EXPECT_EQ(act->GetMotion(0, -1).GetClip(0).x, 1);
    EXPECT_EQ(act->GetMotionCount(1), 1);
    EXPECT_EQ(act->GetMotionCount(-3), 1);
    EXPECT_TRUE(act->GetMotion(1, 0).sprClips.empty());
    EXPECT_TRUE(act->GetMotionList(7).empty());
    EXPECT_EQ(act->GetDelay(7), 4.0f);
    EXPECT_EQ(act->GetEventName(-1), "");
}

TEST_F(ActTest, EventNamesAreCutAtTheirField)
{
    ActWriter w;
    w.version = 0x201;
    w.actions = {{}};
    w.events = {std::string(45, 'e'), "hit.wav"};
    CActRes* act = Load(w);
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->GetEventName(0), std::string(40, 'e'));
    EXPECT_EQ(act->GetEventName(1), "hit.wav");
}

TEST_F(ActTest, RefusesBadHeadersCountsAndTruncations)
{
    ActWriter good;
    good.version = 0x205;
    ActWriter::Motion m;
    m.clips = {Clip(0, 0, -1)};
    m.attach = {{1, 2, 3}};
    good.actions = {{m}};
    good.events = {"atk"};
    good.delays = {2.0f};
    const std::vector<uint8_t> bytes = good.Bytes();

    std::vector<uint8_t> badMagic = bytes;
    badMagic[1] = 'X';
    ActWriter newer = good;
    newer.version = 0x206;
    ActWriter negative = good;
    negative.actions[0][0].clipCountOverride = -5;
    ActWriter huge = good;
    huge.actions[0][0].clipCountOverride = 0x7FFFFFFF;

    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* firstBox;
    };
    const Case cases[] = {
        {"magic", badMagic, "Illegal file format"},
        {"version", newer.Bytes(), "Unsupported Version. Content may be corrupted"},
        {"negative clip count", negative.Bytes(), "Act :: Damaged file : sprite\\bad.act"},
        {"huge clip count", huge.Bytes(), "Act :: Damaged file : sprite\\bad.act"},
    };
    for (const Case& c : cases)
    {
        TestAccess<myResouceGetErrorMessageOutput>::Clear(CResMgr::GetInstance()->GetReporter());
        boxes.Clear();
        ASSERT_TRUE(WriteData("sprite/bad.act", c.bytes));
        EXPECT_EQ(CResMgr::GetInstance()->Get("bad.act"), nullptr) << c.what;
        ASSERT_FALSE(boxes.Boxes().empty()) << c.what;
        EXPECT_EQ(boxes.Boxes()[0].text, c.firstBox) << c.what;
    }
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        CActRes act;
        EXPECT_FALSE(act.LoadFromMemory("sprite\\cut.act", bytes.data(), cut)) << cut;
    }
}

} // namespace
