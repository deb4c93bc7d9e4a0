#include "tests/game/ContentPacketsFixture.h"

#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "tests/support/ScopedRestore.h"
#include "game/handlers/ContentPackets.h"
#include "ui/UIWindowId.h"

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{

class QuestPackets : public ContentPacketsFixture
{
protected:
    // The hunt line's text takes the title, the target and both counts.
    QuestPackets()
        : ContentPacketsFixture({WID_QUEST_DISPLAY, WID_RENEW_QUEST},
                                {{1610, ":%s:%s:%d/%d"}, {1611, ":%s"}, {2263, "%d"}, {2271, "%d"}})
    {
        // The description script answers from the quest list the system folder brings.
        map.data.Write(std::string("data\\LuaFiles514\\") + CRenewQuestMgr::kDescriptionScript + ".lua",
                       "function GetOngoingQuestInfoByID(id)\n"
                       "  local q = QuestList[id]\n"
                       "  if q == nil then return true, nil end\n"
                       "  return true, q.title, 'ico_ep', 'brief', '', '', '', '', 0, 0, 0\n"
                       "end\n");
        map.data.Write(std::string(CRenewQuestMgr::kQuestListScript) + ".lua",
                       "QuestList = { [4101] = { title = 'quest4101' }, [4102] = { title = 'quest4102' } }\n");
        lua.Open();
        // No script defines the active marks' loader: the load answers false, as start-up
        // ignores, and the quests are still described.
        EXPECT_FALSE(g_renewQuestMgr.LoadQuestData(&lua));
        g_contentPacketHooks.showQuestNoticeBalloon = [this](UIWindow* balloon, const std::vector<std::string>& l) {
            balloonLines.push_back(l);
            return balloon;
        };
    }

    // One quest record with its objectives (id, target id, name), narrow or wide ids.
    static void Quest(PacketWriter& w, uint32_t questId, uint32_t endTime,
                      const std::vector<std::tuple<int64_t, int, std::string>>& objectives, bool wide,
                      int declared = -1)
    {
        w.U32(questId).U8(1).U32(0).U32(endTime);
        w.U16(static_cast<uint32_t>(declared < 0 ? static_cast<int>(objectives.size()) : declared));
        for (const auto& [id, target, name] : objectives)
        {
            if (wide)
                w.U64(static_cast<uint64_t>(id));
            else
                w.U32(static_cast<uint32_t>(id));
            w.U32(5).U32(static_cast<uint32_t>(target)).U16(10).U16(20).U16(1).U16(8).Text(name, 24);
        }
    }
    static Bytes List(uint16_t id, int count, const std::function<void(PacketWriter&)>& body)
    {
        PacketWriter w(id);
        w.LengthField().U32(static_cast<uint32_t>(count));
        body(w);
        return w.Done();
    }
    static Bytes Hunt(const std::vector<std::array<int, 5>>& records)
    {
        PacketWriter w(0x0AFE);
        w.LengthField().U16(0);
        for (const auto& r : records)
            w.U32(static_cast<uint32_t>(r[0])).U32(static_cast<uint32_t>(r[1])).U32(static_cast<uint32_t>(r[2]))
                .U16(static_cast<uint32_t>(r[3])).U16(static_cast<uint32_t>(r[4]));
        return w.Done();
    }
    std::vector<std::vector<std::string>> balloonLines;
    CLuaBridge lua;
};

} // namespace

