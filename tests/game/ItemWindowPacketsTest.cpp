// The item-processing windows as the server drives them: grade enchant, reform and merge
// outcomes with the item they change and the effects on the player, the repair, refining
// and paid-shop lists, enchanting under the weight limit, random boxes, the NPC number
// input and the limits the server sets.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/ListPacket.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RequestCapture.h"
#include "tests/game/ShopListsReset.h"
#include "tests/game/SkillEffectRecorder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

// Windows that write each message as "id:msg(a,b)" into one log; the messages that hand
// an address show what it holds (an item record, the merge indexes, a text, a record's
// first bytes). The window manager's layout message on making a window is left out.
class ItemWindows
{
public:
    explicit ItemWindows(std::initializer_list<int> ids) : m_ids(ids)
    {
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            UIWindowFactory::Register(id, [this, id](const UIWindowIdRow&) { return new Wnd(this, id); });
        }
    }
    ~ItemWindows()
    {
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
    }
    Lines Take()
    {
        Lines out;
        out.swap(log);
        return out;
    }
    Lines log;

private:
    class Wnd : public UIWindow
    {
    public:
        Wnd(ItemWindows* owner, int id) : m_owner(owner), m_id(id) {}
        int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t, intptr_t) override
        {
            // The arrow list's 34 carries its kind; elsewhere a 34 without a count is layout.
            if (msg == 34 && b == 0 && m_id != 94)
                return 0;
            std::string first = std::to_string(a);
            if (msg == 24)
            {
                const auto* r = reinterpret_cast<const ITEM_RECORD*>(a);
                first = r->itemIdText + "#" + std::to_string(r->index) + "x" + std::to_string(r->count);
            }
            else if (msg == 34 && m_id != 94)
            {
                first.clear();
                for (intptr_t i = 0; i < b; ++i)
                    first += (i ? " " : "") + std::to_string(reinterpret_cast<const uint16_t*>(a)[i]);
            }
            else if (msg == 29)
                first = reinterpret_cast<const char*>(a);
            else if (msg == 31 && (m_id == 107 || m_id == 94))
                first = "rec" + std::to_string(reinterpret_cast<const uint8_t*>(a)[0]);
            m_owner->log.push_back(std::to_string(m_id) + ":" + std::to_string(msg) + "(" + first + "," +
                                   std::to_string(b) + ")");
            return 0;
        }

    private:
        ItemWindows* m_owner;
        int m_id;
    };
    std::vector<int> m_ids;
};

class ItemWindowPackets : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        ResetShopLists();
        g_sessionMgr.m_accountId = 2000001;
        effects.names[2000001] = "P";
        g_itemWindowHooks.setGradeEnchantState = [this](UIWindow*, int state, int result) {
            calls.push_back("state " + std::to_string(state) + " " + std::to_string(result));
        };
        g_itemWindowHooks.setGradeEnchantInfo = [this](UIWindow*, const GradeEnchantInfo& i) {
            calls.push_back("info " + std::to_string(i.index) + " " + std::to_string(i.value) + " " +
                            std::to_string(i.values[0]) + " " + std::to_string(i.values[3]) + " " +
                            std::to_string(i.valueA) + " " + std::to_string(i.valueB) + " " +
                            std::to_string(i.materialCount));
        };
        g_itemWindowHooks.setRefineList = [this](UIWindow*, int first, int count, const uint8_t* records, int second) {
            calls.push_back("refine " + std::to_string(first) + " " + std::to_string(count) + " " +
                            (records ? std::to_string(records[0]) : "-") + " " + std::to_string(second));
        };
        g_itemWindowHooks.openEnchant = [this](UIWindow*, uint32_t a, uint32_t b) {
            calls.push_back("enchant " + std::to_string(a) + " " + std::to_string(b));
        };
        g_itemWindowHooks.showEnchantResult = [this](UIWindow*, uint32_t a, uint32_t b) {
            calls.push_back("enchant result " + std::to_string(a) + " " + std::to_string(b));
        };
        g_itemWindowHooks.setRandomBoxValue = [this](UIWindow*, uint32_t v) { calls.push_back("box " + std::to_string(v)); };
        g_itemWindowHooks.addParaResultItem = [this](UIWindow* w, const ITEM_RECORD& r, int price) {
            windows.log.push_back(std::to_string(w->m_id) + ":add(" + r.itemIdText + "#" + std::to_string(r.index) +
                                  "x" + std::to_string(r.count) + "," + std::to_string(price) + ")");
        };
    }
    void TearDown() override
    {
        ResetShopLists();
        g_itemSession = ItemSessionValues();
        g_sessionMgr.m_weight = g_sessionMgr.m_maxWeight = 0;
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static std::vector<uint8_t> List(uint16_t id, const std::function<void(PacketWriter&)>& body)
    {
        return ListPacket(id, body);
    }
    static void Hold(int index, int itemId, int refine)
    {
        ITEM_RECORD r;
        r.index = index;
        r.SetItemId(itemId);
        r.count = 1;
        r.refineLevel = refine;
        r.typeCode = 4;
        g_sessionMgr.SetInventoryItem(r, false);
    }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }

    Lines calls;
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<ItemWindowHooks> windowHooks{g_itemWindowHooks, ItemWindowHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    SkillEffectLog effects;
    SkillEffectRecording recording{map.mode, effects};
    ItemWindows windows{12, 33, 40, 56, 94, 107, 111, 227, 254, 255, 256, 290, 295, 302, 343, 347, 348};
};

} // namespace

