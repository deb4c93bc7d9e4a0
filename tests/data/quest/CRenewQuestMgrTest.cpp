// The quest manager's descriptions, its saved lists and the replay form of its quests.
#include "data/quest/CRenewQuestMgr.h"

#include "foundation/lua/CLuaBridge.h"

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// The description script of the tests: two quests, recommended quests with lines for
// lists in and out of range, and the saved lists honoured as the shipped script does.
constexpr const char* kDescriptions = R"(
Quests = {
  [11] = { "Reedwalk", "ico_dq_ico_ev", 1, 1 },
  [12] = { "Hidden", "", 1, 1 },
}
function GetOngoingQuestInfoByID(id)
  local q = Quests[id]
  if q == nil then return true end
  local shown = true
  if type(OngoingSimpleViewList) == "table" then
    for _, v in ipairs(OngoingSimpleViewList) do if v == id then shown = false end end
  end
  if id == 12 then return shown, q[1], q[2], "s", "npc", "navi", "d1", "d2", 5, 6, 1 end
  return shown, q[1], q[2], "sum", "npc", "navi", "d1", "d2", 5, 6, 0
end
function GetOngoingDescription(id)
  AddOngoingDescription(id, "line\\none")
  AddOngoingDescription(id, "two")
  return true
end
function GetOngoingRewardInfo(id)
  AddOngoingRewardInfo(id, 501, 3)
  AddOngoingRewardInfo(id, -1, 2)
  return true
end
function RecommendedQuestInfoLoad()
  InsertRecommededQuestInfo(21, "first", "ico_mq", "s", "x", "npc", "navi", 7, 8)
  AddRecommendedQuestInfo(21, 0, "dropped with the record")
  InsertRecommededQuestInfo(21, "Marsh", "ico_mq", "s", "extra", "npc", "navi", 7, 8)
  InsertRecommededQuestInfo(22, "Other", "", "s", "x", "", "", 0, 0)
  AddRecommendedQuestInfo(21, 2, "tip\\rtwo")
  AddRecommendedQuestInfo(21, 3, "past the lists")
  AddRecommendedQuestInfo(21, -1, "before the lists")
  AddRecommendedQuestInfo(23, 1, "new record")
  SetRecommendedQuestActive(99)
  return true
end
function RecommendedQuestActiveLoad()
  if type(RecommendedActiveList) == "table" then
    for _, id in ipairs(RecommendedActiveList) do SetRecommendedQuestActive(id) end
  end
  return true
end
)";

class QuestData : public ::testing::Test
{
protected:
    void Load(const std::string& simpleView, const std::string& active)
    {
        ASSERT_TRUE(data.Write(std::string("data\\LuaFiles514\\") + CRenewQuestMgr::kDescriptionScript + ".lua",
                               kDescriptions));
        if (!simpleView.empty())
        {
            ASSERT_TRUE(data.Write(std::string(CRenewQuestMgr::kSimpleViewListScript) + ".lua", simpleView));
        }
        if (!active.empty())
        {
            ASSERT_TRUE(data.Write(std::string(CRenewQuestMgr::kActiveListScript) + ".lua", active));
        }
        lua.Open();
        ASSERT_TRUE(mgr.LoadQuestData(&lua));
    }
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    CRenewQuestMgr mgr;
};

