#include "tools/sampledata/SampleStyleArt.h"

#include "platform/text/CodePage.h"
#include "tools/sampledata/ArtCanvas.h"

#include <cstdio>
#include <string>

namespace
{

constexpr uint32_t kStyleInk = 0xFF5A4A6Au;
// The picture's colour key: what is drawn in it stays see-through.
constexpr uint32_t kClear = 0xFFFF00FFu;

std::vector<uint8_t> Plate(int w, int h, uint32_t fill, uint32_t edge = kStyleInk)
{
    ArtCanvas c(w, h, fill);
    c.Frame(0, 0, w, h, edge);
    return c.Bmp();
}

// The shop's back: clear over the title bar, a tab strip on the left, the page area and
// the bottom band of the vodo line and the buy button.
std::vector<uint8_t> ShopBack()
{
    ArtCanvas c(400, 250, 0xFFF7F2F8u);
    c.Rect(0, 0, 400, 17, kClear);
    c.Rect(0, 17, 40, 204, 0xFFE4DAEEu);
    c.Frame(40, 17, 360, 206, 0xFFC8B8D8u);
    c.Rect(0, 222, 400, 28, 0xFFEDE4F4u);
    c.Frame(0, 17, 400, 233, kStyleInk);
    return c.Bmp();
}

// A tab: a coloured band with a mark of the tab's own colour, brighter when chosen.
std::vector<uint8_t> Tab(uint32_t mark, bool on)
{
    ArtCanvas c(36, 48, on ? 0xFFFFFFFFu : 0xFFD8CCE6u);
    c.Rect(9, 13, 18, 22, mark);
    c.Frame(0, 0, 36, 48, on ? kStyleInk : 0xFF9A8AB0u);
    return c.Bmp();
}

// An arrow-like button: a pointed block, the rest clear.
std::vector<uint8_t> Arrow(bool right, uint32_t fill)
{
    ArtCanvas c(12, 16, kClear);
    for (int x = 0; x < 12; ++x)
    {
        const int reach = right ? 11 - x : x;
        const int half = reach * 8 / 11;
        c.Rect(x, 8 - half, 1, 2 * half, fill);
    }
    return c.Bmp();
}

std::vector<uint8_t> Shadow(int w, int h, uint32_t fill)
{
    ArtCanvas c(w, h, kClear);
    c.Rect(2, 2, w - 4, h - 4, fill);
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleStyleArt::Files()
{
    std::vector<SampleData::File> files;
    const std::string shop = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\styleshop\\";
    auto add = [&](const std::string& name, std::vector<uint8_t> bytes) {
        files.push_back({shop + name, std::move(bytes)});
    };

    add("bg_styling.bmp", ShopBack());
    const struct
    {
        const char* name;
        uint32_t mark;
    } tabs[] = {{"hair", 0xFF8A5A3Au},
                {"accessories", 0xFFD0A040u},
                {"2ndcostume", 0xFF5A8AC0u},
                {"favorite", 0xFFD05A7Au}};
    for (const auto& t : tabs)
    {
        const std::string tab = std::string("tab_") + t.name;
        add(tab + "_off.bmp", Tab(t.mark, false));
        add(tab + "_off_over.bmp", Tab(t.mark | 0x00303030u, false));
        add(tab + "_on.bmp", Tab(t.mark, true));
        add(tab + "_on_over.bmp", Tab(t.mark | 0x00303030u, true));
    }
    add("btn_buy_out.bmp", Plate(78, 20, 0xFFE0B46Au));
    add("btn_buy_over.bmp", Plate(78, 20, 0xFFF0C47Au));
    add("btn_buy_down.bmp", Plate(78, 20, 0xFFC0944Au));
    add("btn_buy_disable.bmp", Plate(78, 20, 0xFFC8C8C8u, 0xFF9A9A9Au));

    // The preview's buttons and shadows.
    add("arrow_chr_l_upper_out.bmp", Arrow(false, 0xFF9A8AB0u));
    add("arrow_chr_l_upper_over.bmp", Arrow(false, 0xFF6A5A90u));
    add("arrow_chr_r_upper_out.bmp", Arrow(true, 0xFF9A8AB0u));
    add("arrow_chr_r_upper_over.bmp", Arrow(true, 0xFF6A5A90u));
    add("btn_favorite_off.bmp", Plate(16, 16, 0xFFF0E0E8u));
    add("btn_favorite_off_over.bmp", Plate(16, 16, 0xFFF8D0E0u));
    add("btn_favorite_on.bmp", Plate(16, 16, 0xFFE05A8Au));
    for (const char* state : {"out", "over", "press"})
    {
        const uint32_t shade = std::string(state) == "out"    ? 0xFFDCE8F4u
                               : std::string(state) == "over" ? 0xFFC4DCF4u
                                                              : 0xFFA4BCD4u;
        add(std::string("btn_refresh_") + state + ".bmp", Plate(16, 16, shade));
        add(std::string("btn_rotatearrow_l_") + state + ".bmp", Plate(18, 12, shade));
        add(std::string("btn_rotatearrow_r_") + state + ".bmp", Plate(18, 12, shade));
        add(std::string("btn_delete_") + state + ".bmp", Plate(14, 14, shade | 0x00400000u));
    }
    add("shadow_chr_off.bmp", Shadow(56, 16, 0xFFD8D0E0u));
    add("shadow_chr_on.bmp", Shadow(56, 16, 0xFFF0C860u));

    // The hair page: the colour plate and a button for each sample hair colour and for the
    // dye remover.
    add("line_dotted_2px.bmp", Plate(2, 204, 0xFFC8B8D8u, 0xFFC8B8D8u));
    add("bg_styling_color.bmp", Plate(110, 66, 0xFFEDE4F4u, 0xFFC8B8D8u));
    const uint32_t colours[] = {0xFFB0B0A8u, 0xFFE0C070u, 0xFF8A4B2Au, 0xFFA8A8A0u, 0xFFE0C070u};
    for (int i = 0; i <= 4; ++i)
    {
        char stem[16];
        std::snprintf(stem, sizeof stem, "color%02d", i);
        // Each chip shows its colour as a swatch on a light plate.
        const auto chip = [&](uint32_t edge) {
            ArtCanvas c(20, 20, 0xFFFBF8FCu);
            c.Frame(0, 0, 20, 20, edge);
            c.Rect(5, 5, 10, 10, colours[i]);
            c.Frame(5, 5, 10, 10, 0xFF4A3A5Au);
            return c.Bmp();
        };
        add(std::string(stem) + "_off.bmp", chip(0xFF9A8AB0u));
        add(std::string(stem) + "_on.bmp", chip(0xFFE04A3Au));
        if (i > 0)
            add(std::string(stem) + "_off_over.bmp", chip(0xFF4A3A5Au));
    }

    // The purchase list.
    add("check_able.bmp", Plate(13, 13, 0xFF6A9A5Au));
    add("check_disable.bmp", Plate(13, 13, 0xFFA0B0A0u));
    add("Notcheck.bmp", Plate(13, 13, 0xFFFFFFFFu));
    add("checkbox_off.bmp", Plate(190, 24, 0xFFFBF8FCu, 0xFFE4DAEEu));
    add("checkbox_mini_off.bmp", Plate(112, 14, 0xFFFBF8FCu, 0xFFE4DAEEu));
    add("checkbox_mini_on.bmp", Plate(11, 11, 0xFF6A9A5Au));
    add("checkbox_mini_non.bmp", Shadow(11, 11, kClear));
    add("line_dotted_1px_light.bmp", Plate(190, 1, 0xFFE4DAEEu, 0xFFE4DAEEu));
    add("icon_vodo.bmp", Plate(20, 20, 0xFFF0D050u, 0xFFB09020u));
    add("icon_color_off.bmp", Plate(20, 20, 0xFFFFFFFFu, 0xFFB0B0B0u));

    // The headgear grid, the costume boxes.
    add("shadow_item_off.bmp", Shadow(30, 24, 0xFFD8D0E0u));
    add("shadow_item_on.bmp", Shadow(30, 24, 0xFFF0C860u));
    add("checkbox.bmp", Plate(19, 15, 0xFFFFFFFFu));
    return files;
}