TEST_F(ItemWindowPackets, AGradeEnchantOutcomeChangesTheItemAndPlaysItsEffects)
{
    struct Case
    {
        int index, result;
        bool windowOpen;
        int refine, grade;
        Lines calls, effects;
    } cases[] = {
        // Success: refine level 0, the new grade, effects 1607 then 1608 later.
        {5, 0, true, 0, 3, {"state 2 0"}, {"eP:1607", "eP:1608 +2800"}},
        // Result 2 changes the grade only; results 1-4 end with effect 1609.
        {5, 2, true, 7, 3, {"state 2 2"}, {"eP:1607", "eP:1609 +2800"}},
        {5, 1, true, 7, 0, {"state 2 1"}, {"eP:1607", "eP:1609 +2800"}},
        // An item not held still plays the effects.
        {9, 0, true, 7, 0, {"state 2 0"}, {"eP:1607", "eP:1608 +2800"}},
        // Result 5: nothing; a closed window: the item only.
        {5, 5, true, 7, 0, {}, {}},
        {5, 0, false, 0, 3, {}, {}},
    };
    for (const Case& c : cases)
    {
        Hold(5, 1201, 7);
        if (c.windowOpen)
            g_windowMgr.MakeWindow(343);
        calls.clear();
        effects.Take();
        Run(PacketWriter(0x0B5D).U16(static_cast<uint32_t>(c.index)).U16(3).U32(static_cast<uint32_t>(c.result)).Done());
        const std::string label = std::to_string(c.index) + "/" + std::to_string(c.result);
        const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(5);
        EXPECT_EQ(item.refineLevel, c.refine) << label;
        EXPECT_EQ(item.grade, c.grade) << label;
        EXPECT_EQ(calls, c.calls) << label;
        EXPECT_EQ(effects.Take(), c.effects) << label;
        g_windowMgr.DeleteWindow(343);
        g_sessionMgr.ClearInventoryAndEquipment();
    }
}

TEST_F(ItemWindowPackets, GradeEnchantInformationReachesAnOpenWindowOrSaysTheItemIsUnfit)
{
    const auto info = [](int index, int materials) {
        return List(0x0B5A, [=](PacketWriter& p) {
            p.U16(static_cast<uint16_t>(index)).U32(50).U32(1).U32(2).U32(3).U32(4).U32(60).U32(70);
            p.Zero(static_cast<size_t>(materials) * 17 + 5); // five bytes of a record cut short
        });
    };
    Run(info(4, 2));
    EXPECT_TRUE(calls.empty());
    g_windowMgr.MakeWindow(343);
    Run(info(4, 2));
    EXPECT_EQ(calls, (Lines{"info 4 50 1 4 60 70 2"}));
    calls.clear();
    Run(info(-1, 0));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m3720"}));
}

TEST_F(ItemWindowPackets, ReformAndMergeOutcomesFeedOrCloseTheirWindows)
{
    Hold(6, 1301, 0);
    g_windowMgr.MakeWindow(348);
    Run(PacketWriter(0x0B92).U16(6).U8(0).Done());
    EXPECT_FALSE(Open(348));
    EXPECT_EQ(effects.Take(), (Lines{"eP:1608"}));
    EXPECT_EQ(windows.Take(), (Lines{"12:24(1301#6x1,1)"}));

    g_windowMgr.MakeWindow(348);
    Run(PacketWriter(0x0B92).U16(6).U8(3).Done());
    EXPECT_EQ(windows.Take(), (Lines{"348:29(m3848,0)"}));
    Run(PacketWriter(0x0B92).U16(6).U8(1).Done());
    EXPECT_TRUE(windows.Take().empty());

    // The reform window opens for a value the reform data knows; any without reform data.
    Run(PacketWriter(0x0B8F).U32(77).Done());
    EXPECT_EQ(windows.Take(), (Lines{"348:23(77,0)"}));
    g_itemWindowHooks.itemReformKnows = [](uint32_t v) { return v == 77; };
    Run(PacketWriter(0x0B8F).U32(78).Done());
    EXPECT_FALSE(Open(348));

    // Merge: a list with indexes opens the window; the outcome always closes it.
    Run(List(0x096D, [](PacketWriter& p) { p.U16(3).U16(9).U8(1); }));
    EXPECT_EQ(windows.Take(), (Lines{"227:34(3 9,2)"}));
    Run(PacketWriter(0x096F).U16(3).U16(12).U8(0).Done());
    EXPECT_EQ(windows.Take(), (Lines{"227:60(3,12)"}));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m2171"}));
    EXPECT_FALSE(Open(227));
    g_windowMgr.MakeWindow(227);
    Run(PacketWriter(0x096F).U16(3).U16(12).U8(2).Done());
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m2173"}));
    EXPECT_FALSE(Open(227));
}

