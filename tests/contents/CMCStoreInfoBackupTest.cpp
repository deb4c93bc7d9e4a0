#include "contents/CCURLMgr.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackupLoadAsyncWork.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackupSaveAsyncWork.h"
#include "contents/mcstorebackupdata/IMCStoreSetupWindow.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"
#include "tests/game/ShopListsReset.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using json = nlohmann::json;

// The set-up window as the backup sees it: takes up to five entries, writes the prices of
// what is left into its slots, and empties the backup, as the real window does.
class FakeSetupWindow : public IMCStoreSetupWindow
{
public:
    bool buying = false;
    // A passive window only counts the call and leaves the backup's items to be read.
    bool passive = false;
    int told = 0;
    std::string title;
    std::vector<int> prices;

    void ApplyStoreBackup(CMCStoreInfoBackup& backup) override
    {
        ++told;
        if (passive)
            return;
        title = backup.GetTitle();
        backup.RestoreIntoShopList(buying, 5);
        prices.clear();
        for (const ITEM_RECORD& item : backup.GetItems())
            prices.push_back(item.price);
        backup.ClearItems();
    }
};

ITEM_RECORD Item(int id, int index, int count, int refine = 0)
{
    ITEM_RECORD item;
    item.SetItemId(id);
    item.index = index;
    item.count = count;
    item.refineLevel = refine;
    item.identified = true;
    return item;
}

class CMCStoreInfoBackupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CMCStoreInfoBackup::RegisterWorkClasses();
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
        ASSERT_TRUE(CMCStoreInfoBackup::CreateInstance());
        backup = CMCStoreInfoBackup::GetInstance();
        backup->SetSetupWindowFinder([this](int shopType) -> IMCStoreSetupWindow* {
            return windowOpen && shopType == windowShopType ? &window : nullptr;
        });
        backup->Reset("http://127.0.0.1:9");
        const unsigned char token[16] = {'s', 'h', 'o', 'p', '-', 't', 'o', 'k', 'e', 'n', '-', '0', '1', '2', '3', '4'};
        g_webSignIn.Set(token, sizeof token, false);
        ResetShopLists();
        g_sessionMgr.m_mirrorItems.clear();
        g_sessionMgr.m_accountId = 2000001;
        g_sessionMgr.m_charId = 150001;
        g_sessionMgr.m_serverName = "Orvanne";
        g_shellHooks.windows.sendMsg = [this](int msg, intptr_t a, intptr_t b, intptr_t) {
            sent.push_back({msg, msg == 1 ? reinterpret_cast<const char*>(a) : "", b});
            return 0;
        };
    }
    void TearDown() override
    {
        g_shellHooks.windows.sendMsg = {};
        CMCStoreInfoBackup::DestroyInstance();
        CAsyncWorkMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        g_webSignIn.Clear();
        ResetShopLists();
        g_sessionMgr.m_mirrorItems.clear();
    }

    std::vector<NAsyncWorkPtr> TakeQueued()
    {
        std::vector<NAsyncWorkPtr> works;
        while (NAsyncWorkPtr work = g_asyncWorkMgr->GetRequestQueue()->Pop())
        {
            g_asyncWorkMgr->GetRequestQueue()->Done(work->GetKey1(), work->GetKey2());
            works.push_back(std::move(work));
        }
        return works;
    }

    // The reply to a load of the selling shop's backup asked for just before.
    void Load(const json& data)
    {
        Complete(SAsyncWorkResult::Good(), json{{"Type", 1}, {"data", data}}.dump());
    }
    void Complete(const SAsyncWorkResult& result, const std::string& reply,
                  int shopType = CMCStoreInfoBackup::kSellingShop)
    {
        backup->RequestLoad(2000001, 150001, "Orvanne", shopType);
        TakeQueued();
        backup->OnLoadComplete(result, 2000001, 150001, shopType, "Orvanne", reply);
    }

    struct Sent
    {
        int msg;
        std::string text;
        intptr_t colour;
    };

    CMCStoreInfoBackup* backup = nullptr;
    FakeSetupWindow window;
    bool windowOpen = true;
    int windowShopType = CMCStoreInfoBackup::kSellingShop;
    std::vector<Sent> sent;
};

