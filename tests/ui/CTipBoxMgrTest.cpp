// The tip box's tips from small tip scripts: the four script functions with their argument
// checks and texts, the loader's files and results, the random pick, selection, search
// and the picture layout.
#include "tests/support/LuaScriptSourceAccess.h"
#include "ui/CTipBoxMgr.h"

#include "foundation/lua/LuaScriptSource.h"
#include "platform/text/CodePage.h"
#include "platform/text/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// Script files by name, all of them on the disk.
class FakeSource : public LuaScriptSource
{
public:
    bool Exists(const std::string& name, bool, bool) override { return files.count(name) != 0; }
    bool Load(const std::string& name, bool, bool diskOnly, File* out) override
    {
        auto it = files.find(name);
        if (it == files.end())
            return false;
        asked.push_back(name + (diskOnly ? " disk" : " any"));
        out->bytes.assign(it->second.begin(), it->second.end());
        out->fromArchive = false;
        return true;
    }
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

class TipBox : public ::testing::Test
{
protected:
    TipBox()
    {
        saved = TestAccess<LuaScriptSource>::SetCurrent(&source);
        mgr.SetErrorBox([this](const std::string& text, const std::string& title)
                        { boxes.push_back(title + ": " + text); });
        mgr.SetPictureSize(
            [this](const std::string& path, bool sprite, int* w, int* h)
            {
                auto it = pictures.find(path);
                if (it == pictures.end() || it->second.sprite != sprite)
                    return false;
                *w = it->second.w;
                *h = it->second.h;
                return true;
            });
    }
    ~TipBox() override { TestAccess<LuaScriptSource>::SetCurrent(saved); }

    bool Run(const std::string& script)
    {
        return mgr.LoadTipScript(std::vector<char>(script.begin(), script.end()), "tipbox", false);
    }
    // The two results of a script function called from a script, as "true good".
    std::string Call(const std::string& call)
    {
        const std::string script = "local ok, text = " + call +
                                   "\nresult = tostring(ok) .. ' ' .. text\n"
                                   "function main() return false, result end\n";
        boxes.clear();
        Run(script);
        return boxes.empty() ? std::string()
                             : boxes.back().substr(std::string("TipBox: error found :").size());
    }

