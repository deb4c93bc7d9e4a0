// The reputation window, the item reform window and the battle-field queue list as the
// running client draws them on a virtual X display at 800 x 600 with generated pictures,
// in four scenes of one client run, driven by the server's packets where the server
// drives them: the reputation window centred on page 1 of 3 after the point list
// (0x0B8D) arrived, two columns of four boxes with their lights and gauges; the same
// window while a new list is still awaited, the waiting notice alone; the reform window
// opened by 0x0B8F with its candidate rows, a row chosen and one material held (grey) and
// one short (red); the queue list with its seven rows and four buttons. Skipped where no
// virtual X server can be started.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/queue/CEntryQueueMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/ItemRecordHooks.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/support/BsonWriter.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/crafting/UIItemReformList.h"
#include "windows/crafting/UIItemReformWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr const char* kReformReputeReady = "reform_repute_golden_ready";
constexpr int kReputeEntries = 18;

// The server's packets reach the client through the game's dispatch.
void Arrive(const std::vector<uint8_t>& bytes)
{
    static CGameMode* game = new CGameMode;
    CPacketDispatch::Instance().Dispatch(*game, PacketReader(bytes));
}

// The standings: every entry a different share of its range, the third one negative.
std::vector<uint8_t> PointList(bool complete)
{
    PacketWriter w(0x0B8D);
    w.LengthField().U8(complete ? 1 : 0);
    if (complete)
        for (int id = 1; id <= kReputeEntries; ++id)
        {
            const int64_t point = id == 3 ? -2500 : id * 1250 - 400;
            w.U64(static_cast<uint64_t>(id)).U64(static_cast<uint64_t>(point));
        }
    return w.Done();
}

ITEM_RECORD Held(int index, int itemId, int count, int refine)
{
    ITEM_RECORD item;
    item.index = index;
    item.hasIndex = 1;
    item.SetItemId(itemId);
    item.typeCode = itemId < 3000 ? 5 : 3;
    item.count = count;
    item.refineLevel = refine;
    item.identified = true;
    return item;
}

class ReformReputeGoldenMode : public GoldenScreenMode
{
public:
    ReformReputeGoldenMode() : GoldenScreenMode(kReformReputeReady, 4) {}

protected:
    void Place() override
    {
        Arrive(PointList(true));
        g_windowMgr.MakeWindow(WID_REPUTE);
    }
    void PlaceScene(int scene) override
    {
        switch (scene)
        {
        case 1:
            Arrive(PointList(false));
            g_windowMgr.MakeWindow(WID_REPUTE);
            break;
        case 2:
            Reform();
            break;
        default:
            Queue();
            break;
        }
    }

private:
    // Three knives the hammer's reform takes; one stone of the two needed and both of
    // the dust.
    static void Reform()
    {
        static const std::map<int, std::string> names = {
            {1201, "Tin Knife"}, {1202, "Iron Knife"}, {7001, "Stone"}, {7002, "Dust"}, {6001, "Hammer"}};
        g_itemRecordHooks.itemName = [](int id, bool) -> const char*
        {
            const auto it = names.find(id);
            return it != names.end() ? it->second.c_str() : nullptr;
        };
        g_sessionMgr.AddInventoryItem(Held(2, 1201, 1, 4), false);
        g_sessionMgr.AddInventoryItem(Held(3, 1201, 1, 7), false);
        g_sessionMgr.AddInventoryItem(Held(4, 1201, 1, 2), false);
        g_sessionMgr.AddInventoryItem(Held(20, 7001, 1, 0), false);
        g_sessionMgr.AddInventoryItem(Held(21, 7002, 2, 0), false);
        Arrive(PacketWriter(0x0B8F).U32(6001).Done());
        if (auto* w = dynamic_cast<UIItemReformWnd*>(g_windowMgr.GetWindow(WID_ITEM_REFORM)))
            w->List()->OnLBtnUp(20, 5);
    }
    // Two queues, the first shown.
    static void Queue()
    {
        if (!CEntryQueueMgr::GetInstance())
            CEntryQueueMgr::CreateInstance(nullptr);
        CEntryQueueMgr::AddQueue(
            4, {"ash_a", "Ashfield Clash", "A hill to hold", "Honour", "Banner", "Tonic", "ashfield.bmp"},
            {10, 10, 0, 0, 0, 0, 3, 40, 60});
        CEntryQueueMgr::AddQueue(9, {"mire_b", "Mire Crossing", "", "", "", "", "mire.bmp"},
                                 {5, 5, 0, 0, 0, 0, 2, 55, 0});
        g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
    }
};

std::map<int, std::string> ReformReputeTexts()
{
    return {{3827, "Reputation"},
            {3828, "%I64d / 1000"},
            {3829, "All groups"},
            {3830, "Waiting for the list"},
            {3777, "Search"},
            {3045, "Close"},
            {218, "Cancel"},
            {3847, "Reform"},
            {3848, "Materials are missing."},
            {3854, "Details"},
            {3855, "Read the details."},
            {1539, "Battle field"},
            {2149, "Queues"},
            {2139, "Name"},
            {2140, "Goal"},
            {2141, "Players"},
            {2142, "Level"},
            {2143, "Win"},
            {2144, "Draw"},
            {2145, "Loss"},
            {2150, "%d against %d"},
            {2151, "Up to %d"},
            {2152, "From %d"},
            {2153, "%d to %d"},
            {2154, "Anyone"}};
}

