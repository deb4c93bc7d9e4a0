// The sprite action tables: the one instance, the two tables Init builds and the three
// lookups, asked with code-page 949 names as the resource layer gives them.
#include "data/sprite/CSpriteDataInfoMgr.h"

#include "foundation/text/CodePageText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

// A name written in UTF-8 here as the 949 bytes action files are named with.
std::string Key(const char* utf8)
{
    std::string key;
    Utf8ToMultiByte(&key, utf8, 949);
    return key;
}

class SpriteDataInfoMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(g_spriteDataInfoMgr, nullptr);
        ASSERT_TRUE(CSpriteDataInfoMgr::CreateInstance());
    }
    void TearDown() override { CSpriteDataInfoMgr::DestroyInstance(); }

    CSpriteDataInfoMgr& Mgr() { return *g_spriteDataInfoMgr; }
};

} // namespace

TEST_F(SpriteDataInfoMgrTest, OneInstanceWhoseTablesAreEmptyUntilInit)
{
    CSpriteDataInfoMgr* first = g_spriteDataInfoMgr;
    EXPECT_FALSE(CSpriteDataInfoMgr::CreateInstance());
    EXPECT_EQ(g_spriteDataInfoMgr, first);

    const std::string swordsman = Key("검사_남.act");
    EXPECT_EQ(Mgr().GetFrameCount(swordsman, 8), 0);
    EXPECT_EQ(Mgr().GetFrameDelay(swordsman, 8), 0.0f);
    EXPECT_FALSE(Mgr().IsFrameCountDifferent(swordsman, 8, 1));

    ASSERT_TRUE(Mgr().Init());
    // A second CreateInstance left the filled tables alone too.
    EXPECT_FALSE(CSpriteDataInfoMgr::CreateInstance());
    EXPECT_EQ(Mgr().GetFrameDelay(swordsman, 8), 3.0f);

    CSpriteDataInfoMgr::DestroyInstance();
    EXPECT_EQ(g_spriteDataInfoMgr, nullptr);
    CSpriteDataInfoMgr::DestroyInstance();
    EXPECT_EQ(g_spriteDataInfoMgr, nullptr);
    EXPECT_TRUE(CSpriteDataInfoMgr::CreateInstance());
}

TEST_F(SpriteDataInfoMgrTest, BothTablesHoldTheSameKeysWithRowsOfEqualLength)
{
    ASSERT_TRUE(Mgr().Init());
    const auto& counts = Mgr().FrameCountTable();
    const auto& delays = Mgr().FrameDelayTable();
    ASSERT_EQ(counts.size(), 432u);
    ASSERT_EQ(delays.size(), 432u);

    std::map<size_t, int> lengths;
    size_t values = 0;
    size_t notDefault = 0;
    int rowsWithOthers = 0;
    std::set<float> delaysSeen;
    auto d = delays.begin();
    for (auto c = counts.begin(); c != counts.end(); ++c, ++d)
    {
        ASSERT_EQ(c->first, d->first);
        ASSERT_EQ(c->second.size(), d->second.size()) << c->first;
        // Bare names in 949: ASCII and two-byte syllables only, none turned into '?'.
        EXPECT_GE(c->first.size(), 8u) << c->first;
        EXPECT_LE(c->first.size(), 29u) << c->first;
        EXPECT_EQ(c->first.find_first_of("?\\/"), std::string::npos) << c->first;
        EXPECT_EQ(c->first.substr(c->first.size() - 4), ".act");
        ++lengths[c->second.size()];
        for (int32_t count : c->second)
        {
            EXPECT_GE(count, 1) << c->first;
            EXPECT_LE(count, 81) << c->first;
        }
        values += d->second.size();
        bool other = false;
        for (float delay : d->second)
        {
            delaysSeen.insert(delay);
            if (delay != 4.0f)
            {
                ++notDefault;
                other = true;
            }
        }
        rowsWithOthers += other ? 1 : 0;
    }
    EXPECT_EQ(lengths, (std::map<size_t, int>{{104, 379}, {112, 1}, {72, 2}, {64, 8}, {56, 2}, {40, 39}, {8, 1}}));
    EXPECT_EQ(values, 41864u);
    EXPECT_EQ(notDefault, 1620u);
    EXPECT_EQ(rowsWithOthers, 79);
    // Every half tick from 1.0 to 9.5 is used, and nothing else.
    std::set<float> halves;
    for (int h = 2; h <= 19; ++h)
        halves.insert(static_cast<float>(h) / 2.0f);
    EXPECT_EQ(delaysSeen, halves);
}

