#include "tools/sampledata/SampleWorldView.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"

#include <cmath>
#include <string>

namespace
{

// The world list, the map table and the field table: the meadow and the east field side
// by side on the picture, in its pixels, each an area of its own (ids from 100 are maps).
constexpr const char* kSampleWorldViewList = R"(-- The worlds of the world map: name, map table, field table, picture.
local worlds = { { "Sampleton Vale", "sampleton_maps", "sampleton_fields", "sampleton_world.bmp" } }
function queryWorld_List(row)
  local w = worlds[row]
  if not w then return nil, nil, nil, nil end
  return w[1], w[2], w[3], w[4]
end
)";

constexpr const char* kSampleWorldViewTable = R"(-- Map rectangles: area id, map, left, top, right, bottom, label, level text.
local maps = {
  sampleton_maps = {
    { 100, "sampleton.rsw", 120, 110, 220, 200, "Meadow", "Lv 1-5" },
    { 101, "sampleton_east.rsw", 220, 110, 320, 200, "East Field", "Lv 3-8" },
  },
}
function querymaptable_load(name, row)
  local r = maps[name] and maps[name][row]
  if not r then return -1, nil, -1, -1, -1, -1, nil, nil end
  return r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]
end
function queryfieldtable_load(name, row)
  return -1, -1, -1, -1, -1, nil, nil
end
)";

constexpr const char* kSampleWorldViewInfo = R"(-- Colours (red, green, blue, alpha) and font sizes by screen class.
function Get_Worldview_info_Dungeon() return 255, 200, 120, 200 end
function Get_Worldview_info_Dungeon_FontColor() return 255, 240, 200, 40, 30, 20 end
function Get_Worldview_info_Dungeon_FontSize() return 11, 12, 13, 14 end
function Get_Worldview_info_Dungeon_SelectColor() return 255, 220, 0 end
function Get_Worldview_info_Mob_Color() return 255, 255, 255, 30, 30, 30 end
function Get_Worldview_info_Mob_font() return 11, 12, 13, 14 end
function Get_Worldview_info_MobLv_Color() return 255, 230, 120, 0, 0, 0 end
function Get_Worldview_info_MobLv_font() return 10, 11, 12, 13 end
function Get_Worldview_info_BoxLine_Color() return 90, 90, 90 end
function Get_Worldview_info_Sreach_Alpha() return 140, 140, 150, 160, 170, 180, 190 end
function Get_Worldview_info_Sreach_Color(i) return 255, 120 + i * 8, 40 end
function Get_Worldview_info_Run() return 60, 160, 255, 110 end
function Get_Worldview_info_Run_fontColor() return 255, 255, 255, 0, 0, 0 end
function Get_Worldview_info_Run_font() return 10, 11, 12, 13 end
function Get_Worldview_info_SelectBox_Color() return 255, 255, 255, 70 end
)";

std::vector<uint8_t> SampleWorldViewText(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A flat mark with a frame.
std::vector<uint8_t> SampleWorldViewMark(int width, int height, uint32_t fill, uint32_t edge)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = edge;
    return fixtures::Bmp24(width, height, pixels);
}

// The vale: green fields in a ring of hills, a river running down between the meadow
// and the east field.
std::vector<uint8_t> SampleWorldViewPicture(int width, int height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double dx = (x - width * 0.5) / (width * 0.42), dy = (y - height * 0.52) / (height * 0.4);
            const double d = dx * dx + dy * dy;
            uint32_t c = 0xFF6E6A5Cu + static_cast<uint32_t>(((x * 3 + y) % 12) << 8);
            if (d < 1.0)
                c = 0xFF5A9A48u + static_cast<uint32_t>(((x + y) % 16) << 8);
            if (d < 1.0 && std::abs(x - width * 11 / 20 - (y % 40 < 20 ? y % 20 : 20 - y % 20) / 4) < 3)
                c = 0xFF3C78B4u;
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = c;
        }
    return fixtures::Bmp24(width, height, pixels);
}

} // namespace

