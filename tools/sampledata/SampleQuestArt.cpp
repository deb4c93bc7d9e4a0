#include "tools/sampledata/SampleQuestArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"
#include "tools/sampledata/SampleCaptions.h"

#include <string>

namespace
{

constexpr uint32_t kQuestArtKey = 0xFFFF00FFu;
constexpr uint32_t kQuestArtPaper = 0xFFF7F4EEu;
constexpr uint32_t kQuestArtRim = 0xFF8A7A60u;

// A window back: a title band with the window's name, a rim and the list's column.
std::vector<uint8_t> QuestBack(int w, int h, bool withPane)
{
    ArtCanvas c(w, h, kQuestArtPaper);
    c.Rect(0, 0, w, 22, 0xFF6A88B8u);
    c.Frame(0, 0, w, h, kQuestArtRim);
    SampleCaptions::Write(c.pixels, w, 8, 4, "Quests", 0xFFFFFFu, 12);
    c.Frame(31, 74, 272, h - 74 - 34, 0xFFC8BCA8u);
    if (withPane)
        c.Frame(311, 24, 281, 375, 0xFFC8BCA8u);
    return c.Bmp();
}

// The three tab strips, the named tab lit.
std::vector<uint8_t> QuestTabs(int lit)
{
    ArtCanvas c(29, 358, kQuestArtKey);
    for (int tab = 0; tab < 3; ++tab)
    {
        const int y = 1 + 120 * tab;
        c.Rect(0, y, 29, 118, tab == lit ? 0xFFFFFFFFu : 0xFFCCD4E0u);
        c.Frame(0, y, 29, 118, kQuestArtRim);
        // The tab's name, a letter under the other.
        static const char* const kNames[3] = {"ACTIVE", "PICKS", "PAUSED"};
        const std::string name = kNames[tab];
        for (size_t i = 0; i < name.size(); ++i)
            SampleCaptions::Write(c.pixels, c.width, 10, y + 14 + 15 * static_cast<int>(i), name.substr(i, 1),
                                  tab == lit ? 0x3060A0u : 0x506070u, 11);
    }
    return c.Bmp();
}

// A category icon: a coloured disc on the key; the inactive one greyed.
std::vector<uint8_t> QuestIcon(uint32_t colour)
{
    ArtCanvas c(18, 18, kQuestArtKey);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
        {
            const int dx = 2 * x - 17, dy = 2 * y - 17;
            if (dx * dx + dy * dy <= 17 * 17)
                c.Rect(x, y, 1, 1, colour);
        }
    c.Rect(6, 8, 6, 2, 0xFFFFFFFFu);
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleQuestArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const std::string q = ui + "UIRenewal\\questui\\";
    std::vector<SampleData::File> files;
    auto states = [&](const std::string& base, int w, int h, uint32_t fill) {
        files.push_back({base + "_normal.bmp", fixtures::FramedBmp(w, h, fill, kQuestArtRim)});
        files.push_back({base + "_mouseon.bmp", fixtures::FramedBmp(w, h, 0xFFFFFFFFu, kQuestArtRim)});
        files.push_back({base + "_pressed.bmp", fixtures::FramedBmp(w, h, 0xFFB8C8E0u, kQuestArtRim)});
        files.push_back({base + "_disabled.bmp", fixtures::FramedBmp(w, h, 0xFFDADADAu, 0xFF969696u)});
    };

    // The quest window: both backs, the tabs, the rows, the buttons and the boxes.
    files.push_back({q + "img_quest_bg.bmp", QuestBack(592, 435, true)});
    files.push_back({q + "img_quest_bg_small.bmp", QuestBack(312, 459, false)});
    files.push_back({q + "tap_quest_active.bmp", QuestTabs(0)});
    files.push_back({q + "tap_quest_news.bmp", QuestTabs(1)});
    files.push_back({q + "tap_quest_inactive.bmp", QuestTabs(2)});
    files.push_back({q + "img_quest_bg_selected.bmp", fixtures::FramedBmp(271, 36, 0xFFDCE8F8u, 0xFF6A88B8u)});
    files.push_back({q + "img_quest_bg_unselected.bmp", fixtures::FramedBmp(271, 36, 0xFFFFFFFFu, 0xFFE0DCD4u)});
    states(q + "btn_mini", 16, 14, 0xFFE0E8F4u);
    states(q + "btn_maxi", 16, 14, 0xFFE0E8F4u);
    states(q + "btn_close", 14, 14, 0xFFF0D0D0u);
    states(q + "btn_help", 18, 18, 0xFFF4F0D0u);
    states(q + "btn_active", 64, 22, 0xFFDCF0DCu);
    states(q + "btn_inactive", 64, 22, 0xFFF0DCDCu);
    // The combo's pictures are named with the prefix and the state straight after it.
    for (const char* state : {"normal", "mouseon", "pressed", "disabled"})
        files.push_back({q + "combobox_btn_" + state + ".bmp", fixtures::FramedBmp(16, 18, 0xFFE0E8F4u, kQuestArtRim)});
    files.push_back({q + "combobox_btn_bg.bmp", fixtures::FramedBmp(96, 18, 0xFFFFFFFFu, kQuestArtRim)});
    files.push_back({q + "searchbar_bg.bmp", fixtures::FramedBmp(121, 18, 0xFFFFFFFFu, kQuestArtRim)});
    files.push_back({q + "btn_searchbar_normal.bmp", fixtures::FramedBmp(26, 18, 0xFFE0E8F4u, kQuestArtRim)});
    files.push_back({q + "btn_searchbar__mouseon.bmp", fixtures::FramedBmp(26, 18, 0xFFFFFFFFu, kQuestArtRim)});
    files.push_back({q + "btn_searchbar_pressed.bmp", fixtures::FramedBmp(26, 18, 0xFFB8C8E0u, kQuestArtRim)});
    files.push_back({q + "btn_searchbar_disabled.bmp", fixtures::FramedBmp(26, 18, 0xFFDADADAu, 0xFF969696u)});
    files.push_back({q + "btn_checka_on.bmp", fixtures::FramedBmp(13, 13, 0xFF3060A0u, kQuestArtRim)});
    files.push_back({q + "btn_checka_off.bmp", fixtures::FramedBmp(13, 13, 0xFFFFFFFFu, kQuestArtRim)});
    files.push_back({q + "btn_toggle_on.bmp", fixtures::FramedBmp(20, 19, 0xFF60A060u, kQuestArtRim)});
    files.push_back({q + "btn_toggle_off.bmp", fixtures::FramedBmp(20, 19, 0xFFD8D8D8u, kQuestArtRim)});
    // The detail pane's title band and bar track.
    files.push_back({q + "Info_title.bmp", fixtures::FramedBmp(280, 35, 0xFFE8EEF8u, 0xFF6A88B8u)});
    files.push_back({q + "Info_scrooll.bmp", fixtures::FramedBmp(9, 373, 0xFFE8E8E8u, 0xFFC0C0C0u)});

    // The list's and the pane's scroll bar pieces, the pane's rule and rose, its page
    // backs (the wide one of the small layout too) and the suggested quest's boxes and
    // picture.
    files.push_back({q + "btn_scroll_arrow_up.bmp", fixtures::FramedBmp(9, 12, 0xFFC8D4E8u, kQuestArtRim)});
    files.push_back({q + "btn_scroll_arrow_down.bmp", fixtures::FramedBmp(9, 12, 0xFFC8D4E8u, kQuestArtRim)});
    for (const char* piece : {"btn_scroll_thumb_up.bmp", "btn_scroll_thumb_mid.bmp", "btn_scroll_thumb_down.bmp"})
        files.push_back({q + piece, fixtures::FramedBmp(9, 4, 0xFF8AA0C8u, 0xFF8AA0C8u)});
    files.push_back({q + "img_quest_line.bmp", fixtures::FramedBmp(250, 2, 0xFFC8BCA8u, 0xFFC8BCA8u)});
    files.push_back({q + "img_ruroze.bmp", QuestIcon(0xFFD06080u)});
    const std::string news = q + "news_quest\\";
    for (const char* back : {"questview_bg", "news_reeds"})
    {
        files.push_back({news + back + ".bmp", fixtures::FramedBmp(271, 338, 0xFFFFFFFFu, 0xFFE8E2D8u)});
        files.push_back({news + back + "_3.bmp", fixtures::FramedBmp(271, 127, 0xFFFFFFFFu, 0xFFE8E2D8u)});
    }
    for (const char* box : {"bg_quest01", "bg_quest02"})
    {
        files.push_back({news + box + "_top.tga", fixtures::Tga(262, 4, 32, std::vector<uint32_t>(262 * 4, 0xFFB8A890u))});
        files.push_back(
            {news + box + "_center.tga", fixtures::Tga(262, 1, 32, std::vector<uint32_t>(262, 0xFFF4EEE2u))});
        files.push_back(
            {news + box + "_bottom.tga", fixtures::Tga(262, 4, 32, std::vector<uint32_t>(262 * 4, 0xFFB8A890u))});
    }

    // The category icons, each with its inactive look.
    const struct
    {
        const char* name;
        uint32_t colour;
    } icons[] = {{"ico_nq", 0xFF909090u}, {"ico_mq", 0xFFD04040u}, {"ico_ep", 0xFF4070D0u}, {"ico_dq", 0xFF40A060u},
                 {"ico_lq", 0xFFC08030u}, {"ico_jq", 0xFF8050B0u}, {"ico_gq", 0xFF30A0A0u}, {"ico_ev", 0xFFE070A0u}};
    for (const auto& icon : icons)
    {
        files.push_back({q + "icon_quest\\" + icon.name + ".bmp", QuestIcon(icon.colour)});
        files.push_back({q + "icon_quest\\" + icon.name + "_inactive.bmp", QuestIcon(0xFFB8B8B8u)});
    }

    // The quest detail window: its two backs, the section rose, the line and the reward frame.
    const std::string d = ui + "renew_questui\\";
    files.push_back({d + "bg_questSub.bmp", QuestBack(342, 412, false)});
    files.push_back({d + "bg_questSub2.bmp", QuestBack(342, 412, false)});
    files.push_back({d + "img_ruroze.bmp", QuestIcon(0xFFD06080u)});
    files.push_back({d + "img_line.bmp", fixtures::FramedBmp(330, 2, 0xFFC8BCA8u, 0xFFC8BCA8u)});
    files.push_back({d + "img_questIocn.bmp", fixtures::FramedBmp(36, 36, 0xFFFFFFFFu, kQuestArtRim)});
    for (const char* close : {"btn_close.bmp", "btn_close_a.bmp", "btn_close_b.bmp"})
        files.push_back({ui + "basic_interface\\" + close, fixtures::FramedBmp(42, 20, 0xFFF0D0D0u, kQuestArtRim)});
    files.push_back({d + "news_reeds.bmp", fixtures::FramedBmp(336, 210, 0xFFE8F0E0u, 0xFFA0B090u)});
    files.push_back({d + "bg_quest01.bmp", fixtures::FramedBmp(324, 138, 0xFFF4EEE2u, 0xFFB8A890u)});
    files.push_back({d + "bg_quest02.bmp", fixtures::FramedBmp(208, 92, 0xFFF4EEE2u, 0xFFB8A890u)});
    files.push_back({d + "bt_scrollbar_arrow_upper.bmp", fixtures::FramedBmp(5, 4, 0xFF8AA0C8u, 0xFF8AA0C8u)});
    files.push_back({d + "bt_scrollbar_arrow_down.bmp", fixtures::FramedBmp(5, 4, 0xFF8AA0C8u, 0xFF8AA0C8u)});
    files.push_back({d + "bt_scrollBar_up.bmp", fixtures::FramedBmp(7, 4, 0xFF6A88B8u, 0xFF6A88B8u)});
    files.push_back({d + "bt_scrollBar_down.bmp", fixtures::FramedBmp(7, 4, 0xFF6A88B8u, 0xFF6A88B8u)});

    // The private airship: its back, the three pay buttons and the notice mark.
    const std::string a = ui + "private_airplane\\";
    files.push_back({a + "bg_pay.bmp", QuestBack(208, 110, false)});
    for (const char* pay : {"btn_Pay1", "btn_Pay2", "btn_Pay3"})
    {
        files.push_back({a + pay + "_normal.bmp", fixtures::FramedBmp(62, 56, 0xFFF4ECD8u, kQuestArtRim)});
        files.push_back({a + pay + "_over.bmp", fixtures::FramedBmp(62, 56, 0xFFFFFFFFu, kQuestArtRim)});
        files.push_back({a + pay + "_press.bmp", fixtures::FramedBmp(62, 56, 0xFFE0D0B0u, kQuestArtRim)});
        files.push_back({a + pay + "_disabled.bmp", fixtures::FramedBmp(62, 56, 0xFFDADADAu, 0xFF969696u)});
    }
    files.push_back({a + "ico_notic.bmp", QuestIcon(0xFFE0A020u)});
    return files;
}
