#include "tests/support/WorldMapFixture.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"

namespace fixtures
{

namespace
{

using Files = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

constexpr const char* kWorldMapList =
    R"(-- The worlds of the world map: name, map table, field table, picture.
local worlds = { { "Brinefold", "brinefold_maps", "brinefold_fields", "brinefold_world.bmp" } }
function queryWorld_List(row)
  local w = worlds[row]
  if not w then return nil, nil, nil, nil end
  return w[1], w[2], w[3], w[4]
end
)";

constexpr const char* kWorldMapTable =
    R"(-- Map rectangles in the picture's pixels: area id, map, left, top, right, bottom,
-- label, level text. Ids below 100 are dungeons; their first map is the entrance.
local maps = {
  brinefold_maps = {
    { 100, "saltmarsh.rsw", 60, 90, 140, 160, "Saltmarsh", "Lv 1-12" },
    { 100, "reedbank.rsw", 140, 90, 220, 160, "Reedbank", "Lv 10-25" },
    { 100, "dunecrest.rsw", 60, 160, 140, 230, "Dunecrest", "Lv 20-30" },
    { 101, "tidegate.rsw", 150, 170, 230, 240, "Tidegate", "" },
    { 3, "hollow_01.rsw", 300, 70, 330, 100, "Hollow 1", "" },
    { 3, "hollow_02.rsw", 330, 70, 360, 100, "Hollow 2", "" },
  },
}
function querymaptable_load(name, row)
  local r = maps[name] and maps[name][row]
  if not r then return -1, nil, -1, -1, -1, -1, nil, nil end
  return r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]
end
local fields = { brinefold_fields = { { 3, 290, 30, 370, 110, "Hollow", "Deep caves" } } }
function queryfieldtable_load(name, row)
  local r = fields[name] and fields[name][row]
  if not r then return -1, -1, -1, -1, -1, nil, nil end
  return r[1], r[2], r[3], r[4], r[5], r[6], r[7]
end
)";

constexpr const char* kWorldMapInfo = R"(-- Colours (red, green, blue, alpha) and font sizes by screen class.
function Get_Worldview_info_Dungeon() return 255, 200, 120, 200 end
function Get_Worldview_info_Dungeon_FontColor() return 255, 240, 200, 40, 30, 20 end
function Get_Worldview_info_Dungeon_FontSize() return 11, 12, 13, 14 end
function Get_Worldview_info_Dungeon_SelectColor() return 255, 220, 0 end
function Get_Worldview_info_Mob_Color() return 255, 255, 255, 30, 30, 30 end
function Get_Worldview_info_Mob_font() return 11, 12, 13, 14 end
function Get_Worldview_info_MobLv_Color() return 255, 230, 120, 0, 0, 0 end
function Get_Worldview_info_MobLv_font() return 10, 11, 12, 13 end
function Get_Worldview_info_BoxLine_Color() return 90, 90, 90 end
function Get_Worldview_info_Sreach_Alpha() return 120, 120, 130, 140, 150, 160, 170 end
function Get_Worldview_info_Sreach_Color(i) return 255, 120 + i * 8, 40 end
function Get_Worldview_info_Run() return 60, 160, 255, 110 end
function Get_Worldview_info_Run_fontColor() return 255, 255, 255, 0, 0, 0 end
function Get_Worldview_info_Run_font() return 10, 11, 12, 13 end
function Get_Worldview_info_SelectBox_Color() return 255, 255, 255, 70 end
)";

constexpr const char* kMoveServiceList = R"(-- Where the move service goes from each map that offers it.
MoveServiceList = { ["tidegate.rsw"] = { "saltmarsh.rsw", "reedbank.rsw" } }
MiniMapPosList = { ["tidegate.rsw"] = { 12, 8 } }
)";

constexpr const char* kMoveServiceReader = R"(-- Feeds the client's two service tables.
function ReadDavivMoveMapServiceInfo()
  for map, list in pairs(MoveServiceList or {}) do
    for _, destination in ipairs(list) do AddItmeTokafraServiceMapList(map, destination) end
  end
end
function ReadDavivMiniMapPosInfo()
  for map, pos in pairs(MiniMapPosList or {}) do AddItmeToExceptionMiniMapPosList(map, pos[1], pos[2]) end
end
)";

std::vector<uint8_t> Text(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A flat bitmap with a frame.
std::vector<uint8_t> Mark(int width, int height, uint32_t fill, uint32_t edge)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = edge;
    return Bmp24(width, height, pixels);
}