std::vector<SampleData::File> SampleWorldView::Files()
{
    std::vector<SampleData::File> files;
    const std::string lua = "data\\LuaFiles514\\Lua Files\\worldviewdata\\";
    files.push_back({lua + "worldviewdata_Language.lua", SampleWorldViewText("-- The world names are given as they are.\n")});
    files.push_back({lua + "worldviewdata_list.lua", SampleWorldViewText(kSampleWorldViewList)});
    files.push_back({lua + "worldviewdata_table.lua", SampleWorldViewText(kSampleWorldViewTable)});
    files.push_back({lua + "worldviewdata_f.lua", SampleWorldViewText("-- No helpers are needed.\n")});
    files.push_back({lua + "worldviewdata_Info.lua", SampleWorldViewText(kSampleWorldViewInfo)});

    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    files.push_back({ui + "sampleton_world.bmp", SampleWorldViewPicture(400, 300)});
    // The marks, under both skins' folders.
    for (const char* folder : {"worldview_interface\\", "quilMap\\"})
    {
        const std::string wv = ui + folder;
        files.push_back({wv + "wv_face.bmp", SampleWorldViewMark(16, 16, 0xFF40A0F0u, 0xFF103050u)});
        files.push_back({wv + "wv_face1.bmp", SampleWorldViewMark(16, 16, 0xFFF0C040u, 0xFF604010u)});
        files.push_back({wv + "wv_Select.bmp", SampleWorldViewMark(16, 16, 0xFFFF4040u, 0xFF800000u)});
        files.push_back({wv + "wv_dunPos.bmp", SampleWorldViewMark(16, 16, 0xFF806040u, 0xFF302010u)});
        files.push_back({wv + "wv_dunSelect.bmp", SampleWorldViewMark(16, 16, 0xFFC09060u, 0xFF302010u)});
        files.push_back({wv + "wv_End.bmp", SampleWorldViewMark(12, 12, 0xFFFFFFFFu, 0xFF000000u)});
        for (const char* name : {"wv_Airf", "wv_Airf2", "wv_Airf3", "wv_Airf4", "wv_airplen32"})
            files.push_back({wv + name + ".bmp", SampleWorldViewMark(16, 16, 0xFFE0E0E0u, 0xFF808080u)});
        for (const char* tail : {"Map", "Mob1", "Mob2", "Mob3", "Mob4", "Mob5", "Npc", "Npc_Mob1", "Npc_Mob2",
                                 "Npc_Mob3", "Npc_Mob4", "Npc_Mob5", "NoImage"})
            files.push_back({wv + "wv_Sreach" + tail + ".bmp", SampleWorldViewMark(16, 16, 0xFFFFE080u, 0xFF806020u)});
    }
    const std::string quil = ui + "quilMap\\";
    files.push_back({quil + "wv_select_2.bmp", SampleWorldViewMark(16, 16, 0xFFFF4040u, 0xFF800000u)});
    files.push_back({quil + "wv_face1_2.bmp", SampleWorldViewMark(16, 16, 0xFFF0C040u, 0xFF604010u)});
    files.push_back({quil + "wv_face2.bmp", SampleWorldViewMark(16, 16, 0xFF40A0F0u, 0xFF103050u)});
    // The player's own face on the world map blinks through five frames.
    for (int frame = 0; frame < 5; ++frame)
        files.push_back({quil + "wv_faceani" + std::to_string(frame) + ".bmp",
                         SampleWorldViewMark(16, 16, 0xFFF0C040u - static_cast<uint32_t>(frame * 0x001808), 0xFF604010u)});
    files.push_back({ui + "map\\sampleton_east.bmp", SampleWorldViewMark(128, 128, 0xFF7A9A4Au, 0xFF3C5A30u)});
    return files;
}
