// The play bars and the game dialogs as the running client draws them on a virtual X
// display at 800 x 600, without their art (the plain look) but with generated skill icons
// and a small message table, in three pictures of one client run: the play bars (the
// shortcut bar with two rows, the quick slots, the escape menu, the basic-window buttons,
// the replay recording and playback bars); the companion windows (homunculus, mercenary
// and pet from their session records, the monster information from a packet); the game
// dialogs (replay selection over a recorded file, bank, memorial dungeon, slot machine and
// the escape menu of a dead player). Skipped where no virtual X server can be started.
#include "controls/text/UIEditCtrl.h"
#include "foundation/data/ITEM_RECORD.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/MemorialDunState.h"
#include "game/replay/CReplayMgr.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "tests/support/ActWriter.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ReplayFileFixture.h"
#include "tests/support/ScreenGolden.h"
#include "tests/support/SprWriter.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIButtonsOfBasicWnd.h"
#include "windows/hud/UIMonsterInfoWnd.h"
#include "windows/hud/UIQuikSlotWnd.h"
#include "windows/hud/UIShortCutWnd.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/items/UIBank_NewWnd.h"
#include "windows/replay/UISelectReplayDataWnd.h"
#include "windows/system/UIEscOptionWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

constexpr const char* kPlayBarGoldenReady = "play_bar_golden_ready";

struct GoldenSkill
{
    int id;
    int level;
    const char* idName;
    uint32_t colour;
};

// Skills of made-up names, each with an icon of its own colour.
constexpr GoldenSkill kSkills[] = {
    {5, 10, "TS_PULSE", 0xFFC04040u},     {6, 4, "TS_EMBERFALL", 0xFFE09030u},
    {7, 1, "TS_STILLWATER", 0xFF3080D0u}, {8, 7, "TS_THORNWALL", 0xFF40A050u},
    {9, 3, "TS_GLIMMER", 0xFFB060C0u},
};

// The replay file the selection window lists, recorded before the client starts.
std::vector<uint8_t>& ReplayBytes()
{
    static std::vector<uint8_t> bytes;
    return bytes;
}

// Puts a window the second factory would make (its size comes from the session's Lua,
// which this run has none of) up at a place.
template <typename T> T* Put(T* w, int id, int width, int height, int x, int y)
{
    w->SetId(id);
    w->Create(width, height);
    w->Move(x, y);
    g_windowMgr.AddWindow(w);
    g_windowMgr.m_windowById[id] = w;
    return w;
}

UIWindow* Shown(UIWindow* w, int x = -1, int y = -1)
{
    if (!w)
        return nullptr;
    if (x >= 0)
        w->Move(x, y);
    w->SetShow(1);
    return w;
}

class PlayBarGoldenMode : public GoldenScreenMode
{
public:
    PlayBarGoldenMode() : GoldenScreenMode(kPlayBarGoldenReady, 3) {}

