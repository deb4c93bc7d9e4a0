// The signboard list from the session's script: the first row as the others' defaults,
// the kinds and heights, a row the script cannot deliver, the bound on the row count,
// and which boards a map entry places.
#include "data/signboard/CSignBoardMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

// Rows by field name, so a nil stays nil; a row marked broken raises an error as a
// script that cannot deliver it would.
const char* const kReader = R"(
function GetTableSizeForC(name)
  if name ~= "SignBoardList" then return 0 end
  return SignBoardSize or #SignBoardList
end
function GetSignBoardListTable(i)
  local r = SignBoardList[i]
  if r == nil then return nil end
  if r.broken then error("row " .. i .. " is broken") end
  return r.map, r.x, r.y, r.h, r.kind, r.res, r.text, r.color
end
)";

class SignBoardList : public ::testing::Test
{
protected:
    SignBoardList()
    {
        lua.Open();
        Run(kReader);
    }
    ~SignBoardList() override
    {
        CSignBoardMgr::DestroyInstance();
        CSignBoardMgr::s_hooks = {};
    }
    void Run(const std::string& script)
    {
        ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    }
    CSignBoardMgr& Loaded(const std::string& rows)
    {
        Run("SignBoardList = {\n" + rows + "\n}");
        EXPECT_TRUE(CSignBoardMgr::CreateInstance());
        g_signBoardMgr->LoadList(&lua);
        return *g_signBoardMgr;
    }

    CLuaBridge lua;
};

const char* const kDefaults =
    R"({ map = "", x = 0, y = 0, h = 0, kind = 0, res = "signboard\\board_default.bmp", text = "Welcome", color = "#FF8000" },)";

} // namespace

TEST_F(SignBoardList, LaterRowsTakeTheFirstRowsTextsWhereTheyHaveNone)
{
    CSignBoardMgr& mgr = Loaded(std::string(kDefaults) + R"(
      { map = "field_one", x = 12, y = 30, h = 10, kind = 3 },
      { map = "field_one", x = 13, y = 31, h = 3, kind = 7, text = "kept", color = "1,2,3" },
      { map = "Field_Two", x = 14, y = 32, h = 0, kind = 2, res = "sprite\\sign_spin.spr" },
      { map = "field_one", x = 15, y = 33, h = 5, kind = 3, res = "signboard\\own.bmp", text = "Own line", color = "10,20,30" },
      { map = "field_one", x = 16, y = 34, h = 4, kind = 1 },)");
    EXPECT_TRUE(mgr.isReady);
    const struct
    {
        int cellX, cellY, heightOffset, kind;
        const char *mapName, *text, *resourcePath, *colorText;
    } expected[] = {
        {12, 30, 7, 3, "field_one", "Welcome", "signboard\\board_default.bmp", "#FF8000"},
        // Only signs take the default line and colour; a kind that is no icon or sign is
        // a picture board.
        {13, 31, 0, 1, "field_one", "kept", "signboard\\board_default.bmp", "1,2,3"},
        {14, 32, -3, 2, "Field_Two", "", "sprite\\sign_spin.spr", ""},
        {15, 33, 2, 3, "field_one", "Own line", "signboard\\own.bmp", "10,20,30"},
        {16, 34, 1, 1, "field_one", "", "signboard\\board_default.bmp", ""},
    };
    ASSERT_EQ(mgr.entries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        SCOPED_TRACE(i);
        const SIGNBOARD_ENTRY& e = mgr.entries[i];
        EXPECT_EQ(e.cellX, expected[i].cellX);
        EXPECT_EQ(e.cellY, expected[i].cellY);
        EXPECT_EQ(e.heightOffset, expected[i].heightOffset);
        EXPECT_EQ(e.kind, expected[i].kind);
        EXPECT_EQ(e.mapName, expected[i].mapName);
        EXPECT_EQ(e.text, expected[i].text);
        EXPECT_EQ(e.resourcePath, expected[i].resourcePath);
        EXPECT_EQ(e.colorText, expected[i].colorText);
    }
}

TEST_F(SignBoardList, ARowTheScriptCannotDeliverIsLeftOutAndRepeatsNothing)
{
    CSignBoardMgr& mgr = Loaded(std::string(kDefaults) + R"(
      { map = "field_one", x = 12, y = 30, h = 10, kind = 3, text = "First", color = "1,1,1", res = "a.bmp" },
      { broken = true },
      { map = "field_one", x = 20, y = 40, h = 3, kind = 3 },)");
    ASSERT_EQ(mgr.entries.size(), 2u);
    EXPECT_EQ(mgr.entries[0].text, "First");
    // The row after the broken one has its own place and the defaults, not the first's.
    EXPECT_EQ(mgr.entries[1].cellX, 20);
    EXPECT_EQ(mgr.entries[1].heightOffset, 0);
    EXPECT_EQ(mgr.entries[1].text, "Welcome");
    EXPECT_EQ(mgr.entries[1].resourcePath, "signboard\\board_default.bmp");
}