TEST_F(QuestPackets, QuestListsKeepThreeObjectivesReadPastTheRestAndUpdateKnownQuestsOnly)
{
    g_windowMgr.MakeWindow(WID_RENEW_QUEST);
    ClearMessages();
    // Five objectives in the first quest: three kept, two read past to reach the second.
    Run(List(0x09F8, 2, [](PacketWriter& w) {
        Quest(w, 4101, 0,
              {{-2, 1002, "Gloomcap"}, {2, 4000, "ignored"}, {3, 3998, "Rimehound"}, {4, 1002, "x"}, {5, 1002, "y"}},
              false);
        Quest(w, 4102, 86400 + 3600 * 5 + 60 * 7, {{6, 1500, "Ashmoth"}}, false);
    }));
    const ONGOING_QUEST_INFO& first = g_renewQuestMgr.GetOngoingQuestInfo(4101);
    EXPECT_EQ(first.title, "quest4101");
    EXPECT_EQ(first.objectiveCount, 3);
    EXPECT_EQ(first.objectives[0].targetName, "Gloomcap");
    EXPECT_EQ(first.objectives[0].ObjectiveId(), -2); // the narrow id keeps its sign
    EXPECT_EQ(first.objectives[0].key2, -1);
    EXPECT_EQ(first.objectives[1].targetName, g_sessionMgr.m_jobLooks.GetJobName(4000, 99, g_sessionMgr.m_sex) ?
                                                  g_sessionMgr.m_jobLooks.GetJobName(4000, 99, g_sessionMgr.m_sex) :
                                                  "");
    EXPECT_EQ(first.objectives[2].targetName, "Rimehound");
    EXPECT_EQ(first.objectives[2].minLevel, 10);
    EXPECT_EQ(first.objectives[2].maxLevel, 20);
    EXPECT_EQ(first.objectives[2].currentCount, 1);
    EXPECT_EQ(first.objectives[2].requiredCount, 8);
    EXPECT_EQ(first.objectives[2].conditionFlags, 5);
    // No end time: the first day of 1970 (the tests run in UTC) without hour and minute.
    EXPECT_EQ((std::array<int, 5>{first.endYear, first.endMonth, first.endDay, first.endHour, first.endMinute}),
              (std::array<int, 5>{1970, 1, 1, 0, 0}));
    const ONGOING_QUEST_INFO& second = g_renewQuestMgr.GetOngoingQuestInfo(4102);
    EXPECT_EQ(second.objectives[0].targetName, "Ashmoth");
    EXPECT_EQ((std::array<int, 5>{second.endYear, second.endMonth, second.endDay, second.endHour, second.endMinute}),
              (std::array<int, 5>{1970, 1, 2, 5, 7}));
    EXPECT_EQ(Of(WID_RENEW_QUEST), (std::vector<std::string>{"23(1,0)"}));

    // A known quest only takes its flag; the wide form's 64-bit ids; a record cut short
    // ends the list; a count of none still refreshes.
    Run(List(0x0AFF, 3, [](PacketWriter& w) {
        w.U32(4101).U8(0).U32(0).U32(0).U16(1).Zero(48);
        Quest(w, 4103, 0, {{0x123456789LL, 1002, "Thornling"}}, true);
        Quest(w, 4104, 0, {{1, 1002, "cut"}}, true, 2);
    }));
    EXPECT_EQ(g_renewQuestMgr.GetOngoingQuestInfo(4101).questFlag, 0);
    EXPECT_EQ(g_renewQuestMgr.GetOngoingQuestInfo(4101).objectives[0].targetName, "Gloomcap");
    EXPECT_EQ(g_renewQuestMgr.GetOngoingQuestInfo(4103).objectives[0].ObjectiveId(), 0x123456789LL);
    EXPECT_EQ(g_renewQuestMgr.Quests().count(4104), 0u);
    Run(List(0x09F8, -1, [](PacketWriter&) {}));
    EXPECT_EQ(Of(WID_RENEW_QUEST).size(), 3u);
    EXPECT_EQ(g_renewQuestMgr.Quests().size(), 3u);
}

