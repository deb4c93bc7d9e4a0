#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "maps/CMapPropertyMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

class NoticePackets : public testing::Test
{
protected:
    void SetUp() override
    {
        // Message strings of their own, so that the lines can be told apart.
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += "m" + std::to_string(id) + "#";
        ASSERT_TRUE(map.data.Write("data\\msgStringTable.txt", texts));
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = 0;
        RecordingChatWnd::s_lines.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        g_gameModeHooks.setQuestFlag = [this](uint32_t id, int) { return knownQuests.count(id) ? 1 : 0; };
        g_gameModeHooks.storeOngoingQuest = [this](uint32_t id, const SOngoingQuestInfo& q) { stored[id] = q; };
        g_gameModeHooks.refreshQuestWindows = [this] { ++refreshes; };
        g_gameModeHooks.setExpandedBarterItems = [this](const std::vector<ExpandedBarterMarketItem>& items) {
            barter = items;
            ++barterLists;
        };
    }
    void TearDown() override
    {
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        LoadMsgStringTable();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    // A quest notice of the narrow form with its target entries (id, name).
    static std::vector<uint8_t> Quest(uint32_t questId, uint32_t end, int count,
                                      const std::vector<std::pair<uint32_t, std::string>>& targets)
    {
        PacketWriter p(0x09F9);
        p.U32(questId).U8(1).U32(0).U32(end).U16(static_cast<uint32_t>(count));
        for (size_t i = 0; i < 3; ++i)
        {
            const bool given = i < targets.size();
            p.U32(static_cast<uint32_t>(-5)).U32(6).U32(given ? targets[i].first : 0).U16(1).U16(2).U16(3)
                .Text(given ? targets[i].second : std::string(), 24);
        }
        return p.Done();
    }
    // A barter list item of the short form (values B and n given), n required entries.
    static void BarterItem(PacketWriter& p, uint32_t itemId, int valueB, int32_t n, int entries)
    {
        p.U32(itemId).U16(4).U32(100).U32(static_cast<uint32_t>(valueB)).U32(7).U32(8)
            .U32(static_cast<uint32_t>(n));
        for (int i = 0; i < entries; ++i)
            p.U32(600 + static_cast<uint32_t>(i)).U16(1).U32(2).U16(3);
    }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    std::map<uint32_t, SOngoingQuestInfo> stored;
    std::map<uint32_t, int> knownQuests;
    int refreshes = 0;
    std::vector<ExpandedBarterMarketItem> barter;
    int barterLists = 0;
};

} // namespace

TEST_F(NoticePackets, ANewQuestIsKeptWithItsTargetsAndAnnouncedAKnownOneOnlyRefreshes)
{
    Run(Quest(71, 0, 2, {{1002, "Pondwalker"}, {4249, "x"}}));
    ASSERT_EQ(stored.count(71), 1u);
    const SOngoingQuestInfo& q = stored[71];
    EXPECT_EQ(q.targetCount, 2);
    EXPECT_EQ((std::vector<int>{q.endYear, q.endMonth, q.endDay, q.endHour, q.endMinute}),
              (std::vector<int>{1970, 1, 1, 0, 0}));
    EXPECT_EQ(q.targets[0].name, "Pondwalker");
    EXPECT_EQ(q.targets[0].huntKey, -5) << "the narrow key widens with its sign";
    EXPECT_EQ(q.targets[0].counts, (std::array<int16_t, 3>{1, 2, 3}));
    EXPECT_EQ(q.targets[1].name, MsgStr(3558));
    EXPECT_EQ(refreshes, 1);
    EXPECT_NE(g_windowMgr.GetWindow(143), nullptr);
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0], (std::pair<std::string, uint32_t>{"m1374", 0xFFFF}));

    // Known: the windows refresh, nothing else.
    knownQuests[72] = 1;
    g_windowMgr.DeleteWindow(143);
    RecordingChatWnd::s_lines.clear();
    Run(Quest(72, 0, 1, {{1002, "Pondwalker"}}));
    EXPECT_EQ(stored.count(72), 0u);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(g_windowMgr.GetWindow(143), nullptr);
    EXPECT_TRUE(RecordingChatWnd::s_lines.empty());
}

