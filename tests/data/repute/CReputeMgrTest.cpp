// The reputation data: both files read into entries and groups, the lists the window
// shows, and the points and changes the server reports.
#include "data/repute/CReputeMgr.h"

#include "foundation/language/LanguageGlobals.h"
#include "tests/support/BsonWriter.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using fixtures::ReputeGroupRow;
using fixtures::ReputeInfoRow;

// The files as they lie in the data folder.
const std::string kInfoPath = std::string("data\\") + CReputeMgr::kInfoFile;
const std::string kGroupPath = std::string("data\\") + CReputeMgr::kGroupFile;

std::string Bytes(const std::vector<uint8_t>& v)
{
    return std::string(v.begin(), v.end());
}

std::vector<std::string> Names(const std::vector<CReputeMgr::lcInfo*>& list)
{
    std::vector<std::string> out;
    for (const CReputeMgr::lcInfo* info : list)
        out.push_back(info->Name);
    return out;
}

// Five entries (one never listed, two listed while their point is not 0) in two groups,
// one group naming an entry twice and an id without an entry.
class Repute : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.Write(kInfoPath,
                               Bytes(fixtures::ReputeInfoBytes({
                                   {"30", "Harbour Guild", 30000, 5000, "VISIBLE_TRUE"},
                                   {"10", "Fen Wardens", 20000, 0, "VISIBLE_FALSE"},
                                   {"20", "Tinkers", 10000, 1000, "visible_true"},
                                   {"40", "Ash Court", 1000, 1000, ""},
                                   {"-5", "Old Guild", 1000, 0, "VISIBLE_TRUE"},
                               }))));
        ASSERT_TRUE(data.Write(kGroupPath,
                               Bytes(fixtures::ReputeGroupBytes({
                                   {"2", "Towns", {30, 30, 99, 20}},
                                   {"1", "Guilds", {-5, 10, 40}},
                               }))));
    }

    ScopedDataFolder data;
    ScopedRestore<int> codePage{g_codePage, 949};
    CReputeMgr mgr;
};

} // namespace

TEST_F(Repute, LoadsEntriesAndGroupsWithTheirVisibility)
{
    testsupport::MessageBoxRecorder boxes;
    ASSERT_TRUE(mgr.LoadReputeInfoData());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(mgr.waiting, 1) << "the point list is awaited from the start";
    ASSERT_EQ(mgr.Entries().size(), 5u);
    const CReputeMgr::lcInfo& harbour = mgr.Entries().at(30);
    EXPECT_EQ(harbour.Name, "Harbour Guild");
    EXPECT_EQ(harbour.MaxPoint_Positive, 30000);
    EXPECT_EQ(harbour.MaxPoint_Negative, 5000);
    EXPECT_EQ(harbour.visibility, 0);
    EXPECT_EQ(mgr.Entries().at(10).visibility, 1);
    EXPECT_EQ(mgr.Entries().at(20).visibility, 2) << "the letter case counts";
    EXPECT_EQ(mgr.Entries().at(40).visibility, 2) << "an empty text";
    EXPECT_EQ(mgr.GetGroupNames(), (std::vector<std::string>{"Guilds", "Towns"})) << "group id order";
    EXPECT_EQ(mgr.Groups().at(2).ids, (std::vector<int64_t>{30, 30, 99, 20}));
}

TEST_F(Repute, ListsFollowGroupsVisibilityAndPoints)
{
    ASSERT_TRUE(mgr.LoadReputeInfoData());
    EXPECT_EQ(Names(mgr.GetGroupReputes("Towns")), (std::vector<std::string>{"Harbour Guild", "Harbour Guild"}));
    EXPECT_EQ(Names(mgr.GetAllReputes()), (std::vector<std::string>{"Old Guild", "Harbour Guild", "Harbour Guild"}));
    EXPECT_TRUE(mgr.GetGroupReputes("towns").empty()) << "names match exactly";

    // A point other than 0 lists the entries of visibility 2; never those of 1.
    mgr.SetPoint(20, -1);
    mgr.SetPoint(10, 500);
    mgr.SetPoint(77, 3); // no such entry
    EXPECT_EQ(Names(mgr.GetGroupReputes("Towns")),
              (std::vector<std::string>{"Harbour Guild", "Harbour Guild", "Tinkers"}));
    EXPECT_EQ(mgr.Entries().at(20).point, -1);

    // The search walks entries once each, in id order, by bytes; the empty text finds all.
    EXPECT_EQ(Names(mgr.SearchReputes("")), (std::vector<std::string>{"Old Guild", "Tinkers", "Harbour Guild"}));
    EXPECT_EQ(Names(mgr.SearchReputes("Guild")), (std::vector<std::string>{"Old Guild", "Harbour Guild"}));
    EXPECT_TRUE(mgr.SearchReputes("guild ").empty());
}

