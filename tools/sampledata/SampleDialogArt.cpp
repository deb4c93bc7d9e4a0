#include "tools/sampledata/SampleDialogArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ImfWriter.h"
#include "tests/support/SprWriter.h"
#include "tools/sampledata/ArtCanvas.h"

#include <climits>
#include <string>

namespace
{

constexpr uint32_t kDialogFill = 0xFFE4E8F0u;
constexpr uint32_t kDialogEdge = 0xFF506880u;
constexpr uint32_t kDialogButton = 0xFFD0DCE8u;
constexpr uint32_t kDialogKey = 0xFFFF00FFu;

std::vector<uint8_t> DialogPlate(int w, int h, uint32_t fill = kDialogFill, uint32_t edge = kDialogEdge)
{
    ArtCanvas c(w, h, fill);
    c.Frame(0, 0, w, h, edge);
    return c.Bmp();
}

// A window back with its title band, as the login's dialogs draw theirs whole.
std::vector<uint8_t> DialogTitledBack(int w, int h)
{
    ArtCanvas c(w, h, kDialogFill);
    c.Rect(0, 0, w, 17, 0xFF8CA4C0u);
    c.Frame(0, 0, w, h, kDialogEdge);
    return c.Bmp();
}

// One of the eight pieces of a box frame ("lu", "mu", "ru", "lm", "rm", "ld", "md",
// "rd"), 14 x 14, edged on its outer sides only so the pieces join into one line.
std::vector<uint8_t> DialogBoxPiece(const std::string& piece, uint32_t fill, uint32_t edge)
{
    ArtCanvas c(14, 14, fill);
    if (piece[0] == 'l')
        c.Rect(0, 0, 1, 14, edge);
    if (piece[0] == 'r')
        c.Rect(13, 0, 1, 14, edge);
    if (piece[1] == 'u')
        c.Rect(0, 0, 14, 1, edge);
    if (piece[1] == 'd')
        c.Rect(0, 13, 14, 1, edge);
    return c.Bmp();
}

// A Targa icon of one colour with a rim.
std::vector<uint8_t> DialogTgaIcon(int w, int h, uint32_t fill, uint32_t edge)
{
    ArtCanvas c(w, h, fill);
    c.Frame(0, 0, w, h, edge);
    return fixtures::Tga(static_cast<uint16_t>(w), static_cast<uint16_t>(h), 32, c.pixels);
}

// A sprite of `frames` palette pictures (a framed plate with `frames` marks, one lit per
// frame, so a turning reel shows) and an act of `actions` actions, each running through
// every picture, centred on the origin.
void DialogAddSprite(std::vector<SampleData::File>& files, const std::string& name, int w, int h, int frames, int actions,
               uint32_t rgb, int attachY = INT32_MIN)
{
    fixtures::SprWriter spr;
    const uint8_t colours[][3] = {{255, 0, 255},
                                  {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)},
                                  {0x30, 0x38, 0x48},
                                  {0xF8, 0xE0, 0x60}};
    for (size_t i = 0; i < 4; ++i)
        for (size_t k = 0; k < 3; ++k)
            spr.palette[i * 4 + k] = colours[i][k];
    for (int n = 0; n < frames; ++n)
    {
        fixtures::SprWriter::PaletteImage image;
        image.width = static_cast<uint16_t>(w);
        image.height = static_cast<uint16_t>(h);
        const int mark = w / (frames + 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
                const bool lit = y > h / 3 && y < h - h / 3 && x >= mark * (n + 1) - mark / 3 && x < mark * (n + 1) + mark / 3;
                image.indexes.push_back(static_cast<uint8_t>(edge ? 2 : lit ? 3 : 1));
            }
        spr.paletteImages.push_back(image);
    }
    fixtures::ActWriter act;
    for (int a = 0; a < actions; ++a)
    {
        std::vector<fixtures::ActWriter::Motion> motions;
        for (int n = 0; n < frames; ++n)
        {
            fixtures::ActWriter::Motion motion;
            fixtures::ActWriter::Clip clip;
            clip.sprIndex = n;
            // The action file keeps the picture's middle and its size; the client reads
            // its top left corner from them.
            clip.width = w;
            clip.height = h;
            motion.clips.push_back(clip);
            if (attachY != INT32_MIN)
                motion.attach.push_back(fixtures::ActWriter::Attach{0, attachY, 0});
            motions.push_back(motion);
        }
        act.actions.push_back(motions);
    }
    act.delays.assign(act.actions.size(), 4.0f);
    files.push_back({"data\\sprite\\" + name + ".spr", spr.Bytes()});
    files.push_back({"data\\sprite\\" + name + ".act", act.Bytes()});
}

} // namespace