TEST_F(NoticePackets, QuestTargetCountsOutsideThePacketsThreeEntriesAreClamped)
{
    const struct
    {
        int sent;
        int kept;
    } cases[] = {{5, 3}, {0x7FFF, 3}, {-1, 0}, {3, 3}};
    uint32_t id = 80;
    for (const auto& c : cases)
    {
        Run(Quest(++id, 3600 * 30 + 60 * 7, c.sent, {{1002, "a"}, {1003, "b"}, {1004, "c"}}));
        ASSERT_EQ(stored.count(id), 1u);
        EXPECT_EQ(stored[id].targetCount, c.kept) << c.sent;
        // A real end time keeps its hour and minute (the test clock zone is UTC).
        EXPECT_EQ(stored[id].endHour, 6);
        EXPECT_EQ(stored[id].endMinute, 7);
    }
}

// A minimap window that keeps the quest marks it is sent (480: kind, icon, x, y).
class QuestMarkMinimap : public UIWindow
{
public:
    inline static std::vector<std::array<intptr_t, 4>> s_marks;
    // As the minimap does, it asks for the quest marks while it is being made.
    void OnCreate(int, int) override
    {
        if (g_uiManagerHooks.minimapMade)
            g_uiManagerHooks.minimapMade(this);
    }
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        if (msg == 480)
            s_marks.push_back({a, b, c, d});
        return 0;
    }
};

TEST_F(NoticePackets, QuestMarksAreKeptByNpcAndThoseWithIconsGoToTheMinimapInNpcOrder)
{
    QuestMarkMinimap::s_marks.clear();
    UIWindowFactory::Register(WID_MINI_MAP, [](const UIWindowIdRow&) { return new QuestMarkMinimap; });
    ScopedRestore<std::function<void(UIWindow*)>> made{g_uiManagerHooks.minimapMade,
                                                       [this](UIWindow* w) { map.mode.ResendQuestMarks(w); }};
    const auto mark = [](uint32_t npc, int x, int y, int kind, int icon) {
        return PacketWriter(0x0446).U32(npc).U16(static_cast<uint32_t>(x)).U16(static_cast<uint32_t>(y))
            .U16(static_cast<uint32_t>(kind)).U16(static_cast<uint32_t>(icon)).Done();
    };
    Run(mark(900, 10, 11, 1, 3));
    Run(mark(700, 20, 21, 9999, 5)); // kind 9999 keeps no place
    Run(mark(800, 30, 31, 2, 0));    // no icon: kept, not shown
    EXPECT_TRUE(QuestMarkMinimap::s_marks.empty()) << "no minimap window yet";
    EXPECT_EQ(map.mode.m_npcQuestMarks.size(), 3u);
    EXPECT_EQ(map.mode.m_npcQuestMarks[700], (std::array<int, 4>{-1, -1, 9999, 5}));

    // A new minimap window gets them all, by NPC id; a later mark sends them all again.
    g_windowMgr.MakeWindow(WID_MINI_MAP);
    const std::vector<std::array<intptr_t, 4>> all{{9999, 5, -1, -1}, {1, 3, 10, 11}};
    EXPECT_EQ(QuestMarkMinimap::s_marks, all);
    QuestMarkMinimap::s_marks.clear();
    Run(mark(900, 12, 13, 1, 4));
    EXPECT_EQ(QuestMarkMinimap::s_marks, (std::vector<std::array<intptr_t, 4>>{{9999, 5, -1, -1}, {1, 4, 12, 13}}));
    g_windowMgr.DeleteWindow(WID_MINI_MAP);
    TestAccess<UIWindowFactory>::Remove(WID_MINI_MAP);
}

// A minimap that shows the quest marks as the minimap window does: 480 adds one, 481
// takes them all away.
class ShownQuestMarks : public UIWindow
{
public:
    inline static std::vector<std::array<intptr_t, 4>> s_shown;
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        if (msg == 480)
            s_shown.push_back({a, b, c, d});
        else if (msg == 481)
            s_shown.clear();
        return 0;
    }
};