DPakFixture ReformReputeArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    chips[2 * 32 + 2] = 0xFFF4F4F0u;
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    const struct
    {
        const char* name;
        int width, height;
        uint32_t colour, rim;
    } parts[] = {
        {"basic_interface\\titlebar_left", 8, 17, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\titlebar_mid", 16, 17, 0xFF7090C0u, 0xFF7090C0u},
        {"basic_interface\\titlebar_right", 8, 17, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\btnbar_left2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
        {"basic_interface\\btnbar_mid2", 16, 21, 0xFFC0C8D0u, 0xFFC0C8D0u},
        {"basic_interface\\btnbar_right2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
        {"basic_interface\\notice_ruroze", 64, 64, 0xFFF0D0C8u, 0xFFC89482u},
        {"Reputation\\bg_info", 304, 80, 0xFFF4F6F8u, 0xFFA8B0B8u},
        {"Reputation\\bg_highlight", 304, 80, 0xFFFFF0D8u, 0xFFD09050u},
        {"Reputation\\light_empty", 12, 12, 0xFFE0E0E0u, 0xFF909090u},
        {"Reputation\\light_blue", 12, 12, 0xFF5080E0u, 0xFF304880u},
        {"Reputation\\light_red", 12, 12, 0xFFE05050u, 0xFF803030u},
        {"Reputation\\arrow_prev", 14, 14, 0xFF8090A0u, 0xFF506070u},
        {"Reputation\\arrow_next", 14, 14, 0xFF8090A0u, 0xFF506070u},
        {"Reputation\\btn_search", 42, 18, 0xFFD0DCE8u, 0xFF8090A0u},
        {"Reputation\\btn_search_over", 42, 18, 0xFFE0ECF8u, 0xFF8090A0u},
        {"Reputation\\btn_search_press", 42, 18, 0xFFB0BCC8u, 0xFF8090A0u},
        {"ItemReform\\bg_reform", 440, 260, 0xFFF2F0EAu, 0xFF8E8E8Eu},
        {"ItemReform\\btn_reform_item", 208, 32, 0xFFF8F8F8u, 0xFFC0C0C0u},
        {"ItemReform\\btn_reform_item_over", 208, 32, 0xFFE8F0F8u, 0xFFA0B0C0u},
        {"ItemReform\\btn_reform_item_press", 208, 32, 0xFFD0E0F0u, 0xFF6080A0u},
        {"battle_field\\ashfield", 180, 130, 0xFF9CC8F0u, 0xFF404040u},
        {"battle_field\\apply_individual", 88, 20, 0xFFD0DCE8u, 0xFF506880u},
        {"battle_field\\apply_party", 88, 20, 0xFFC8E0C8u, 0xFF506880u},
        {"battle_field\\apply_guild", 88, 20, 0xFFE8D8B8u, 0xFF506880u},
        {"battle_field\\btn_help", 54, 20, 0xFFD0DCE8u, 0xFF506880u},
    };
    for (const auto& part : parts)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, part.colour, part.rim),
                0);

    std::vector<fixtures::ReputeInfoRow> entries;
    std::vector<int32_t> all;
    for (int id = 1; id <= kReputeEntries; ++id)
    {
        entries.push_back({std::to_string(id), "Outpost " + std::to_string(id), 12000, 5000, "VISIBLE_TRUE"});
        all.push_back(id);
    }
    pak.Add("data\\ContentData\\Repute\\ReputeInfoData.bson", fixtures::ReputeInfoBytes(entries), 0);
    pak.Add("data\\ContentData\\Repute\\ReputeGroupData.bson",
            fixtures::ReputeGroupBytes({{"1", "Frontier", all}, {"2", "Coast", {1, 2, 3}}}), 0);
    // The hammer reforms knives of +2 to +8 into iron knives for two stones and one dust.
    pak.Add(
        "data\\LuaFiles514\\Lua Files\\ItemDBNameTbl.lub",
        std::string_view("local ids = { Hammer = 6001, Tin_Knife = 1201, Iron_Knife = 1202, Stone = 7001, "
                         "Dust = 7002 }\nfunction ItemDB_To_ItemID(name) return ids[name] or 0 end\n"),
        0);
    // The queues are the scene's own: start-up reads none.
    pak.Add("data\\LuaFiles514\\Lua Files\\EntryQueue\\EntryQueueList.lua",
            std::string_view("function ReadEntryQueueList() end\n"), 0);
    pak.Add("data\\LuaFiles514\\Lua Files\\ItemReform\\ItemReformSystem.lub",
            std::string_view("ReformInfo = { [1] = { BaseItem = 'Tin_Knife', ResultItem = 'Iron_Knife',\n"
                             "  Material = { Stone = 2, Dust = 1 }, NeedRefineMin = 2, NeedRefineMax = 8,\n"
                             "  NeedOptionNumMin = 0, IsEmptySocket = false, ChangeRefineValue = -1,\n"
                             "  RandomOptionCode = '', PreserveSocketItem = true, PreserveGrade = true } }\n"
                             "ReformItemList = { Hammer = { 1 } }\n"),
            0);
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(ReformReputeTexts()), 0);
    return pak;
}

std::string ReformReputeGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(ReformReputeGolden, TheReputationReformAndQueueWindowsMatchTheGoldenPictures)
{
    DPakFixture pak = ReformReputeArt();
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new ReformReputeGoldenMode; }, kReformReputeReady,
        {ReformReputeGolden("repute_page.png"), ReformReputeGolden("repute_waiting.png"),
         ReformReputeGolden("item_reform.png"), ReformReputeGolden("entry_queue.png")});
}
