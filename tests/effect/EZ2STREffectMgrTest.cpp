#include "effect/CEZ2STREffectMgr.h"
#include "foundation/data/JsonCppLoader.h"
#include "tests/support/BsonWriter.h"

#include <gtest/gtest.h>

namespace
{

using fixtures::BsonDocument;
using fixtures::StrEffectEntry;
using fixtures::StrEffectEntryDocument;

std::vector<uint8_t> ListBytes(const BsonDocument& list)
{
    return BsonDocument().Document("EZ2STREffect", list).Bytes();
}

class EZ2STREffectMgrTest : public ::testing::Test
{
protected:
    bool Load(const std::vector<uint8_t>& bytes) { return list.LoadBsonBytes(bytes, loader); }

    CEZ2STREffectMgr list;
    JsonCppLoader loader;
};

TEST_F(EZ2STREffectMgrTest, IdsFollowTheByteOrderOfTheNames)
{
    StrEffectEntry looping;
    looping.infinite = true;
    looping.floor = true;
    looping.soundLoop = true;
    looping.posX = 1.5;
    looping.posY = -2.25;
    looping.soundPath = "effect\\bolt.wav";
    looping.quakeDelay = 3;
    looping.startDelay = 100;
    ASSERT_TRUE(Load(ListBytes(BsonDocument()
                                   .Document("Bolt", StrEffectEntryDocument(looping))
                                   .Document("aura", StrEffectEntryDocument({}))
                                   .Document("Cast", StrEffectEntryDocument({})))));
    EXPECT_EQ(list.GetEffectId("bolt"), 10000);
    EXPECT_EQ(list.GetEffectId("CAST"), 10001);
    EXPECT_EQ(list.GetEffectId("aura"), 10002);
    EXPECT_EQ(list.GetEffectId("none"), -1);
    EXPECT_EQ(list.GetEffectIds(), (std::vector<int>{10002, 10000, 10001}));
    const CEZ2STREffectMgr::lcEntry* bolt = list.FindEntryById(10000);
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->flags, CEZ2STREffectMgr::kFlagInfinite | CEZ2STREffectMgr::kFlagFloor |
                               CEZ2STREffectMgr::kFlagSoundLoop);
    EXPECT_FLOAT_EQ(bolt->offsetX, 1.5f);
    EXPECT_FLOAT_EQ(bolt->offsetY, -2.25f);
    EXPECT_EQ(bolt->soundPath, "effect\\bolt.wav");
    EXPECT_EQ(bolt->quakeDelay, 3);
    EXPECT_EQ(bolt->startDelay, 100);
    EXPECT_EQ(list.FindEntryById(10003), nullptr);
}

TEST_F(EZ2STREffectMgrTest, AnEmptyPathUsesNoIdAndLowerCaseTwinsKeepTheFirst)
{
    StrEffectEntry empty;
    empty.filePath = "";
    ASSERT_TRUE(Load(ListBytes(BsonDocument()
                                   .Document("A", StrEffectEntryDocument({}))
                                   .Document("B", StrEffectEntryDocument(empty))
                                   .Document("a", StrEffectEntryDocument({}))
                                   .Document("c", StrEffectEntryDocument({})))));
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetEffectId("a"), 10000);
    EXPECT_EQ(list.GetEffectId("b"), -1);
    EXPECT_EQ(list.GetEffectId("c"), 10001);
}

struct BrokenCase
{
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
};

TEST_F(EZ2STREffectMgrTest, AnyFaultLoadsNothingAndSaysWhy)
{
    ASSERT_TRUE(Load(ListBytes(BsonDocument().Document("keep", StrEffectEntryDocument({})))));
    BsonDocument noQuake;
    noQuake.String("FilePath", "x.str").Double("PosX", 0).Double("PosY", 0).Bool("IsInfinite", false)
        .Bool("IsFloor", false).String("SoundPath", "").Bool("IsSoundLoop", false).Int32("StartDelayTime", 0);
    BsonDocument wrongType = noQuake;
    wrongType.String("QuakeDelay", "0");
    const BrokenCase cases[] = {
        {"no list", BsonDocument().Int32("other", 1).Bytes(),
         "키에 해당하는 데이터가 없습니다. (key : EZ2STREffect)"},
        {"missing key",
         ListBytes(BsonDocument().Document("good", StrEffectEntryDocument({})).Document("bad", noQuake)),
         "key 에 해당하는 데이터를 찾지 못했습니다. (keyName : QuakeDelay)"},
        {"wrong type", ListBytes(BsonDocument().Document("bad", wrongType)),
         "key 에 해당하는 데이터를 찾지 못했습니다. (keyName : QuakeDelay)"},
        {"twice", ListBytes(BsonDocument()
                                .Document("dup", StrEffectEntryDocument({}))
                                .Document("dup", StrEffectEntryDocument({}))),
         "중복키가 입력되었습니다. (key : dup)"},
    };
    for (const BrokenCase& c : cases)
    {
        JsonCppLoader fresh;
        EXPECT_FALSE(list.LoadBsonBytes(c.bytes, fresh)) << c.name;
        EXPECT_EQ(fresh.GetErrorMessage(), c.message) << c.name;
        EXPECT_EQ(list.GetEffectId("keep"), 10000) << c.name; // the list keeps what it held
    }
    // Bytes that are no document, cut anywhere: refused, never a crash.
    const std::vector<uint8_t> whole = ListBytes(BsonDocument().Document("keep", StrEffectEntryDocument({})));
    for (size_t size = 0; size < whole.size(); ++size)
    {
        JsonCppLoader fresh;
        EXPECT_FALSE(list.LoadBsonBytes(std::vector<uint8_t>(whole.begin(), whole.begin() + size), fresh)) << size;
    }
}

TEST_F(EZ2STREffectMgrTest, WholeNumbersCountAsNumbersButNotTheOtherWay)
{
    auto entry = [](bool fractionalDelay) {
        BsonDocument document;
        document.String("FilePath", "x.str").Int32("PosX", 2).Double("PosY", 0).Bool("IsInfinite", false)
            .Bool("IsFloor", false).String("SoundPath", "").Bool("IsSoundLoop", false).Int64("QuakeDelay", 4);
        if (fractionalDelay)
            document.Double("StartDelayTime", 1.5);
        else
            document.Int32("StartDelayTime", 0);
        return document;
    };
    ASSERT_TRUE(Load(ListBytes(BsonDocument().Document("n", entry(false)))));
    EXPECT_FLOAT_EQ(list.FindEntryById(10000)->offsetX, 2.0f);
    EXPECT_EQ(list.FindEntryById(10000)->quakeDelay, 4);
    JsonCppLoader fresh;
    EXPECT_FALSE(list.LoadBsonBytes(ListBytes(BsonDocument().Document("n", entry(true))), fresh));
}

} // namespace