// The world: sea around an island of sand and grass, with a rocky patch in the north-east.
std::vector<uint8_t> WorldPicture(int width, int height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double dx = (x - width * 0.45) / (width * 0.38), dy = (y - height * 0.55) / (height * 0.38);
            const double d = dx * dx + dy * dy;
            const double rx = (x - width * 0.82) / (width * 0.12), ry = (y - height * 0.23) / (height * 0.15);
            uint32_t c = 0xFF1E4C7Au + static_cast<uint32_t>((y * 40 / height) << 8);
            if (rx * rx + ry * ry < 1.0)
                c = 0xFF6E6258u;
            else if (d < 0.75)
                c = 0xFF4C8C3Cu + static_cast<uint32_t>(((x + y) % 16) << 8);
            else if (d < 1.0)
                c = 0xFFD8C890u;
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = c;
        }
    return Bmp24(width, height, pixels);
}

} // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> WorldMapFiles()
{
    using platform::AcpLiteral;
    Files files;
    const std::string lua = "data\\LuaFiles514\\Lua Files\\";
    files.emplace_back(lua + "worldviewdata\\worldviewdata_Language.lua",
                       Text("-- The world names are given as they are.\n"));
    files.emplace_back(lua + "worldviewdata\\worldviewdata_list.lua", Text(kWorldMapList));
    files.emplace_back(lua + "worldviewdata\\worldviewdata_table.lua", Text(kWorldMapTable));
    files.emplace_back(lua + "worldviewdata\\worldviewdata_f.lua", Text("-- No helpers are needed.\n"));
    files.emplace_back(lua + "worldviewdata\\worldviewdata_Info.lua", Text(kWorldMapInfo));
    files.emplace_back(lua + "DataInfo\\DavivMoveMapServiceList.lua", Text(kMoveServiceList));
    files.emplace_back(lua + "DataInfo\\DavivMoveMapServiceList_F.lua", Text(kMoveServiceReader));
    files.emplace_back(
        "data\\mapNameTable.txt",
        Text("saltmarsh.rsw#Saltmarsh#\r\nreedbank.rsw#Reedbank#\r\ndunecrest.rsw#Dunecrest#\r\n"
             "tidegate.rsw#Tidegate#\r\nhollow_01.rsw#Hollow Cave 1#\r\nhollow_02.rsw#Hollow Cave 2#\r\n"));

    const std::string ui = "data\\texture\\" + AcpLiteral("유저인터페이스") + "\\";
    files.emplace_back(ui + "brinefold_world.bmp", WorldPicture(400, 300));
    const std::string wv = ui + "worldview_interface\\";
    files.emplace_back(wv + "wv_face.bmp", Mark(16, 16, 0xFF40A0F0u, 0xFF103050u));
    files.emplace_back(wv + "wv_face1.bmp", Mark(16, 16, 0xFFF0C040u, 0xFF604010u));
    files.emplace_back(wv + "wv_Select.bmp", Mark(16, 16, 0xFFFF4040u, 0xFF800000u));
    files.emplace_back(wv + "wv_dunPos.bmp", Mark(16, 16, 0xFF806040u, 0xFF302010u));
    files.emplace_back(wv + "wv_dunSelect.bmp", Mark(16, 16, 0xFFC09060u, 0xFF302010u));
    files.emplace_back(wv + "wv_End.bmp", Mark(12, 12, 0xFFFFFFFFu, 0xFF000000u));
    for (const char* name : {"wv_Airf", "wv_Airf2", "wv_Airf3", "wv_Airf4", "wv_airplen32"})
        files.emplace_back(wv + name + ".bmp", Mark(16, 16, 0xFFE0E0E0u, 0xFF808080u));
    for (const char* tail : {"Map", "Mob1", "Mob2", "Mob3", "Mob4", "Mob5", "Npc", "Npc_Mob1", "Npc_Mob2",
                             "Npc_Mob3", "Npc_Mob4", "Npc_Mob5"})
        files.emplace_back(wv + "wv_Sreach" + tail + ".bmp", Mark(16, 16, 0xFFFFE080u, 0xFF806020u));
    files.emplace_back(ui + "basic_interface\\world_close_off.bmp", Mark(16, 16, 0xFFD0DCE8u, 0xFF506880u));
    files.emplace_back(ui + "basic_interface\\world_close_on.bmp", Mark(16, 16, 0xFFB8C8DCu, 0xFF506880u));
    files.emplace_back(ui + "checkbox_0.bmp", Mark(12, 12, 0xFFFFFFFFu, 0xFF506880u));
    files.emplace_back(ui + "checkbox_1.bmp", Mark(12, 12, 0xFF4070C0u, 0xFF506880u));
    for (const char* state : {"A", "B", "C"})
        files.emplace_back(ui + "navigation_interface\\NaviSearch_" + state + ".bmp",
                           Mark(36, 18, 0xFFD0DCE8u, 0xFF506880u));
    files.emplace_back(ui + "scroll0down.bmp", Mark(13, 13, 0xFFD0DCE8u, 0xFF506880u));
    const struct
    {
        const char* map;
        uint32_t colour;
    } previews[] = {{"saltmarsh", 0xFF5A8A5Au}, {"reedbank", 0xFF7A9A4Au},  {"dunecrest", 0xFFC8B070u},
                    {"tidegate", 0xFF9A8A7Au},  {"hollow_01", 0xFF5A4A3Au}, {"hollow_02", 0xFF4A3A2Au}};
    for (const auto& preview : previews)
        files.emplace_back(ui + "map\\" + preview.map + ".bmp", Mark(130, 130, preview.colour, 0xFF202020u));
    files.emplace_back("data\\texture\\mapArrow_body.bmp", Mark(16, 16, 0xFFFFFFFFu, 0xFFC0C0C0u));
    files.emplace_back("data\\texture\\mapArrow_head.bmp", Mark(16, 16, 0xFFFFFFFFu, 0xFFC0C0C0u));
    return files;
}

} // namespace fixtures
