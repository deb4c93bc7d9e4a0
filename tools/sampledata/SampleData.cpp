#include "tools/sampledata/SampleData.h"

#include "tools/sampledata/SampleArt.h"
#include "tools/sampledata/SampleCaptions.h"
#include "tools/sampledata/SampleDialogArt.h"
#include "tools/sampledata/SampleLabelArt.h"
#include "tools/sampledata/SampleEffects.h"
#include "tools/sampledata/SampleLua.h"
#include "tools/sampledata/SampleEnchantArt.h"
#include "tools/sampledata/SampleOfferArt.h"
#include "tools/sampledata/SampleRefineArt.h"
#include "tools/sampledata/SampleNavigationArt.h"
#include "tools/sampledata/SampleQuestArt.h"
#include "tools/sampledata/SampleEventArt.h"
#include "tools/sampledata/SampleStyleArt.h"
#include "tools/sampledata/SampleShopArt.h"
#include "tools/sampledata/SampleAgencyArt.h"
#include "tools/sampledata/SampleGuildArt.h"
#include "tools/sampledata/SampleQueueArt.h"
#include "tools/sampledata/SampleReformArt.h"
#include "tools/sampledata/SampleSignArt.h"
#include "tools/sampledata/SampleIconArt.h"
#include "tools/sampledata/SampleLoginArt.h"
#include "tools/sampledata/SampleMessengerArt.h"
#include "tools/sampledata/SampleSwapArt.h"
#include "tools/sampledata/SampleMail.h"
#include "tools/sampledata/SampleMap.h"
#include "tools/sampledata/SampleItems.h"
#include "tools/sampledata/SampleTexts.h"
#include "tools/sampledata/SampleVideos.h"
#include "tools/sampledata/SampleWorldView.h"

#include "tests/support/AchievementFixture.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/EotFixture.h"
#include "foundation/file/DPakFormat.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace
{

// The fonts the client asks for by name: one installed font wrapped under each name.
const char* const kSampleFontNames[] = {"RixSquirrel_10.eot", "RixLoveangel_10.eot", "RixNHCgogo_10.eot",
                                        "RixDiary_10.eot",    "RixMiniHeart_10.eot", "RixFreshman_10.eot",
                                        "RixKid_10.eot",      "RixMagic_10.eot",     "RixJJangu_10.eot"};

// A font with Hangul first (the client's texts are Korean), a Latin one otherwise.
std::vector<uint8_t> SampleFontBytes()
{
    std::ifstream in("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", std::ios::binary);
    if (in)
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return EotFixture::InstalledLatinFont();
}

bool SampleWriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Written beside and renamed, so that a folder never holds half a file.
    const std::filesystem::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

// The achievement book's pictures and the achievements' icons.
std::vector<SampleData::File> AchievementArt()
{
    std::vector<SampleData::File> files;
    for (auto& [name, bytes] : fixtures::AchievementFiles())
        files.push_back({name, std::move(bytes)});
    return files;
}

} // namespace

