// The sample's pictures of things: every job a sample character has or can be made with
// has its mark in the three sizes the windows ask for, a badge with an emblem of its own
// rather than a plain square; each emotion the chat words show has a balloon of its own;
// the cash shop's call button shows a purse, not a plain box.
#include "tools/localserver/LocalServers.h"
#include "tools/sampledata/SampleData.h"

#include "app/login/CHARACTER_INFO2.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "resource/BmpDecode.h"
#include "resource/CActRes.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"
#include "windows/login/UINewMakeCharWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

const std::map<std::string, std::vector<uint8_t>>& ArchiveByName()
{
    static const std::map<std::string, std::vector<uint8_t>> files = [] {
        std::map<std::string, std::vector<uint8_t>> byName;
        for (const SampleData::File& f : SampleData::ArchiveFiles())
            byName[f.name] = f.bytes;
        return byName;
    }();
    return files;
}

// The picture of that name below the interface folder, decoded; empty when missing.
DecodedImage Picture(const std::string& name)
{
    DecodedImage image;
    const auto& files = ArchiveByName();
    const auto it = files.find("data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\" + name);
    if (it != files.end())
        DecodeBmp(it->second.data(), it->second.size(), false, image);
    return image;
}

std::set<uint32_t> Colours(const DecodedImage& image)
{
    return std::set<uint32_t>(image.pixels.begin(), image.pixels.end());
}

bool KeyedCorners(const DecodedImage& image)
{
    const auto at = [&](int x, int y) { return image.pixels[static_cast<size_t>(y * image.width + x)] & 0xFFFFFFu; };
    const int r = image.width - 1, b = image.height - 1;
    return at(0, 0) == 0xFF00FF && at(r, 0) == 0xFF00FF && at(0, b) == 0xFF00FF && at(r, b) == 0xFF00FF;
}

} // namespace

TEST(SampleIconArt, EveryJobASampleCharacterCanHaveHasItsMarkInEverySize)
{
    std::set<std::string> jobs = {"0", std::to_string(UINewMakeCharWnd::kDoramJob), "0000", "death"};
    for (const CHARACTER_INFO2& c : LocalServers::StartCharacters("sampleton.gat"))
        jobs.insert(std::to_string(c.job));
    ASSERT_GE(jobs.size(), 5u);
    std::set<std::vector<uint32_t>> marks;
    for (const std::string& job : jobs)
        for (const auto& [folder, size] : {std::pair{"big", 44}, std::pair{"mini", 38}, std::pair{"mini2", 30}})
        {
            SCOPED_TRACE(std::string(folder) + " " + job);
            const DecodedImage mark = Picture(std::string("UIRenewal\\JobIcon\\") + folder + "\\icon_job_" + job + ".bmp");
            ASSERT_EQ(mark.width, size);
            ASSERT_EQ(mark.height, size);
            EXPECT_TRUE(KeyedCorners(mark)) << "a round badge";
            EXPECT_GE(Colours(mark).size(), 5u) << "a rim, the badge, its light and the emblem's face and edge";
            marks.insert(mark.pixels);
        }
    EXPECT_EQ(marks.size(), jobs.size() * 3) << "every job its own mark";
}

TEST(SampleIconArt, EachEmotionOfTheChatWordsHasABalloonOfItsOwn)
{
    // The emotion words and their actions are in the hot-key module.
    const auto& files = ArchiveByName();
    CLuaBridge lua;
    lua.Open();
    const auto module = files.find("data\\LuaFiles514\\Lua Files\\HotKey.lua");
    ASSERT_NE(module, files.end());
    ASSERT_TRUE(lua.RunBuffer(reinterpret_cast<const char*>(module->second.data()), static_cast<int>(module->second.size())));
    const std::string name = "data\\sprite\\" + platform::AcpLiteral("이팩트\\emotion");
    const auto act = files.find(name + ".act"), spr = files.find(name + ".spr");
    ASSERT_NE(act, files.end());
    ASSERT_NE(spr, files.end());
    CActRes actions;
    ASSERT_TRUE(actions.LoadFromMemory((name + ".act").c_str(), act->second.data(), act->second.size()));
    CSprRes sheet;
    ASSERT_TRUE(sheet.LoadFromMemory((name + ".spr").c_str(), spr->second.data(), spr->second.size()));
    std::set<std::vector<uint8_t>> pictures;
    const int emotions[] = {0, 1, 10, 28, 29};
    for (int emotion : emotions)
    {
        int action = -1;
        ASSERT_TRUE(lua.CallFunc("GetEmotionAction", "d>d", emotion, &action));
        SCOPED_TRACE("emotion " + std::to_string(emotion) + ", action " + std::to_string(action));
        ASSERT_GE(actions.GetMotionCount(action), 20) << "it shows for a few seconds";
        std::set<int> shown;
        for (const CMotion& m : actions.GetMotionList(action))
            for (const CSprClip& clip : m.sprClips)
                shown.insert(clip.sprIndex);
        ASSERT_EQ(shown.size(), 1u) << "the balloon bobs, its picture stays";
        const SprImg* picture = sheet.GetImage(CSprRes::kPaletteImage, *shown.begin());
        ASSERT_NE(picture, nullptr);
        pictures.insert(picture->data);
    }
    EXPECT_EQ(pictures.size(), std::size(emotions));
}

TEST(SampleIconArt, TheCashShopsCallButtonShowsAPurse)
{
    const DecodedImage call = Picture("basic_interface\\ncash_call.bmp");
    ASSERT_EQ(call.width, 43);
    ASSERT_EQ(call.height, 43);
    EXPECT_TRUE(KeyedCorners(call));
    EXPECT_GE(Colours(call).size(), 8u) << "the cloth, its light and shade, the tie, the coin and its sign";
}

// An open drop-down list (the resolution list of the game settings among them) draws its
// four corner pictures over its own fill: they carry only the list's fill and frame
// colours, so no framed box stands in the list where a player reads a check box or a
// slider's end of the window beneath.
TEST(SampleIconArt, TheDropDownListsCornersAreTheListsOwnColours)
{
    const DecodedImage chips = Picture("colorchip.bmp");
    ASSERT_GE(chips.width, 7);
    const auto chip = [&](int x, int y) { return chips.pixels[static_cast<size_t>(y * chips.width + x)] & 0xFFFFFFu; };
    const std::set<uint32_t> listColours = {chip(2, 2), chip(6, 6)};
    for (const char* corner : {"lu", "ld", "ru", "rd"})
    {
        const DecodedImage picture = Picture(std::string("basic_interface\\sysboxs_") + corner + ".bmp");
        ASSERT_GT(picture.width, 0) << corner;
        std::set<uint32_t> colours;
        for (uint32_t p : picture.pixels)
            colours.insert(p & 0xFFFFFFu);
        for (uint32_t c : colours)
            EXPECT_TRUE(listColours.count(c) == 1) << corner << " has " << std::hex << c;
    }
}
