#include "tools/sampledata/SampleSignArt.h"

#include "platform/text/CodePage.h"
#include "tools/sampledata/ArtCanvas.h"
#include "tools/sampledata/SampleMap.h"

#include <string>

namespace
{

// The reader the client calls for a row: map, cell x, cell y, height, kind, picture,
// text and colour text, nil where the row has none.
constexpr const char* kSignBoardReader = R"(-- Rows of the signboard list.
function GetSignBoardListTable(i)
  local r = SignBoardList[i]
  if r == nil then
    return nil
  end
  return r.map, r.x, r.y, r.height, r.kind, r.picture, r.text, r.colour
end
)";

std::string SignBoardList()
{
    return "-- The first row holds the defaults of the others.\n"
           "SignBoardList = {\n"
           "  { map = \"\", x = 0, y = 0, height = 0, kind = 0, picture = \"signboard\\\\icon_square.bmp\",\n"
           "    text = \"\", colour = \"255,236,170\" },\n"
           "  { map = \"" +
           std::string(SampleMap::kName) + "\", x = " + std::to_string(SampleSignArt::kSignX) +
           ", y = " + std::to_string(SampleSignArt::kSignY) + ", height = 3, kind = 3, text = \"" +
           SampleSignArt::kSignText + "\" },\n}\n";
}

// The sign's board: a dark wooden plank with a lighter rim and the place of the icon.
std::vector<uint8_t> SignBack()
{
    ArtCanvas c(162, 36, 0xFFFF00FFu);
    c.Rect(1, 1, 160, 34, 0xFF5A3E28u);
    c.Frame(0, 0, 162, 36, 0xFF2E1E12u);
    c.Frame(2, 2, 158, 32, 0xFF8A6440u);
    c.Rect(4, 4, 28, 28, 0xFF47301Eu);
    return c.Bmp();
}

// A small flag on a pole, on the key colour.
std::vector<uint8_t> SignIcon()
{
    ArtCanvas c(26, 26, 0xFFFF00FFu);
    c.Rect(6, 3, 2, 21, 0xFFD8C8A8u);
    c.Rect(8, 4, 12, 8, 0xFFE05838u);
    c.Frame(8, 4, 12, 8, 0xFF902818u);
    c.Rect(3, 22, 8, 2, 0xFF9A8A6Au);
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleSignArt::Files()
{
    const std::string lua = "data\\LuaFiles514\\Lua Files\\";
    const std::string sign = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\signboard\\";
    const std::string reader = kSignBoardReader;
    const std::string list = SignBoardList();
    return {
        {lua + "SignBoardList_F.lua", std::vector<uint8_t>(reader.begin(), reader.end())},
        {lua + "SignBoardList.lua", std::vector<uint8_t>(list.begin(), list.end())},
        {sign + "bg_signboard.bmp", SignBack()},
        {sign + "icon_square.bmp", SignIcon()},
    };
}
