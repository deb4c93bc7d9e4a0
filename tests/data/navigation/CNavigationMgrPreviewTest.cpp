// The preview of the current target: its text lines, its wrapped title, the picture and
// the marked cell on it, and the places shown from links.
#include "3dlib/CTexMgr.h"
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "resource/CResMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/data/navigation/NavigationWorldFixture.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/SprWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using navigationfixture::World;

namespace
{

std::string PreviewAcp(const char* utf8)
{
    return platform::AcpLiteral(utf8);
}

// "page x y text" per line, with the colours when they are not the standard ones.
std::vector<std::string> PreviewLines(const CNavigationMgr& mgr)
{
    std::vector<std::string> out;
    for (const CNavigationMgr::PreviewText& line : mgr.GetPreviewTexts())
    {
        std::string text = std::to_string(line.page) + " " + std::to_string(line.x) + " " + std::to_string(line.y) +
                           " " + line.text;
        if (line.colour != CNavigationMgr::kPreviewTextColour || line.secondColour != CNavigationMgr::kPreviewSecondColour)
            text += " colours " + std::to_string(line.colour) + "/" + std::to_string(line.secondColour);
        out.push_back(text);
    }
    return out;
}

NAVI_TARGET PreviewRow(int type, CNavi_Map* map, CNavi_Object* object, int x = -1, int y = -1)
{
    NAVI_TARGET row;
    row.type = type;
    row.map = map;
    row.object = object;
    row.x = x;
    row.y = y;
    return row;
}

// Makes row the current target through the route points.
bool PreviewSelect(CNavigationMgr& mgr, const NAVI_TARGET& row)
{
    mgr.ClearRoutePoints();
    mgr.AddRoutePoint(row);
    return mgr.SelectRoutePoint(0);
}

// Textures on a headless device, served from pictures of 4 x 4 pixels by name.
struct PreviewPictures
{
    RenderRig rig{2, 64, 48};
    std::vector<std::string> present;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(16, 0xFF808080);

    PreviewPictures()
    {
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource([this](const char* name, const std::function<void(const TexImage&)>& use) {
            if (std::find(present.begin(), present.end(), name) == present.end())
                return false;
            use(TexImage{4, 4, pixels.data(), false});
            return true;
        });
    }
    ~PreviewPictures()
    {
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource({});
    }
    PreviewPictures(const PreviewPictures&) = delete;
    PreviewPictures& operator=(const PreviewPictures&) = delete;
};

} // namespace

TEST(NavigationPreview, TextLinesByTargetKind)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    CNavi_Map* gamma = mgr.FindMap("gamma");
    CNavi_Map* beta = mgr.FindMap("beta");
    CNavi_Map* delta = mgr.FindMap("delta");
    // A monster whose packed bytes from the highest are 0, 21, 3 and 5.
    auto* crab = new CNavi_Object(300, 77, "Reef Crab", "ReefCrab", 33, 0x00150305, beta);
    beta->AddMonster(crab);
    struct Case
    {
        const char* name;
        NAVI_TARGET row;
        std::vector<std::string> lines;
    };
    const std::string element = PreviewAcp("수속성1");
    const Case cases[] = {
        {"map", PreviewRow(1, gamma, nullptr), {"1 141 46 [Gamma Holl", "1 141 60 ow]"}},
        {"place", PreviewRow(0, gamma, nullptr, 12, 34), {"1 141 46 [gamma]", "1 142 149 ( 12 34 )"}},
        {"npc",
         PreviewRow(2, nullptr, gamma->Npcs()[0], 20, 20),
         {"2 141 46 [Elder Rowa", "2 141 60 n]", "2 142 129 ( 20 20 )", "2 142 149 Gamma Hollow"}},
        {"monster, element, race and size from the packed bytes",
         PreviewRow(3, nullptr, crab, 33, 0x00150305),
         {"2 141 46 [Reef Crab]", "2 142 77 Lv. 33", "2 142 93 " + element, "2 142 109 " + PreviewAcp("어패형"),
          "2 142 125 " + PreviewAcp("소형"), "2 142 149 Beta Ridge"}},
        {"monster of element 3 and the middle size, its title on two lines",
         PreviewRow(3, nullptr, beta->Monsters()[0], 12, 197121),
         {"2 141 46 [Glimmer Mo", "2 141 60 th]", "2 142 77 Lv. 12", "2 142 93 " + PreviewAcp("화속성0"), "2 142 109 " + PreviewAcp("불사형"),
          "2 142 125 " + PreviewAcp("대형"), "2 142 149 Beta Ridge"}},
        {"boss without properties",
         PreviewRow(3, nullptr, delta->Monsters()[0], 60, 0),
         {"2 141 46 [Tide Drake]", "2 142 77 Lv. 60", "2 142 93 " + PreviewAcp("무속성0"), "2 142 109 " + PreviewAcp("무형"),
          "2 142 125 " + PreviewAcp("소형"), "2 170 135 " + PreviewAcp("보스") + " colours 13158600/255",
          "2 142 149 Delta Isle"}},
        {"waypoint", PreviewRow(6, nullptr, gamma->Links()[0]), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PreviewSelect(mgr, c.row));
        EXPECT_EQ(PreviewLines(mgr), c.lines);
    }
    // No object: nothing to preview, no lines.
    mgr.AddRoutePoint(NAVI_TARGET{});
    EXPECT_FALSE(mgr.SelectRoutePoint(1));
    EXPECT_FALSE(mgr.SelectRoutePoint(5));
    mgr.ClearCurrentTarget();
    EXPECT_TRUE(PreviewLines(mgr).empty());
    EXPECT_EQ(mgr.GetCurrentTarget().type, -1);
}