TEST_F(NoticePackets, TheMinimapShowsEachNpcsQuestMarkOnceAsItNowStands)
{
    ShownQuestMarks::s_shown.clear();
    UIWindowFactory::Register(WID_MINI_MAP, [](const UIWindowIdRow&) { return new ShownQuestMarks; });
    g_windowMgr.MakeWindow(WID_MINI_MAP);
    const auto mark = [](uint32_t npc, int x, int y, int kind, int icon) {
        return PacketWriter(0x0446).U32(npc).U16(static_cast<uint32_t>(x)).U16(static_cast<uint32_t>(y))
            .U16(static_cast<uint32_t>(kind)).U16(static_cast<uint32_t>(icon)).Done();
    };
    using Marks = std::vector<std::array<intptr_t, 4>>;
    Run(mark(900, 10, 11, 1, 3));
    Run(mark(910, 40, 41, 2, 1));
    EXPECT_EQ(ShownQuestMarks::s_shown, (Marks{{1, 3, 10, 11}, {2, 1, 40, 41}}));
    // The quest taken: the NPC's mark changes, and only the new one stands.
    Run(mark(900, 10, 11, 1, 4));
    EXPECT_EQ(ShownQuestMarks::s_shown, (Marks{{1, 4, 10, 11}, {2, 1, 40, 41}}));
    // The quest done: no icon, no mark.
    Run(mark(910, 40, 41, 2, 0));
    EXPECT_EQ(ShownQuestMarks::s_shown, (Marks{{1, 4, 10, 11}}));
    g_windowMgr.DeleteWindow(WID_MINI_MAP);
    TestAccess<UIWindowFactory>::Remove(WID_MINI_MAP);
}

TEST_F(NoticePackets, CountdownMarkersAndActorTexts)
{
    ScopedRestore<std::map<uint32_t, SCountdownMarker>> markers{g_countdownMarkers, {}};
    Run(PacketWriter(0x09C1).U32(4).U16(10).U16(11).Done());
    g_countdownMarkers[4].count = 30;
    Run(PacketWriter(0x09C1).U32(4).U16(20).U16(21).Done());
    ASSERT_EQ(g_countdownMarkers.size(), 1u);
    EXPECT_EQ((std::vector<int>{g_countdownMarkers[4].x, g_countdownMarkers[4].y, g_countdownMarkers[4].count}),
              (std::vector<int>{20, 21, 120}));

    auto* actor = new RecordingActor(110001, 1002);
    map.mode.GetWorld()->AddActor(actor);
    Run(PacketWriter(0x0814).U32(110001).Text(std::string(80, 'q'), 80).Done());
    Run(PacketWriter(0x0814).U32(424242).Text("nobody", 80).Done());
    ASSERT_EQ(actor->Numbers(), std::vector<int>{CGameActor::MSG_BUYING_STORE_TITLE});
    EXPECT_EQ(actor->messages[0].text->text, std::string(80, 'q'));
}