TEST_F(ItemWindowPackets, AnEmptyMergeListOpensNothingAndEndsTheMerge)
{
    RequestCapture requests;
    ASSERT_TRUE(requests.connected);
    Run(List(0x096D, [](PacketWriter&) {}));
    EXPECT_FALSE(Open(227));
    EXPECT_EQ(requests.Sent(map.mode), (RequestCapture::Bytes{{0x74, 0x09}}));
}

TEST_F(ItemWindowPackets, RepairAndRefineListsRefillAFreshWindowOrShowTheEmptyListBox)
{
    Run(List(0x01FC, [](PacketWriter&) {}));
    EXPECT_EQ(LastMessageBoxText(), "m424");
    EXPECT_FALSE(Open(107));

    Run(List(0x0B65, [](PacketWriter& p) { p.U8(1).Zero(23).U8(2).Zero(23).U8(3); }));
    EXPECT_EQ(windows.Take(), (Lines{"107:31(rec1,0)", "107:31(rec2,0)"}));
    Run(List(0x0221, [](PacketWriter& p) { p.U16(0xFFFE).U32(1101).Zero(17).U16(3).U32(1102).Zero(17); }));
    EXPECT_EQ(windows.Take(), (Lines{"111:31(1101,-2)", "111:31(1102,3)"}));

    // The refining list reaches only an open window, with its whole 9-byte records.
    Run(List(0x0AA2, [](PacketWriter& p) { p.U16(8).U8(2).U8(5).Zero(8).U8(6).Zero(3); }));
    EXPECT_TRUE(calls.empty());
    g_windowMgr.MakeWindow(295);
    Run(List(0x0AA2, [](PacketWriter& p) { p.U16(8).U8(2).U8(5).Zero(8).U8(6).Zero(3); }));
    EXPECT_EQ(calls, (Lines{"refine 8 1 5 2"}));
    // The server's refusal carries index -1.
    Run(List(0x0AA2, [](PacketWriter& p) { p.U16(0xFFFF).U8(0); }));
    EXPECT_EQ(calls.back(), "refine -1 0 - 0");
}

TEST_F(ItemWindowPackets, ArrowListsFillTheOpenOrANewWindowWithTheirKindBeforeOrAfterTheEntries)
{
    // The older list: cleared, each 4-byte entry by address, kind 2 last.
    Run(List(0x01AD, [](PacketWriter& p) { p.U8(7).Zero(3).U8(8).Zero(3); }));
    EXPECT_EQ(windows.Take(), (Lines{"94:75(0,0)", "94:31(rec7,0)", "94:31(rec8,0)", "94:34(2,0)"}));
    // The newer one reaches the same window: its kind first; a trailing partial entry is
    // not read.
    Run(List(0x025A, [](PacketWriter& p) { p.U16(5).U8(9).Zero(3).U8(1); }));
    EXPECT_EQ(windows.Take(), (Lines{"94:75(0,0)", "94:34(5,0)", "94:31(rec9,0)"}));
    Run(List(0x01AD, [](PacketWriter&) {}));
    EXPECT_EQ(windows.Take(), (Lines{"94:75(0,0)", "94:34(2,0)"}));
}

TEST_F(ItemWindowPackets, TheRefiningPacketOpensTheRefiningWindow)
{
    EXPECT_FALSE(Open(295));
    Run(PacketWriter(0x0AA0).Done());
    EXPECT_TRUE(Open(295));
}