TEST_F(CMCStoreInfoBackupTest, LoadsOnlyForAKnownCharacterAndKeepsAddressesWithoutABase)
{
    EXPECT_EQ(backup->GetLoadUrl(), "http://127.0.0.1:9/MerchantStore/load");
    EXPECT_EQ(backup->GetSaveUrl(), "http://127.0.0.1:9/MerchantStore/save");
    backup->SetTitle("Stall");
    backup->Reset("");
    EXPECT_EQ(backup->GetTitle(), "");
    EXPECT_EQ(backup->GetLoadUrl(), "http://127.0.0.1:9/MerchantStore/load");

    backup->RequestLoad(0, 150001, "Orvanne", 1);
    backup->RequestLoad(2000001, 0, "Orvanne", 1);
    EXPECT_TRUE(TakeQueued().empty());
    backup->RequestLoad(2000001, 150001, "Orvanne", 1);
    std::vector<NAsyncWorkPtr> works = TakeQueued();
    ASSERT_EQ(works.size(), 1u);
    auto* load = dynamic_cast<CMCStoreInfoBackupLoadAsyncWork*>(works[0].Get());
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->GetShopType(), 1);
}

TEST_F(CMCStoreInfoBackupTest, LoadedBackupsFillTheItemsAndTellTheOpenSetupWindow)
{
    const json sixOptions = json::array({{{"OptIndex", 1}, {"Value", -2}, {"Parm1", 3}}, {{"OptIndex", 4}},
                                         {{"OptIndex", 5}}, {{"OptIndex", 6}}, {{"OptIndex", 7}}, {{"OptIndex", 8}}});
    const struct
    {
        const char* what;
        json data;
        bool tellsWindow;
        size_t items;
        int optionCount; // of the first item
    } cases[] = {
        {"nothing kept", {{"Title", ""}, {"Item", nullptr}}, false, 0, 0},
        {"a title alone", {{"Title", "Stall"}, {"Item", nullptr}}, true, 0, 0},
        {"items without a title", {{"Title", ""}, {"Item", {{{"ID", 1201}, {"Count", 2}}, "skipped", nullptr}}}, true, 2, 0},
        // Only five options are stored, and the count never claims more than that.
        {"six options", {{"Item", {{{"ID", 1201}, {"RandomOptionCount", 6}, {"RandomOptionList", sixOptions}}}}}, true, 1, 5},
        {"a count above its list", {{"Item", {{{"ID", 1201}, {"RandomOptionCount", 3}, {"RandomOptionList", nullptr}}}}},
         true, 1, 0},
    };
    for (const auto& c : cases)
    {
        window = FakeSetupWindow();
        window.passive = true; // the items stay for the test to read
        Load(c.data);
        EXPECT_EQ(backup->GetItems().size(), c.items) << c.what;
        if (!backup->GetItems().empty())
        {
            EXPECT_EQ(backup->GetItems()[0].randomOptionCount, c.optionCount) << c.what;
        }
        EXPECT_EQ(window.told, c.tellsWindow ? 1 : 0) << c.what;
    }
    window.passive = true;
    Load({{"Item", {{{"ID", 1201}, {"Count", 4}, {"Identified", true}, {"RefiningLevel", 7}, {"GradeLevel", 2},
                     {"Slot_1", 4001}, {"Slot_4", 4004}, {"Price", 1500}, {"RandomOptionCount", 1},
                     {"RandomOptionList", {{{"OptIndex", -3}, {"Value", -200}, {"Parm1", 255}}}}}}}});
    ASSERT_EQ(backup->GetItems().size(), 1u);
    const ITEM_RECORD& item = backup->GetItems()[0];
    EXPECT_EQ(item.itemIdText, "1201");
    EXPECT_EQ(item.count, 4);
    EXPECT_TRUE(item.identified);
    EXPECT_EQ(item.refineLevel, 7);
    EXPECT_EQ(item.grade, 2);
    EXPECT_EQ(item.cards, (std::array<int, 4>{4001, 0, 0, 4004}));
    EXPECT_EQ(item.price, 1500);
    EXPECT_EQ(static_cast<int16_t>(item.randomOptions[0].id), -3);
    EXPECT_EQ(item.randomOptions[0].value, -200);
    EXPECT_EQ(item.randomOptions[0].parameter, 255);
}

