#include "tools/sampledata/SampleShopArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace
{

constexpr uint32_t kCashArtKey = 0xFFFF00FFu;
constexpr uint32_t kCashArtInk = 0xFF5A3A2Au;

using CashArtCanvas = ArtCanvas;

std::vector<uint8_t> CashArtPlate(int w, int h, uint32_t fill, uint32_t edge = kCashArtInk)
{
    CashArtCanvas c(w, h, fill);
    c.Frame(0, 0, w, h, edge);
    return c.Bmp();
}

// The shop: a title band, the banner's place, the tab band, the page's well, the cart's
// column with its balance lines, and the bottom bar with the search field's place.
std::vector<uint8_t> CashArtBackground(bool limited)
{
    CashArtCanvas c(723, 540, 0xFFEFE7DAu);
    c.Rect(0, 0, 723, 17, 0xFF8A5A44u);
    c.Rect(3, 18, 531, 51, 0xFFD9CBB4u);
    c.Rect(0, 70, 534, 30, 0xFFE2D6C2u);
    c.Rect(4, 102, 528, 386, limited ? 0xFFF3E2C8u : 0xFFF7F1E6u);
    c.Frame(4, 102, 528, 386, 0xFFC9B79Cu);
    c.Rect(537, 18, 185, 52, 0xFF6F4A3Au);
    c.Rect(540, 426, 178, 60, 0xFFE8DDCBu);
    c.Rect(548, 486, 162, 20, 0xFF8A5A44u);
    c.Rect(88, 514, 300, 22, 0xFFFFFFFFu);
    c.Frame(88, 514, 300, 22, 0xFFB0A08Au);
    c.Frame(0, 0, 723, 540, kCashArtInk);
    return c.Bmp();
}

// A cell: the name band, the picture's frame and the price band.
std::vector<uint8_t> CashArtCell(int h, bool limited)
{
    CashArtCanvas c(172, h, 0xFFFFFBF2u);
    c.Rect(0, 0, 172, 21, 0xFFF0E2CCu);
    c.Frame(4, 22, 77, 102 + (limited ? 29 : 0), 0xFFD0BFA4u);
    c.Rect(86, 44, 80, 18, 0xFFB06A4Au);
    if (limited)
        c.Rect(6, 32, 73, 16, 0xFFD24A3Au);
    c.Frame(0, 0, 172, h, 0xFFC9B79Cu);
    return c.Bmp();
}

// A banner: bands of colour with a lighter stripe that carries its words.
std::vector<uint8_t> CashArtBanner(uint32_t a, uint32_t b, const std::string& words)
{
    CashArtCanvas c(531, 51, a);
    for (int x = 0; x < 531; x += 40)
        c.Rect(x, 0, 20, 51, b);
    c.Rect(20, 14, 200, 22, 0xFFFFF6E0u);
    c.Text(words, 12, kCashArtInk, 120, 25, true);
    return c.Bmp();
}

// A Voriza box: a title band, the needs plate, the slot rows (or the one slot), the list's
// place and the button row.
std::vector<uint8_t> VorizaArtBackground(bool upgrade)
{
    CashArtCanvas c(400, 250, 0xFFF2EADCu);
    c.Rect(0, 0, 400, 17, 0xFF6A5A8Au);
    c.Rect(24, 40, 180, 52, 0xFFE6DAC6u);
    c.Rect(94, 72, 40, 16, 0xFF6A5A8Au);
    if (upgrade)
        c.Frame(100, 164, 27, 27, 0xFF8A7A9Au);
    else
        for (int n = 0; n < 10; ++n)
            c.Frame((n >= 5 ? 42 : 33) + (n % 5) * 34 - 1, (n >= 5 ? 183 : 162) - 1, 26, 26, 0xFF8A7A9Au);
    c.Rect(241, 17, 150, 204, 0xFFF7F7FFu);
    c.Frame(0, 0, 400, 250, kCashArtInk);
    return c.Bmp();
}

std::vector<SampleData::File> VorizaArtFiles()
{
    std::vector<SampleData::File> files;
    const std::string folder = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\voriza\\";
    auto add = [&](const std::string& name, std::vector<uint8_t> bytes) {
        files.push_back({folder + name, std::move(bytes)});
    };
    add("bg_voriza.bmp", VorizaArtBackground(false));
    add("bg_vorizaUpgrade.bmp", VorizaArtBackground(true));
    const struct
    {
        const char* base;
        int w, h;
    } buttons[] = {{"btn_cancel", 52, 20}, {"btn_make", 52, 20}, {"btn_moveitem", 24, 24}};
    for (const auto& b : buttons)
    {
        const std::string base = b.base;
        add(base + "_out.bmp", CashArtPlate(b.w, b.h, 0xFFD8CCE8u));
        add(base + "_over.bmp", CashArtPlate(b.w, b.h, 0xFFE8DCF8u));
        add(base + "_press.bmp", CashArtPlate(b.w, b.h, 0xFFB8ACC8u));
        add(base + "_dis.bmp", CashArtPlate(b.w, b.h, 0xFFC0C0C0u, 0xFF909090u));
    }
    add("shadow_item_off.bmp", CashArtPlate(32, 8, 0xFFC8C0D0u, 0xFFC8C0D0u));
    add("icon_notify.bmp", CashArtPlate(14, 14, 0xFFE04030u));
    add("list_selected_item.bmp", CashArtPlate(104, 30, 0xFFE0D8F8u, 0xFFA090D0u));
    add("scrollbar_bg_top.bmp", CashArtPlate(9, 4, 0xFFD0C8E0u, 0xFFD0C8E0u));
    add("scrollbar_bg_mid.bmp", CashArtPlate(9, 4, 0xFFE0D8F0u, 0xFFE0D8F0u));
    add("scrollbar_bg_btm.bmp", CashArtPlate(9, 4, 0xFFD0C8E0u, 0xFFD0C8E0u));
    for (const char* look : {"out", "over", "press"})
        for (const char* piece : {"top", "mid", "btm"})
            add(std::string("scrollbar_thumb_") + look + "_" + piece + ".bmp",
                CashArtPlate(9, 4, 0xFF8A7AAAu, 0xFF8A7AAAu));
    return files;
}

} // namespace