TEST_F(ItemWindowPackets, TheEnchantWindowOpensOnlyBelowSeventyPercentOfTheWeightLimit)
{
    struct Case
    {
        int kind, weight, maxWeight;
        bool open;
        Lines calls;
    } cases[] = {
        {10, 69, 100, true, {"enchant 4 5"}},
        {10, 70, 100, false, {}},
        {9, 0, 100, false, {}},
        // A maximum weight not known yet counts as reached (no division by zero).
        {10, 0, 0, false, {}},
    };
    for (const Case& c : cases)
    {
        g_sessionMgr.m_weight = c.weight;
        g_sessionMgr.m_maxWeight = c.maxWeight;
        if (c.kind == 10)
            g_windowMgr.MakeWindow(347);
        calls.clear();
        Run(PacketWriter(0x0B9A).U8(static_cast<uint32_t>(c.kind)).U32(4).U32(5).Done());
        EXPECT_EQ(Open(347), c.open) << c.weight << "/" << c.maxWeight;
        EXPECT_EQ(calls, c.calls) << c.weight << "/" << c.maxWeight;
        g_windowMgr.DeleteWindow(347);
    }
    // A result reaches only an open window, with its message id and value.
    calls.clear();
    Run(PacketWriter(0x0B9F).U32(3857).U32(4001).Done());
    g_windowMgr.MakeWindow(347);
    Run(PacketWriter(0x0B9F).U32(3858).U32(0).Done());
    EXPECT_EQ(calls, (Lines{"enchant result 3858 0"}));
    g_windowMgr.DeleteWindow(347);
}

TEST_F(ItemWindowPackets, BoxesLimitsAndTheNpcNumberInput)
{
    Run(PacketWriter(0x0A4E).U32(12).Done());
    Run(PacketWriter(0x0A4E).U32(13).Done());
    EXPECT_EQ(calls, (Lines{"box 12"})) << "an open box window keeps its value";
    Run(PacketWriter(0x0AB4).U32(14).Done());
    Run(PacketWriter(0x0AB4).U32(15).Done());
    EXPECT_EQ(windows.Take(), (Lines{"302:23(14,0)"}));

    ScopedRestore<int> threshold{g_sessionMgr.m_weightWarningPercent, 50};
    Run(PacketWriter(0x0ADE).U32(0).Done());
    Run(PacketWriter(0x0ADE).U32(0xFFFFFFFF).Done());
    EXPECT_EQ(g_sessionMgr.m_weightWarningPercent, 50);
    Run(PacketWriter(0x0ADE).U32(80).Done());
    EXPECT_EQ(g_sessionMgr.m_weightWarningPercent, 80);

    g_windowMgr.MakeWindow(40);
    Run(PacketWriter(0x0AA7).U16(150).Done());
    EXPECT_EQ(g_itemSession.itemCountLimits, (std::array<int, 3>{150, 150, 150}));
    EXPECT_EQ(g_itemSession.itemCountLimitChanged, 1);
    EXPECT_EQ(windows.Take(), (Lines{"40:23(0,0)"}));

    // The number input only for an NPC in view.
    Run(PacketWriter(0x0142).U32(110001).Done());
    EXPECT_FALSE(Open(56));
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(new RecordingActor(110001)));
    Run(PacketWriter(0x0142).U32(110001).Done());
    EXPECT_EQ(windows.Take(), (Lines{"56:28(110001,0)"}));
}

TEST_F(ItemWindowPackets, ThePaidShopListKeepsWhatIsInStockAndTheResultWindowGrowsWithItsRecords)
{
    g_windowMgr.MakeWindow(254);
    Run(List(0x0AA9, [](PacketWriter& p) {
        p.U32(601).U8(0).U32(300).U32(2).U16(125).U8(4).U32(4001).Zero(12).U16(11);
        p.U32(602).U8(0).U32(301).U32(0).U16(0).U8(0).Zero(16).U16(12);
        p.U32(603).Zero(10); // a record cut short
    }));
    ASSERT_EQ(g_sessionMgr.m_npcShopItems.size(), 1u);
    const ITEM_RECORD& kept = g_sessionMgr.m_npcShopItems.front();
    EXPECT_EQ(kept.itemIdText, "601");
    EXPECT_EQ(kept.cost, 12);
    EXPECT_EQ(kept.index, 11);
    EXPECT_EQ(kept.price, 300);
    EXPECT_EQ(kept.basePrice, 300);
    EXPECT_TRUE(kept.identified);
    EXPECT_EQ(windows.Take(), (Lines{"254:36(0,0)", "254:23(0,0)"}));

    const auto result = [](int records, int flag) {
        return List(0x0AAB, [=](PacketWriter& p) {
            p.U8(static_cast<uint32_t>(flag));
            for (int i = 0; i < records; ++i)
                p.U32(701 + static_cast<uint32_t>(i)).U16(1).U32(50).U8(0).Zero(16).U16(static_cast<uint32_t>(i + 1));
        });
    };
    Run(result(2, 1));
    EXPECT_TRUE(windows.Take().empty()) << "nothing without the result window";
    g_windowMgr.MakeWindow(256);
    Run(result(2, 1));
    EXPECT_EQ(windows.Take(), (Lines{"256:add(701#1x1,50)", "256:add(702#2x1,50)", "256:36(120,0)", "256:23(0,0)"}));
    NumberedMsgStrings::TakeLines();
    Run(result(4, 0));
    const Lines shown = windows.Take();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[4], "256:36(248,0)");
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m3043"}));
}