TEST_F(QuestPackets, HuntCountsOfKnownObjectivesGoToTheQuestTheChatAndOneBalloon)
{
    ONGOING_QUEST_INFO quest;
    quest.title = "Hollow Trail";
    quest.objectives[0].SetObjectiveId(0x0000000200000001LL);
    quest.objectives[0].targetId = 1002;
    quest.objectives[0].targetName = "Gloomcap";
    quest.objectives[1].key1 = 9;
    quest.objectives[1].targetId = ONGOING_QUEST_INFO::kConditionTarget;
    quest.objectives[1].targetName = "stored name";
    quest.objectives[1].conditionFlags = (1 << 4) | (1 << 17);
    quest.objectives[1].minLevel = 10;
    quest.objectives[1].maxLevel = 0;
    g_renewQuestMgr.SetOngoingQuestInfo(4101, quest);
    g_windowMgr.MakeWindow(WID_QUEST_DISPLAY);
    g_windowMgr.MakeWindow(WID_RENEW_QUEST);
    ClearMessages();

    Run(Hunt({{4999, 1, 2, 5, 1},   // a quest the data does not know
              {4101, 1, 3, 5, 1},   // no objective with these keys
              {4101, 1, 2, 5, 2},   // the first objective
              {4101, 1, 2, 5, 5},   // again: complete
              {4101, 9, 0, 4, 1}})); // the objective described by conditions
    const std::string complete = MsgStr(2030);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1610:Hollow Trail:Gloomcap:2/5", "m1610:Hollow Trail:Gloomcap:5/5",
                                                 "m1610:Hollow Trail:m2263 m2275  Lv.10\xA1\xE3:1/4"}));
    ASSERT_EQ(balloonLines.size(), 1u);
    EXPECT_EQ(balloonLines[0], (std::vector<std::string>{"Gloomcap [ 2 / 5 ]", "Gloomcap [ " + complete + " ]",
                                                         "stored name [ 1 / 4 ]"}));
    const ONGOING_QUEST_INFO& stored = g_renewQuestMgr.GetOngoingQuestInfo(4101);
    EXPECT_EQ(stored.objectives[0].currentCount, 5);
    EXPECT_EQ(stored.objectives[0].requiredCount, 5);
    EXPECT_EQ(stored.objectives[1].currentCount, 1);
    EXPECT_EQ(Of(WID_RENEW_QUEST), (std::vector<std::string>{"171(0,1)"}));
    EXPECT_FALSE(g_renewQuestMgr.Quests().count(4999));
    // The notice balloon shows for its last five seconds.
    EXPECT_EQ(map.mode.m_noticeBalloonTime, 100000u - 15000u);

    // The older form names one key: it matches only an objective whose second key is 0.
    ClearMessages();
    Run(PacketWriter(0x09FA).LengthField().U16(0).U32(4101).U32(1).U16(5).U16(3).U32(4101).U32(9).U16(4).U16(2)
            .Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1610:Hollow Trail:m2263 m2275  Lv.10\xA1\xE3:2/4"}));
    EXPECT_EQ(g_renewQuestMgr.GetOngoingQuestInfo(4101).objectives[0].currentCount, 5);

    // No records: no balloon, the windows still refresh.
    ClearMessages();
    Run(Hunt({}));
    EXPECT_EQ(balloonLines.size(), 2u);
    EXPECT_EQ(Of(WID_RENEW_QUEST), (std::vector<std::string>{"171(0,1)"}));
}

