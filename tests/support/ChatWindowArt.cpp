#include "tests/support/ChatWindowArt.h"

namespace fixtures
{

const std::vector<ChatWindowArtPart>& ChatWindowArtParts()
{
    static const std::vector<ChatWindowArtPart> parts = {
        {"basic_interface\\dialog_mid", 20, 6},        {"basic_interface\\stickoff_a", 12, 12},
        {"basic_interface\\stickoff_b", 12, 12},       {"basic_interface\\stickoff_c", 12, 12},
        {"basic_interface\\battle_option2_a", 16, 12}, {"basic_interface\\battle_option2_b", 16, 12},
        {"basic_interface\\battle_option_a", 16, 12},  {"basic_interface\\battle_option_b", 16, 12},
        {"basic_interface\\wnd_mini_a", 12, 12},       {"basic_interface\\wnd_mini_b", 12, 12},
        {"basic_interface\\sys_base_off", 12, 12},     {"basic_interface\\sys_base_on", 12, 12},
        {"basic_interface\\dialog_btn0", 12, 12},      {"basic_interface\\dialog_btn1", 12, 12},
        {"basic_interface\\dialog_btn2", 12, 12},      {"basic_interface\\chatmode_off", 12, 12},
        {"basic_interface\\chatmode_on", 12, 12},      {"basic_interface\\unlock_dragwnd", 12, 12},
        {"basic_interface\\lock_dragwnd", 12, 12},     {"basic_interface\\dialscr_up", 12, 12},
        {"basic_interface\\dialscr_down", 12, 12},
        // The newer interface look's parts.
        {"UIRenewal\\chat\\stickoff_a", 16, 16},      {"UIRenewal\\chat\\stickoff_b", 16, 16},
        {"UIRenewal\\chat\\stickoff_c", 16, 16},      {"UIRenewal\\chat\\stickon_a", 16, 16},
        {"UIRenewal\\chat\\stickon_b", 16, 16},       {"UIRenewal\\chat\\stickon_c", 16, 16},
        {"UIRenewal\\chat\\option_a", 16, 16},        {"UIRenewal\\chat\\option_b", 16, 16},
        {"UIRenewal\\chat\\add_a", 16, 16},           {"UIRenewal\\chat\\add_b", 16, 16},
        {"UIRenewal\\chat\\del_a", 16, 16},           {"UIRenewal\\chat\\del_b", 16, 16},
        {"UIRenewal\\chat\\del_c", 16, 16},           {"UIRenewal\\chat\\size_btn0", 16, 16},
        {"UIRenewal\\chat\\size_btn1", 16, 16},       {"UIRenewal\\chat\\size_btn2", 16, 16},
        {"UIRenewal\\chat\\send_btn0", 16, 16},       {"UIRenewal\\chat\\send_btn1", 16, 16},
        {"UIRenewal\\chat\\send_btn2", 16, 16},       {"UIRenewal\\chat\\dialog_btn0", 16, 16},
        {"UIRenewal\\chat\\dialog_btn1", 16, 16},     {"UIRenewal\\chat\\dialog_btn2", 16, 16},
        {"UIRenewal\\chat\\chatmode_off", 16, 16},    {"UIRenewal\\chat\\chatmode_on", 16, 16},
        {"UIRenewal\\chat\\unlock_dragwnd", 16, 16},  {"UIRenewal\\chat\\lock_dragwnd", 16, 16},
        {"UIRenewal\\chat\\resizer", 20, 6},          {"UIRenewal\\chat\\chat_editbox_bg", 600, 24},
    };
    return parts;
}

} // namespace fixtures