TEST(ReputeFiles, AFailedFileLeavesItsMapAndTellsOnce)
{
    ScopedRestore<int> codePage{g_codePage, 949};
    const struct
    {
        const char* what;
        std::string file;
        std::string bytes;
        size_t entries;
        size_t groups;
    } cases[] = {
        {"entry file undecodable", kInfoPath, "\x05\x00\x00", 0, 0},
        {"entry with a missing field", kInfoPath,
         Bytes(fixtures::BsonDocument()
                   .Document("reputeInfo", fixtures::BsonDocument().Document(
                                               "1", fixtures::BsonDocument().String("Name", "x")))
                   .Bytes()),
         0, 0},
        {"group table missing", kGroupPath, Bytes(fixtures::ReputeInfoBytes({})), 5, 0},
    };
    for (const auto& c : cases)
    {
        ScopedDataFolder folder;
        ASSERT_TRUE(folder.Write(kInfoPath, Bytes(fixtures::ReputeInfoBytes({
                                                            {"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}}))));
        ASSERT_TRUE(folder.Write(kGroupPath, Bytes(fixtures::ReputeGroupBytes({{"1", "g", {1}}}))));
        ASSERT_TRUE(folder.Write(c.file, c.bytes));
        CReputeMgr fresh;
        testsupport::MessageBoxRecorder boxes;
        EXPECT_FALSE(fresh.LoadReputeInfoData()) << c.what;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.what;
        EXPECT_EQ(boxes.Boxes()[0].text, "Failed : LoadReputeInfoData") << c.what;
        EXPECT_EQ(fresh.Entries().size(), c.entries) << c.what;
        EXPECT_EQ(fresh.Groups().size(), c.groups) << c.what;
    }
}

TEST_F(Repute, ASecondLoadThatFailsKeepsTheFirst)
{
    // A second load of a bad entry file keeps what the first one read.
    ASSERT_TRUE(mgr.LoadReputeInfoData());
    mgr.SetPoint(30, 9);
    ASSERT_TRUE(data.Write(kInfoPath, "broken"));
    testsupport::MessageBoxRecorder boxes;
    EXPECT_FALSE(mgr.LoadReputeInfoData());
    EXPECT_EQ(mgr.Entries().at(30).point, 9);
}

TEST_F(Repute, TextsAreTakenFromUtf8IntoTheCodePage)
{
    ASSERT_TRUE(data.Write(kInfoPath, Bytes(fixtures::ReputeInfoBytes({{"1", "항구 길드"}}))));
    ASSERT_TRUE(mgr.LoadReputeInfoData());
    EXPECT_EQ(mgr.Entries().at(1).Name, platform::CodePage::FromUtf8("항구 길드", 949));
}

TEST_F(Repute, ReceivedAndChangedPointsReachTheWindow)
{
    ASSERT_TRUE(mgr.LoadReputeInfoData());
    struct Sent
    {
        int msg;
        std::string text;
    };
    bool open = false;
    int made = 0, redrawn = 0;
    std::vector<Sent> sent;
    ScopedRestore<CReputeMgr::WindowHooks> hooks{CReputeMgr::s_window};
    CReputeMgr::s_window.window = [&](bool make) {
        if (make && !open)
        {
            open = true;
            ++made;
        }
        return open;
    };
    CReputeMgr::s_window.send = [&](int msg, const char* text) { sent.push_back({msg, text ? text : ""}); };
    CReputeMgr::s_window.invalidate = [&] { ++redrawn; };

    mgr.SetReceived(0);
    EXPECT_EQ(mgr.waiting, 1);
    mgr.SetReceived(1);
    EXPECT_EQ(mgr.waiting, 0);
    EXPECT_TRUE(sent.empty()) << "a closed window is not opened for the list";

    // A change opens the window on the entry's group (0: all groups) and marks the entry.
    mgr.NotifyChange(0, 12345);
    EXPECT_EQ(made, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg, CReputeMgr::kMsgSelectGroup);
    EXPECT_EQ(redrawn, 0) << "no entry of that id";
    mgr.NotifyChange(2, 30);
    mgr.NotifyChange(55, 20); // no such group: nothing selected
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].text, "Towns");
    EXPECT_TRUE(mgr.Entries().at(30).highlight);
    EXPECT_TRUE(mgr.Entries().at(20).highlight);
    EXPECT_EQ(redrawn, 2);

    mgr.SetReceived(1);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].msg, CReputeMgr::kMsgListReceived);
}
