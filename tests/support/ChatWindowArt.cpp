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
    };
    return parts;
}

} // namespace fixtures