std::vector<SampleData::File> SampleData::ArchiveFiles()
{
    std::vector<File> files;
    for (auto* part : {&SampleLua::Files, &SampleArt::Files, &SampleMap::Files, &SampleTexts::Files, &SampleItems::Files,
                  &SampleEffects::Files, &SampleWorldView::Files,
                  &SampleMail::Files, &SampleShopArt::Files, &SampleRefineArt::Files, &SampleNavigationArt::Files,
                  &SampleEnchantArt::Files, &SampleSwapArt::Files, &SampleMessengerArt::Files, &SampleGuildArt::Files, &SampleAgencyArt::Files, &AchievementArt,
                  &SampleQuestArt::Files, &SampleOfferArt::Files, &SampleEventArt::Files, &SampleQueueArt::Files,
                  &SampleReformArt::Files, &SampleSignArt::Files, &SampleStyleArt::Files, &SampleVideos::Files,
                  &SampleLabelArt::Files, &SampleDialogArt::Files, &SampleIconArt::Files,
                  &SampleLoginArt::Files})
    {
        std::vector<File> more = part();
        files.insert(files.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    SampleCaptions::Apply(files);
    return files;
}

std::string SampleData::ClientInfo(uint16_t accountPort)
{
    return "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n"
           "<clientinfo>\n"
           "  <servicetype>america</servicetype>\n"
           "  <servertype>primary</servertype>\n"
           "  <connection>\n"
           "    <display>Sample server</display>\n"
           "    <desc>The local servers of the sample data</desc>\n"
           "    <address>127.0.0.1</address>\n"
           "    <port>" +
           std::to_string(accountPort) +
           "</port>\n"
           "    <version>1</version>\n"
           "    <langtype>1</langtype>\n"
           "    <keypad><multiplier>" +
           std::to_string(kKeypadMultiplier) + "</multiplier><addend>" + std::to_string(kKeypadAddend) +
           "</addend></keypad>\n"
           "  </connection>\n"
           "</clientinfo>\n";
}

std::vector<SampleData::File> SampleData::StartUpScripts()
{
    std::vector<File> files;
    // The pet evolution data: one made-up evolution and one pet that feeds itself.
    const std::string petEvolution = "InsertEvolutionRecipeLGU(9001, 9002, 501, 3)\n"
                                     "InsertPetAutoFeeding(9002)\n"
                                     "function main() return true, \"good\" end\n";
    files.push_back({"system/PetEvolutionCln_ziv.lub", std::vector<uint8_t>(petEvolution.begin(), petEvolution.end())});
    // The item information script: the sample items' names, slots and view numbers, the
    // same names as the item tables give, and a line of description of its own.
    const std::string itemInfo = "AddItem(501, 'Dewberry', 'apple', 'Dewberry', 'apple', 0, 0)\n"
                                 "AddItem(1201, 'Knife', 'apple', 'Tin Knife', 'apple', 2, 1)\n"
                                 "AddItemIdentifiedDesc(1201, 'Light in the hand.')\n"
                                 "AddItemEffectInfo(501, 0)\n"
                                 "AddItemIsCostume(1201, false)\n"
                                 // The styling shop's headgear, with the view ids of their sprites.
                                 "AddItem(2203, 'Crown', 'apple', 'Reed Crown', 'apple', 0, 41)\n"
                                 "AddItem(2204, 'Band', 'apple', 'Moss Band', 'apple', 0, 42)\n"
                                 "AddItem(2205, 'Mask', 'apple', 'Owl Mask', 'apple', 0, 51)\n"
                                 "function main() return true, \"good\" end\n";
    files.push_back({"System/iteminfo_Ziv.lub", std::vector<uint8_t>(itemInfo.begin(), itemInfo.end())});
    // The champion monsters: a monster kind that the sample map does not show drawn a
    // little larger (the map's own monsters keep their size, as its golden frame has them).
    const std::string champions = "AddItem(1003, 0.25)\n"
                                  "function main() return true, \"good\" end\n";
    files.push_back({"System/monster_size_effect_ziv_new.lub", std::vector<uint8_t>(champions.begin(), champions.end())});
    // The achievement book's table.
    const std::string achievements = fixtures::AchievementScript();
    files.push_back({"system/Achievement_list.lub", std::vector<uint8_t>(achievements.begin(), achievements.end())});
    // The private airship: boarded and flown to on the sample map, paid with berries or
    // knives, and a free pass of a day.
    const std::string airship = std::string("InsertStartableMap('") + SampleMap::kName + "')\n" +
                                "InsertEndableMap('" + SampleMap::kName + "')\n"
                                "InsertNeedItem(501, 'Dewberry')\n"
                                "InsertNeedItem(1201, 'Tin Knife')\n"
                                "InsertFreepassNeedItemAndDurationTime(7001, 'Field Notes', 1, 86400)\n"
                                "function main() return true, \"good\" end\n";
    files.push_back({"System/PrivateAirplane_Zivrak.lub", std::vector<uint8_t>(airship.begin(), airship.end())});
    // The attendance event: a year of days, a berry a day for three days. It ends late in
    // 2027, so that the window counts the days left.
    const std::string attendance = "InsertCheckAttendanceConfig(20261201, 20271130)\n"
                                   "InsertCheckAttendanceReward(1, '501', 1)\n"
                                   "InsertCheckAttendanceReward(2, '501', 2)\n"
                                   "InsertCheckAttendanceReward(3, '1201', 1)\n"
                                   "function main() return true, \"good\" end\n";
    files.push_back({"System/CheckAttendance.lub", std::vector<uint8_t>(attendance.begin(), attendance.end())});
    // The tip box's tips: two listed tips with pages and a picture, and one only opened by
    // its id.
    const std::string tips = "AddTip(1, 'Walking#move ground', 1, 'NPC\\\\SAMPLE_GUIDE')\n"
                             "AddPage(1, 'Click the ground\\nto walk there.')\n"
                             "AddPage(1, 'Hold the button to keep walking.')\n"
                             "AddImgcoord(1, 5, 100)\n"
                             "AddPageEx(1, 1, 1, 40, 60, 160, 60, 2)\n"
                             "AddPageEx(1, 6, 0, 40, 280, 200, 280, 8)\n"
                             "AddTip(2, 'Skills#points tree', 1, '')\n"
                             "AddPage(2, 'Alt+S opens the skill window.')\n"
                             "AddTip(1001, 'Welcome', 0, '')\n"
                             "AddPage(1001, 'Welcome to the sample meadow.')\n"
                             "function main() return true, 'good' end\n";
    files.push_back({"System/tipbox.lua", std::vector<uint8_t>(tips.begin(), tips.end())});
    return files;
}

std::vector<SampleData::File> SampleData::StartUpArchiveFiles()
{
    static const char* const kStartUpNames[] = {
        "data\\LuaFiles514\\Lua Files\\Common.lua",
        "data\\LuaFiles514\\Lua Files\\OptionInfo\\OptionInfo_F.lua",
        "data\\LuaFiles514\\Lua Files\\HotKey.lua",
        "data\\LuaFiles514\\Lua Files\\transparentItem\\transparentItem_f.lua",
        "data\\LuaFiles514\\Lua Files\\DamageSkin\\DamageSkinInfo_F.lua",
        "data\\LuaFiles514\\Lua Files\\SprEditInfo\\_New_2DLayerDir_F.lua",
        "data\\LuaFiles514\\Lua Files\\EntryQueue\\EntryQueueList.lua",
        "data\\LuaFiles514\\Lua Files\\TownInfo\\TownInfo.lua",
        "data\\LuaFiles514\\Lua Files\\selectpackage\\selectpackageitem.lua",
        "data\\ContentData\\Repute\\ReputeInfoData.bson",
        "data\\ContentData\\Repute\\ReputeGroupData.bson",
        "data\\ItemMoveInfoV5.txt",
    };
    std::vector<File> files;
    for (auto* part : {&SampleLua::Files, &SampleItems::Files})
        for (File& file : part())
            if (std::find(std::begin(kStartUpNames), std::end(kStartUpNames), file.name) != std::end(kStartUpNames))
                files.push_back(std::move(file));
    // The mouse cursor every mode draws over its windows.
    for (File& file : SampleArt::CursorFiles())
        files.push_back(std::move(file));
    return files;
}

std::vector<SampleData::File> SampleData::LooseFiles(uint16_t accountPort)
{
    std::vector<File> files;
    const std::string info = ClientInfo(accountPort);
    files.push_back({"sclientinfo.xml", std::vector<uint8_t>(info.begin(), info.end())});
    for (File& script : StartUpScripts())
        files.push_back(std::move(script));
    for (File& picture : SampleEventArt::CaptchaFiles())
        files.push_back(std::move(picture));
    const std::vector<uint8_t> font = SampleFontBytes();
    if (!font.empty())
        for (const char* name : kSampleFontNames)
            files.push_back({std::string("System/Font/") + name, EotFixture::Wrap(font)});
    for (File& video : SampleVideos::LooseFiles())
        files.push_back(std::move(video));
    // A picture the guild's master can choose in the guild window and upload as the
    // guild's emblem.
    files.push_back({SampleGuildArt::kEmblemToUpload, SampleGuildArt::EmblemToUpload()});
    return files;
}

bool SampleData::Write(const std::string& folder, std::ostream& err)
{
    const std::filesystem::path root(folder);
    DPakFixture archive;
    for (File& file : ArchiveFiles())
        archive.Add(file.name, std::move(file.bytes), dpak::kFlagCompressed);
    if (!SampleWriteFile(root / "data.dpk", archive.Build()))
    {
        err << "sampledata: cannot write " << (root / "data.dpk").string() << "\n";
        return false;
    }
    for (const File& file : LooseFiles())
        if (!SampleWriteFile(root / file.name, file.bytes))
        {
            err << "sampledata: cannot write " << (root / file.name).string() << "\n";
            return false;
        }
    return true;
}
