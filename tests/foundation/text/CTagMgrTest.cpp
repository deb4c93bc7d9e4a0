#include "foundation/text/CTagMgr.h"

#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// Messages 0 to 13 from a small table file; message 13 refers to itself.
const char kMessages[] =
    "zero#one#two#three#four#World#six#seven#eight#nine#ten#"
    "%s got %d zeny (%.1f%%)#Hello %s!#<MSG>13</MSG>#Rate %5.2f#Odd %x here#100% %s#";

class TagMgr : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedServiceType = g_serviceType;
        ASSERT_TRUE(data.Write("data\\msgStringTable.txt", kMessages));
        g_serviceType = 1;
        LoadMsgStringTable();
        ASSERT_TRUE(CTagMgr::CreateInstance());
        ASSERT_NE(g_tagMgr, nullptr);
    }
    void TearDown() override
    {
        CTagMgr::DestroyInstance();
        CTagMgr::SetHeldItemTest(nullptr);
        CTagMgr::SetChatLineSink(nullptr);
        g_serviceType = savedServiceType;
        LoadMsgStringTable();
    }

    int savedServiceType = 0;
    ScopedDataFolder data;
};

TEST(Base62, RoundTripsAndPositionsOfNonDigits)
{
    struct Case
    {
        int value;
        const char* digits;
    } cases[] = {{0, "00"}, {5, "05"}, {61, "0Z"}, {62, "10"}, {1000, "g8"}, {3843, "ZZ"}, {3844, "100"},
                 {2147483647, "2lkCB1"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CTagMgr::EncodeBase62(c.value), c.digits);
        EXPECT_EQ(CTagMgr::DecodeBase62(c.digits), c.value) << c.digits;
    }
    EXPECT_EQ(CTagMgr::EncodeBase62(-7), "00");
    EXPECT_EQ(CTagMgr::DecodeBase62("1_"), 62);
    EXPECT_EQ(CTagMgr::DecodeBase62(""), 0);
    // Far more digits than 32 bits hold: wraps instead of overflowing.
    CTagMgr::DecodeBase62(std::string(40, 'Z'));
}