TEST_F(SpriteDataInfoMgrTest, SpotValuesOfBothTables)
{
    ASSERT_TRUE(Mgr().Init());
    struct Case
    {
        const char* name; // UTF-8
        int index;
        int32_t count;
        float delay;
    } cases[] = {
        {"frog_kagerou_남.act", 0, 3, 4.0f},
        {"frog_kagerou_남.act", 8, 8, 4.0f},
        {"frog_kagerou_남.act", 103, 6, 4.0f},
        {"frog_kagerou_남.act", 104, 0, 0.0f},
        {"mavka_bullet.act", 0, 7, 8.0f},
        {"mavka_bullet.act", 3, 7, 7.5f},
        {"mavka_bullet.act", 7, 7, 8.0f},
        {"mavka_bullet.act", 8, 0, 0.0f},
        {"로드나이트_남''.act", 95, 8, 4.0f},
        {"로드나이트_남''.act", 96, 12, 4.0f},
        {"로드나이트_남''.act", 103, 12, 4.0f},
        {"로드나이트_남''.act", 104, 8, 4.0f},
        {"로드나이트_남''.act", 111, 8, 4.0f},
        {"로드나이트_남''.act", 112, 0, 0.0f},
        {"로드나이트_남.act", 96, 6, 4.0f},
        {"로드나이트_남.act", 104, 0, 0.0f},
        {"golem.act", 40, 9, 8.0f},
        {"golem.act", 42, 10, 9.0f},
        {"golem.act", 47, 9, 8.0f},
        {"MM_MOROCC_ADT.act", 34, 27, 4.0f},
        {"권성융합_여.act", 30, 3, 4.0f},
        {"권성융합_여.act", 31, 4, 4.0f},
        {"성제융합_여.act", 7, 4, 4.0f},
        {"여우소서러_남_1.act", 88, 9, 4.0f},
        {"여우소서러_남_1.act", 90, 8, 4.0f},
        {"여우소서러_남_1.act", 95, 9, 4.0f},
        {"운영자2_여.act", 51, 8, 4.0f},
        {"로드페코_남.act", 96, 5, 4.0f},
        {"어쌔신크로스_여.act", 40, 4, 4.0f},
        {"활용병.act", 48, 2, 4.0f},
        {"smokie.act", 48, 81, 2.5f},
        {"ruroze.act", 64, 18, 2.5f},
        {"ruroze.act", 66, 18, 4.0f},
        {"ruroze.act", 71, 18, 2.5f},
        {"ruroze.act", 42, 16, 2.5f},
        {"그리폰가드_남_1.act", 48, 3, 9.5f},
        {"그리폰가드_남_1.act", 50, 3, 4.0f},
        {"그리폰가드_남_1.act", 88, 8, 4.0f},
        {"그리폰가드_남_1.act", 90, 8, 9.5f},
        {"레인져늑대_여.act", 80, 9, 8.5f},
        {"레인져늑대_여.act", 83, 9, 8.0f},
        {"여름_남.act", 8, 8, 4.0f},
        {"여름_남.act", 10, 8, 5.0f},
        {"여름_남.act", 14, 8, 5.0f},
        {"무희_여_바지.act", 16, 3, 5.0f},
        {"eremes.act", 23, 8, 2.5f},
        {"eremes.act", 22, 8, 2.0f},
        {"ghoul.act", 8, 21, 2.0f},
        {"ghoul.act", 9, 21, 1.0f},
        {"bigfoot.act", 8, 14, 1.0f},
        {"wander_man.act", 48, 19, 6.5f},
        {"켈베로스쉐도우체이서_여_1.act", 96, 5, 4.0f},
        // A monster skill starting action 6 of a five-action sprite.
        {"zombie.act", 48, 0, 0.0f},
        {"zombie.act", -1, 0, 0.0f},
        {"zombie.act", -8, 0, 0.0f},
    };
    for (const Case& c : cases)
    {
        const std::string key = Key(c.name);
        EXPECT_EQ(Mgr().GetFrameCount(key, c.index), c.count) << c.name << " " << c.index;
        EXPECT_EQ(Mgr().GetFrameDelay(key, c.index), c.delay) << c.name << " " << c.index;
    }
}