TEST_F(QuestData, DescriptionsFillQuestsAndRecommendedQuestsAndTheSavedListsStayData)
{
    // The saved lists may set their own table only: the other assignments and the code
    // they carry never reach the descriptions' state.
    Load("OngoingSimpleViewList = { 11 }\nQuests = {}\nfunction GetOngoingQuestInfoByID() end\n",
         "RecommendedActiveList = { 22, 40 }\n");

    const auto& recommended = mgr.RecommendedQuests();
    ASSERT_EQ(recommended.size(), 3u);
    const RECOMMENDED_QUEST_INFO& marsh = recommended.at(21);
    EXPECT_EQ(marsh.title, "Marsh") << "the second record replaces the first";
    EXPECT_EQ(marsh.extraText, "extra");
    EXPECT_EQ(marsh.typeLabel, "MAIN QUEST");
    EXPECT_EQ((std::vector<int>{marsh.naviX, marsh.naviY}), (std::vector<int>{7, 8}));
    EXPECT_TRUE(marsh.infoLists[0].empty());
    EXPECT_EQ(marsh.infoLists[2], (std::vector<std::string>{"tip\rtwo"}));
    EXPECT_EQ(marsh.questFlag, 1);
    EXPECT_EQ(recommended.at(22).questFlag, 0) << "named by the saved active list";
    EXPECT_EQ(recommended.at(22).typeLabel, "NORMAL QUEST");
    EXPECT_EQ(recommended.at(23).infoLists[1], (std::vector<std::string>{"new record"}));
    EXPECT_EQ(recommended.count(99), 0u);

    ONGOING_QUEST_INFO entry;
    entry.questFlag = 1;
    entry.objectiveCount = 1;
    entry.objectives[0].targetId = 1002;
    EXPECT_TRUE(mgr.QueryOngoingQuestInfo(11, entry));
    const ONGOING_QUEST_INFO& reed = mgr.GetOngoingQuestInfo(11);
    EXPECT_EQ(reed.title, "Reedwalk");
    EXPECT_EQ(reed.typeLabel, "DAILY QUEST") << "the daily key is tested before the event key";
    EXPECT_EQ((std::vector<std::string>{reed.summary, reed.npcSpriteName, reed.naviTargetName, reed.detailText1,
                                        reed.detailText2}),
              (std::vector<std::string>{"sum", "npc", "navi", "d1", "d2"}));
    EXPECT_EQ(reed.simpleView, 0) << "the saved list took it off the display";
    EXPECT_EQ(reed.objectives[0].targetId, 1002) << "the server's part stays";
    EXPECT_EQ(reed.descriptions, (std::vector<std::string>{"line\none", "two"}));
    EXPECT_EQ(reed.rewards, (std::vector<std::pair<uint32_t, uint32_t>>{{501, 3}, {0xFFFFFFFFu, 2}}));

    // A view option of 1 takes the quest off the display whatever the script's answer.
    ONGOING_QUEST_INFO hidden;
    mgr.QueryOngoingQuestInfo(12, hidden);
    EXPECT_EQ(mgr.GetOngoingQuestInfo(12).simpleView, 0);
    EXPECT_EQ(mgr.GetOngoingQuestInfo(12).viewOption, 1);
    EXPECT_TRUE(boxes.Boxes().empty());

    // An unknown id answers the shared entry with every default.
    const ONGOING_QUEST_INFO& unknown = mgr.GetOngoingQuestInfo(4242);
    EXPECT_EQ(unknown.questFlag, 1);
    EXPECT_EQ(unknown.simpleView, 1);
    EXPECT_EQ(unknown.objectives[2].targetId, ONGOING_QUEST_INFO::kConditionTarget);
    EXPECT_EQ(unknown.objectives[2].minLevel, -1);
    EXPECT_FALSE(mgr.SetSimpleViewFlag(4242, 0));
    EXPECT_FALSE(mgr.SetRecommendedActiveFlag(4242, 0));
    EXPECT_EQ(mgr.FindOngoingQuest(4242), nullptr);
}

TEST_F(QuestData, AFailedDescriptionKeepsTheCallersValues)
{
    Load("", "");
    const std::string broken = "function GetOngoingQuestInfoByID(id) error('broken') end";
    ASSERT_TRUE(lua.RunBuffer(broken.c_str(), static_cast<int>(broken.size())));
    boxes.Clear();
    ONGOING_QUEST_INFO entry;
    entry.title = "kept";
    entry.questFlag = 2;
    mgr.QueryOngoingQuestInfo(11, entry);
    EXPECT_EQ(mgr.GetOngoingQuestInfo(11).title, "kept");
    EXPECT_EQ(mgr.GetOngoingQuestInfo(11).questFlag, 2);
}

TEST_F(QuestData, AQuestTheDescriptionsNameFirstIsMadeActiveAndShown)
{
    Load("", "");
    const std::string lines = "AddOngoingDescription(31, 'first')\nAddOngoingRewardInfo(32, 501, 1)\n";
    ASSERT_TRUE(lua.RunBuffer(lines.c_str(), static_cast<int>(lines.size())));
    for (const uint32_t id : {31u, 32u})
    {
        const ONGOING_QUEST_INFO* made = mgr.FindOngoingQuest(id);
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(made->questFlag, 1) << id;
        EXPECT_EQ(made->simpleView, 1) << id;
    }
    EXPECT_EQ(mgr.GetOngoingQuestInfo(31).descriptions, (std::vector<std::string>{"first"}));
}