std::vector<SampleData::File> SampleShopArt::Files()
{
    std::vector<SampleData::File> files;
    const std::string folder = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\cashshop\\";
    auto add = [&](const std::string& name, std::vector<uint8_t> bytes) {
        files.push_back({folder + name, std::move(bytes)});
    };
    add("img_shop_bg.bmp", CashArtBackground(false));
    add("img_shop_bg2.bmp", CashArtBackground(true));
    for (int tab : {0, 1, 2, 3, 4, 5, 6, 7, 9})
    {
        const std::string base = "img_shop_tap" + std::to_string(tab);
        add(base + "_off.bmp", CashArtPlate(56, 26, 0xFFE6D4B8u));
        add(base + "_on.bmp", CashArtPlate(56, 26, 0xFFFFF4DEu, 0xFFB0402Au));
        add(base + "_disable.bmp", CashArtPlate(56, 26, 0xFFBDB5AAu, 0xFF8C8478u));
    }
    // The page arrows; the previous-page one is narrower, as it ends where the page
    // number's line begins.
    for (const auto& [arrow, width] : {std::pair{"bt_arrowL2", 14}, std::pair{"bt_arrowL", 11},
                                       std::pair{"bt_arrowR", 14}, std::pair{"bt_arrowR2", 14}})
    {
        add(std::string(arrow) + "_off.bmp", CashArtPlate(width, 14, 0xFFD9C6A8u));
        add(std::string(arrow) + "_on.bmp", CashArtPlate(width, 14, 0xFFF2E2C6u));
    }
    const struct
    {
        const char* base;
        int w, h;
        uint32_t fill;
    } plates[] = {{"btn_charge", 62, 20, 0xFFE0A040u}, {"btn_refresh", 70, 20, 0xFFD8C4A4u},
                  {"btn_buy", 154, 26, 0xFFC05A3Au},   {"btn_add", 80, 22, 0xFFE8B060u},
                  {"btn_searchbar", 40, 20, 0xFFD8C4A4u}, {"btn_plus", 9, 8, 0xFFE8D8C0u},
                  {"btn_minus", 9, 8, 0xFFE8D8C0u}};
    for (const auto& p : plates)
    {
        const std::string base = p.base;
        add(base + "_normal.bmp", CashArtPlate(p.w, p.h, p.fill));
        add(base + "_over.bmp", CashArtPlate(p.w, p.h, p.fill | 0x00202020u));
        add(base + "_press.bmp", CashArtPlate(p.w, p.h, p.fill & 0xFFD0D0D0u));
    }
    add("btn_add_disable.bmp", CashArtPlate(80, 22, 0xFFB8B0A4u, 0xFF8C8478u));
    add("btn_close.bmp", CashArtPlate(9, 9, 0xFFD05040u));
    add("img_shop_itemBg.bmp", CashArtCell(126, false));
    add("img_shop_item_bg2.bmp", CashArtCell(189, true));
    add("img_shop_itemBg2.bmp", CashArtPlate(172, 54, 0xFFFFFBF2u, 0xFFC9B79Cu));
    {
        CashArtCanvas c(70, 70, kCashArtKey);
        c.Rect(0, 26, 70, 18, 0xFF404040u);
        add("img_shop_soldout.bmp", c.Bmp());
    }
    add("img_shop_cart_bg.bmp", CashArtPlate(185, 350, 0xFFF4ECDEu, 0xFFC9B79Cu));
    for (const char* piece : {"shop_scroll_up", "shop_scroll_down"})
        add(std::string(piece) + ".bmp", CashArtPlate(7, 7, 0xFFB09070u));
    for (const char* piece : {"shop_bar_up", "shop_bar_mid", "shop_bar_down"})
        add(std::string(piece) + ".bmp", CashArtPlate(7, 4, 0xFF8A5A44u, 0xFF8A5A44u));
    add("btn_ad_off.bmp", CashArtPlate(8, 8, 0xFFD0C0A8u));
    add("btn_ad_on.bmp", CashArtPlate(8, 8, 0xFFC05A3Au));
    add("img_banner_meadow.bmp", CashArtBanner(0xFF7FB069u, 0xFF92C27Au, "Meadow week: new goods"));
    add("img_banner_lantern.bmp", CashArtBanner(0xFFE0A040u, 0xFFEAB45Cu, "Lantern night: see the page"));
    std::vector<SampleData::File> voriza = VorizaArtFiles();
    files.insert(files.end(), std::make_move_iterator(voriza.begin()), std::make_move_iterator(voriza.end()));
    return files;
}