    // The windows go up on the first frame of each scene.
    void OnUpdate() override
    {
        if (!m_placed)
        {
            m_placed = true;
            PlayBars();
        }
        GoldenScreenMode::OnUpdate();
    }

protected:
    void PlaceScene(int scene) override
    {
        if (scene == 1)
            Companions();
        else
            Dialogs();
    }

private:
    // The shortcut bar and the quick slots at their saved default places, skills in both
    // of the bar's rows and in a quick slot; the alive escape menu at its own place, the
    // replay playback bar in the bottom-right corner; the recording bar and the buttons
    // moved to the free left side.
    static void PlayBars()
    {
        g_sessionMgr.m_charId = 150001;
        for (const GoldenSkill& s : kSkills)
        {
            CSkillInfo skill;
            skill.skillId = s.id;
            skill.level = s.level;
            skill.idName = s.idName;
            g_sessionMgr.m_playerSkills.skillList.push_back(skill);
        }
        UIShortcutSlots::Slot* first = UIShortcutSlots::Table(0);
        first[0] = {1, 5, 10};
        first[1] = {1, 6, 4};
        first[4] = {1, 7, 1};
        first[8] = {1, 8, 7};
        first[10] = {1, 9, 3};
        g_sessionMgr.m_shortcutBarExtra[0] = {1, 8, 7};
        // The bar's saved place by default: two rows at (0, 70).
        Shown(g_windowMgr.MakeWindow(WID_SHORT_CUT));
        // The quick slots as the second factory sends them their saved place.
        Put(new UIQuikSlotWnd, WID_QUIK_SLOT, 70, 36, 20, 200)
            ->SendMsg(nullptr, UIQuikSlotWnd::kMsgLayout,
                      reinterpret_cast<intptr_t>(&g_windowMgr.Layout(LAYOUT_QUICK_SLOT)));
        g_windowMgr.MakeWindow(WID_ESC_OPTION);
        Put(new UIButtonsOfBasicWnd, WID_BUTTONS_OF_BASIC, 192, 24, 20, 260);
        Shown(g_windowMgr.MakeWindow(WID_REPLAY_CONTROL));
        Shown(g_windowMgr.MakeWindow(WID_REPLAY_REC_CONTROL), 20, 20);
    }

    // The three companions side by side from their session records, and the monster
    // information window from a 0x018C packet.
    static void Companions()
    {
        CSessionMgr& s = g_sessionMgr;
        s.m_homunId = 5001;
        s.m_homunName = "Tumblewick";
        s.m_homun.job = 6001;
        s.m_homun.level = 34;
        s.m_homun.exp = 1800;
        s.m_homun.expMax = 4000;
        s.m_homun.hp = 620;
        s.m_homun.maxHp = 900;
        s.m_homun.sp = 75;
        s.m_homun.maxSp = 120;
        s.m_homun.hunger = 60;
        s.m_homun.intimacy = 420;
        s.m_homun.stats = {88, 41, 63, 20, 55, 31, 12, 1400};
        s.m_homun.present = true;
        s.m_mercId = 5002;
        s.m_mercName = "Orsolya";
        s.m_merc.job = 6027;
        s.m_merc.level = 50;
        s.m_merc.hp = 3100;
        s.m_merc.maxHp = 4000;
        s.m_merc.sp = 80;
        s.m_merc.maxSp = 200;
        s.m_merc.stats = {310, 120, 45, 30, 77, 60, 25, 1200};
        s.m_merc.contractEnd = 86400 * 365;
        s.m_merc.counters = {12, 3, 40};
        s.m_merc.present = true;
        s.m_petId = 5003;
        s.m_petName = "Pebblenose";
        s.m_petClass = 1100;
        s.m_petLevel = 18;
        s.m_petHunger = 55;
        s.m_petIntimacy = 500;
        Shown(g_windowMgr.MakeWindow(WID_HOMUN_INFO), 10, 10);
        Shown(g_windowMgr.MakeWindow(WID_MER_INFO), 300, 10);
        Shown(g_windowMgr.MakeWindow(WID_PET_INFO), 10, 230);
        if (UIWindow* info = Shown(g_windowMgr.MakeWindow(WID_MONSTER_INFO), 300, 230))
        {
            std::vector<uint8_t> packet(29, 0);
            packet[0] = 0x8C;
            packet[1] = 0x01;
            packet[4] = 42;   // level
            packet[6] = 1;    // size
            packet[8] = 0x10; // HP 10000
            packet[9] = 0x27;
            packet[14] = 2;  // race
            packet[18] = 23; // element 3, level 2
            for (int e = 1; e <= 9; ++e)
                packet[static_cast<size_t>(19 + e)] = static_cast<uint8_t>(25 * e);
            info->SendMsg(nullptr, UIMonsterInfoWnd::kMsgRecord, reinterpret_cast<intptr_t>(packet.data()),
                          static_cast<intptr_t>(packet.size()));
        }
    }