TEST_F(SpriteDataInfoMgrTest, WholeRowsOfTheSampleSprites)
{
    ASSERT_TRUE(Mgr().Init());
    // Walking at 3.0 ticks, everything else at 4.0.
    std::vector<float> swordsman(104, 4.0f);
    for (int i = 8; i < 16; ++i)
        swordsman[i] = 3.0f;
    // The names as the resource layer hands them over: 949 bytes.
    EXPECT_EQ(Mgr().FrameDelayTable().at("\xB0\xCB\xBB\xE7_\xB3\xB2.act"), swordsman);
    EXPECT_EQ(Mgr().FrameDelayTable().at("\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE_\xB3\xB2''.act"),
              std::vector<float>(112, 4.0f));
    EXPECT_EQ(Mgr().FrameDelayTable().at("mavka_bullet.act"),
              (std::vector<float>{8.0f, 8.0f, 8.0f, 7.5f, 8.0f, 8.0f, 8.0f, 8.0f}));

    std::vector<int32_t> plain;
    for (int count : {3, 8, 3, 3, 6, 5, 3, 1, 1, 1, 9, 8, 6})
        plain.insert(plain.end(), 8, count);
    for (const char* name : {"frog_kagerou_남.act", "검사_남.act", "summoner_여.act", "웨딩.act"})
        EXPECT_EQ(Mgr().FrameCountTable().at(Key(name)), plain) << name;
    EXPECT_EQ(Mgr().FrameCountTable().at(Key("운영자2_남.act")), std::vector<int32_t>(104, 8));
}

TEST_F(SpriteDataInfoMgrTest, OnlyTheExactBytesOfAKeyFindIt)
{
    ASSERT_TRUE(Mgr().Init());
    struct Case
    {
        std::string name;
        bool found;
    } cases[] = {
        {"GRIM_REAPER_ANKOU.act", true},
        {"grim_reaper_ankou.act", false},
        {"FACEWORM.act", true},
        {"faceworm.act", false},
        {"Ruroze.act", false},
        {"ruroze.act", true},
        {"ruroze", false},
        {"ruroze.ACT", false},
        {"sprite\\ruroze.act", false},
        {"data/sprite/ruroze.act", false},
        {" ruroze.act", false},
        {"ruroze.act ", false},
        {std::string("ruroze.act\0", 11), false},
        {"\xB0\xCB\xBB\xE7_\xB3\xB2.act", true},
        // The UTF-8 spelling of the same name is another byte string.
        {"검사_남.act", false},
        {"\xB0\xCB\xBB\xE7_\xB3\xB2", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Mgr().GetFrameCount(c.name, 0) != 0, c.found) << c.name;
        EXPECT_EQ(Mgr().GetFrameDelay(c.name, 0) != 0.0f, c.found) << c.name;
        EXPECT_EQ(Mgr().IsFrameCountDifferent(c.name, 0, -1), c.found) << c.name;
    }
}

TEST_F(SpriteDataInfoMgrTest, FrameCountDifferenceNeedsAHeldValue)
{
    ASSERT_TRUE(Mgr().Init());
    const std::string golem = "golem.act"; // 64 values, the last 9
    struct Case
    {
        std::string name;
        int index;
        int value;
        bool different;
    } cases[] = {
        {golem, 40, 9, false}, {golem, 40, 10, true}, {golem, 42, 10, false}, {golem, 63, 9, false},
        {golem, 63, 0, true},  {golem, 64, 0, false}, {golem, 64, 9, false},  {golem, -1, 0, false},
        {"golem", 0, 0, false}, {"nosuch.act", 0, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mgr().IsFrameCountDifferent(c.name, c.index, c.value), c.different)
            << c.name << " " << c.index << " " << c.value;
    EXPECT_EQ(Mgr().GetFrameCount(golem, 63), 9);
    EXPECT_EQ(Mgr().GetFrameDelay(golem, 63), 6.0f);
}