TEST_F(CMCStoreInfoBackupTest, RepliesThatCannotBeReadWholeChangeNothing)
{
    window.passive = true;
    Load({{"Title", "Kept"}, {"Item", {{{"ID", 1201}}}}});
    const struct
    {
        const char* what;
        std::string reply;
    } cases[] = {
        {"another type", R"({"Type": 2, "data": {"Title": "New"}})"},
        {"no record yet", R"({"Type": 4})"},
        {"not JSON", "{"},
        {"data not an object", R"({"Type": 1, "data": [1]})"},
        {"a title as a number", R"({"Type": 1, "data": {"Title": 5}})"},
        {"items not a list", R"({"Type": 1, "data": {"Item": {"ID": 1}}})"},
        {"an id as a text", R"({"Type": 1, "data": {"Item": [{"ID": "1201"}]}})"},
        {"a price beyond 32 bits", R"({"Type": 1, "data": {"Item": [{"ID": 1, "Price": 4294967296}]}})"},
        {"a parameter beyond a byte", R"({"Type": 1, "data": {"Item": [{"ID": 1, "RandomOptionList": [{"Parm1": 256}]}]}})"},
        {"an option not an object", R"({"Type": 1, "data": {"Item": [{"ID": 1, "RandomOptionList": [7]}]}})"},
    };
    for (const auto& c : cases)
    {
        Complete(SAsyncWorkResult::Good(), c.reply);
        EXPECT_EQ(backup->GetTitle(), "Kept") << c.what;
        EXPECT_EQ(backup->GetItems().size(), 1u) << c.what;
    }
    Complete(SAsyncWorkResult::Unknown(), R"({"Type": 1, "data": {}})");
    EXPECT_EQ(backup->GetTitle(), "Kept");
}

TEST_F(CMCStoreInfoBackupTest, OnlyTheReplyToThePendingLoadFillsItsOpenWindow)
{
    window.passive = true;
    const std::string reply = json{{"Type", 1}, {"data", {{"Title", "Mine"}}}}.dump();
    const auto arrive = [&](uint32_t account, uint32_t character, int shopType) {
        backup->OnLoadComplete(SAsyncWorkResult::Good(), account, character, shopType, "Orvanne", reply);
    };
    // Nothing asked for: a reply is ignored.
    arrive(2000001, 150001, CMCStoreInfoBackup::kSellingShop);
    EXPECT_EQ(window.told, 0);
    EXPECT_EQ(backup->GetTitle(), "");

    // A reply for another character or the other shop type is not the pending one.
    backup->RequestLoad(2000001, 150001, "Orvanne", CMCStoreInfoBackup::kSellingShop);
    TakeQueued();
    ASSERT_TRUE(backup->HasPendingLoad());
    arrive(2000001, 150002, CMCStoreInfoBackup::kSellingShop);
    arrive(2000001, 150001, CMCStoreInfoBackup::kBuyingShop);
    EXPECT_EQ(window.told, 0);
    ASSERT_TRUE(backup->HasPendingLoad());
    // The pending one fills the window, once.
    arrive(2000001, 150001, CMCStoreInfoBackup::kSellingShop);
    EXPECT_EQ(window.told, 1);
    EXPECT_EQ(backup->GetTitle(), "Mine");
    EXPECT_FALSE(backup->HasPendingLoad());
    arrive(2000001, 150001, CMCStoreInfoBackup::kSellingShop);
    EXPECT_EQ(window.told, 1);

    // The window closed before its reply came: nothing is taken.
    backup->SetTitle("");
    backup->RequestLoad(2000001, 150001, "Orvanne", CMCStoreInfoBackup::kSellingShop);
    TakeQueued();
    windowOpen = false;
    arrive(2000001, 150001, CMCStoreInfoBackup::kSellingShop);
    EXPECT_EQ(window.told, 1);
    EXPECT_EQ(backup->GetTitle(), "");
    EXPECT_FALSE(backup->HasPendingLoad());

    // A buying shop's reply goes to the buying window only.
    windowOpen = true;
    windowShopType = CMCStoreInfoBackup::kBuyingShop;
    backup->RequestLoad(2000001, 150001, "Orvanne", CMCStoreInfoBackup::kBuyingShop);
    TakeQueued();
    arrive(2000001, 150001, CMCStoreInfoBackup::kBuyingShop);
    EXPECT_EQ(window.told, 2);
}