TEST(QuestDescriptions, EachQuestFileCountsWithoutTheDescriptionScript)
{
    // The system folder's list alone defines the descriptions: its quests are described
    // and its recommended quests listed, with no error box for the missing script.
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    ASSERT_TRUE(data.Write(std::string(CRenewQuestMgr::kQuestListScript) + ".lua",
                           "function GetOngoingQuestInfoByID(id) return true, 'Fernpath', 'ico_ep' end\n"));
    ASSERT_TRUE(data.Write(std::string(CRenewQuestMgr::kRecommendedListScript) + ".lua",
                           "function RecommendedQuestInfoLoad()\n"
                           "  InsertRecommededQuestInfo(21, 'Marsh', 'ico_mq', 's', 'x', '', '', 0, 0)\n"
                           "end\n"
                           "function RecommendedQuestActiveLoad() SetRecommendedQuestActive(21) end\n"));
    CLuaBridge lua;
    lua.Open();
    CRenewQuestMgr mgr;
    EXPECT_TRUE(mgr.LoadQuestData(&lua));
    ASSERT_EQ(mgr.RecommendedQuests().count(21), 1u);
    EXPECT_EQ(mgr.GetRecommendedQuestInfo(21).title, "Marsh");
    EXPECT_EQ(mgr.GetRecommendedQuestInfo(21).questFlag, 0);
    ONGOING_QUEST_INFO entry;
    mgr.QueryOngoingQuestInfo(4101, entry);
    EXPECT_EQ(mgr.GetOngoingQuestInfo(4101).title, "Fernpath");
    EXPECT_EQ(mgr.GetOngoingQuestInfo(4101).typeLabel, "EPISODE QUEST");
    EXPECT_TRUE(boxes.Boxes().empty()) << "the missing functions are not called";
}

TEST(QuestTypeLabels, TheFirstKeyInTheIconNameDecides)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ico_ep", "EPISODE QUEST"}, {"x_ico_dq_ico_ev", "DAILY QUEST"}, {"ico_lq", "LOCAL QUEST"},
        {"ico_jq", "JOB QUEST"},     {"ico_gq.bmp", "GUIDE QUEST"},      {"ico_ev", "EVENT QUEST"},
        {"ico_mq", "MAIN QUEST"},    {"", "NORMAL QUEST"},                {"ICO_EP", "NORMAL QUEST"},
    };
    for (const auto& [icon, label] : cases)
        EXPECT_STREQ(CRenewQuestMgr::GetQuestTypeLabel(icon), label) << icon;
}

TEST(QuestSavedLists, TheFilesHoldTheListedIdsInOrderAndAreWrittenWhole)
{
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    CRenewQuestMgr mgr;
    EXPECT_EQ(mgr.SimpleViewListText(), "OngoingSimpleViewList = {}\r\n\r\nOngoingSimpleViewList = \r\n{\r\n}");

    ONGOING_QUEST_INFO off;
    off.simpleView = 0;
    mgr.StoreOngoingQuestInfo(7, off);
    mgr.StoreOngoingQuestInfo(3, off);
    mgr.StoreOngoingQuestInfo(5, ONGOING_QUEST_INFO());
    mgr.StoreOngoingQuestInfo(0x80000000u, off);
    RECOMMENDED_QUEST_INFO inactive;
    inactive.questFlag = 0;
    mgr.StoreRecommendedQuestInfo(9, inactive);
    mgr.StoreRecommendedQuestInfo(8, RECOMMENDED_QUEST_INFO());

    const std::string simple = "OngoingSimpleViewList = {}\r\n\r\nOngoingSimpleViewList = \r\n{\r\n"
                               "\t3,\r\n\t7,\r\n\t-2147483648,\r\n}";
    const std::string active = "RecommendedActiveList = {}\r\n\r\nRecommendedActiveList = \r\n{\r\n\t9,\r\n}";
    EXPECT_EQ(mgr.SimpleViewListText(), simple);

    // Without its folder the file cannot be made: a box names it.
    EXPECT_FALSE(mgr.SaveOngoingSimpleViewList());
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    ASSERT_TRUE(data.Write("SaveData\\OngoingSimpleViewList.lua", "old"));
    EXPECT_TRUE(mgr.SaveOngoingSimpleViewList());
    EXPECT_TRUE(mgr.SaveRecommendedActiveList());
    std::ifstream simpleFile(data.Folder().Path() + "/SaveData/OngoingSimpleViewList.lua", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(simpleFile), {}), simple);
    std::ifstream activeFile(data.Folder().Path() + "/SaveData/RecommendedActiveList.lua", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(activeFile), {}), active);
}

