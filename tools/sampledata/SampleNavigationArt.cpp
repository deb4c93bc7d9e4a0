#include "tools/sampledata/SampleNavigationArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace
{

constexpr uint32_t kNaviArtKey = 0xFFFF00FFu;

struct NaviArtCanvas
{
    NaviArtCanvas(int w, int h, uint32_t fill)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill)
    {
    }
    void Rect(int x, int y, int w, int h, uint32_t colour)
    {
        for (int row = std::max(y, 0); row < std::min(y + h, height); ++row)
            for (int col = std::max(x, 0); col < std::min(x + w, width); ++col)
                pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] = colour;
    }
    void Frame(int x, int y, int w, int h, uint32_t colour)
    {
        Rect(x, y, w, 1, colour);
        Rect(x, y + h - 1, w, 1, colour);
        Rect(x, y, 1, h, colour);
        Rect(x + w - 1, y, 1, h, colour);
    }
    std::vector<uint8_t> Bmp() const { return fixtures::Bmp24(width, height, pixels); }

    int width, height;
    std::vector<uint32_t> pixels;
};

// A framed plate; the buttons' words are drawn on it with the other captions.
std::vector<uint8_t> NaviArtPlate(int w, int h, uint32_t fill, uint32_t ink)
{
    NaviArtCanvas c(w, h, fill);
    c.Frame(0, 0, w, h, ink);
    return c.Bmp();
}