TEST(NavigationPreview, TitlesWrapEveryElevenCharactersWithoutALengthCap)
{
    World world;
    const std::string hangul = PreviewAcp("가나다라마바사아자차카");
    struct Case
    {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrstuv", {"[abcdefghij", "klmnopqrstu", "v]"}},
        {"abcdefghij", {"[abcdefghij]"}},
        // Two bytes a letter in the code page, one unit each.
        {hangul, {"[" + PreviewAcp("가나다라마바사아자차"), PreviewAcp("카") + "]"}},
    };
    for (const Case& c : cases)
    {
        world.mgr.ClearPreviewTexts();
        EXPECT_EQ(world.mgr.AddWrappedTitle(2, 141, 46, c.text), static_cast<int>(c.lines.size()));
        std::vector<std::string> got;
        int y = 46;
        for (const CNavigationMgr::PreviewText& line : world.mgr.GetPreviewTexts())
        {
            EXPECT_EQ(line.y, y);
            y += 14;
            got.push_back(line.text);
        }
        EXPECT_EQ(got, c.lines);
    }
    // 150 letters and the bracket: 14 lines, nothing cut.
    world.mgr.ClearPreviewTexts();
    EXPECT_EQ(world.mgr.AddWrappedTitle(1, 0, 0, std::string(150, 'x')), 14);
    EXPECT_EQ(world.mgr.GetPreviewTexts().back().text, std::string(8, 'x') + "]");
}

TEST(NavigationPreview, ThePictureFollowsTheMapTypeAndMarksTheCell)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    PreviewPictures pictures;
    ASSERT_EQ(pictures.rig.result, 0);
    const std::string ui = PreviewAcp("유저인터페이스\\");
    const std::string noImage = ui + "navigation_interface\\NoImage.bmp";
    pictures.present = {ui + "map\\gamma.bmp", ui + "map\\delta.bmp", ui + "navigation_interface\\Interior.bmp",
                        ui + PreviewAcp("collection\\불의주문서.bmp"), noImage};
    CNavi_Map* gamma = mgr.FindMap("gamma");
    CNavi_Link* scroll = mgr.FindScrollLink(1, true);
    ASSERT_NE(scroll, nullptr);
    struct Case
    {
        const char* name;
        NAVI_TARGET row;
        std::string picture;
        std::pair<int, int> mark;
        int type;
    };
    const Case cases[] = {
        {"a place marks its cell", PreviewRow(0, gamma, nullptr, 12, 34), ui + "map\\gamma.bmp", {37, 18}, 1},
        {"a whole map has no mark", PreviewRow(1, mgr.FindMap("delta"), nullptr), ui + "map\\delta.bmp", {-1, -1}, 1},
        {"a map without a world-map image", PreviewRow(1, mgr.FindMap("alpha_in01"), nullptr),
         ui + "navigation_interface\\Interior.bmp", {-1, -1}, 1},
        {"a missing world-map image", PreviewRow(1, mgr.FindMap("beta"), nullptr), noImage, {-1, -1}, 1},
        {"a scroll waypoint", PreviewRow(6, nullptr, scroll), ui + PreviewAcp("collection\\불의주문서.bmp"), {-1, -1}, 1},
        {"an NPC marks its cell on its map", PreviewRow(2, nullptr, gamma->Npcs()[0]), ui + "map\\gamma.bmp",
         mgr.MapToImagePos("gamma", 20, 20, 126.0f), 2},
        {"a monster is an actor page", PreviewRow(3, nullptr, mgr.FindMap("delta")->Monsters()[0]),
         ui + "map\\delta.bmp", {-1, -1}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PreviewSelect(mgr, c.row));
        EXPECT_EQ(mgr.GetPreviewImageName(), c.picture);
        ASSERT_NE(mgr.GetPreviewImage(), nullptr);
        EXPECT_EQ(mgr.GetPreviewImagePos(), c.mark);
        EXPECT_EQ(mgr.GetPreviewType(), c.type);
    }
    EXPECT_EQ(mgr.MapToImagePos("nowhere", 1, 1, 126.0f), std::make_pair(-1, -1));
    // A map 40 x 20 sits in the middle of the square: offset (40 - 20) / 2 cells.
    EXPECT_EQ(mgr.MapToImagePos("delta", 0, 0, 126.0f), std::make_pair(0, 95));
}