TEST_F(TagMgr, MessageReferencesExpandWithTheirArguments)
{
    struct Case
    {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"<MSG>12,abc</MSG>", "Hello abc!"},
        {"say: <MSG>12,MsgStr(5)</MSG> twice <MSG>12,you</MSG>", "say: Hello World! twice Hello you!"},
        {"<MSG>11,Wobbin,250,12.34</MSG>", "Wobbin got 250 zeny (12.3%%)"},
        {"<MSG>11,Wobbin</MSG>", "Wobbin got %d zeny (%.1f%%)"},
        {"<MSG>12</MSG>", "Hello %s!"},
        {"<MSG>14,3.14159</MSG>", "Rate  3.14"},
        {"<MSG>12,abc", "<MSG>12,abc"},
        {"<MSG>9999,x</MSG>", "NO MSG : 9999"},
        {"<MSG>-3,x</MSG>", "NO MSG : -3"},
        {"no tags here", "no tags here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_tagMgr->ExpandMsgTags(c.text), c.expanded) << c.text;
}

TEST_F(TagMgr, PercentInAnArgumentIsNeverReadAsADirective)
{
    struct Case
    {
        const char* content;
        int id;
        const char* formatted;
    } cases[] = {
        {"12,%s%n%d%999999999s", 12, "Hello %s%n%d%999999999s!"},
        {"11,50%d,7,1", 11, "50%d got 7 zeny (1.0%%)"},
        {"11,%s,%s,%s", 11, "%s got 0 zeny (0.0%%)"},
        {"16,%s", 16, "100% %s"},   // a '%' without a directive stays text
        {"15,1", 15, " here"},      // an unknown conversion drops the text before it
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_tagMgr->FormatMsg(c.content, c.id), c.formatted) << c.content;
}

TEST_F(TagMgr, SelfReferringMessageDoesNotLoopForever)
{
    EXPECT_EQ(g_tagMgr->ExpandMsgTags("<MSG>13</MSG>"), "<MSG>13</MSG>");
}

TEST_F(TagMgr, NavigationLinksParseAndDisplay)
{
    const std::string link = "<NAVIL>varnholt" + CTagMgr::EncodeBase62(150) + CTagMgr::EncodeBase62(200) + "</NAVIL>";
    std::string place;
    int x = 0, y = 0;
    EXPECT_TRUE(g_tagMgr->ParseNaviLink(link, &place, &x, &y));
    EXPECT_EQ(place, "varnholt");
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(g_tagMgr->NaviLinkDisplayText(link, true), "<varnholt 150,200>");
    EXPECT_EQ(g_tagMgr->NaviLinkDisplayText(link, false), "varnholt 150,200");

    const std::string nowhere = "<NAVIL>dunmar" + CTagMgr::EncodeBase62(1000) + CTagMgr::EncodeBase62(1000) + "</NAVIL>";
    EXPECT_EQ(g_tagMgr->NaviLinkDisplayText(nowhere, true), "<dunmar>");
    const std::string half = "<NAVIL>dunmar" + CTagMgr::EncodeBase62(150) + CTagMgr::EncodeBase62(1000) + "</NAVIL>";
    EXPECT_EQ(g_tagMgr->NaviLinkDisplayText(half, false), "dunmar 150,1000");

    EXPECT_EQ(g_tagMgr->ExpandNaviLink("go " + link + " now"), "go <varnholt 150,200> now");
    EXPECT_EQ(g_tagMgr->ExpandNaviLink("go <NAVIL>varnholt"), "go <NAVIL>varnholt");
    EXPECT_EQ(g_tagMgr->ExtractNaviLink("go " + link + " now"), link);
    EXPECT_EQ(g_tagMgr->ExtractNaviLink("go <NAVIL>pront"), "<NAVIL>pront");
    EXPECT_EQ(g_tagMgr->ExtractNaviLink("plain"), "plain");

    place = "kept";
    EXPECT_TRUE(g_tagMgr->ParseNaviLink("no end tag", &place, &x, &y));
    EXPECT_EQ(place, "kept");
    EXPECT_FALSE(g_tagMgr->ParseNaviLink("ab</NAVIL>", &place, &x, &y));
    EXPECT_FALSE(g_tagMgr->ParseNaviLink("<NAVIL>0000</NAVIL>", &place, &x, &y));

    EXPECT_TRUE(g_tagMgr->HasLinkTag("x</ITEML>"));
    EXPECT_TRUE(g_tagMgr->HasLinkTag("<NAVIL>"));
    EXPECT_FALSE(g_tagMgr->HasLinkTag("<MSG>1</MSG>"));
}

TEST_F(TagMgr, LineBreakTagIsRemovedOnce)
{
    EXPECT_EQ(g_tagMgr->RemoveNR("a<NR>b<NR>c"), std::make_pair(true, std::string("ab<NR>c")));
    EXPECT_EQ(g_tagMgr->RemoveNR("abc"), std::make_pair(false, std::string("abc")));
}

TEST(ItemLinks, PayloadIdIsReadFromTheSeventhCharacter)
{
    struct Case
    {
        const char* payload;
        int id;
    } cases[] = {
        {"000001g8", 1000},
        {"000001g8&00)10", 1000},
        {"000001&g8", 1000},
        {"000001\xB0\xA1g8", 1000},
        {"0000011 0", 62},
        {"000001", -1},
        {"0001", -1},
        {"000001&&", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTagMgr::ReadItemLinkId(c.payload), c.id) << c.payload;
}

std::set<int> g_held;
std::vector<std::pair<std::string, uint32_t>> g_chatLines;

TEST_F(TagMgr, UnheldItemLinkIsReportedInRed)
{
    g_held = {1000, 62};
    g_chatLines.clear();
    CTagMgr::SetHeldItemTest([](int id) { return g_held.count(id) > 0; });
    CTagMgr::SetChatLineSink([](const char* text, uint32_t colour) { g_chatLines.emplace_back(text, colour); });

    EXPECT_FALSE(g_tagMgr->HasUnheldItemLink("no links"));
    EXPECT_FALSE(g_tagMgr->HasUnheldItemLink("look <ITEML>000001g8</ITEML> and <ITEML>00000110</ITEML>"));
    EXPECT_TRUE(g_chatLines.empty());
    EXPECT_TRUE(g_tagMgr->HasUnheldItemLink("look <ITEML>000001g8</ITEML> and <ITEML>000001g9</ITEML>"));
    EXPECT_TRUE(g_tagMgr->HasUnheldItemLink("<ITEML>xx<ITEML>000001zz</ITEML>"));
    EXPECT_TRUE(g_tagMgr->HasUnheldItemLink("<ITEML>0000</ITEML>"));
    ASSERT_EQ(g_chatLines.size(), 3u);
    EXPECT_EQ(g_chatLines[0].first, MsgStr(3725));
    EXPECT_EQ(g_chatLines[0].second, 255u);
}

TEST(SplitByComma, PiecesBetweenCommas)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a"}},
        {",a", {"", "a"}},          {"", {}},                {"abc", {"abc"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> out{"kept"};
        SplitByComma(c.text, out);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

} // namespace