// A round-ish icon on the transparent key.
std::vector<uint8_t> NaviArtIcon(int w, int h, uint32_t colour)
{
    NaviArtCanvas c(w, h, kNaviArtKey);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int dx = 2 * x - (w - 1), dy = 2 * y - (h - 1);
            if (dx * dx + dy * dy <= (w - 1) * (h - 1))
                c.Rect(x, y, 1, 1, colour);
        }
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleNavigationArt::Files()
{
    std::vector<SampleData::File> files;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const std::string n3 = ui + "navigation_interface3\\";
    const auto states = [&](const std::string& stem, int w, int h, uint32_t fill, uint32_t ink) {
        uint32_t shade = 0;
        for (const char* state : {"_normal", "_over", "_press"})
        {
            files.push_back({stem + state + ".bmp", NaviArtPlate(w, h, fill - shade, ink)});
            shade += 0x181818u;
        }
    };
    // Title buttons of the small layout, the search bar and its buttons.
    states(n3 + "btn_close", 13, 13, 0xFFE8E8E8u, 0xFF404040u);
    states(n3 + "btn_maximize", 13, 13, 0xFFE8E8E8u, 0xFF404040u);
    states(n3 + "btn_searchbar", 27, 18, 0xFFD8E4F4u, 0xFF305080u);
    states(n3 + "btn_Navidata_Open", 30, 18, 0xFFE4ECD8u, 0xFF507030u);
    states(n3 + "btn_roadlistwnd", 30, 18, 0xFFE4ECD8u, 0xFF507030u);
    files.push_back({n3 + "bt_back.bmp", NaviArtPlate(22, 18, 0xFFF0E0C0u, 0xFF806030u)});
    files.push_back({n3 + "bt_back_on.bmp", NaviArtPlate(22, 18, 0xFFE0C8A0u, 0xFF806030u)});
    files.push_back({n3 + "bg_search.bmp", NaviArtPlate(111, 18, 0xFFFFFFFFu, 0xFF8090A0u)});
    files.push_back({n3 + "bg_combo.bmp", NaviArtPlate(61, 18, 0xFFF4F4F4u, 0xFF8090A0u)});
    for (const char* state : {"_out", "_over", "_press"})
        files.push_back({n3 + "dropdown_on" + state + ".bmp", NaviArtPlate(13, 18, 0xFFD8E4F4u, 0xFF305080u)});
    // List icons: map, NPC, monster, start, waypoint and goal.
    const struct
    {
        const char* name;
        uint32_t colour;
    } icons[] = {{"icon_list_map.bmp", 0xFF3C9A40u},   {"icon_list_npc.bmp", 0xFF3060C0u},
                 {"icon_list_mob.bmp", 0xFFC03030u},   {"icon_list_Start.bmp", 0xFF30A0A0u},
                 {"icon_list_Riute.bmp", 0xFFA0A030u}, {"icon_list_Target.bmp", 0xFFC06020u}};
    for (const auto& icon : icons)
        files.push_back({n3 + icon.name, NaviArtIcon(10, 10, icon.colour)});
    // The lists' narrow scroll bar: the track with its two arrows, then the thumb's top,
    // its body (repeated down its length) and its bottom.
    {
        constexpr uint32_t kTrack = 0xFFE4E8F0u, kArrow = 0xFF506880u, kThumb = 0xFF8494B4u;
        for (const bool up : {true, false})
        {
            NaviArtCanvas arrow(7, 7, kTrack);
            for (int row = 0; row < 3; ++row)
                arrow.Rect(3 - row, up ? 2 + row : 4 - row, 1 + 2 * row, 1, kArrow);
            files.push_back({n3 + (up ? "Navi_scroll_up.bmp" : "Navi_scroll_down.bmp"), arrow.Bmp()});
        }
        NaviArtCanvas track(7, 7, kTrack);
        track.Rect(3, 0, 1, 7, 0xFFC8D0DCu);
        files.push_back({n3 + "Navi_scroll_mid.bmp", track.Bmp()});
        NaviArtCanvas top(7, 2, kNaviArtKey), body(7, 1, kNaviArtKey), bottom(7, 2, kNaviArtKey);
        top.Rect(2, 0, 3, 1, kThumb);
        top.Rect(1, 1, 5, 1, kThumb);
        body.Rect(1, 0, 5, 1, kThumb);
        bottom.Rect(1, 0, 5, 1, kThumb);
        bottom.Rect(2, 1, 3, 1, kThumb);
        files.push_back({n3 + "Navi_bar_up.bmp", top.Bmp()});
        files.push_back({n3 + "Navi_bar_down.bmp", body.Bmp()});
        files.push_back({n3 + "Navi_bar_mid.bmp", bottom.Bmp()});
    }
    // The road icons: eight buttons and the picker's background and frame.
    for (int icon = 1; icon <= 8; ++icon)
        states(n3 + "btn_roadIocn_select" + std::to_string(icon), 30, 18,
               0xFFF0F0FFu - static_cast<uint32_t>(icon) * 0x0C0C00u, 0xFF203060u);
    {
        NaviArtCanvas back(158, 85, 0xFFF4F4F4u);
        for (int icon = 1; icon <= 8; ++icon)
        {
            const int x = icon <= 4 ? icon * 36 - 26 : icon * 36 - 170;
            const int y = icon <= 4 ? 24 - 17 : 60 - 17;
            back.Frame(x + 1, y + 1, 30, 28, 0xFF8090A0u);
            back.Rect(x + 10, y + 8, 12, 12, 0xFF000000u + 0x203060u * static_cast<uint32_t>(icon % 4 + 1));
        }
        files.push_back({n3 + "bg_roadIocn_select.bmp", back.Bmp()});
        NaviArtCanvas frame(32, 32, kNaviArtKey);
        frame.Frame(0, 0, 32, 32, 0xFFFF8000u);
        frame.Frame(1, 1, 30, 30, 0xFFFF8000u);
        files.push_back({n3 + "img_roadIocn_bg_select.bmp", frame.Bmp()});
    }
    // The route map's marks, the share hint's band and mouse, the lower band, the dots'
    // background of the preview.
    files.push_back({n3 + "ico_destination.bmp", NaviArtIcon(16, 21, 0xFFE03020u)});
    files.push_back({n3 + "ico_location.bmp", NaviArtIcon(12, 12, 0xFF2060F0u)});
    files.push_back({n3 + "back.bmp", NaviArtPlate(32, 16, 0xFFFFFFFFu, 0xFFFFFFFFu)});
    files.push_back({n3 + "icon_mouse.bmp", NaviArtIcon(14, 20, 0xFFF0F0F0u)});
    files.push_back({n3 + "bg_down.bmp", NaviArtPlate(272, 24, 0xFFE4E8F0u, 0xFFB0B8C8u)});
    {
        NaviArtCanvas dots(130, 190, kNaviArtKey);
        for (int y = 4; y < 190; y += 8)
            for (int x = 4; x < 130; x += 8)
                dots.Rect(x, y, 1, 1, 0xFFD0D0D0u);
        files.push_back({n3 + "bg_dot.bmp", dots.Bmp()});
    }
    files.push_back({ui + "Anibackground.bmp", NaviArtPlate(116, 116, 0xFFE8F0E0u, 0xFFA0B090u)});
    files.push_back({ui + "navigation_interface\\NaviHelp_off.bmp", NaviArtPlate(11, 11, 0xFFE8E8E8u, 0xFF406080u)});
    files.push_back({ui + "navigation_interface\\NaviHelp_on.bmp", NaviArtPlate(11, 11, 0xFFC8D8E8u, 0xFF406080u)});
    // Share, guide and airship buttons of both looks, and the tip box button.
    for (const char* folder : {"private_airplane\\", "quil_navi\\"})
    {
        states(ui + folder + "btn_share", 60, 22, 0xFFDCE8F4u, 0xFF305080u);
        states(ui + folder + "btn_find", 60, 22, 0xFFF4E8DCu, 0xFF805030u);
        states(ui + folder + "btn_move", 124, 22, 0xFFE8F4DCu, 0xFF508030u);
    }
    states(ui + "quil_navi\\btn_tipbox", 13, 13, 0xFFF4F0D0u, 0xFF807020u);
    return files;
}
