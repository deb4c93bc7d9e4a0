// The package box choice, the repair list and the operator's account-limited sale tool as
// the running client draws them on a virtual X display at 1024 x 768 with the sample data,
// each compared with a golden picture. One client runs every scene; the windows get what
// the sample map server would send them, injected as its packets into a game mode: the
// package box used from the bag with its third set chosen; the repair list of what the
// player wears and carries; the tool after a search and a registration; the para market's
// list beside its cart after a drag of 40,000 berries took 30,000; the result of a
// purchase with its total.
// Skipped where no virtual X server can be started.
#include "tools/localserver/GuideShop.h"
#include "tools/localserver/LocalServers.h"
#include "tools/localserver/SampleAccountTool.h"
#include "tools/localserver/SampleOffers.h"
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SamplePackages.h"

#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/SDragState.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "controls/text/UIEditCtrl.h"
#include "session/CSessionMgr.h"
#include "windows/boxes/CChoicePackageItemBoxWnd.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/trading/UIAccountLimitedToolWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

constexpr const char* kOfferWindowsReady = "offer_windows_golden_ready";
constexpr int kOfferItemUseMsg = 27;

class OfferWindowsGoldenMode : public GoldenScreenMode
{
public:
    OfferWindowsGoldenMode() : GoldenScreenMode(kOfferWindowsReady, 5) {}

protected:
    // The player's items with a package box given, the box used from the bag and the
    // third set chosen.
    void Place() override
    {
        m_game.CreateWorld();
        Inject(LocalServers::InventoryLists(m_shop.Stacks()));
        const auto line = [](const char* word) { return std::string(word) == "package" ? 1 : -1; };
        const std::vector<std::vector<uint8_t>> box = SampleOffers::ChatStock(line, m_shop);
        Inject(box);
        if (!box.empty())
        {
            g_modeMgr.SetCurMode(&m_game, CModeMgr::MODE_GAME);
            m_game.SendMsg(kOfferItemUseMsg, static_cast<intptr_t>(PacketReader(box[0]).U16(2)));
            g_modeMgr.SetCurMode(this, CModeMgr::MODE_LOGIN);
        }
        if (UIWindow* w = g_windowMgr.GetWindow(WID_CHOICE_PACKAGE_ITEM_BOX))
            w->OnLBtnDown(60, CChoicePackageItemBoxWnd::kTop + 2 * CChoicePackageItemBoxWnd::kRowHeight + 8);
        ShowOnly({WID_CHOICE_PACKAGE_ITEM_BOX});
    }

    void PlaceScene(int scene) override
    {
        if (scene == 1)
        {
            const auto line = [](const char* word) { return std::string(word) == "repair" ? 1 : -1; };
            Inject(SampleOffers::ChatOffer(line, m_shop));
            ShowOnly({WID_ITEM_REPAIR});
            return;
        }
        if (scene == 3)
        {
            PlaceParaCart();
            return;
        }
        if (scene == 4)
        {
            // The market's answer at its own prices: 14 berries at 41 and 2 notes at 330.
            Inject({PacketWriter(0x0B4E).LengthField().U16(0).U32(501).U16(14).U32(41).U32(7001).U16(2).U32(330).Done()});
            ShowOnly({WID_PARA_RESULT});
            return;
        }
        // The tool: the knife found by its name, the form filled, registered.
        Inject({SampleAccountTool::Open()});
        auto* tool = dynamic_cast<UIAccountLimitedToolWnd*>(g_windowMgr.GetWindow(WID_ACCOUNT_LIMITED_TOOL));
        if (!tool)
            return;
        tool->EditAt(0)->SetText("Tin_Knife");
        Inject({PacketWriter(0x0B54).U16(0).U32(GuideShop::kStartKnife.item).Done()});
        const char* form[] = {"3", "4", "1", "9", "0", "4", "2", "18", "30", "0", "1", "0"};
        for (int i = 0; i < 12; ++i)
            tool->EditAt(i + 1)->SetText(form[i]);
        Inject({PacketWriter(0x0B49).U16(0).Done()});
        g_windowMgr.SetFocusEdit(nullptr);
        ShowOnly({WID_ACCOUNT_LIMITED_TOOL});
    }

private:
    // The market's goods from the "para" line, the list left of the screen's middle and
    // the cart beside it; 40,000 berries dragged from the list into the cart.
    void PlaceParaCart()
    {
        g_playerParams.money = 2000000;
        g_sessionMgr.m_weight = 0;
        g_sessionMgr.m_maxWeight = 100000;
        const auto line = [](const char* word) { return std::string(word) == "para" ? 1 : -1; };
        Inject(SampleOffers::ChatOffer(line, m_shop));
        UIWindow* list = g_windowMgr.GetWindow(WID_PARA_ITEM_SHOP);
        UIWindow* cart = g_windowMgr.GetWindow(WID_PARA_ITEM_PURCHASE);
        if (!list || !cart)
            return;
        list->Move(512 - list->m_width - 4, 200);
        cart->Move(516, 200);
        g_modeMgr.SetCurMode(&m_game, CModeMgr::MODE_GAME);
        SDragState& drag = m_game.m_drag;
        drag = SDragState();
        drag.sourceKind = UIItemBaseWnd::SOURCE_SHOP_LIST;
        drag.itemNumber = -1;
        drag.idText = "501";
        drag.count = 40000;
        cart->SendMsg(nullptr, UIItemBaseWnd::kMsgCompleteMove, drag.count);
        g_modeMgr.SetCurMode(this, CModeMgr::MODE_LOGIN);
        ShowOnly({WID_PARA_ITEM_SHOP, WID_PARA_ITEM_PURCHASE});
    }

    // The packets as the game mode receives them, the game mode current meanwhile.
    void Inject(const std::vector<std::vector<uint8_t>>& packets)
    {
        g_modeMgr.SetCurMode(&m_game, CModeMgr::MODE_GAME);
        for (const std::vector<uint8_t>& bytes : packets)
            CPacketDispatch::Instance().Dispatch(m_game, PacketReader(bytes));
        g_modeMgr.SetCurMode(this, CModeMgr::MODE_LOGIN);
    }

    // Every window but these is hidden.
    static void ShowOnly(std::initializer_list<int> ids)
    {
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(std::find(ids.begin(), ids.end(), w->m_id) != ids.end() ? 1 : 0);
    }

    CGameMode m_game;
    GuideShop m_shop;
};

std::string OfferWindowsGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(OfferWindowsGolden, PackageChoiceRepairListAccountToolAndParaMarketMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(1024, 768, pak, []() -> CMode* { return new OfferWindowsGoldenMode; }, kOfferWindowsReady,
                                    {OfferWindowsGolden("package_choice.png"), OfferWindowsGolden("repair_list_1024.png"),
                                     OfferWindowsGolden("account_limited_tool.png"),
                                     OfferWindowsGolden("para_cart_1024.png"), OfferWindowsGolden("para_result_1024.png")});
}