TEST(NavigationPreview, AnActorShowsTheFirstSpriteWhoseTwoFilesExist)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    ScopedDataFolder data;
    CResMgr::GetInstance()->UnloadAll();
    ScopeExit unload([] { CResMgr::GetInstance()->UnloadAll(); });
    CLuaBridge lua;
    lua.Open();
    const std::string names = "function ReqJobName(id) if id == 90 then return 'rowan' end "
                              "if id == 91 then return 'keeper' end return 'nobody' end";
    ASSERT_TRUE(lua.RunBuffer(names.c_str(), static_cast<int>(names.size())));
    ScopeExit forget([] { g_sessionMgr.m_jobLooks = CJobLookTables(); });
    g_sessionMgr.m_jobLooks.BuildJobNames(lua);

    fixtures::SprWriter spr;
    fixtures::SprWriter::PaletteImage image;
    image.width = image.height = 2;
    image.indexes.assign(4, 1);
    spr.paletteImages.push_back(image);
    fixtures::ActWriter act;
    fixtures::ActWriter::Motion motion;
    motion.clips.push_back(fixtures::ActWriter::Clip{});
    act.actions.push_back({motion});
    act.delays.assign(1, 4.0f);
    const auto sprBytes = spr.Bytes();
    const auto actBytes = act.Bytes();
    const std::string sprite(sprBytes.begin(), sprBytes.end()), action(actBytes.begin(), actBytes.end());
    const std::string monsterFolder = PreviewAcp("몬스터\\");
    // The elder has only monster files; the keeper has an NPC sprite without its action.
    // The disk holds the folder's name in UTF-8, as this source writes it.
    ASSERT_TRUE(data.Write("data\\sprite\\몬스터\\rowan.spr", sprite));
    ASSERT_TRUE(data.Write("data\\sprite\\몬스터\\rowan.act", action));
    ASSERT_TRUE(data.Write("data\\sprite\\npc\\keeper.spr", sprite));

    ASSERT_TRUE(PreviewSelect(mgr, PreviewRow(2, nullptr, mgr.FindMap("gamma")->Npcs()[0])));
    EXPECT_EQ(mgr.GetPreviewSpriteName(), monsterFolder + "rowan.spr");
    EXPECT_NE(mgr.GetPreviewSprite(), nullptr);
    EXPECT_NE(mgr.GetPreviewAction(), nullptr);
    EXPECT_EQ(mgr.GetPreviewType(), 2);

    ASSERT_TRUE(PreviewSelect(mgr, PreviewRow(2, nullptr, mgr.FindMap("alpha")->Npcs()[0])));
    EXPECT_TRUE(mgr.GetPreviewSpriteName().empty());
    EXPECT_EQ(mgr.GetPreviewSprite(), nullptr);
    EXPECT_EQ(mgr.GetPreviewType(), 2) << "an actor page without a sprite";
}

TEST(NavigationPreview, AShownLocationBecomesTheTargetAndOpensTheWindow)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    int shown = 0;
    mgr.hooks.showLocation = [&shown] { ++shown; };
    std::vector<std::vector<uint8_t>> recorded;
    mgr.recordEvent = [&recorded](const std::vector<uint8_t>& record) { recorded.push_back(record); };

    ASSERT_TRUE(mgr.ShowLocation("gamma", 1000, 7));
    EXPECT_EQ(mgr.GetCurrentTarget().type, 1);
    EXPECT_EQ(mgr.GetCurrentTarget().text, "gamma");
    EXPECT_EQ(mgr.GetCurrentTarget().x, -1);
    EXPECT_EQ(PreviewLines(mgr), (std::vector<std::string>{"1 141 46 [Gamma Holl", "1 141 60 ow]"}));
    EXPECT_EQ(mgr.GetGuidanceState(), 1);
    EXPECT_EQ(shown, 1);

    ASSERT_TRUE(mgr.ShowLocation("gamma", 12, 34));
    EXPECT_EQ(mgr.GetCurrentTarget().type, 0);
    EXPECT_EQ(mgr.GetCurrentTarget().text, "gamma 12,34");
    EXPECT_EQ(mgr.GetPreviewType(), 1);
    EXPECT_EQ(recorded.size(), 2u);

    // Only an exact name: no alias, no unknown map, and nothing recorded for them.
    EXPECT_FALSE(mgr.ShowLocation("GAMMA", 1, 1));
    EXPECT_FALSE(mgr.ShowLocation("", 1, 1));
    EXPECT_EQ(recorded.size(), 2u);
    EXPECT_EQ(shown, 2);
    mgr.recordEvent = nullptr;
}