std::vector<SampleData::File> SampleDialogArt::Files()
{
    using platform::AcpLiteral;
    const std::string ui = "data\\texture\\" + AcpLiteral("유저인터페이스") + "\\";
    const std::string basic = ui + "basic_interface\\";
    std::vector<SampleData::File> files;
    const auto add = [&](const std::string& name, std::vector<uint8_t> bytes) {
        files.push_back({name, std::move(bytes)});
    };
    // Pictures of a button in its three states, a shade darker in each; the captions
    // come from the caption table.
    const auto addStates = [&](const std::string& stem, std::initializer_list<const char*> states, int w, int h) {
        uint32_t fill = kDialogButton;
        for (const char* state : states)
        {
            add(stem + state + ".bmp", DialogPlate(w, h, fill));
            fill -= 0x101010u;
        }
    };

    // The chat room's windows: the back under the title bar and the pressed states of
    // the title bar's close button.
    add(basic + "chatwin0_bg.bmp", DialogPlate(280, 103));
    add(basic + "sys_close_off_a.bmp", DialogPlate(12, 12, kDialogButton));
    add(basic + "sys_close_off_b.bmp", DialogPlate(12, 12, 0xFFB8C8DCu));
    // The exchange: its wide title bar, the two sides' back and the dimmed trade button.
    add(basic + "titlebar_fix2.bmp", DialogPlate(560, 17, 0xFF8CA4C0u));
    {
        ArtCanvas c(560, 360, kDialogFill);
        c.Rect(279, 0, 2, 360, kDialogEdge);
        c.Frame(0, 0, 560, 360, kDialogEdge);
        add(basic + "exchange_bg2.bmp", c.Bmp());
    }
    add(ui + "btn_exchange_dis.bmp", DialogPlate(42, 20, 0xFFC8CCD0u, 0xFF909498u));
    // The storage: the search field and button, the eight category boxes (the client
    // names each in its tooltip; the box carries its first letters), the tab strip, the
    // sort list's button and back.
    add(ui + "bg_search.bmp", DialogPlate(112, 18, 0xFFFFFFFFu));
    addStates(ui + "bt_search", {"_normal", "_over", "_press"}, 32, 18);
    for (const char* stem : {"소비", "캐시", "방어구", "무기", "의상", "투사체", "카드", "기타"})
    {
        add(basic + AcpLiteral(std::string(stem) + "-1") + ".bmp", DialogPlate(23, 23, 0xFFF8E8B0u, 0xFFC09020u));
        add(basic + AcpLiteral(std::string(stem) + "-2") + ".bmp", DialogPlate(23, 23, kDialogButton));
    }
    addStates(basic + "combo_btn", {"_a", "_b", "_c"}, 14, 18);
    add(basic + "bg_setting.bmp", DialogPlate(62, 18, 0xFFFFFFFFu));
    // The tip of the day's back button.
    addStates(ui + "btn_back", {"", "_a", "_b"}, 42, 20);
    // The login's extra screens: the character merge list, the name change, the rebirth
    // question and the one-time password.
    add(ui + "login_interface\\selCharForIntergration.bmp", DialogTitledBack(540, 400));
    add(ui + "login_interface\\selCharForIntergration2.bmp", DialogTitledBack(540, 400));
    add(ui + "login_interface\\change_name.bmp", DialogTitledBack(184, 105));
    add(ui + "login_interface\\name-edit.bmp", DialogPlate(120, 18, 0xFFFFFFFFu));
    add(ui + "win_msgbox1.bmp", DialogTitledBack(280, 143));
    add(ui + "login_interface\\bg_newotp1.bmp", DialogTitledBack(280, 142));
    addStates(ui + "login_interface\\bt_otp", {"_normal", "_over", "_press"}, 60, 20);
    // The sub-chat toggles: the first and second history windows, lit while shown.
    add(basic + "st_a.tga", DialogTgaIcon(32, 32, 0xFFF8E8B0u, 0xFFC09020u));
    add(basic + "st_b.tga", DialogTgaIcon(32, 32, kDialogButton, kDialogEdge));
    add(basic + "bt_a.tga", DialogTgaIcon(32, 32, 0xFFF8E8B0u, 0xFFC09020u));
    add(basic + "bt_b.tga", DialogTgaIcon(32, 32, kDialogButton, kDialogEdge));
    // The party board's whisper button, narrow enough to leave the hint beside it clear.
    add(basic + "direct_chat.bmp", DialogPlate(28, 20, kDialogButton));
    // The basic window's row of sixteen buttons, two rows of eight in its 280 x 48.
    for (const char* stem : {"info", "skill", "item", "map", "party", "guild", "quest", "option", "booking",
                             "btn_battle_field"})
        addStates(basic + stem, {"1", "2", "3"}, 35, 24);
    addStates(ui + "replay_interface\\rec", {"1", "2", "3"}, 35, 24);
    addStates(ui + "navigation_interface\\btn_Navigation", {"_a", "_b", "_c"}, 35, 24);
    addStates(basic + "btn_bank", {"_a", "_b", "_c"}, 35, 24);
    addStates(basic + "btn_status", {"_a", "_b", "_c"}, 35, 24);
    addStates(basic + "rodexsystem\\renewal\\mail", {"_1", "_2", "_3"}, 35, 24);
    addStates(ui + "VQ_menu_icon\\achievement", {"_1", "_2", "_3"}, 35, 24);
    // The item comparison: its box frame, back and resize grip (clear but for the grip).
    for (const char* piece : {"lu", "ru", "ld", "rd", "mu", "md", "lm", "rm"})
        add(basic + "sysbox_comparison_" + piece + ".bmp", DialogBoxPiece(piece, 0xFFF4F0E8u, 0xFF8A7A5Au));
    add(basic + "collection_Comparison_bg.bmp", DialogPlate(280, 120, 0xFFF4F0E8u, 0xFFF4F0E8u));
    {
        ArtCanvas c(16, 16, kDialogKey);
        for (int i = 0; i < 3; ++i)
            c.Rect(4 + 4 * i, 14 - 4 * i, 11 - 4 * i, 1, 0xFF8A7A5Au);
        add(basic + "btn_comparison_resize.bmp", c.Bmp());
    }
    // The icons of new mail and of the roulette, the mileage panel.
    add(basic + "rodexsystem\\renewal\\icon_noti_gotmail.bmp", DialogPlate(43, 43, 0xFFF8E8B0u, 0xFFC09020u));
    add(basic + "roullette\\RoulletteIcon.bmp", DialogPlate(43, 43, 0xFFE8C8F0u, 0xFF805090u));
    add(basic + "mileage_bg1.bmp", DialogTitledBack(150, 70));
    // The bank: its back under the title bar and its buttons.
    {
        ArtCanvas c(280, 136, kDialogFill);
        c.Frame(0, 0, 280, 136, kDialogEdge);
        c.Frame(76, 72, 103, 21, 0xFFC6C6C6u);
        add(ui + "bank\\bg_bank.bmp", c.Bmp());
    }
    addStates(ui + "bank\\btn_deposit", {"_out", "_over", "_press"}, 60, 20);
    addStates(ui + "bank\\btn_withdraw", {"_out", "_over", "_press"}, 60, 20);
    addStates(ui + "bank\\btn_upper", {"_out", "_over", "_press"}, 11, 9);
    addStates(ui + "bank\\btn_buttom", {"_out", "_over", "_press"}, 11, 9);
    for (const char* stem : {"btn_10mil", "btn_100mil", "btn_1000mil", "btn_max"})
        addStates(ui + "bank\\" + stem, {"_out", "_over", "_press"}, 46, 16);
    // Character select's word balloon over the first empty slot: dark, under the white
    // words the slot writes into it (two lines from 8 pixels down).
    {
        ArtCanvas c(92, 48, kDialogKey);
        c.Rect(0, 0, 92, 38, 0xFF34507Au);
        c.Frame(0, 0, 92, 38, 0xFF1C2C44u);
        for (int i = 0; i < 9; ++i)
            c.Rect(40 + i / 2, 38 + i, 12 - i, 1, 0xFF34507Au);
        add(ui + "select_character_ver3\\balloon.bmp", c.Bmp());
    }
    // The cart the merchant picks and the slot machine's reels (two actions of eight
    // frames: idle and spinning).
    DialogAddSprite(files, AcpLiteral("이팩트\\손수레"), 40, 28, 1, 8, 0xA07850u);
    DialogAddSprite(files, "collection_slotmachine", 150, 200, 8, 2, 0xD8C8F0u);
    // The roulette's animated start, prize and stage buttons (the sprite mode's default).
    DialogAddSprite(files, "roullette\\Start", 99, 99, 4, 1, 0xE0A040u);
    DialogAddSprite(files, "roullette\\GetWinPrize", 99, 99, 4, 1, 0x60B070u);
    DialogAddSprite(files, "roullette\\stageArrow", 35, 40, 4, 1, 0xE04A3Au);
    // The guard the character preview window shows (job 4073) and the hat it wears: the
    // body's attach point on its top, the hat's on its bottom, so the hat sits on it.
    DialogAddSprite(files, AcpLiteral("인간족\\몸통\\남\\가드_남"), 24, 44, 1, 104, 0x4A6A9Au, -44);
    DialogAddSprite(files, AcpLiteral("악세사리\\남\\남_병아리모자"), 18, 10, 1, 104, 0xF0D040u, 0);
    {
        fixtures::ImfWriter imf;
        imf.layers.assign(2, std::vector<std::vector<fixtures::ImfWriter::Entry>>(
                                 104, std::vector<fixtures::ImfWriter::Entry>(1)));
        for (auto& motions : imf.layers[1])
            motions[0].priority = 1;
        add("data\\imf\\" + AcpLiteral("가드_남") + ".imf", imf.Bytes());
    }
    return files;
}