TEST_F(CMCStoreInfoBackupTest, RestoreMovesFoundItemsIntoTheSetupListAndDropsTheGoneOnes)
{
    const struct
    {
        const char* what;
        bool buying;
        int maxEntries;
        std::vector<ITEM_RECORD> mirror;
        std::vector<ITEM_RECORD> backedUp;
        std::vector<std::pair<int, int>> setUp; // (index, amount) in the set-up list
        std::vector<int> left;                  // prices left in the backup
        std::vector<std::pair<int, int>> mirrorLeft;
    } cases[] = {
        {"fewer held than backed up", false, 5, {Item(1201, 3, 3)}, {Item(1201, 0, 5)}, {{3, 3}}, {0}, {}},
        {"more held than backed up", false, 5, {Item(1201, 3, 10)}, {Item(1201, 0, 5)}, {{3, 5}}, {0}, {{3, 5}}},
        {"a buying shop takes the mirror entry whole", true, 5, {Item(1201, 3, 10)}, {Item(1201, 0, 5)}, {{3, 10}}, {0},
         {}},
        {"another refine level is gone", false, 5, {Item(1201, 3, 1, 4), Item(1202, 4, 1)},
         {Item(1201, 0, 1, 5), Item(1202, 0, 1)}, {{4, 1}}, {0}, {{3, 1}}},
        // A dropped entry counts as looked at: the third and fourth stay untouched.
        {"the first two of four looked at", false, 2, {Item(1202, 4, 1), Item(1203, 5, 1), Item(1204, 6, 1)},
         {Item(1201, 0, 1), Item(1202, 0, 1), Item(1203, 0, 1), Item(1204, 0, 1)}, {{4, 1}}, {0, 0, 0}, {{5, 1}, {6, 1}}},
        {"an entry without an inventory index stays out", false, 5, {Item(1201, 0, 1)}, {Item(1201, 0, 1)}, {}, {0},
         {{0, 1}}},
    };
    for (const auto& c : cases)
    {
        ResetShopLists();
        g_sessionMgr.m_mirrorItems.assign(c.mirror.begin(), c.mirror.end());
        window.passive = true;
        json items = json::array();
        for (const ITEM_RECORD& item : c.backedUp)
            items.push_back({{"ID", item.GetItemId()}, {"Count", item.count}, {"Identified", true},
                             {"RefiningLevel", item.refineLevel}});
        Load({{"Item", items}});
        backup->RestoreIntoShopList(c.buying, c.maxEntries);
        std::vector<std::pair<int, int>> setUp;
        for (const ITEM_RECORD& item : g_sessionMgr.m_shopMakeItems)
            setUp.emplace_back(item.index, item.count);
        EXPECT_EQ(setUp, c.setUp) << c.what;
        std::vector<int> left;
        for (const ITEM_RECORD& item : backup->GetItems())
            left.push_back(item.price);
        EXPECT_EQ(left, c.left) << c.what;
        std::vector<std::pair<int, int>> mirrorLeft;
        for (const ITEM_RECORD& item : g_sessionMgr.m_mirrorItems)
            mirrorLeft.emplace_back(item.index, item.count);
        EXPECT_EQ(mirrorLeft, c.mirrorLeft) << c.what;
    }
}