    // The replay selection window at its own place over one recorded file, the bank with a
    // typed amount, the memorial dungeon waiting in its queue, the slot machine and the
    // escape menu of a dead player with a revival.
    static void Dialogs()
    {
        std::filesystem::create_directories("Replay");
        std::ofstream("Replay/evening_run.rrf", std::ios::binary)
            .write(reinterpret_cast<const char*>(ReplayBytes().data()),
                   static_cast<std::streamsize>(ReplayBytes().size()));
        // Filled as the login mode fills it, the first file chosen.
        if (UIWindow* select = g_windowMgr.MakeWindow(WID_SELECT_REPLAY_DATA))
        {
            CReplayMgr* replays = CReplayMgr::GetInstance();
            replays->RefreshList();
            for (size_t i = 0; replays->GetFileName(i); ++i)
                select->SendMsg(nullptr, UISelectReplayDataWnd::kMsgAddLine,
                                reinterpret_cast<intptr_t>(replays->GetFileName(i)));
            select->SendMsg(nullptr, 40, 0);
        }
        g_itemSession.bankBalance = 1234567;
        g_playerParams.money = 98765;
        if (auto* bank = dynamic_cast<UIBank_NewWnd*>(Shown(g_windowMgr.MakeWindow(WID_BANK_NEW), 10, 420)))
            bank->AmountField()->SetText("250000");
        MemorialDunState::SetQueued("Hollow Spire", 3);
        g_windowMgr.m_switches.memorialDunX = 10;
        g_windowMgr.m_switches.memorialDunY = 10;
        g_windowMgr.MakeWindow(WID_MEMORIAL_DUN);
        Shown(g_windowMgr.MakeWindow(WID_COLLECTION_SYSTEM), 590, 10);
        Put(new UIEscOptionWnd(UIEscOptionWnd::DEAD_WITH_REVIVAL), WID_ESC_OPTION, 280, 143, 510, 450);
    }

    bool m_placed = false;
};

void AddSlotMachine(DPakFixture& pak);

