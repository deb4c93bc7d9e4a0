// The item-improving windows and the equipment preview as the running client draws them
// on a virtual X display at 1024 x 768 with the sample data, each compared with a golden
// picture. One client runs every scene; the windows get what the sample map server
// would send them, injected as its packets into a game mode: the refining window ready
// with the knife, its materials and the stone chosen; the same after a refine, on its
// result; the grade enchant window with the knife's data and the first set chosen; the
// enchant window on the sample list with the knife chosen; and the preview of the
// player turned one step.
// Skipped where no virtual X server can be started.
#include "tools/localserver/GuideShop.h"
#include "tools/localserver/LocalServers.h"
#include "tools/localserver/SampleEnchanter.h"
#include "tools/localserver/SampleRefinery.h"
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/crafting/UIEnchantWnd.h"
#include "windows/crafting/UIEnchant_TargetList.h"
#include "windows/crafting/UIGradeEnchantWnd.h"
#include "windows/crafting/UIRefiningWnd.h"
#include "windows/equipment/UIPreviewEquipWnd.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

constexpr const char* kItemImproveReady = "item_improve_golden_ready";
constexpr int kGoldenKnife = GuideShop::kStartKnife.index;

class ItemImproveGoldenMode : public GoldenScreenMode
{
public:
    ItemImproveGoldenMode() : GoldenScreenMode(kItemImproveReady, 5) {}

protected:
    // The player's items, vodo and weight as the map server gives them, then the refining
    // window with the knife put in, its list and the stone chosen.
    void Place() override
    {
        m_game.CreateWorld();
        Inject(LocalServers::InventoryLists(m_shop.Stacks()));
        // The vodo, and the greatest and the carried weight (value kinds 25 and 24).
        Inject({m_shop.MoneyPacket(), PacketWriter(0x00B0).U16(25).U32(LocalServers::kMaxWeight).Done(),
                PacketWriter(0x00B0).U16(24).U32(LocalServers::kWeight).Done()});
        RefineReady();
        ShowOnly({WID_REFINING, WID_ITEM});
    }

    void PlaceScene(int scene) override
    {
        switch (scene)
        {
        case 1:
            // A refine of the knife with the stone, its result and the processing run through.
            if (UIRefiningWnd* w = RefineReady())
            {
                w->SendMsg(nullptr, UIRefiningWnd::kClickMsg, UIRefiningWnd::kRefineId);
                Inject(m_refinery.Refine(m_shop, PacketWriter(UIRefiningWnd::kRefinePacket)
                                                     .U16(kGoldenKnife)
                                                     .U32(SampleRefinery::kStone)
                                                     .U8(0)
                                                     .Done()));
                for (int frame = 0; frame < 14; ++frame)
                {
                    FrameClock().Advance(101);
                    w->OnProcess();
                }
            }
            ShowOnly({WID_REFINING, WID_ITEM});
            return;
        case 2:
            // The grade enchant window with the knife's data and the first material set.
            Inject(m_refinery.OpenGrade(m_shop));
            if (UIWindow* w = g_windowMgr.GetWindow(WID_GRADE_ENCHANT))
            {
                w->SendMsg(nullptr, UIGradeEnchantWnd::kPutItemMsg, kGoldenKnife);
                Inject({m_refinery.GradeInfo(
                    m_shop, PacketWriter(UIGradeEnchantWnd::kAskPacket).U16(kGoldenKnife).Done())});
                w->OnLBtnUp(200, 110);
            }
            ShowOnly({WID_GRADE_ENCHANT, WID_ITEM});
            return;
        case 3:
            // The enchant window on the sample list, the knife chosen.
            Inject(m_enchanter.Open(m_shop));
            if (auto* w = dynamic_cast<UIEnchantWnd*>(g_windowMgr.GetWindow(WID_ENCHANT)))
                if (w->TargetList())
                    w->TargetList()->Select(0);
            ShowOnly({WID_ENCHANT});
            return;
        default:
            // The preview of the player's own look, turned one step.
            if (CWorld* world = m_game.GetWorld())
                world->CreatePlayer();
            g_modeMgr.SetCurMode(&m_game, CModeMgr::MODE_GAME);
            if (UIWindow* w = g_windowMgr.MakeWindow(WID_PREVIEW_EQUIP))
                w->SendMsg(nullptr, UIPreviewEquipWnd::kClickMsg, UIPreviewEquipWnd::kRotateLeftId);
            g_modeMgr.SetCurMode(this, CModeMgr::MODE_LOGIN);
            ShowOnly({WID_PREVIEW_EQUIP});
            return;
        }
    }

private:
    // The packets as the game mode receives them, the game mode current meanwhile.
    void Inject(const std::vector<std::vector<uint8_t>>& packets)
    {
        g_modeMgr.SetCurMode(&m_game, CModeMgr::MODE_GAME);
        for (const std::vector<uint8_t>& bytes : packets)
            CPacketDispatch::Instance().Dispatch(m_game, PacketReader(bytes));
        g_modeMgr.SetCurMode(this, CModeMgr::MODE_LOGIN);
    }

    // The window opened, the knife put in, its materials listed and the stone chosen.
    UIRefiningWnd* RefineReady()
    {
        Inject(m_refinery.Open(m_shop));
        auto* w = dynamic_cast<UIRefiningWnd*>(g_windowMgr.GetWindow(WID_REFINING));
        if (!w)
            return nullptr;
        w->SendMsg(nullptr, UIRefiningWnd::kPutItemMsg, kGoldenKnife);
        Inject({m_refinery.List(m_shop,
                                PacketWriter(UIRefiningWnd::kAskListPacket).U16(kGoldenKnife).Done())});
        w->OnLBtnDown(30, 80);
        w->OnLBtnUp(30, 80);
        return w;
    }

    // Every window but these is hidden.
    static void ShowOnly(std::initializer_list<int> ids)
    {
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(std::find(ids.begin(), ids.end(), w->m_id) != ids.end() ? 1 : 0);
    }

    CGameMode m_game;
    GuideShop m_shop;
    SampleRefinery m_refinery;
    SampleEnchanter m_enchanter;
};

std::string ItemImproveGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(ItemImproveGolden, RefiningGradeEnchantEnchantAndPreviewMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(
        1024, 768, pak, []() -> CMode* { return new ItemImproveGoldenMode; }, kItemImproveReady,
        {ItemImproveGolden("refining_ready.png"), ItemImproveGolden("refining_result.png"),
         ItemImproveGolden("grade_enchant.png"), ItemImproveGolden("enchant.png"),
         ItemImproveGolden("equipment_preview.png")});
}