// A quest with two hunting objectives as the server fills it.
ONGOING_QUEST_INFO TwoHunts()
{
    ONGOING_QUEST_INFO quest;
    quest.questFlag = 1;
    quest.endYear = 2031;
    quest.endMonth = 12;
    quest.endDay = 24;
    quest.endHour = 23;
    quest.endMinute = 59;
    quest.objectiveCount = 2;
    auto& first = quest.objectives[0];
    first.SetObjectiveId(0x1'8000'0002LL);
    first.targetId = 1002;
    first.targetName = std::string(60, 'g');
    first.currentCount = 3;
    first.requiredCount = 10;
    auto& second = quest.objectives[1];
    second.SetObjectiveId(77);
    second.conditionFlags = 1 << 17;
    second.minLevel = 10;
    second.maxLevel = 0;
    second.currentCount = -1;
    second.requiredCount = 5;
    return quest;
}

TEST(QuestSnapshot, OneQuestWithTwoHuntsTakes170BytesAndReadsBack)
{
    CRenewQuestMgr empty;
    EXPECT_EQ(empty.GetOngoingQuestSnapshotSize(), 4u);
    EXPECT_EQ(empty.WriteOngoingQuestSnapshot(), (std::vector<uint8_t>{0, 0, 0, 0}));

    CRenewQuestMgr writer;
    writer.StoreOngoingQuestInfo(4101, TwoHunts());
    const std::vector<uint8_t> bytes = writer.WriteOngoingQuestSnapshot();
    ASSERT_EQ(bytes.size(), 170u);
    EXPECT_EQ(writer.GetOngoingQuestSnapshotSize(), 170u);
    // The quest record: id, state, hunting count, the end time, zeros.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 28),
              (std::vector<uint8_t>{0x05, 0x10, 0, 0, 1, 0, 2, 0, 0xEF, 0x07, 12, 0, 24, 0, 23, 0, 59, 0, 0, 0, 0, 0, 0,
                                    0}));
    // The first name is cut to 50 bytes and ends in zeros.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 28 + 20), std::string(50, 'g'));
    EXPECT_EQ(bytes[28 + 70], 0);

    CRenewQuestMgr reader;
    reader.SetValue(CRenewQuestMgr::kHuntNameLengthValue, CRenewQuestMgr::kLongHuntName);
    EXPECT_TRUE(reader.ReadOngoingQuestSnapshot(bytes.data(), bytes.size()));
    const ONGOING_QUEST_INFO& back = reader.GetOngoingQuestInfo(4101);
    EXPECT_EQ(back.questFlag, 1);
    EXPECT_EQ(back.objectiveCount, 2);
    EXPECT_EQ((std::vector<int>{back.endYear, back.endMonth, back.endDay, back.endHour, back.endMinute}),
              (std::vector<int>{2031, 12, 24, 23, 59}));
    EXPECT_EQ(back.objectives[0].ObjectiveId(), static_cast<int32_t>(0x80000002u)) << "low 32 bits, with their sign";
    EXPECT_EQ(back.objectives[0].targetName, std::string(50, 'g'));
    EXPECT_EQ(back.objectives[0].currentCount, 3);
    EXPECT_EQ(back.objectives[0].requiredCount, 10);
    EXPECT_EQ(back.objectives[1].conditionFlags, 1 << 17);
    EXPECT_EQ(back.objectives[1].minLevel, 10);
    EXPECT_EQ(back.objectives[1].maxLevel, 0);
    EXPECT_EQ(back.objectives[1].currentCount, -1);
    EXPECT_EQ(back.objectives[1].targetId, ONGOING_QUEST_INFO::kConditionTarget);
    EXPECT_EQ(back.objectives[2].targetId, ONGOING_QUEST_INFO::kConditionTarget) << "the unused slot keeps its defaults";

    // Read again over quests it holds: only the state bytes change.
    std::vector<uint8_t> again = bytes;
    again[8] = 0;
    again[28 + 16] = 99;
    EXPECT_TRUE(reader.ReadOngoingQuestSnapshot(again.data(), again.size()));
    EXPECT_EQ(reader.GetOngoingQuestInfo(4101).questFlag, 0);
    EXPECT_EQ(reader.GetOngoingQuestInfo(4101).objectives[0].currentCount, 3);
}