// Generated art: the skin's colour chips (a light body, a grey frame at (22, 2), a blue
// title at (0, 0)), the skill icons, the escape menu's buttons and the basic-window
// buttons, each button in a shade of its own, the dialogs' title and button bars, and the
// slot machine.
DPakFixture GoldenArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    chips[2 * 32 + 22] = 0xFF8E8E8Eu;
    chips[0] = 0xFFA8B8D0u;
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    for (const GoldenSkill& s : kSkills)
        pak.Add(ui + "item\\" + s.idName + ".bmp", fixtures::FramedBmp(24, 24, s.colour), 0);
    uint32_t shade = 0;
    for (const char* button : {"esc_01", "esc_001", "esc_08", "esc_09", "esc_02", "esc_05", "esc_10"})
    {
        for (const char* state : {"a", "b", "c"})
            pak.Add(ui + button + state + ".bmp", fixtures::FramedBmp(222, 20, 0xFFC8D8E8u - shade), 0);
        shade += 0x0C0C00u;
    }
    const std::pair<const char*, std::array<const char*, 3>> basic[] = {
        {"basic_interface\\info", {"1", "2", "3"}},
        {"basic_interface\\skill", {"1", "2", "3"}},
        {"basic_interface\\item", {"1", "2", "3"}},
        {"basic_interface\\map", {"1", "2", "3"}},
        {"basic_interface\\party", {"1", "2", "3"}},
        {"basic_interface\\guild", {"1", "2", "3"}},
        {"basic_interface\\quest", {"1", "2", "3"}},
        {"basic_interface\\option", {"1", "2", "3"}},
        {"basic_interface\\booking", {"1", "2", "3"}},
        {"replay_interface\\rec", {"1", "2", "3"}},
        {"basic_interface\\btn_battle_field", {"1", "2", "3"}},
        {"navigation_interface\\btn_Navigation", {"_a", "_b", "_c"}},
        {"basic_interface\\btn_bank", {"_a", "_b", "_c"}},
        {"basic_interface\\btn_status", {"_a", "_b", "_c"}},
        {"basic_interface\\rodexsystem\\renewal\\mail", {"_1", "_2", "_3"}},
        {"VQ_menu_icon\\achievement", {"_1", "_2", "_3"}},
    };
    uint32_t step = 0;
    for (const auto& [base, endings] : basic)
    {
        for (const char* ending : endings)
            pak.Add(ui + base + ending + ".bmp",
                    fixtures::FramedBmp(24, 24, 0xFF3090E0u + (step << 16) - step), 0);
        step += 8;
    }
    // The dialogs' title bar (with the system icon) and button bar, their middle tiles
    // without a rim so that they run on as one band, and the bank's body.
    const struct
    {
        const char* name;
        int width, height;
        uint32_t colour, rim;
    } frameParts[] = {
        {"basic_interface\\titlebar_left", 8, 17, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\titlebar_mid", 16, 17, 0xFF7090C0u, 0xFF7090C0u},
        {"basic_interface\\titlebar_right", 8, 17, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\sys_base_off", 11, 11, 0xFFE0C040u, 0xFF506880u},
        {"basic_interface\\btnbar_left2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
        {"basic_interface\\btnbar_mid2", 16, 21, 0xFFC0C8D0u, 0xFFC0C8D0u},
        {"basic_interface\\btnbar_right2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
        {"bank\\bg_bank", 280, 136, 0xFFF0F2F4u, 0xFF8090A0u},
    };
    for (const auto& part : frameParts)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, part.colour, part.rim), 0);
    AddSlotMachine(pak);
    return pak;
}

// The slot machine's sprite: a cabinet of three reels, one motion standing still in the
// first action (so the picture does not depend on the clock) and eight in the second.
void AddSlotMachine(DPakFixture& pak)
{
    constexpr uint16_t kWidth = 150, kHeight = 200;
    fixtures::SprWriter sheet;
    fixtures::SprWriter::PaletteImage cabinet{kWidth, kHeight, std::vector<uint8_t>(kWidth * kHeight, 1), {}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            uint8_t& index = cabinet.indexes[static_cast<size_t>(y) * kWidth + x];
            const int reel = (x - 15) / 42;
            if (y >= 60 && y < 130 && x >= 15 && x < 141 && (x - 15) % 42 < 36)
                index = (y - 60) / 12 == 2 + reel % 2 ? 3 : 2;
            else if (y >= 160 && y < 180 && x >= 45 && x < 105)
                index = 3;
        }
    sheet.paletteImages.push_back(cabinet);
    const uint8_t colours[4][3] = {{0, 0, 0}, {150, 60, 70}, {245, 240, 225}, {230, 180, 40}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            sheet.palette[static_cast<size_t>(i) * 4 + c] = colours[i][c];
    fixtures::ActWriter actions;
    fixtures::ActWriter::Motion still;
    fixtures::ActWriter::Clip clip;
    clip.width = kWidth;
    clip.height = kHeight;
    still.clips = {clip};
    actions.actions = {{still}, std::vector<fixtures::ActWriter::Motion>(8, still)};
    actions.delays = {4.0f, 1.0f};
    pak.Add("data\\sprite\\collection_slotmachine.spr", sheet.Bytes(), 0);
    pak.Add("data\\sprite\\collection_slotmachine.act", actions.Bytes(), 0);
}

std::string PlayBarGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(PlayBarGolden, ThePlayBarsCompanionsAndDialogsMatchTheGoldenPictures)
{
    fixtures::ReplaySpec replay;
    replay.charName = "Idris";
    replay.mapName = "millbrook";
    replay.durationMs = 754000;
    ReplayBytes() = fixtures::RecordReplay(replay);
    ASSERT_FALSE(ReplayBytes().empty());

    DPakFixture pak = GoldenArt();
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new PlayBarGoldenMode; }, kPlayBarGoldenReady,
        {PlayBarGolden("play_bars.png"), PlayBarGolden("companion_windows.png"), PlayBarGolden("game_dialogs.png")});
}
