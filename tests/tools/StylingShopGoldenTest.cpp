// The styling shop as the running client draws it on a virtual X display at 800 x 600 with
// the sample data's pictures, catalogue and figure sprites: Aster on the hair page with
// the wide crop, the second hair colour, the green clothes and the reed crown tried on,
// the four rows of the purchase list with their price icons (the last two more than the
// vodo held, so struck through and the buy button off); then the accessory tab with its
// headgear grid and the owl mask tried on. Compared with golden pictures. Skipped where no virtual X server
// can be started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "data/item/ItemTables.h"
#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowMgr.h"
#include "windows/styling/UIAccBitmapButton.h"
#include "windows/styling/UIAccessoryCusWnd.h"
#include "windows/styling/UIAccessoryShowCase.h"
#include "windows/styling/UIBasicStylingWnd.h"
#include "windows/styling/UIDisplayCharacter.h"
#include "windows/styling/UIStylingShopButton.h"
#include "windows/styling/UIStylingShopWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace
{

constexpr const char* kStylingShopReady = "styling_shop_golden_ready";

class StylingShopGoldenMode : public GoldenScreenMode
{
public:
    StylingShopGoldenMode() : GoldenScreenMode(kStylingShopReady, 2) {}

protected:
    void Place() override
    {
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(0);
        // Aster as the sample's character server has him: a novice, head 0, no dye.
        g_sessionMgr.SetCharName("Aster");
        g_sessionMgr.m_sexValue = 1;
        g_sessionMgr.m_jobId = 0;
        g_sessionMgr.m_headStyle = 0;
        g_sessionMgr.m_headPalette = 0;
        g_sessionMgr.m_bodyPalette = 0;
        g_playerParams.money = 1500;
        // The headgear's view ids come with the item information, which the sample keeps
        // outside its archive.
        for (const auto& [item, view] : {std::pair{2203, 41}, std::pair{2204, 42}, std::pair{2205, 51}})
            ItemDescEntry(item).viewNumber = view;
        // The reed crown on the accessory tab, then the hair page's changes.
        UIStylingShopWnd* shop = TryOn(0);
        if (!shop)
            return;
        shop->SendMsg(nullptr, 6, UIStylingShopWnd::kHairTab);
        auto* hair = dynamic_cast<UIBasicStylingWnd*>(shop->GetPage(UIStylingShopWnd::kHairTab));
        if (!hair || hair->GetColourButtons().size() < 2)
            return;
        UIDisplayCharacter* preview = hair->GetPreview();
        for (int step = 0; step < 2; ++step)
            preview->SendMsg(nullptr, 6, UIDisplayCharacter::kNextHairStyle);
        preview->SendMsg(nullptr, 6, UIDisplayCharacter::kNextClothColour);
        hair->GetColourButtons()[1]->m_state = 2;
        hair->SendMsg(hair->GetColourButtons()[1], 6, UIBasicStylingWnd::kColourId, 2);
        preview->SendMsg(nullptr, 6, UIDisplayCharacter::kTurnLeft);
    }
    // The owl mask tried on in a new shop.
    void PlaceScene(int /*scene*/) override { TryOn(2); }

private:
    // The shop (made when it is not open) on its accessory tab with the grid's headgear
    // of the place clicked; null without the shop.
    static UIStylingShopWnd* TryOn(size_t place)
    {
        auto* shop = dynamic_cast<UIStylingShopWnd*>(g_windowMgr.MakeWindow(UIStylingShopWnd::kWindowId));
        if (!shop)
            return nullptr;
        shop->SendMsg(nullptr, 6, UIStylingShopWnd::kAccessoryTab);
        auto* accessories = dynamic_cast<UIAccessoryCusWnd*>(shop->GetPage(UIStylingShopWnd::kAccessoryTab));
        UIAccessoryShowCase* grid = accessories ? accessories->GetShowCase() : nullptr;
        if (grid && grid->GetButtons().size() > place)
            grid->SendMsg(grid->GetButtons()[place], 6, UIAccessoryShowCase::kButtonId,
                          static_cast<intptr_t>(place) + 1);
        return shop;
    }
};

// The shop's texts the pictures show, made up here (the sample leaves them to the
// built-in set).
std::map<int, std::string> StylingShopTexts()
{
    return {
        {2813, "Styling Shop"}, {2773, "Vodo held"}, {2835, "Press the arrows to find a style you like."}};
}

std::string StylingShopGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(StylingShopGolden, TheStylingShopMatchesTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        if (file.name != fixtures::kMessageTableName)
            pak.Add(file.name, file.bytes, 0);
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(StylingShopTexts()), 0);
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new StylingShopGoldenMode; }, kStylingShopReady,
        {StylingShopGolden("styling_shop_hair.png"), StylingShopGolden("styling_shop_accessories.png")});
}