TEST_F(CMCStoreInfoBackupTest, ItemsWithFiveRandomOptionsAreRestoredToo)
{
    ITEM_RECORD held = Item(1201, 3, 1);
    held.randomOptionCount = 5;
    json options = json::array();
    for (int i = 0; i < 5; ++i)
    {
        held.randomOptions[static_cast<size_t>(i)] = {static_cast<uint16_t>(10 + i), static_cast<int16_t>(i), 1};
        options.push_back({{"OptIndex", 10 + i}, {"Value", i}, {"Parm1", 1}});
    }
    g_sessionMgr.m_mirrorItems = {held};
    window.passive = true;
    Load({{"Item", {{{"ID", 1201}, {"Count", 1}, {"Identified", true}, {"RandomOptionCount", 5},
                     {"RandomOptionList", options}}}}});
    backup->RestoreIntoShopList(false, 5);
    ASSERT_EQ(g_sessionMgr.m_shopMakeItems.size(), 1u);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.front().randomOptionCount, 5);
}

TEST_F(CMCStoreInfoBackupTest, SaveWritesTheOpenShopsItemsAndAnswersWithAChatLineByShopType)
{
    backup->SetTitle("Stall");
    backup->Save(CMCStoreInfoBackup::kSellingShop);
    std::vector<NAsyncWorkPtr> works = TakeQueued();
    ASSERT_EQ(works.size(), 1u);
    auto* save = dynamic_cast<CMCStoreInfoBackupSaveAsyncWork*>(works[0].Get());
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(json::parse(save->GetData()), json({{"data", {{"Title", "Stall"}, {"Item", nullptr}}}}));

    ITEM_RECORD optioned = Item(1202, 4, 2, 9);
    optioned.price = 700;
    optioned.grade = 1;
    optioned.cards = {4001, 0, 0, 0};
    optioned.randomOptionCount = 1;
    optioned.randomOptions[0] = {static_cast<uint16_t>(-3), 5, 7};
    ITEM_RECORD plain = Item(1201, 3, 1);
    plain.identified = false;
    g_sessionMgr.AddMyShopItem(optioned);
    g_sessionMgr.AddMyShopItem(plain);
    backup->Save(CMCStoreInfoBackup::kBuyingShop);
    works = TakeQueued();
    ASSERT_EQ(works.size(), 1u);
    save = dynamic_cast<CMCStoreInfoBackupSaveAsyncWork*>(works[0].Get());
    const json expected = {
        {"Title", "Stall"},
        {"Item",
         {{{"ID", 1202}, {"Count", 2}, {"Identified", true}, {"RefiningLevel", 9}, {"GradeLevel", 1}, {"Slot_1", 4001},
           {"Slot_2", 0}, {"Slot_3", 0}, {"Slot_4", 0}, {"RandomOptionCount", 1},
           {"RandomOptionList", {{{"OptIndex", -3}, {"Value", 5}, {"Parm1", 7}}}}, {"Price", 700}},
          {{"ID", 1201}, {"Count", 1}, {"Identified", false}, {"RefiningLevel", 0}, {"GradeLevel", 0}, {"Slot_1", 0},
           {"Slot_2", 0}, {"Slot_3", 0}, {"Slot_4", 0}, {"RandomOptionCount", 0}, {"RandomOptionList", nullptr},
           {"Price", 0}}}},
    };
    EXPECT_EQ(json::parse(save->GetData()), json({{"data", expected}}));
    EXPECT_EQ(backup->GetPendingSaves(), 2);

    const struct
    {
        const char* what;
        SAsyncWorkResult result;
        std::string reply;
        int shopType;
        int msg; // 0: nothing shown
    } cases[] = {
        {"a selling shop saved", SAsyncWorkResult::Good(), R"({"Type": 1})", 0, 3685},
        {"a buying shop saved", SAsyncWorkResult::Good(), R"({"Type": 1})", 1, 3686},
        {"refused", SAsyncWorkResult::Good(), R"({"Type": 2})", 1, 0},
        {"not sent", SAsyncWorkResult::Fail(), R"({"Type": 1})", 1, 0},
        {"another shop type", SAsyncWorkResult::Good(), R"({"Type": 1})", 2, 0},
    };
    for (const auto& c : cases)
    {
        backup->Save(c.shopType);
        TakeQueued();
        sent.clear();
        const int pending = backup->GetPendingSaves();
        backup->OnSaveComplete(c.result, c.reply);
        EXPECT_EQ(backup->GetPendingSaves(), pending - 1) << c.what;
        if (c.msg == 0)
        {
            EXPECT_TRUE(sent.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(sent.size(), 2u) << c.what;
        EXPECT_EQ(sent[0].msg, 3) << c.what;
        EXPECT_EQ(sent[1].msg, 1) << c.what;
        EXPECT_EQ(sent[1].text, MsgStr(c.msg)) << c.what;
        EXPECT_EQ(sent[1].colour, 0xFFFF) << c.what;
    }
}

TEST_F(CMCStoreInfoBackupTest, PooledWorksForgetTheirTokenAndDocument)
{
    backup->Save(CMCStoreInfoBackup::kSellingShop);
    std::vector<NAsyncWorkPtr> works = TakeQueued();
    ASSERT_EQ(works.size(), 1u);
    works[0]->Reset();
    auto* save = dynamic_cast<CMCStoreInfoBackupSaveAsyncWork*>(works[0].Get());
    EXPECT_EQ(save->GetData(), "");
}

using CMCStoreInfoBackupThreads = CMCStoreInfoBackupTest;

// A shop closes and its items are saved; the next set-up loads them back into the window.
TEST_F(CMCStoreInfoBackupThreads, TheShopRoundTripsThroughTheService)
{
    ITEM_RECORD item = Item(1201, 3, 4);
    item.price = 2500;
    g_sessionMgr.AddMyShopItem(item);
    backup->SetTitle("Stall");
    FakeWebService service(json::array({
        FakeWebService::Reply("/MerchantStore/save", {{"Type", 1}}),
        FakeWebService::Reply("/MerchantStore/load",
                              {{"Type", 1},
                               {"data", {{"Title", "Stall"}, {"Item", {{{"ID", 1201}, {"Count", 4}, {"Identified", true},
                                                                        {"Price", 2500}}}}}}}),
    }));
    ASSERT_TRUE(service.IsRunning());
    ASSERT_TRUE(CCURLMgr::CreateInstance());
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    backup->Reset(service.BaseAddress());
    backup->SetTitle("Stall");
    backup->Save(CMCStoreInfoBackup::kSellingShop);
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return backup->GetPendingSaves() == 0;
    }));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].text, MsgStr(3685));

    g_sessionMgr.m_myShopItems.clear();
    g_sessionMgr.m_mirrorItems = {Item(1201, 3, 10)};
    backup->RequestLoad(2000001, 150001, "Orvanne", CMCStoreInfoBackup::kSellingShop);
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return window.told == 1;
    }));
    g_asyncWorkMgr->Stop();
    CCURLMgr::DestroyInstance();
    EXPECT_EQ(window.title, "Stall");
    ASSERT_EQ(g_sessionMgr.m_shopMakeItems.size(), 1u);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.front().count, 4);
    EXPECT_EQ(window.prices, std::vector<int>{2500});
    EXPECT_TRUE(backup->GetItems().empty());

    ASSERT_TRUE(service.WaitForRequests(2));
    const std::vector<FakeWebService::Request> seen = service.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/MerchantStore/save");
    EXPECT_EQ(seen[0].FieldNames(), (std::vector<std::string>{"AID", "GID", "AuthToken", "WorldName", "Type", "data"}));
    EXPECT_EQ(seen[0].Field("Type"), "0");
    EXPECT_EQ(json::parse(seen[0].Field("data"))["data"]["Item"][0]["Price"], 2500);
    EXPECT_EQ(seen[1].path, "/MerchantStore/load");
    EXPECT_EQ(seen[1].FieldNames(), (std::vector<std::string>{"AID", "GID", "AuthToken", "Type", "WorldName"}));
    EXPECT_EQ(seen[1].Field("AuthToken"), "shop-token-01234");
    EXPECT_EQ(seen[1].Field("GID"), "150001");
}

} // namespace
