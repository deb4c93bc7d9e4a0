#include "tools/sampledata/SampleCaptions.h"

#include "platform/font/NFontLibrary.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>

namespace
{

// Captions by the picture's name in the interface folder, lower case, without its state
// suffix. Buttons whose caption the client draws itself (the login window's intro and
// join buttons, character select's start and deletion buttons, character making's make
// button, the refining window's refine, again and return buttons, the tip box's close
// button) are left out, so their words do not stand twice.
const std::map<std::string, std::string>& CaptionTable()
{
    static const std::map<std::string, std::string> table = {
        // The message boxes and dialogs.
        {"btn_ok", "OK"},
        {"btn_cancel", "Cancel"},
        {"btn_get", "Get"},
        {"btn_del", "Delete"},
        {"btn_skill", "Skills"},
        {"btn_feed", "Feed"},
        {"btn_rewrite", "Rename"},
        {"btn_fired", "Release"},
        {"btn_next", "Next"},
        {"btn_buy", "Buy"},
        {"btn_sell", "Sell"},
        {"btn_exchange", "Trade"},
        {"btn_reset", "Reset"},
        {"btn_apply", "Apply"},
        {"btn_close", "Close"},
        {"btn_big_ok", "OK"},
        {"btn_big_cancel", "Cancel"},
        {"btn_big_next", "Next"},
        {"btn_big_change", "Change"},
        {"btn_find", "Find"},
        {"btn_refresh", "Refresh"},
        {"btn_additem", "Add"},
        {"btn_deleteitem", "Remove"},
        {"btn_disband", "Disband"},
        {"btn_edit", "Edit"},
        {"btn_search", "Search"},
        {"btn_send", "Send"},
        {"btn_use", "Use"},
        {"btn_view", "?"},
        // The game menu, the quit menu and the restart menu.
        {"esc_01", "Character select"},
        {"esc_001", "Graphics settings"},
        {"esc_02", "Back to the game"},
        {"esc_03", "Quit the game"},
        {"esc_04", "Restart at the save point"},
        {"esc_05", "Revive here"},
        {"esc_08", "Hotkey settings"},
        {"esc_09", "Quit the game"},
        {"esc_10", "Restart at the save point"},
        // The login, the server list, character select and character making.
        {"login_interface\\bt_start", "Login"},
        {"login_interface\\bt_close2", "x"},
        {"login_interface\\btn_exit", "Exit"},
        {"login_interface\\btn_dropdown", "v"},
        {"select_character_ver3\\bt_close2", "x"},
        {"select_character_ver3\\bt_left", "<"},
        {"select_character_ver3\\bt_right", ">"},
        {"make_character_ver2\\bt_close", "x"},
        {"make_character_ver2\\bt_male", "Male"},
        {"make_character_ver2\\bt_female", "Female"},
        {"make_character_ver2\\bt_leftturn", "<"},
        {"make_character_ver2\\bt_rightturn", ">"},
        // The replay bars.
        {"replay_interface\\btn_start", "Rec"},
        {"replay_interface\\btn_stop", "Stop"},
        {"replay_interface\\btn_save", "Save"},
        {"replay_interface\\btn_setup", "Set"},
        {"replay_interface\\btn_close", "x"},
        {"replay_interface\\btn_selectserver", "Server"},
        // The world map's close and search buttons, and the drop button of the combo boxes.
        {"basic_interface\\world_close", "x"},
        {"navigation_interface\\navisearch", "Find"},
        {"basic_interface\\txtbox_btn", "v"},
        {"replay_interface\\replay_stop", "Stop"},
        {"replay_interface\\replay_end", "End"},
        {"replay_interface\\replay_speedadd", "Faster"},
        {"replay_interface\\replay_speedmin", "Slower"},
        {"replay_interface\\replay_start", "Play"},
        {"replay_interface\\replay_pause", "Pause"},
        // The menu icon bar: each icon its word, the toggle its own.
        {"uirenewal\\menuicon\\bt_status", "Stat"},
        {"uirenewal\\menuicon\\bt_equip", "Equip"},
        {"uirenewal\\menuicon\\bt_item", "Items"},
        {"uirenewal\\menuicon\\bt_skill", "Skill"},
        {"uirenewal\\menuicon\\bt_party", "Party"},
        {"uirenewal\\menuicon\\bt_guild", "Guild"},
        {"uirenewal\\menuicon\\bt_quest", "Quest"},
        {"uirenewal\\menuicon\\bt_map", "Map"},
        {"uirenewal\\menuicon\\bt_navigation", "Navi"},
        {"uirenewal\\menuicon\\bt_option", "Opt"},
        {"uirenewal\\menuicon\\bt_bank", "Bank"},
        {"uirenewal\\menuicon\\bt_rec", "Rec"},
        {"uirenewal\\menuicon\\bt_mail", "Mail"},
        {"uirenewal\\menuicon\\bt_achievement", "Goal"},
        {"uirenewal\\menuicon\\bt_tip", "Tips"},
        {"uirenewal\\menuicon\\bt_shop", "Shop"},
        {"uirenewal\\menuicon\\bt_keyboard", "Keys"},
        {"uirenewal\\menuicon\\bt_attendance", "Days"},
        {"uirenewal\\menuicon\\bt_adventureragency", "Crew"},
        {"uirenewal\\menuicon\\bt_repute", "Fame"},
        {"uirenewal\\menuicon\\bt_status_old", "Stat"},
        {"uirenewal\\menuicon\\bt_equip_old", "Equip"},
        {"uirenewal\\menuicon\\bt_item_old", "Items"},
        {"uirenewal\\menuicon\\bt_skill_old", "Skill"},
        {"uirenewal\\menuicon\\bt_party_old", "Party"},
        {"uirenewal\\menuicon\\bt_guild_old", "Guild"},
        {"uirenewal\\menuicon\\bt_quest_old", "Quest"},
        {"uirenewal\\menuicon\\bt_map_old", "Map"},
        {"uirenewal\\menuicon\\bt_navigation_old", "Navi"},
        {"uirenewal\\menuicon\\bt_option_old", "Opt"},
        {"uirenewal\\menuicon\\bt_bank_old", "Bank"},
        {"uirenewal\\menuicon\\bt_rec_old", "Rec"},
        {"uirenewal\\menuicon\\bt_mail_old", "Mail"},
        {"uirenewal\\menuicon\\bt_achievement_old", "Goal"},
        {"uirenewal\\menuicon\\bt_tip_old", "Tips"},
        {"uirenewal\\menuicon\\bt_shop_old", "Shop"},
        {"uirenewal\\menuicon\\bt_keyboard_old", "Keys"},
        {"uirenewal\\menuicon\\bt_attendance_old", "Days"},
        {"uirenewal\\menuicon\\bt_adventureragency_old", "Crew"},
        {"uirenewal\\menuicon\\bt_repute_old", "Fame"},
        // The talk window's buttons.
        {"uirenewal\\dialog\\btn_next_a", "Next"},
        {"uirenewal\\dialog\\btn_close_a", "Close"},
        {"uirenewal\\dialog\\btn_ok_a", "OK"},
        // The play bars and the item windows.
        {"shortcut\\btn_minus", "-"},
        {"shortcut\\btn_plus", "+"},
        {"basic_interface\\btn_buy", "Buy"},
        {"basic_interface\\btn_e_change", "Swap"},
        {"basic_interface\\btn_e_off", "Off"},
        {"basic_interface\\bt_shopinfo", "Info"},
        {"inventory\\bt_sort", "Sort"},
        // The bag's expansion and sell-lock buttons (its drop-lock and compare boxes carry
        // symbols of their own).
        {"inventory\\icon_num", "+"},
        {"inventory\\bt_itemdeal_lock", "L"},
        {"inventory\\bt_itemdeal_lock_on", "L"},
        {"swap_equipment\\btn_change2", "Swap"},
        // The other windows' buttons.
        {"tipbox\\bt_arrowl", "<"},
        {"tipbox\\bt_arrowr", ">"},
        {"cashshop\\bt_arrowl", "<"},
        {"cashshop\\bt_arrowl2", "<<"},
        {"cashshop\\bt_arrowr", ">"},
        {"cashshop\\bt_arrowr2", ">>"},
        {"cashshop\\btn_close", "Close"},
        {"cashshop\\btn_refresh", "Refresh"},
        {"basic_interface\\rodexsystem\\renewal\\btn_next", ">"},
        {"basic_interface\\rodexsystem\\renewal\\btn_prev", "<"},
        {"basic_interface\\rodexsystem\\renewal\\btn_receive", "Receive"},
        {"basic_interface\\rodexsystem\\renewal\\btn_refresh", "Refresh"},
        {"basic_interface\\rodexsystem\\renewal\\btn_return", "Return"},
        {"basic_interface\\rodexsystem\\renewal\\btn_search", "Search"},
        {"basic_interface\\rodexsystem\\renewal\\btn_write", "Write"},
        {"battle_field\\btn_help", "?"},
        {"guild_helper\\btn_help", "?"},
        {"guild_helper\\btn_ok", "OK"},
        {"uirenewal\\questui\\btn_help", "?"},
        {"achievement_re\\btn_receive", "Receive"},
        {"itemreform\\btn_reform_item", "Reform"},
        {"navigation_interface3\\bt_back", "Back"},
        {"private_airplane\\btn_find", "Find"},
        {"private_airplane\\btn_move", "Move"},
        {"private_airplane\\btn_share", "Share"},
        {"quil_navi\\btn_find", "Find"},
        {"quil_navi\\btn_move", "Move"},
        {"quil_navi\\btn_share", "Share"},
        {"quil_navi\\btn_tipbox", "Tips"},
        {"reputation\\btn_search", "Search"},
        {"selectpackage\\btn_close", "Close"},
        {"selectpackage\\btn_select", "Select"},
        {"sns\\btn_capture", "Whole"},
        {"sns\\btn_capturepart", "Part"},
        {"sns\\btn_send", "Send"},
        {"styleshop\\btn_buy", "Buy"},
        {"styleshop\\btn_delete", "Delete"},
        {"styleshop\\btn_refresh", "Reset"},
        {"styleshop\\btn_rotatearrow_l", "<"},
        {"styleshop\\btn_rotatearrow_r", ">"},
        {"uiadventureragency\\btn_refresh", "Refresh"},
        {"uiadventureragency\\btn_block", "Block"},
        {"voriza\\btn_cancel", "Cancel"},
        {"voriza\\btn_make", "Make"},
        {"voriza\\btn_moveitem", "Move"},
        {"grade_enchant\\btn_start", "Start"},
        {"basic_interface\\btn_items", "Items"},
        // The title bars' minimise and close buttons, the skill window's level arrows and
        // its raise buttons.
        {"basic_interface\\sys_mini", "_"},
        {"basic_interface\\sys_close", "x"},
        {"basic_interface\\big_sys_close", "x"},
        {"basic_interface\\arw_left", "<"},
        {"basic_interface\\arw_right", ">"},
        {"basic_interface\\skill_up", "+"},
        // The chat window's tab buttons (filters, detach and attach, add, delete), its lock,
        // whisper-list, size and chat-mode buttons and its chat-mode mark.
        {"basic_interface\\battle_option2", "*"},
        {"basic_interface\\battle_option", "+"},
        {"basic_interface\\wnd_mini", "x"},
        {"uirenewal\\chat\\option", "*"},
        // Check boxes without a label: the shortcut bar's tab (its number), the quest
        // window's ticks and simple-view toggles, the styling shop's and the macro
        // report's ticks, each mark on the checked picture only; the quest window's own
        // toggle, which has no words beside it, shows a dash while the list is hidden.
        {"shortcut_1_bts", "1"},
        {"shortcut_2_bts", "2"},
        {"uirenewal\\questui\\btn_checka_on", "v"},
        {"uirenewal\\questui\\btn_toggle_on", "v"},
        {"uirenewal\\questui\\btn_toggle_off", "-"},
        {"styleshop\\check_able", "v"},
        {"btn_q_active_a", "v"},
        {"uirenewal\\chat\\stickoff", "^"},
        {"uirenewal\\chat\\stickon", "v"},
        {"uirenewal\\chat\\add", "+"},
        {"uirenewal\\chat\\del", "x"},
        {"uirenewal\\chat\\lock_dragwnd", "L"},
        {"uirenewal\\chat\\unlock_dragwnd", "U"},
        {"uirenewal\\chat\\dialog_btn0", "v"},
        {"uirenewal\\chat\\dialog_btn", "v"},
        {"uirenewal\\chat\\size_btn0", "="},
        {"uirenewal\\chat\\size_btn", "="},
        {"uirenewal\\chat\\send_btn0", ">"},
        {"uirenewal\\chat\\send_btn", ">"},
        {"uirenewal\\chat\\chatmode", "C"},
        {"basic_interface\\chatmode", "C"},
        // The storage's search, sort list and category boxes, the tip of the day's back
        // button and the party board's whisper button.
        {"bt_search", "Find"},
        {"basic_interface\\combo_btn", "v"},
        {"btn_back", "Back"},
        {"basic_interface\\direct_chat", "PM"},
        // The basic window's button row.
        {"basic_interface\\btn_status", "Stat"},
        {"basic_interface\\info", "Equip"},
        {"basic_interface\\skill", "Skill"},
        {"basic_interface\\item", "Items"},
        {"basic_interface\\booking", "Book"},
        {"basic_interface\\party", "Party"},
        {"basic_interface\\guild", "Guild"},
        {"basic_interface\\btn_battle_field", "Field"},
        {"basic_interface\\quest", "Quest"},
        {"basic_interface\\map", "Map"},
        {"navigation_interface\\btn_navigation", "Navi"},
        {"basic_interface\\option", "Opt"},
        {"basic_interface\\btn_bank", "Bank"},
        {"replay_interface\\rec", "Rec"},
        {"basic_interface\\rodexsystem\\renewal\\mail", "Mail"},
        {"vq_menu_icon\\achievement", "Goal"},
        // The icons of new mail and of the roulette, and the sub-chat toggles.
        {"basic_interface\\rodexsystem\\renewal\\icon_noti_gotmail", "Mail"},
        {"basic_interface\\roullette\\roulletteicon", "Spin"},
        // The frame windows' system mark and the level-up notices.
        {"basic_interface\\sys_base", "="},
        {"uirenewal\\lv_up", "Lv Up"},
        // The close buttons of the detail and party windows and the keypad's reset key.
        {"basic_interface\\btn_close", "Close"},
        {"basic_interface\\reset-", "Reset"},
        // Character making's race picture while that race cannot be made.
        {"make_character_ver2\\img_doram_comingsoon", "No Doram characters on this server"},
        // The quest window: its title buttons, the state switches, the combo's drop button
        // and the search button.
        {"uirenewal\\questui\\btn_mini", "_"},
        {"uirenewal\\questui\\btn_maxi", "+"},
        {"uirenewal\\questui\\btn_close", "x"},
        {"uirenewal\\questui\\btn_active", "Activate"},
        {"uirenewal\\questui\\btn_inactive", "Pause"},
        {"uirenewal\\questui\\combobox_btn", "v"},
        {"uirenewal\\questui\\btn_searchbar", "Find"},
        {"tipbox\\btn_searchbar", "Find"},
        {"cashshop\\btn_searchbar", "Find"},
        // The navigation window: the small layout's title buttons, the search bar's
        // buttons, the back and help buttons, the route-list button and the road icons.
        {"navigation_interface3\\btn_close", "x"},
        {"navigation_interface3\\btn_maximize", "+"},
        {"navigation_interface3\\btn_searchbar", "Find"},
        {"navigation_interface3\\btn_navidata_open", "Open"},
        {"navigation_interface3\\btn_roadlistwnd", "List"},
        {"navigation_interface3\\dropdown_on", "v"},
        {"navigation_interface3\\bt_back", "<"},
        {"navigation_interface\\navihelp", "?"},
        {"navigation_interface3\\btn_roadiocn_select1", "1"},
        {"navigation_interface3\\btn_roadiocn_select2", "2"},
        {"navigation_interface3\\btn_roadiocn_select3", "3"},
        {"navigation_interface3\\btn_roadiocn_select4", "4"},
        {"navigation_interface3\\btn_roadiocn_select5", "5"},
        {"navigation_interface3\\btn_roadiocn_select6", "6"},
        {"navigation_interface3\\btn_roadiocn_select7", "7"},
        {"navigation_interface3\\btn_roadiocn_select8", "8"},
        // The minimap's tool strip and the large minimap's note buttons.
        {"minimap\\i_object", "o"},
        {"minimap\\i_plus", "+"},
        {"minimap\\i_minus", "-"},
        {"minimap\\i_mini", "_"},
        {"minimap\\i_viewon", "v"},
        {"minimap\\memo_ready", "Note"},
        {"minimap\\memo_ok", "OK"},
        // The cash shop's page arrows.
        {"basic_interface\\ncash_first", "<<"},
        {"basic_interface\\ncash_prev", "<"},
        {"basic_interface\\ncash_next", ">"},
        {"basic_interface\\ncash_last", ">>"},
        // The messenger's buttons: the board, whisper, information, settings, expel, the
        // two locks, forming and leaving a party, invite and sort, and the board button of
        // a party's master.
        {"basic_interface\\mesbtn_01", "Bd"},
        {"basic_interface\\mesbtn_02", "PM"},
        {"basic_interface\\mesbtn_03", "i"},
        {"basic_interface\\mesbtn_04", "Set"},
        {"basic_interface\\mesbtn_05", "Out"},
        {"basic_interface\\mesbtn_06", "L"},
        {"basic_interface\\mesbtn_07", "U"},
        {"basic_interface\\mesbtn_08", "New"},
        {"basic_interface\\mesbtn_09", "Qt"},
        {"basic_interface\\mesbtn_010", "Inv"},
        {"basic_interface\\mesbtn_011", "Srt"},
        {"basic_interface\\mesbtn_partymaster_01", "Bd"},
        // The guild storage log's page switches, the grade enchanter's chance arrows, the
        // second costume's turn arrows, the scroll bars' arrows, the style shop's
        // favourite mark, the party board's drop button, the guild helper's button and the
        // battle field's applications.
        {"basic_interface\\stickon", "^"},
        {"basic_interface\\stickoff", "v"},
        {"grade_enchant\\btn_chance_up", "+"},
        {"grade_enchant\\btn_chance_down", "-"},
        {"scroll1left", "<"},
        {"scroll1right", ">"},
        {"scroll0up", "^"},
        {"scroll0down", "v"},
        {"styleshop\\btn_favorite", "*"},
        {"uiadventureragency\\btn_dropdown", "v"},
        {"guild_helper\\create_guild", "Create"},
        {"battle_field\\apply_individual", "Alone"},
        {"battle_field\\apply_party", "Party"},
        {"battle_field\\apply_guild", "Guild"},
        {"cancel_waiting", "Cancel"},
        // The goods window's tabs.
        {"cashshop\\img_shop_tap0", "Stars"},
        {"cashshop\\img_shop_tap1", "Account"},
        {"cashshop\\img_shop_tap2", "Passes"},
        {"cashshop\\img_shop_tap3", "Rental"},
        {"cashshop\\img_shop_tap4", "Gear"},
        {"cashshop\\img_shop_tap5", "Boosts"},
        {"cashshop\\img_shop_tap6", "Healing"},
        {"cashshop\\img_shop_tap7", "Other"},
        {"cashshop\\img_shop_tap9", "Limited"},
        // The cash shop's category tabs, picked (a) and not (b).
        {platform::AcpLiteral("basic_interface\\신규"), "New"},
        {platform::AcpLiteral("basic_interface\\인기"), "Hot"},
        {platform::AcpLiteral("basic_interface\\한정"), "Rare"},
        {platform::AcpLiteral("basic_interface\\임대장비"), "Rent"},
        {platform::AcpLiteral("basic_interface\\영구장비"), "Gear"},
        {platform::AcpLiteral("basic_interface\\버프"), "Buff"},
        {platform::AcpLiteral("basic_interface\\회복"), "Heal"},
        {platform::AcpLiteral("basic_interface\\기타"), "Etc"},
        {platform::AcpLiteral("basic_interface\\특가"), "Sale"},
        {platform::AcpLiteral("basic_interface\\검색"), "Find"},
        // The bank.
        {"bank\\btn_deposit", "Deposit"},
        {"bank\\btn_withdraw", "Withdraw"},
        {"bank\\btn_upper", "+"},
        {"bank\\btn_buttom", "-"},
        {"bank\\btn_10mil", "+100K"},
        {"bank\\btn_100mil", "+1M"},
        {"bank\\btn_1000mil", "+10M"},
        {"bank\\btn_max", "Max"},
        // The storage's category boxes, checked (-1) and not (-2).
        {platform::AcpLiteral("basic_interface\\소비-1"), "Use"},
        {platform::AcpLiteral("basic_interface\\소비-2"), "Use"},
        {platform::AcpLiteral("basic_interface\\캐시-1"), "Cash"},
        {platform::AcpLiteral("basic_interface\\캐시-2"), "Cash"},
        {platform::AcpLiteral("basic_interface\\방어구-1"), "Arm"},
        {platform::AcpLiteral("basic_interface\\방어구-2"), "Arm"},
        {platform::AcpLiteral("basic_interface\\무기-1"), "Wpn"},
        {platform::AcpLiteral("basic_interface\\무기-2"), "Wpn"},
        {platform::AcpLiteral("basic_interface\\의상-1"), "Cos"},
        {platform::AcpLiteral("basic_interface\\의상-2"), "Cos"},
        {platform::AcpLiteral("basic_interface\\투사체-1"), "Amm"},
        {platform::AcpLiteral("basic_interface\\투사체-2"), "Amm"},
        {platform::AcpLiteral("basic_interface\\카드-1"), "Card"},
        {platform::AcpLiteral("basic_interface\\카드-2"), "Card"},
        {platform::AcpLiteral("basic_interface\\기타-1"), "Etc"},
        {platform::AcpLiteral("basic_interface\\기타-2"), "Etc"},
    };
    return table;
}

// The state suffixes of the pictures, longest first; "" is the plain name.
constexpr const char* kStateSuffixes[] = {"_disabled", "_disable", "_pressed", "_mouseon", "_normal", "_select",
                                          "_press",    "_over",    "_out",     "_off",     "_on",     "_dis",
                                          "_a",        "_b",       "_c",       "a",        "b",       "c",
                                          "",
                                          // Numbered states, tried after the whole name so
                                          // that a name ending in a digit keeps its own entry.
                                          "_1",        "_2",       "_3",       "1",        "2",       "3"};

// The ink of a disabled state's caption: a grey no sample picture is edged with.
constexpr uint32_t kDisabledInk = 0x8A8A8Au;

enum class CaptionState
{
    Normal,
    Pressed,
    Disabled,
};

CaptionState StateOf(const std::string& suffix)
{
    // "_c" is a disabled state ("c" without the underscore is the game menu's pressed one).
    if (suffix == "_disabled" || suffix == "_disable" || suffix == "_dis" || suffix == "_c")
        return CaptionState::Disabled;
    if (suffix == "_pressed" || suffix == "_press" || suffix == "_b" || suffix == "c" || suffix == "_3" || suffix == "3")
        return CaptionState::Pressed;
    return CaptionState::Normal;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The caption and the state of a picture; false when it has none.
bool Lookup(const std::string& archiveName, std::string& caption, CaptionState& state)
{
    const std::string folder = Lower("data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\");
    std::string name = Lower(archiveName);
    if (name.compare(0, folder.size(), folder) != 0 || !EndsWith(name, ".bmp"))
        return false;
    name = name.substr(folder.size(), name.size() - folder.size() - 4);
    for (const char* suffix : kStateSuffixes)
    {
        if (!EndsWith(name, suffix))
            continue;
        const auto found = CaptionTable().find(name.substr(0, name.size() - std::strlen(suffix)));
        if (found != CaptionTable().end())
        {
            caption = found->second;
            state = StateOf(suffix);
            return true;
        }
    }
    return false;
}

uint32_t Read32(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(b[at + 3]) << 24;
}

// A 24-bit uncompressed bitmap's pixels, read and written in place.
struct BitmapView
{
    std::vector<uint8_t>& bytes;
    int width = 0, height = 0;
    size_t offset = 0, stride = 0;
    bool topDown = false;

    explicit BitmapView(std::vector<uint8_t>& b) : bytes(b)
    {
        if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || (b[28] | b[29] << 8) != 24 || Read32(b, 30) != 0)
            return;
        offset = Read32(b, 10);
        width = static_cast<int>(Read32(b, 18));
        const int h = static_cast<int>(Read32(b, 22));
        topDown = h < 0;
        height = topDown ? -h : h;
        stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
        if (width <= 0 || height <= 0 || offset + stride * static_cast<size_t>(height) > b.size())
            width = height = 0;
    }
    bool Valid() const { return width > 0; }
    uint8_t* At(int x, int y)
    {
        const size_t row = topDown ? static_cast<size_t>(y) : static_cast<size_t>(height - 1 - y);
        return bytes.data() + offset + row * stride + static_cast<size_t>(x) * 3;
    }
};

// The largest font of the client's face, from 12 pixels down to 7, whose line of the
// caption fits the picture with two pixels to spare on each side (room for the pressed
// state's shift); null when none fits.
std::shared_ptr<platform::NFont> FittingFont(const std::u16string& text, int width, int height)
{
    auto& fonts = platform::NFontLibrary::Instance();
    for (int size = 12; size >= 7; --size)
    {
        std::shared_ptr<platform::NFont> font =
            fonts.CreateFont(platform::NFontRequest{"Gulim", -size, 400, false, 1});
        if (!font)
            return nullptr;
        if (font->Measure(text).cx <= width - 4 && font->Ascent() <= height - 2)
            return font;
    }
    return nullptr;
}

void DrawCaption(std::vector<uint8_t>& bytes, const std::string& caption, CaptionState state)
{
    BitmapView bmp(bytes);
    if (!bmp.Valid())
        return;
    // A word too long for a small button gives way to its first letter.
    std::u16string text = platform::CodePage::Utf8ToUtf16(caption);
    std::shared_ptr<platform::NFont> font = FittingFont(text, bmp.width, bmp.height);
    if (!font)
    {
        text.resize(1);
        font = FittingFont(text, bmp.width, bmp.height);
    }
    if (!font)
        return;
    // Light ink on a dark button, dark ink on a light one, grey on a disabled one; the
    // button's middle pixel tells which.
    const uint8_t* middle = bmp.At(bmp.width / 2, bmp.height / 2);
    const int light = (middle[0] + middle[1] * 2 + middle[2]) / 4;
    uint32_t ink = light < 128 ? 0xF4F4F4u : 0x202830u;
    if (state == CaptionState::Disabled)
        ink = kDisabledInk;
    // The ink's box: the glyphs' ink columns and the rows between the tallest top and the
    // lowest bottom, centred on the picture.
    int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
    font->ForEachGlyph(text, [&](const platform::NFont::Glyph& g, int32_t pen) {
        if (g.width == 0 || g.rows == 0)
            return;
        left = std::min(left, pen + g.left);
        right = std::max(right, pen + g.left + g.width);
        top = std::min(top, -g.top);
        bottom = std::max(bottom, -g.top + g.rows);
    });
    if (right <= left)
        return;
    const int shift = state == CaptionState::Pressed ? 1 : 0;
    const int originX = (bmp.width - (right - left)) / 2 - left + shift;
    const int originY = (bmp.height - (bottom - top)) / 2 - top + shift;
    font->ForEachGlyph(text, [&](const platform::NFont::Glyph& g, int32_t pen) {
        for (int row = 0; row < g.rows; ++row)
            for (int col = 0; col < g.width; ++col)
            {
                if (!g.ink[static_cast<size_t>(row * g.width + col)])
                    continue;
                const int x = originX + pen + g.left + col, y = originY - g.top + row;
                if (x < 0 || y < 0 || x >= bmp.width || y >= bmp.height)
                    continue;
                uint8_t* p = bmp.At(x, y);
                p[0] = static_cast<uint8_t>(ink);
                p[1] = static_cast<uint8_t>(ink >> 8);
                p[2] = static_cast<uint8_t>(ink >> 16);
            }
    });
}

} // namespace

void SampleCaptions::Write(std::vector<uint32_t>& argb, int w, int x, int y, const std::string& text, uint32_t ink,
                           int size)
{
    std::shared_ptr<platform::NFont> font =
        platform::NFontLibrary::Instance().CreateFont(platform::NFontRequest{"Gulim", -size, 400, false, 1});
    if (!font || w <= 0)
        return;
    const int h = static_cast<int>(argb.size()) / w;
    const std::u16string line = platform::CodePage::Utf8ToUtf16(text);
    font->ForEachGlyph(line, [&](const platform::NFont::Glyph& g, int32_t pen) {
        for (int row = 0; row < g.rows; ++row)
            for (int col = 0; col < g.width; ++col)
            {
                const int px = x + pen + g.left + col, py = y + font->Ascent() - g.top + row;
                if (g.ink[static_cast<size_t>(row * g.width + col)] && px >= 0 && py >= 0 && px < w && py < h)
                    argb[static_cast<size_t>(py * w + px)] = 0xFF000000u | ink;
            }
    });
}

std::string SampleCaptions::CaptionOf(const std::string& archiveName)
{
    std::string caption;
    CaptionState state = CaptionState::Normal;
    return Lookup(archiveName, caption, state) ? caption : std::string();
}

void SampleCaptions::Apply(std::vector<SampleData::File>& files)
{
    for (SampleData::File& file : files)
    {
        std::string caption;
        CaptionState state = CaptionState::Normal;
        if (Lookup(file.name, caption, state))
            DrawCaption(file.bytes, caption, state);
    }
}