TEST_F(NoticePackets, BarterListsWalkTheirItemsWithinThePacketAndRefreshTheirWindows)
{
    // Two items: value B (the weight in tenths) 25 is kept as 2.5; the second asks for two
    // items.
    PacketWriter two(0x0B56);
    two.LengthField().U32(2);
    BarterItem(two, 501, 25, 1, 1);
    BarterItem(two, 502, -25, 2, 2);
    Run(two.Done());
    ASSERT_EQ(barter.size(), 2u);
    EXPECT_EQ(barter[0].itemIdText, "501");
    EXPECT_FLOAT_EQ(barter[0].weight, 2.5f);
    EXPECT_FLOAT_EQ(barter[1].weight, -2.5f);
    ASSERT_EQ(barter[1].required.size(), 2u);
    EXPECT_EQ(barter[1].required[1].itemId, 601);
    EXPECT_NE(g_windowMgr.GetWindow(341), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(342), nullptr);

    // Counts that lie: more items than sent, a negative or too large entry count.
    const struct
    {
        const char* what;
        int count;
        int32_t n;
        int entries;
        size_t kept;
    } cases[] = {{"item count past the end", 1000, 0, 0, 1},
                 {"negative entry count", 1, -1, 0, 0},
                 {"entries past the end", 1, 0x15555556, 1, 0},
                 {"count 0", 0, 0, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        PacketWriter p(0x0B56);
        p.LengthField().U32(static_cast<uint32_t>(c.count));
        BarterItem(p, 700, 10, c.n, c.entries);
        const int before = barterLists;
        Run(p.Done());
        EXPECT_EQ(barterLists, before + 1) << "the windows refresh whatever the list";
        EXPECT_EQ(barter.size(), c.kept);
    }

    // Stock, weight, shop index and vodo price; the long form adds the view number and
    // the equip location.
    PacketWriter wide(0x0B79);
    wide.LengthField().U32(1).U32(900).U16(4).U32(0xFFFFFFFF).U32(30).U32(7).U32(1500).U16(33).U32(44).U32(0);
    Run(wide.Done());
    ASSERT_EQ(barter.size(), 1u);
    EXPECT_EQ(barter[0].count, -1);
    EXPECT_FLOAT_EQ(barter[0].weight, 3.0f);
    EXPECT_EQ(barter[0].index, 7);
    EXPECT_EQ(barter[0].price, 1500);
    EXPECT_EQ(barter[0].viewId, 33);
    EXPECT_EQ(barter[0].locationBits, 44);
}

TEST_F(NoticePackets, TheNewerNpcDialogTakesItsTextAndMarksTheDialogOpen)
{
    Run(PacketWriter(0x0BA9).LengthField().U32(77).Text("Welcome", 7).Done());
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
    EXPECT_EQ(map.mode.m_npcDialogId, 77u);
    EXPECT_NE(g_windowMgr.GetWindow(351), nullptr);
}

TEST_F(NoticePackets, TheMapTypePacketMakesTheMapsPropertiesThoseOfItsType)
{
    // Type 3 maps are siege maps by the table (property 9); type 4 maps are not.
    const bool ownProperties = CMapPropertyMgr::GetInstance() == nullptr;
    CMapPropertyMgr* properties = ownProperties ? CMapPropertyMgr::CreateInstance() : CMapPropertyMgr::GetInstance();
    ASSERT_NE(properties, nullptr);
    properties->SetProperty(3, 9, 1);
    ScopedRestore<int> type{g_sessionMgr.m_mapPropertyType, 0};
    CWorld& world = *map.mode.GetWorld();
    for (const int mapType : {3, 4})
    {
        world.siegeFlag = 0;
        g_sessionMgr.m_mapPropertyType = 0;
        Run(PacketWriter(0x01D6).U16(static_cast<uint32_t>(mapType)).Done());
        EXPECT_EQ(world.siegeFlag, mapType == 3 ? 1 : 0) << mapType;
        EXPECT_EQ(g_sessionMgr.HasMapProperty9(), mapType == 3 ? 1 : 0) << mapType;
    }
    world.siegeFlag = 0;
    properties->Clear();
    if (ownProperties)
        CMapPropertyMgr::DestroyInstance();
}

TEST_F(NoticePackets, MapRulesSetTheWorldsFlagsAndTheRuleMark)
{
    // The rule mark is the minimal-effect value; each packet starts it from the player's
    // own choice (off here).
    ScopedRestore<int> mark{g_sessionMgr.m_isMinEffect, 0};
    ScopedRestore<int> choice{g_sessionMgr.m_minEffectOption, 0};
    ScopedRestore<int> type{g_sessionMgr.m_mapPropertyType, 0};
    ScopedRestore<uint8_t> toggle{g_sessionMgr.m_noticeToggle, 1};
    const struct
    {
        uint16_t id;
        int value;
        int pvp, type2, siege, battlefield, ruleMark, ruleFlag;
    } cases[] = {
        {0x01D6, 19, 1, 0, 0, 1, 0, 0}, {0x01D6, 5, 1, 0, 0, 0, 0, 1}, {0x01D6, 8, 0, 0, 1, 0, 1, 0},
        {0x01D6, 11, 0, 0, 0, 0, 0, 0}, {0x0199, 2, 0, 1, 0, 0, 0, 0}, {0x0199, 3, 0, 0, 1, 0, 1, 0},
        {0x0199, 5, 1, 0, 0, 0, 0, 0},  {0x0199, 4, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << " " << std::dec << c.value);
        CWorld& world = *map.mode.GetWorld();
        world.pvpFlag = world.type2Flag = world.siegeFlag = world.battlefieldFlag = 0;
        map.mode.m_mapRuleFlag = 0;
        g_sessionMgr.m_isMinEffect = 1; // every packet starts from the player's choice
        RecordingChatWnd::s_lines.clear();
        Run(PacketWriter(c.id).U16(static_cast<uint32_t>(c.value)).Done());
        EXPECT_EQ((std::vector<int>{world.pvpFlag, world.type2Flag, world.siegeFlag, world.battlefieldFlag,
                                    g_sessionMgr.m_isMinEffect, map.mode.m_mapRuleFlag}),
                  (std::vector<int>{c.pvp, c.type2, c.siege, c.battlefield, c.ruleMark, c.ruleFlag}));
        if (c.id == 0x0199 && c.value == 4)
        {
            EXPECT_EQ(RecordingChatWnd::s_lines,
                      (std::vector<std::pair<std::string, uint32_t>>{{"m855", 0x9B9BFF}}));
        }
        else
        {
            EXPECT_TRUE(RecordingChatWnd::s_lines.empty());
        }
    }
    EXPECT_EQ(g_sessionMgr.m_mapPropertyType, 11);
    EXPECT_EQ(g_sessionMgr.m_noticeToggle, 0);
}