TEST_F(SignBoardList, TheFirstRowIsNeverABoard)
{
    const struct
    {
        const char* name;
        std::string rows;
        size_t count;
        const char* text; // of the last entry
    } cases[] = {
        {"only the defaults", kDefaults, 0, nullptr},
        {"no rows at all", "", 0, nullptr},
        // Without a first row the defaults are empty texts.
        {"first row broken", R"({ broken = true }, { map = "m", x = 1, y = 1, h = 3, kind = 3 },)", 1, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSignBoardMgr& mgr = Loaded(c.rows);
        ASSERT_EQ(mgr.entries.size(), c.count);
        if (c.text)
        {
            EXPECT_EQ(mgr.entries.back().text, c.text);
            EXPECT_EQ(mgr.entries.back().colorText, "");
            EXPECT_EQ(mgr.entries.back().resourcePath, "");
        }
        CSignBoardMgr::DestroyInstance();
    }
}

TEST_F(SignBoardList, ARowCountPastAnyListStopsAtTheBound)
{
    Run("SignBoardSize = 2000000000");
    std::string script = kDefaults;
    script += R"({ map = "m", x = 1, y = 2, h = 3, kind = 3 },)";
    CSignBoardMgr& mgr = Loaded(script);
    ASSERT_EQ(mgr.entries.size(), static_cast<size_t>(CSignBoardMgr::kMaxRows - 1));
    EXPECT_EQ(mgr.entries[0].mapName, "m");
    EXPECT_EQ(mgr.entries[1].mapName, "");
}

TEST_F(SignBoardList, AScriptThatFailsRowAfterRowIsAskedOnlyAFewTimes)
{
    testsupport::MessageBoxRecorder boxes;
    // Failures apart from each other are each skipped; a run of them ends the list.
    std::string rows =
        std::string(kDefaults) + "{ broken = true }, { map = \"m\", x = 1, y = 1, h = 3, kind = 1 },";
    for (int i = 0; i < 100; ++i)
        rows += "{ broken = true },";
    rows += R"({ map = "m", x = 9, y = 9, h = 3, kind = 1 },)";
    CSignBoardMgr& mgr = Loaded(rows);
    ASSERT_EQ(mgr.entries.size(), 1u);
    EXPECT_EQ(mgr.entries[0].cellX, 1);
    EXPECT_EQ(boxes.Boxes().size(), static_cast<size_t>(1 + CSignBoardMgr::kMaxFailedRows));

    // Without the row function nothing is asked at all.
    boxes.Clear();
    CSignBoardMgr::DestroyInstance();
    Run("GetSignBoardListTable = nil");
    EXPECT_TRUE(Loaded(kDefaults).entries.empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SignBoardList, AnInstanceIsMadeOnce)
{
    EXPECT_TRUE(CSignBoardMgr::CreateInstance());
    CSignBoardMgr* first = g_signBoardMgr;
    EXPECT_FALSE(CSignBoardMgr::CreateInstance());
    EXPECT_EQ(g_signBoardMgr, first);
    EXPECT_TRUE(first->isReady);
    EXPECT_TRUE(first->entries.empty());
    CSignBoardMgr::DestroyInstance();
    EXPECT_EQ(g_signBoardMgr, nullptr);
}

TEST_F(SignBoardList, AMapEntryPlacesTheBoardsOfThatMapInListOrder)
{
    CSignBoardMgr& mgr = Loaded(std::string(kDefaults) + R"(
      { map = "Field_One", x = 1, y = 1, h = 3, kind = 1 },
      { map = "field_one_b", x = 2, y = 2, h = 3, kind = 1 },
      { map = "field_two", x = 3, y = 3, h = 3, kind = 2, res = "s.spr" },
      { map = "FIELD_ONE.rsw", x = 4, y = 4, h = 3, kind = 3 },)");
    std::vector<int> placed;
    CSignBoardMgr::s_hooks.place = [&](const SIGNBOARD_ENTRY& e) { placed.push_back(e.cellX); };
    std::string world;
    CSignBoardMgr::s_hooks.worldName = [&] { return world; };

    // Before any map (start-up) nothing is placed.
    mgr.CreateSignBoards();
    EXPECT_TRUE(placed.empty());
    const struct
    {
        const char* world;
        std::vector<int> cells;
    } cases[] = {
        {"field_one.rsw", {1, 4}}, {"Field_One.RSW", {}}, // only ".rsw" is cut
        {"field_one", {1, 4}},     {"field_two.rsw", {3}}, {"field_three.rsw", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.world);
        placed.clear();
        world = c.world;
        mgr.CreateSignBoards();
        EXPECT_EQ(placed, c.cells);
    }
    EXPECT_EQ(CSignBoardMgr::MapKey("Ab\xC7\xD1.rsw.rsw"), "ab\xC7\xD1");
}