TEST(QuestSnapshot, QuestsComeInAscendingIdOrderTakenUnsigned)
{
    CRenewQuestMgr mgr;
    for (const uint32_t id : {0x80000000u, 12u, 0xFFFFFFFFu, 4101u})
        mgr.StoreOngoingQuestInfo(id, ONGOING_QUEST_INFO());
    const std::vector<uint8_t> bytes = mgr.WriteOngoingQuestSnapshot();
    ASSERT_EQ(bytes.size(), 4u + 4 * 24);
    std::vector<uint32_t> ids;
    for (size_t at = 4; at < bytes.size(); at += 24)
    {
        uint32_t id = 0;
        std::memcpy(&id, bytes.data() + at, 4);
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{12, 4101, 0x80000000u, 0xFFFFFFFFu}));
}

// A snapshot of the given quest records, each with hunts hunting records of huntSize bytes.
std::vector<uint8_t> Snapshot(int32_t count, const std::vector<std::pair<uint32_t, int16_t>>& quests, size_t huntSize)
{
    std::vector<uint8_t> out(4);
    std::memcpy(out.data(), &count, 4);
    for (const auto& [id, hunts] : quests)
    {
        std::vector<uint8_t> record(24, 0);
        std::memcpy(record.data(), &id, 4);
        record[4] = 1;
        std::memcpy(record.data() + 6, &hunts, 2);
        out.insert(out.end(), record.begin(), record.end());
        for (int h = 0; h < hunts; ++h)
        {
            std::vector<uint8_t> hunt(huntSize, 'n');
            const int32_t key = 100 + h;
            std::memcpy(hunt.data(), &key, 4);
            out.insert(out.end(), hunt.begin(), hunt.end());
        }
    }
    return out;
}

TEST(QuestSnapshot, TheLengthBoundsTheReadingAndThreeHuntsAreKept)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        int nameLength;
        bool whole;
        std::vector<uint32_t> ids;
    };
    std::vector<uint8_t> cut = Snapshot(2, {{1, 1}, {2, 1}}, 71);
    cut.resize(cut.size() - 1);
    const Case cases[] = {
        {"the short form", Snapshot(1, {{1, 2}}, 44), 24, true, {1}},
        {"five hunts: three kept, two passed over", Snapshot(2, {{1, 5}, {2, 0}}, 71), 51, true, {1, 2}},
        {"a count past the records", Snapshot(1000000, {{1, 1}}, 71), 51, false, {1}},
        {"a hunting record cut short", cut, 51, false, {1}},
        {"a negative count", Snapshot(-1, {{1, 0}}, 71), 51, false, {}},
        {"a negative hunting count", Snapshot(1, {{1, -3}}, 71), 51, false, {}},
        {"less than the count", {1, 0}, 51, false, {}},
    };
    for (const Case& c : cases)
    {
        CRenewQuestMgr mgr;
        mgr.SetValue(CRenewQuestMgr::kHuntNameLengthValue, c.nameLength);
        EXPECT_EQ(mgr.ReadOngoingQuestSnapshot(c.bytes.data(), c.bytes.size()), c.whole) << c.what;
        std::vector<uint32_t> ids;
        for (const auto& [id, quest] : mgr.Quests())
            ids.push_back(static_cast<uint32_t>(id));
        EXPECT_EQ(ids, c.ids) << c.what;
    }

    CRenewQuestMgr shortForm;
    const std::vector<uint8_t> shortBytes = Snapshot(1, {{1, 2}}, 44);
    shortForm.ReadOngoingQuestSnapshot(shortBytes.data(), shortBytes.size());
    EXPECT_EQ(shortForm.GetOngoingQuestInfo(1).objectives[1].ObjectiveId(), 101);
    EXPECT_EQ(shortForm.GetOngoingQuestInfo(1).objectives[1].targetName, std::string(24, 'n'));

    CRenewQuestMgr five;
    const std::vector<uint8_t> fiveBytes = Snapshot(2, {{1, 5}, {2, 1}}, 71);
    five.SetValue(CRenewQuestMgr::kHuntNameLengthValue, 51);
    five.ReadOngoingQuestSnapshot(fiveBytes.data(), fiveBytes.size());
    EXPECT_EQ(five.GetOngoingQuestInfo(1).objectiveCount, 3);
    EXPECT_EQ(five.GetOngoingQuestInfo(1).objectives[2].ObjectiveId(), 102);
    EXPECT_EQ(five.GetOngoingQuestInfo(2).objectives[0].ObjectiveId(), 100) << "the second quest is read in its place";
    EXPECT_EQ(five.GetOngoingQuestSnapshotSize(), 4u + 24 * 2 + 71 * 4);
}

} // namespace