    struct Picture
    {
        bool sprite;
        int w, h;
    };
    FakeSource source;
    LuaScriptSource* saved = nullptr;
    CTipBoxMgr mgr;
    std::vector<std::string> boxes;
    std::map<std::string, Picture> pictures;
};

TEST_F(TipBox, ScriptFunctionsCheckTheirArgumentsInOrderWithTheirOwnTexts)
{
    const struct
    {
        const char* call;
        const char* result;
    } cases[] = {
        {"AddTip(1, 'a', 1, 'img')", "true good"},
        {"AddTip(1, 'a', 1, nil)", "false 4th argment is must string"},
        {"AddTip(nil, nil, nil, {})", "false 4th argment is must string"},
        {"AddTip(nil, nil, 'x', 'i')", "false 3nd argment is must number"},
        {"AddTip(nil, {}, 1, 'i')", "false 2st argment is must string"},
        {"AddTip(0, 'a', 1, 'i')", "false 1st argment is must number"},
        {"AddTip('x', 'a', 1, 'i')", "false 1st argment is must number"},
        {"AddTip('7', 5, '1', 6)", "true good"},
        {"AddPage(nil, nil)", "false 1st argment is must number"},
        {"AddPage(0, {})", "false 2st argment is must string"},
        {"AddPage(0, 'p')", "true good"},
        {"AddImgcoord(nil, nil, nil)", "false 3nd argment is must number"},
        {"AddImgcoord(nil, nil, 1)", "false 2nd argment is must number"},
        {"AddImgcoord(nil, 1, 1)", "false 1st argment is must number"},
        {"AddPageEx(1, 2, 3, 4, 5, 6, 7, nil)", "false 8nd argment is must number"},
        {"AddPageEx(1, 2, 3, 4, 5, 6, nil, 8)", "false 7nd argment is must number"},
        {"AddPageEx(1, 2, 3, 4, 5, nil, 7, 8)", "false 6st argment is must number"},
        {"AddPageEx(1, 2, 3, 4, nil, 6, 7, 8)", "false 5st argment is must number"},
        {"AddPageEx(1, 2, 3, nil, 5, 6, 7, 8)", "false 4st argment is must number"},
        {"AddPageEx(1, 2, nil, 4, 5, 6, 7, 8)", "false 3st argment is must number"},
        {"AddPageEx(1, nil, 3, 4, 5, 6, 7, 8)", "false 2st argment is must number"},
        {"AddPageEx(nil, 2, 3, 4, 5, 6, 7, 8)", "false 1st argment is must number"},
        {"AddPageEx(0, 2, 3, 4, 5, 6, 7, 8)", "true good"},
        {"AddPageEx(3, -1, 3, 4, 5, 6, 7, 8)", "true good"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Call(c.call), c.result) << c.call;
    // Only the good calls stored anything: tip 1, tip 7 (from numeric strings), tip 0's page.
    ASSERT_EQ(mgr.tips.size(), 3u);
    EXPECT_EQ(mgr.tips[7].text, "5");
    EXPECT_TRUE(mgr.tips[7].listed);
    EXPECT_EQ(mgr.tips[7].image, "6");
    EXPECT_EQ(mgr.tips[0].pages, (std::vector<std::string>{"p"}));
    EXPECT_TRUE(mgr.tips[1].effects.empty());
    EXPECT_EQ(mgr.tips.count(3), 0u);
}

TEST_F(TipBox, LaterCallsBuildOnTheSameTip)
{
    ASSERT_TRUE(Run(R"(
AddPage(5, [[a\nb]])
AddImgcoord(5, 4, 150.9)
AddPageEx(5, 6, 1, 10, 20, 30, 40, 2.5)
AddTip(5, "Caption#more words", 1, "pic")
AddTip(5, "Second", 0, "pic2")
AddPage(5, "two")
function main() return true, "ok" end
)"));
    const STipInfo& tip = mgr.tips.at(5);
    EXPECT_EQ(tip.text, "Second");
    EXPECT_FALSE(tip.listed);
    EXPECT_EQ(tip.image, "pic2");
    EXPECT_EQ(tip.pages, (std::vector<std::string>{"a\nb", "two"}));
    EXPECT_EQ(tip.cell, 4);
    EXPECT_EQ(tip.scalePercent, 150);
    ASSERT_EQ(tip.effects.size(), 1u);
    EXPECT_EQ(tip.effects[0].type, 6);
    EXPECT_EQ(tip.effects[0].y2, 40);
    EXPECT_FLOAT_EQ(tip.effects[0].value, 2.5f);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TipBox, TheLoaderReadsTheScriptFromTheDiskAndReportsWhatMainSays)
{
    EXPECT_FALSE(mgr.LoadTipBox());
    ASSERT_EQ(boxes.size(), 1u);

    source.files["System\\tipbox.lub"] = "AddTip(2, 't', 1, '') function main() return true, 'fine' end";
    boxes.clear();
    EXPECT_TRUE(mgr.LoadTipBox());
    EXPECT_EQ(source.asked.back(), "System\\tipbox.lub disk");
    source.files["System\\tipbox.lua"] = "function main() return true, 'fine' end";
    EXPECT_TRUE(mgr.LoadTipBox());
    EXPECT_EQ(source.asked.back(), "System\\tipbox.lua disk");
    EXPECT_TRUE(boxes.empty());

    const struct
    {
        const char* script;
        const char* box;
    } failures[] = {
        {"function main() return true, {} end", "TipBox: second return value is not string..."},
        {"function main() return true end", "TipBox: second return value is not string..."},
        {"function main() return false, 'broken tip' end", "TipBox: error found :broken tip"},
        {"function main() return nil, 12 end", "TipBox: error found :12"},
        {"function main() error('inside main') end", "TipBox: tipbox:1: inside main"},
        {"AddTip(9, 'kept', 1, '') error('bad chunk')", "TipBox: tipbox:1: bad chunk"},
        {"this is not lua", ""},
        {"-- no main at all", ""},
        {"os.exit(1) function main() return true, '' end", ""},
        {"io.open('x') function main() return true, '' end", ""},
        {"while true do end", "TipBox: tip script ran too long"},
    };
    for (const auto& f : failures)
    {
        boxes.clear();
        EXPECT_FALSE(Run(f.script)) << f.script;
        ASSERT_EQ(boxes.size(), 1u) << f.script;
        if (*f.box)
        {
            EXPECT_EQ(boxes[0].substr(0, std::string(f.box).size()), f.box) << f.script;
        }
    }
    // The tips added before a failure stay.
    EXPECT_EQ(mgr.tips.at(9).text, "kept");
}

TEST_F(TipBox, AScriptThatDoesNotCompileGivesWayToTheOtherFile)
{
    // The plain script is there but broken: the tips come from the other file, and no box
    // is shown.
    source.files["System\\tipbox.lua"] = "this is not lua";
    source.files["System\\tipbox.lub"] =
        "AddTip(4, 'from the other file', 1, '') function main() return true, '' end";
    EXPECT_TRUE(mgr.LoadTipBox());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(mgr.GetTipText(4), "from the other file");

    // Neither compiles: one box, with the compiler's own words about the last one tried.
    source.files["System\\tipbox.lub"] = "neither is this";
    boxes.clear();
    EXPECT_FALSE(mgr.LoadTipBox());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("tipbox.lub"), std::string::npos) << boxes[0];

    // A plain script that compiles but fails as it runs is not replaced by the other.
    source.files["System\\tipbox.lua"] = "error('stops here')";
    source.files["System\\tipbox.lub"] = "function main() return true, '' end";
    boxes.clear();
    EXPECT_FALSE(mgr.LoadTipBox());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("stops here"), std::string::npos) << boxes[0];
}

TEST_F(TipBox, RandomPicksStayBelow1000AndListedAndFallBackToTheEmptyTip)
{
    EXPECT_EQ(mgr.PickRandomTip().text, "");
    EXPECT_EQ(mgr.imageKind, 2);
    ASSERT_TRUE(Run(R"(
AddTip(3, "three", 1, "")
AddTip(4, "hidden", 0, "")
AddTip(999, "last", 1, "")
AddTip(1000, "too high", 1, "")
AddPage(3, "page")
function main() return true, "" end
)"));
    platform::Random::Seed(7);
    std::map<std::string, int> seen;
    for (int i = 0; i < 200; ++i)
        ++seen[mgr.PickRandomTip().text];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen["three"], 0);
    EXPECT_GT(seen["last"], 0);
    EXPECT_EQ(mgr.candidates, (std::vector<int>{3, 999}));
}

TEST_F(TipBox, SelectionSearchAndPages)
{
    const std::string korean = platform::AcpLiteral("가나");
    ASSERT_TRUE(Run("AddTip(1, 'Walking#move', 1, '')\n"
                    "AddTip(2, 'walking slowly', 1, '')\n"
                    "AddTip(3, 'Hidden walking', 0, '')\n"
                    "AddTip(1500, 'Walking far', 1, '')\n"
                    "AddTip(4, '" +
                    korean +
                    "', 1, '')\n"
                    "AddPage(1, 'one') AddPage(1, 'two')\n"
                    "function main() return true, '' end\n"));
    EXPECT_EQ(mgr.SearchTips("Walking"), (std::vector<int>{1, 1500}));
    EXPECT_EQ(mgr.SearchTips("move"), (std::vector<int>{1}));
    EXPECT_EQ(mgr.SearchTips(""), (std::vector<int>{1, 2, 4, 1500}));
    EXPECT_TRUE(mgr.HasSearchResult());
    EXPECT_TRUE(mgr.SearchTips("nothing").empty());
    EXPECT_FALSE(mgr.HasSearchResult());
    // A byte pair that straddles two double-byte characters is no match.
    const std::string straddle = korean.substr(1, 2);
    EXPECT_TRUE(mgr.SearchTips(straddle).empty());
    EXPECT_EQ(mgr.SearchTips(korean.substr(2)), (std::vector<int>{4}));

    mgr.SelectTip(1);
    EXPECT_EQ(mgr.current.text, "Walking#move");
    EXPECT_FALSE(mgr.IsLastPage());
    mgr.pageIndex = 1;
    EXPECT_TRUE(mgr.IsLastPage());
    mgr.SelectTip(77); // no such tip: the current one stays, the page goes back
    EXPECT_EQ(mgr.current.text, "Walking#move");
    EXPECT_EQ(mgr.pageIndex, 0);
    mgr.SelectTip(2);
    EXPECT_FALSE(mgr.IsLastPage()); // no pages at all
    EXPECT_EQ(mgr.GetTipText(1500), "Walking far");
    EXPECT_EQ(mgr.GetTipText(77), "");
    EXPECT_EQ(mgr.tips.count(77), 0u);
}

TEST_F(TipBox, PictureLayoutOfBitmapsAndSprites)
{
    const std::string ui = platform::AcpLiteral("유저인터페이스\\");
    pictures[ui + "tipbox\\wide.bmp"] = {false, 200, 100};
    pictures[ui + "tipbox\\small.bmp"] = {false, 40, 20};
    pictures["sprite\\sample_guide"] = {true, 100, 60};
    mgr.AddTip(1, "bitmap", 1, ui + "tipbox\\wide");
    mgr.AddImgcoord(1, 1, 100);
    mgr.AddTip(2, "small", 1, ui + "tipbox\\small");
    mgr.AddImgcoord(2, 9, 50);
    mgr.AddTip(3, "sprite", 1, "sample_guide");
    mgr.AddImgcoord(3, 6, 200);
    mgr.AddTip(4, "missing", 1, "nothing_here");
    mgr.AddImgcoord(4, 5, 100);
    mgr.AddTip(5, "none", 1, "");

    mgr.SelectTip(1);
    EXPECT_EQ(mgr.imageKind, 0);
    EXPECT_EQ(mgr.imagePath, ui + "tipbox\\wide.bmp");
    EXPECT_FLOAT_EQ(mgr.imageX, 1.0f);
    EXPECT_EQ(mgr.clipX, 61);
    EXPECT_FLOAT_EQ(mgr.imageY, 20.33333f);
    EXPECT_EQ(mgr.clipY, 0);
    EXPECT_FLOAT_EQ(mgr.imageWidth, 200.0f);

    mgr.SelectTip(2); // cell 9: column 2, row 2
    EXPECT_FLOAT_EQ(mgr.imageX, 200.0f - 10.0f);
    EXPECT_FLOAT_EQ(mgr.imageY, 2 * 106.666664f + 70.33333f - 5.0f);
    EXPECT_EQ(mgr.clipX, 0);
    EXPECT_FLOAT_EQ(mgr.imageScale, 0.5f);

    mgr.SelectTip(3); // cell 6 at 200 %: 200 wide from 60 would pass 240
    EXPECT_EQ(mgr.imageKind, 1);
    EXPECT_EQ(mgr.imagePath, "sprite\\sample_guide");
    EXPECT_FLOAT_EQ(mgr.imageX + mgr.imageWidth, 240.0f);
    EXPECT_FLOAT_EQ(mgr.imageY, 106.666664f + 70.33333f - 60.0f);
    EXPECT_FLOAT_EQ(mgr.imageHeight, 120.0f);

    mgr.SelectTip(4);
    EXPECT_EQ(mgr.imageKind, 2);
    mgr.SelectTip(3);
    mgr.SelectTip(5);
    EXPECT_EQ(mgr.imageKind, 2);
}

TEST(TipBoxInstance, OneManagerAtATime)
{
    ASSERT_EQ(g_tipBoxMgr, nullptr);
    EXPECT_TRUE(CTipBoxMgr::CreateInstance());
    CTipBoxMgr* first = g_tipBoxMgr;
    EXPECT_FALSE(CTipBoxMgr::CreateInstance());
    EXPECT_EQ(g_tipBoxMgr, first);
    CTipBoxMgr::DestroyInstance();
    EXPECT_EQ(g_tipBoxMgr, nullptr);
    CTipBoxMgr::DestroyInstance();
}

} // namespace
