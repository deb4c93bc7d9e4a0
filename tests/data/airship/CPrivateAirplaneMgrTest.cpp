// The private airship's maps, payment items and free pass.
#include "data/airship/CPrivateAirplaneMgr.h"

#include "tests/support/CPrivateAirplaneMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const std::string kAirshipMain = "function main() return true, 'good' end\n";

TEST(PrivateAirplane, MapsPaymentsAndTheFreePass)
{
    CPrivateAirplaneMgr mgr;
    EXPECT_EQ(mgr.GetNeedItem(0), 0) << "no payment items yet";
    ASSERT_EQ(TestAccess<CPrivateAirplaneMgr>::LoadScript(
                  mgr, "InsertStartableMap('abc')\nInsertStartableMap('abc.gat')\nInsertEndableMap(12)\n"
                       "InsertNeedItem(7000, 'Cloud Coin')\nInsertNeedItem(500, 'Berry')\n"
                       "InsertNeedItem(500, 'Berry')\nInsertNeedItem('x', 'odd')\n"
                       "InsertFreepassNeedItemAndDurationTime(9000, 'Pass', 2, 86399.9)\n" +
                           kAirshipMain),
              "");
    EXPECT_TRUE(mgr.IsStartableMap("abc.gat"));
    EXPECT_TRUE(mgr.IsStartableMap("abc.gat.gat"));
    EXPECT_FALSE(mgr.IsStartableMap("ABC.gat"));
    EXPECT_TRUE(mgr.IsEndableMap("12.gat"));
    EXPECT_FALSE(mgr.IsEndableMap("abc.gat"));
    // Ascending whatever the order of the calls; an id that is no number goes in as 0.
    EXPECT_EQ(mgr.GetNeedItem(-1), 0);
    EXPECT_EQ(mgr.GetNeedItem(1), 500);
    EXPECT_EQ(mgr.GetNeedItem(2), 7000);
    EXPECT_EQ(mgr.GetNeedItem(3), 0) << "past the end answers no item";
    EXPECT_EQ(mgr.freepassItemId, 9000);
    EXPECT_EQ(mgr.freepassAmount, 2);
    EXPECT_EQ(mgr.freepassDuration, 86399);
    EXPECT_EQ(mgr.freepassDuration / 3600, 23);
}

TEST(PrivateAirplane, RefusalsReadTheLastArguments)
{
    const struct
    {
        const char* call;
        const char* refusal;
    } cases[] = {
        {"InsertStartableMap({})", "[InsertStartableMap] argument 1st is must string"},
        {"InsertEndableMap()", "[InsertEndableMap] argument 1st is must string"},
        {"InsertNeedItem(501, nil)", "[InsertNeedItem] argument 1st is must string"},
        {"InsertNeedItem(501)", "good"},
        {"InsertNeedItem(501, 'Berry', {})", "[InsertNeedItem] argument 1st is must string"},
        {"InsertFreepassNeedItemAndDurationTime('x', 'Pass', 1, 2)", "[InsertNeedItem] argument 1st is must number"},
        {"InsertFreepassNeedItemAndDurationTime(1, {}, 1, 2)", "[InsertNeedItem] argument 2nd is must string"},
        {"InsertFreepassNeedItemAndDurationTime(1, 'Pass', nil, 2)", "[InsertNeedItem] argument 3nd is must number"},
        {"InsertFreepassNeedItemAndDurationTime(1, 'Pass', 1)", "[InsertNeedItem] argument 1st is must number"},
        {"InsertFreepassNeedItemAndDurationTime({}, 1, 'Pass', 1, 2)", "good"},
    };
    for (const auto& c : cases)
    {
        CPrivateAirplaneMgr mgr;
        EXPECT_EQ(
            TestAccess<CPrivateAirplaneMgr>::LoadScript(mgr, std::string("local ok, text = ") + c.call +
                                                                 "\nfunction main() return ok, text end"),
            std::string(c.refusal) == "good" ? "" : std::string("error : ") + c.refusal)
            << c.call;
    }
}

TEST(PrivateAirplane, OneInstanceAndNoneWithoutItsData)
{
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    data.Write("System/PrivateAirplane_Zivrak.lub", "InsertNeedItem(501, 'Berry')\nfunction main() return true end\n");
    EXPECT_FALSE(CPrivateAirplaneMgr::CreateInstance());
    EXPECT_EQ(g_privateAirplaneMgr, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "CPrivateAirplaneMgr");
    EXPECT_EQ(boxes.Boxes()[0].text, "second return value is not string...");

    data.Write("System/PrivateAirplane_Zivrak.lub", "InsertNeedItem(501, 'Berry')\nfunction main() return true, 1 end\n");
    ASSERT_TRUE(CPrivateAirplaneMgr::CreateInstance());
    CPrivateAirplaneMgr* first = g_privateAirplaneMgr;
    EXPECT_FALSE(CPrivateAirplaneMgr::CreateInstance());
    EXPECT_EQ(g_privateAirplaneMgr, first);
    EXPECT_EQ(first->GetNeedItem(0), 501);
    CPrivateAirplaneMgr::DestroyInstance();
    EXPECT_EQ(g_privateAirplaneMgr, nullptr);
}

} // namespace