TEST_F(QuestPackets, HuntUpdatesByMonsterSearchFromTheRecordsPlaceAndAnEndedQuestGoesWithALine)
{
    ONGOING_QUEST_INFO quest;
    quest.title = "Hollow Trail";
    quest.objectives[0].targetId = 1002;
    quest.objectives[1].targetId = 1500;
    quest.objectives[2].targetId = 1500;
    g_renewQuestMgr.SetOngoingQuestInfo(4101, quest);
    g_windowMgr.MakeWindow(WID_RENEW_QUEST);
    const auto update = [](const std::vector<std::array<int, 4>>& records) {
        PacketWriter w(0x08FE);
        w.LengthField();
        for (const auto& r : records)
            w.U32(static_cast<uint32_t>(r[0])).U32(static_cast<uint32_t>(r[1])).U16(static_cast<uint32_t>(r[2]))
                .U16(static_cast<uint32_t>(r[3]));
        return w.Done();
    };
    const auto counts = [] {
        std::vector<std::array<int, 2>> out;
        for (const auto& o : g_renewQuestMgr.GetOngoingQuestInfo(4101).objectives)
            out.push_back({o.requiredCount, o.currentCount});
        return out;
    };
    using Counts = std::vector<std::array<int, 2>>;
    ClearMessages();

    // First record: the first matching slot takes the required count (offset 8) and the
    // current count (offset 10).
    Run(update({{4101, 1500, 9, 4}}));
    EXPECT_EQ(counts(), (Counts{{0, 0}, {9, 4}, {0, 0}}));
    EXPECT_EQ(Of(WID_RENEW_QUEST), (std::vector<std::string>{"171(0,1)"}));
    // Second record: the search starts at slot 1. Third record: slot 2 only, so the
    // monster of slot 0 is not found.
    Run(update({{4999, 1, 1, 1}, {4101, 1500, 9, 5}, {4101, 1002, 3, 3}}));
    EXPECT_EQ(counts(), (Counts{{0, 0}, {9, 5}, {0, 0}}));
    Run(update({{4999, 1, 1, 1}, {4999, 1, 1, 1}, {4101, 1500, 9, 6}}));
    EXPECT_EQ(counts(), (Counts{{0, 0}, {9, 5}, {9, 6}}));
    // A fourth record updates nothing; a quest the data does not know is not added.
    Run(update({{4999, 1, 1, 1}, {4999, 1, 1, 1}, {4999, 1, 1, 1}, {4101, 1002, 7, 7}}));
    EXPECT_EQ(counts(), (Counts{{0, 0}, {9, 5}, {9, 6}}));
    EXPECT_EQ(g_renewQuestMgr.Quests().size(), 1u);
    // A length word past the packet reads only the whole records that are there.
    Run(PacketWriter(0x08FE).U16(400).U32(4101).U32(1002).U16(2).U16(1).U32(4101).Done());
    EXPECT_EQ(counts(), (Counts{{2, 1}, {9, 5}, {9, 6}}));
    EXPECT_TRUE(Lines().empty());

    // The quest ends: it leaves the data and its title is named in the line.
    ClearMessages();
    Run(PacketWriter(0x02B4).U32(4101).Done());
    EXPECT_FALSE(g_renewQuestMgr.Quests().count(4101));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1611:Hollow Trail"}));
    EXPECT_EQ(Of(WID_RENEW_QUEST), (std::vector<std::string>{"23(1,0)"}));
}

TEST_F(QuestPackets, ConditionTextsNameTheSetFlagsInTheirOrderAndTheLevelRange)
{
    struct Case
    {
        int flags, minLevel, maxLevel;
        std::string text;
    };
    // The element texts lose their number's format; bits 0-3 and 27-31 name nothing; a
    // range that is not ascending is left out.
    const Case cases[] = {
        {0, 0, 0, ""},
        {0, -1, -1, ""},
        {1 << 4, 0, 50, "m2275  Lv.50\xA1\xE5"},
        {1 << 17, 10, 0, "m2263  Lv.10\xA1\xE3"},
        {0, 30, 20, ""},
        {0, 20, 30, " Lv.20~Lv.30"},
        {0, 20, 20, ""},
        {(1 << 4) | (1 << 17), -1, -1, "m2263 m2275 "},
        {(1 << 26) | (1 << 16) | 0xF | (1 << 27) | static_cast<int>(0x80000000u), 0, 0, "m2271 m2284 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_renewQuestMgr.MakeConditionText(c.flags, c.minLevel, c.maxLevel), c.text) << c.flags;
    // The English service's face has no triangles: a single bound reads "+" or "-".
    ScopedRestore languageType(g_languageType, 1);
    EXPECT_EQ(g_renewQuestMgr.MakeConditionText(0, 10, 0), " Lv.10+");
    EXPECT_EQ(g_renewQuestMgr.MakeConditionText(0, 0, 50), " Lv.50-");
}

TEST(QuestDescriptions, WithoutTheDescriptionScriptQuestsStayUntitledAndNothingIsAsked)
{
    // The quest list alone (no description script) gives no titles and no error boxes.
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    ASSERT_TRUE(data.Write(std::string(CRenewQuestMgr::kQuestListScript) + ".lua", "QuestList = {}\n"));
    CLuaBridge bare;
    bare.Open();
    EXPECT_FALSE(g_renewQuestMgr.LoadQuestData(&bare));
    ONGOING_QUEST_INFO entry;
    entry.title = "left over";
    g_renewQuestMgr.QueryOngoingQuestInfo(4101, entry);
    EXPECT_EQ(g_renewQuestMgr.GetOngoingQuestInfo(4101).title, "left over") << "nothing described it";
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(g_renewQuestMgr.LoadQuestData(nullptr));
    g_renewQuestMgr = CRenewQuestMgr();
}
