// The sample data folder: written the same twice, readable by the client's own readers,
// and its Lua data answering the calls the client makes at start-up.
#include "tools/localserver/GuideShop.h"
#include "tools/sampledata/SampleArt.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SampleEffects.h"
#include "tools/sampledata/SampleTexts.h"

#include "foundation/file/CDPak.h"
#include "foundation/file/CHashName.h"
#include "foundation/file/CMemMapFile.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringDefaults.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/codec/JpegCodec.h"
#include "platform/text/CodePage.h"
#include "resource/TgaDecode.h"
#include "session/CHitSoundTable.h"
#include "session/CJobLookTables.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "windows/posting/UIConnectTwitterWnd.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <list>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Every file below a folder with its bytes, by relative path.
std::map<std::string, std::vector<uint8_t>> SampleDataFolderFiles(const std::string& root)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = ReadHostFile(entry.path().string());
    return files;
}

TEST(SampleData, TwoRunsWriteTheSameBytes)
{
    // The second run makes every file again and writes it over the first run's folder:
    // each file the same, and no half-written file left beside them.
    ScopedTempFolder folder;
    std::ostringstream err;
    ASSERT_TRUE(SampleData::Write(folder.Path(), err)) << err.str();
    const auto a = SampleDataFolderFiles(folder.Path());
    ASSERT_TRUE(SampleData::Write(folder.Path(), err)) << err.str();
    const auto b = SampleDataFolderFiles(folder.Path());
    ASSERT_TRUE(a.count("data.dpk"));
    ASSERT_TRUE(a.count("sclientinfo.xml"));
    EXPECT_TRUE(a.count("System/Font/RixSquirrel_10.eot")) << "no installed font was wrapped";
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a)
    {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between runs";
    }
}

TEST(SampleData, TheArchiveHoldsEveryEntryAsTheClientReadsIt)
{
    ScopedTempFolder folder;
    std::ostringstream err;
    ASSERT_TRUE(SampleData::Write(folder.Path(), err)) << err.str();
    CMemMapFile file;
    CDPak pak;
    ASSERT_TRUE(file.OpenHost(folder / "data.dpk"));
    ASSERT_TRUE(pak.Open(&file)) << pak.GetError();
    const auto expected = SampleData::ArchiveFiles();
    EXPECT_EQ(pak.GetEntryCount(), expected.size());
    for (const SampleData::File& f : expected)
    {
        DPakEntry entry;
        ASSERT_TRUE(pak.Find(CHashName(f.name.c_str()), &entry)) << f.name;
        std::vector<uint8_t> read(size_t{entry.realSize} + 8, 0);
        ASSERT_TRUE(pak.Extract(entry, read.data())) << f.name;
        read.resize(entry.realSize);
        EXPECT_TRUE(read == f.bytes) << f.name;
    }
}

// The sizes of a sheet's pictures, palette pictures first: (width, height) each.
std::vector<std::pair<int, int>> SheetSizes(const std::vector<uint8_t>& spr)
{
    std::vector<std::pair<int, int>> sizes;
    const auto u16 = [&](size_t at) { return at + 1 < spr.size() ? spr[at] | spr[at + 1] << 8 : -1; };
    const int version = u16(2);
    const int palette = u16(4);
    const int trueColour = version >= 0x200 ? u16(6) : 0;
    size_t at = version >= 0x200 ? 8 : 6;
    for (int i = 0; i < palette + trueColour && at + 4 <= spr.size(); ++i)
    {
        const int w = u16(at), h = u16(at + 2);
        sizes.emplace_back(w, h);
        at += 4;
        if (i >= palette)
            at += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
        else if (version >= 0x201)
            at += 2 + static_cast<size_t>(u16(at));
        else
            at += static_cast<size_t>(w) * static_cast<size_t>(h);
    }
    return sizes;
}

// An action file of the newest form keeps each clip's middle with its picture's size, and
// the client turns the two into the picture's corner: every clip of the sample's action
// files that shows a picture carries that picture's size, so a head drawn in a window
// sits on its body as on the map, and the pointer hangs from the mouse's point.
TEST(SampleData, EveryActionClipCarriesThePictureSize)
{
    std::map<std::string, std::vector<uint8_t>> sheets;
    const auto files = SampleData::ArchiveFiles();
    for (const SampleData::File& f : files)
        if (f.name.size() > 4 && f.name.compare(f.name.size() - 4, 4, ".spr") == 0)
            sheets[f.name.substr(0, f.name.size() - 4)] = f.bytes;
    int clips = 0;
    for (const SampleData::File& f : files)
    {
        if (f.name.size() <= 4 || f.name.compare(f.name.size() - 4, 4, ".act") != 0)
            continue;
        SCOPED_TRACE(f.name);
        const auto sheet = sheets.find(f.name.substr(0, f.name.size() - 4));
        ASSERT_NE(sheet, sheets.end());
        const std::vector<std::pair<int, int>> sizes = SheetSizes(sheet->second);
        const std::vector<uint8_t>& b = f.bytes;
        const auto i32 = [&](size_t at) {
            return at + 3 < b.size() ? static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                                            static_cast<uint32_t>(b[at + 3]) << 24)
                                     : INT32_MIN;
        };
        ASSERT_EQ(b[2] | b[3] << 8, 0x205);
        const int actions = b[4] | b[5] << 8;
        size_t at = 16;
        for (int a = 0; a < actions; ++a)
        {
            const int motions = i32(at);
            at += 4;
            for (int m = 0; m < motions; ++m)
            {
                at += 32;
                const int count = i32(at);
                at += 4;
                for (int c = 0; c < count; ++c, at += 44)
                {
                    const int index = i32(at + 8), type = i32(at + 32);
                    if (index < 0 || type != 0)
                        continue;
                    ASSERT_LT(static_cast<size_t>(index), sizes.size());
                    EXPECT_EQ(i32(at + 36), sizes[static_cast<size_t>(index)].first) << "clip width";
                    EXPECT_EQ(i32(at + 40), sizes[static_cast<size_t>(index)].second) << "clip height";
                    // The pointer's picture hangs from the point the mouse is at: its
                    // corner (the middle less half the size, rounded up) is the origin.
                    if (f.name.find("cursors.act") != std::string::npos)
                    {
                        EXPECT_EQ(i32(at) - (i32(at + 36) + 1) / 2, 0);
                        EXPECT_EQ(i32(at + 4) - (i32(at + 40) + 1) / 2, 0);
                    }
                    ++clips;
                }
                at += 4; // event
                at += 4 + 16 * static_cast<size_t>(std::max(0, i32(at)));
            }
        }
    }
    EXPECT_GT(clips, 1000);
}

TEST(SampleData, TheBandTextureFadesFromItsFootToItsTop)
{
    // The casting band of effect 140 draws this texture standing: v = 1 at its foot.
    std::vector<uint8_t> bytes;
    for (const SampleData::File& f : SampleData::ArchiveFiles())
        if (f.name == "data\\texture\\effect\\ring_yellow.tga")
            bytes = f.bytes;
    ASSERT_FALSE(bytes.empty()) << "the sample data has no band texture";
    DecodedImage image;
    ASSERT_TRUE(DecodeTga(bytes.data(), bytes.size(), image));
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 32);
    for (int x = 0; x < image.width; ++x)
    {
        EXPECT_EQ(image.pixels[x] >> 24, 0u) << x;                                     // top row
        EXPECT_GT(image.pixels[31 * 32 + x] >> 24, 150u) << x;                         // foot
        EXPECT_EQ(image.pixels[31 * 32 + x] & 0xFFFFFFu, 0xFFE040u) << x;             // yellow
        EXPECT_LT(image.pixels[16 * 32 + x] >> 24, image.pixels[31 * 32 + x] >> 24) << x; // fading up
    }
}

TEST(SampleData, TheTeleportPillarHasItsPicture)
{
    // A vendor packing up ("market 0") or a player teleporting leaves in a purple pillar.
    std::vector<uint8_t> bytes;
    for (const SampleData::File& f : SampleEffects::Files())
        if (f.name == "data\\texture\\effect\\ring_purple.tga")
            bytes = f.bytes;
    ASSERT_FALSE(bytes.empty());
    DecodedImage image;
    ASSERT_TRUE(DecodeTga(bytes.data(), bytes.size(), image));
    EXPECT_GT(image.pixels[16 * 32 + 16] >> 24, 200u); // bright along its middle
}

TEST(SampleData, TheBlowsOfTheSampleFightHaveTheirSounds)
{
    // The puffling's blows sound like the armour of the sample characters (a novice and a
    // swordsman); their blows on it like bare fists or a weapon, and a monster's like a
    // plain enemy hit.
    CHitSoundTable sounds;
    sounds.BuildBodySoundTable();
    sounds.LoadWeaponHitWaveNames(nullptr);
    std::set<std::string> wanted{sounds.GetBodySoundName(0), sounds.GetBodySoundName(1),
                                 sounds.GetWeaponHitWaveName(2, 0)};
    for (int n = 1; n <= 4; ++n)
    {
        wanted.insert("_hit_fist" + std::to_string(n) + ".wav");
        wanted.insert("_enemy_hit_normal" + std::to_string(n) + ".wav");
    }
    const auto files = SampleEffects::Files();
    for (const std::string& name : wanted)
    {
        const auto it = std::find_if(files.begin(), files.end(),
                                     [&name](const SampleData::File& f) { return f.name == "data\\wav\\" + name; });
        ASSERT_NE(it, files.end()) << name;
        ASSERT_GT(it->bytes.size(), 44u) << name;
        EXPECT_EQ(std::string(it->bytes.begin(), it->bytes.begin() + 4), "RIFF") << name;
        EXPECT_EQ(std::string(it->bytes.begin() + 8, it->bytes.begin() + 12), "WAVE") << name;
    }
}

TEST(SampleData, TheMarksThatStayUnderThePlayerHaveTheirRings)
{
    // "effect 159" (the lock-on mark) and "effect 160" (the party mark) turn a ring on the
    // ground under the player for as long as they last: open in the middle, drawn round it.
    const std::vector<SampleData::File> effects = SampleEffects::Files();
    for (const char* name : {"data\\texture\\effect\\LockOn128.tga", "data\\texture\\effect\\party.tga"})
    {
        std::vector<uint8_t> bytes;
        for (const SampleData::File& f : effects)
            if (f.name == name)
                bytes = f.bytes;
        ASSERT_FALSE(bytes.empty()) << name;
        DecodedImage image;
        ASSERT_TRUE(DecodeTga(bytes.data(), bytes.size(), image)) << name;
        ASSERT_EQ(image.width, 128) << name;
        ASSERT_EQ(image.height, 128) << name;
        const auto alpha = [&image](int x, int y) { return image.pixels[static_cast<size_t>(y) * 128 + x] >> 24; };
        EXPECT_EQ(alpha(64, 64), 0u) << name;
        int drawn = 0;
        for (int x = 64; x < 128; ++x)
            drawn += alpha(x, 64) > 100 ? 1 : 0;
        EXPECT_GT(drawn, 2) << name;
    }
}

TEST(SampleData, TheGuardianMarksHaveTheirStartLoopAndEndClips)
{
    // "effect 2355" raises the four guardian marks with their start clips, circles them with
    // the loop clips, and "unstatus 1362" sends them off with the end clips: a missing clip
    // would stop the play with a missing-file box.
    const std::vector<SampleData::File> effects = SampleEffects::Files();
    for (const char* guardian : {"blue_dragon", "white_tiger", "red_phoenix", "black_tortoise"})
        for (const char* phase : {"start", "loop", "end"})
        {
            const std::string name = std::string("data\\texture\\effect\\SOUL_ASCETIC\\EFST_T_XXXX_GOD\\") +
                                     guardian + "_" + phase + ".str";
            const auto it = std::find_if(effects.begin(), effects.end(),
                                         [&name](const SampleData::File& f) { return f.name == name; });
            ASSERT_NE(it, effects.end()) << name;
            ASSERT_GT(it->bytes.size(), 4u) << name;
            EXPECT_EQ(std::string(it->bytes.begin(), it->bytes.begin() + 4), "STRM") << name;
        }
}

TEST(SampleData, TheLoadingPicturesAreWholeScreenJpegsOfTheirOwn)
{
    // The loading window takes the pictures in turn from the first: each must decode.
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<std::vector<uint8_t>> pictures;
    for (const char* name : {"loading00.jpg", "loading01.jpg"})
        for (const SampleData::File& f : SampleData::ArchiveFiles())
            if (f.name == ui + name)
                pictures.push_back(f.bytes);
    ASSERT_EQ(pictures.size(), 2u) << "the sample data has no loading pictures";
    std::vector<std::vector<uint8_t>> decoded;
    for (const std::vector<uint8_t>& bytes : pictures)
    {
        int32_t width = 0, height = 0;
        std::vector<uint8_t> bgr;
        ASSERT_TRUE(platform::JpegCodec::DecodeBgr(bytes.data(), bytes.size(), width, height, bgr));
        EXPECT_EQ(width, 800);
        EXPECT_EQ(height, 600);
        decoded.push_back(bgr);
    }
    EXPECT_NE(decoded[0], decoded[1]) << "the turn shows a different picture";
}

// The login screens stand on pictures of their own: the sky over the whole screen, the
// film strip's four pieces, the four snapshots and the rating badge, every picture the
// client's login background draws, each decoding; the pieces laid over the sky show it
// through around their shapes.
TEST(SampleData, TheLoginScreensStandOnTheirPictures)
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::map<std::string, std::vector<uint8_t>> files;
    for (const SampleData::File& f : SampleData::ArchiveFiles())
        if (f.name.compare(0, ui.size(), ui) == 0)
            files[f.name.substr(ui.size())] = f.bytes;
    ASSERT_TRUE(files.count("t_login.jpg"));
    int32_t width = 0, height = 0;
    std::vector<uint8_t> bgr;
    ASSERT_TRUE(platform::JpegCodec::DecodeBgr(files["t_login.jpg"].data(), files["t_login.jpg"].size(), width, height, bgr));
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    std::vector<std::string> pieces = {"T_GameGrade.tga"};
    for (int i = 1; i <= 4; ++i)
    {
        pieces.push_back(platform::AcpLiteral("T_테입") + std::to_string(i) + ".tga");
        pieces.push_back("T_R" + std::to_string(i) + ".tga");
    }
    for (const std::string& piece : pieces)
    {
        SCOPED_TRACE(piece);
        ASSERT_TRUE(files.count(piece));
        DecodedImage image;
        ASSERT_TRUE(DecodeTga(files[piece].data(), files[piece].size(), image));
        const auto clear = std::count_if(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return p >> 24 == 0; });
        EXPECT_GT(clear, 0) << "the sky shows around it";
        EXPECT_LT(static_cast<size_t>(clear), image.pixels.size() / 2) << "most of it is picture";
    }
}

TEST(SampleData, TheLuaDataRunsAndAnswersTheClientsCalls)
{
    CLuaBridge lua;
    lua.Open();
    ASSERT_TRUE(lua.IsOpen());
    // The chat layout reader calls two functions the client registers: stand-ins that
    // accept every tab keep the run to the data's own code.
    const std::string clientFunctions = "function SetSubChatWndList() return 0 end\n"
                                        "function SetSubChatWndOption() end\n";
    ASSERT_TRUE(lua.RunBuffer(clientFunctions.c_str(), static_cast<int>(clientFunctions.size())));
    for (const SampleData::File& f : SampleData::ArchiveFiles())
    {
        if (f.name.size() > 4 && f.name.compare(f.name.size() - 4, 4, ".lua") == 0)
        {
            ASSERT_TRUE(lua.RunBuffer(reinterpret_cast<const char*>(f.bytes.data()), static_cast<int>(f.bytes.size())))
                << f.name;
        }
    }

    int value = 0;
    ASSERT_TRUE(lua.CallFunc("GetTableIntValueForC", "ss>d", "MaxLevelTable", "BaseLevel", &value));
    EXPECT_EQ(value, 99);
    ASSERT_TRUE(lua.CallFunc("GetTableIntValueForC", "ss>d", "MaxLevelTable", "NoSuchCap", &value));
    EXPECT_EQ(value, -1);
    ASSERT_TRUE(lua.CallFunc("l_GetOptionValue", "s>d", "WIDTH", &value));
    EXPECT_EQ(value, -1) << "an option nobody saved keeps the client's default";
    // The interface look is the client's own (the newer one) unless the player saved one.
    ASSERT_TRUE(lua.CallFunc("l_GetOptionValue", "s>d", "NewUI_Quil", &value));
    EXPECT_EQ(value, -1);
    ASSERT_TRUE(lua.CallFunc("l_GetDefaultOptionValue", "s>d", "NewUI_Quil", &value));
    EXPECT_EQ(value, -1);
    const std::string savedOff = "OptionInfoList[\"NewUI_Quil\"] = 0\n";
    ASSERT_TRUE(lua.RunBuffer(savedOff.c_str(), static_cast<int>(savedOff.size())));
    ASSERT_TRUE(lua.CallFunc("l_GetOptionValue", "s>d", "NewUI_Quil", &value));
    EXPECT_EQ(value, 0);
    int item = 7, low = 7, high = 7, period = 7;
    ASSERT_TRUE(lua.CallFunc("querytransparentiteminfo", "d>dddd", 1, &item, &low, &high, &period));
    EXPECT_EQ(item, 0) << "the list of see-through items ends at once";
    // Character select and the status panel name the sample characters' job by the data's
    // own word, not the client's fallback name.
    CJobLookTables jobs;
    jobs.BuildJobNames(lua);
    EXPECT_STREQ(jobs.GetJobName(0, -1, 1), "Wayfarer");
    EXPECT_STREQ(jobs.GetJobName(0, -1, 0), "Wayfarer");
}

namespace
{

// The sample's hot-key module in a Lua of its own.
bool SampleHotKeyLua(CLuaBridge& lua)
{
    lua.Open();
    std::string module;
    for (const SampleData::File& f : SampleData::ArchiveFiles())
        if (f.name.size() > 11 && f.name.compare(f.name.size() - 11, 11, "\\HotKey.lua") == 0)
            module.assign(f.bytes.begin(), f.bytes.end());
    return !module.empty() && lua.RunBuffer(module.c_str(), static_cast<int>(module.size()));
}

} // namespace

TEST(SampleData, TheHotKeyDataAnswersTheKeysTheClientAsksAbout)
{
    CLuaBridge lua;
    ASSERT_TRUE(SampleHotKeyLua(lua));

    // Signatures as the window manager and the session call them.
    const struct
    {
        int barTab, key, modifier, behaviour;
    } keys[] = {
        {0, 112, 0, 0},   {1, 120, 0, 8},     {0, 192, 17, 108}, {1, 76, 18, 111}, {0, 49, 18, 200},
        {0, 48, 18, 209}, {0, 192, 18, -1},   {0, 76, 0, -1},    {0, 0, 0, -1},
        // Enter opens and sends the chat line where the player may switch the line off.
        {0, 13, 0, 131},  {1, 13, 0, 131},    {0, 13, 17, -1},
    };
    for (const auto& k : keys)
    {
        int behaviour = -7;
        ASSERT_TRUE(lua.CallFunc("GetBehaviorOfHotKey2", "ddd>d", k.barTab, k.key, k.modifier, &behaviour));
        EXPECT_EQ(behaviour, k.behaviour) << k.key << " with " << k.modifier;
    }
    int size = -1;
    ASSERT_TRUE(lua.CallFunc("GetOriginalHotKeyListSize", "d>d", 1, &size));
    EXPECT_EQ(size, 9);
    ASSERT_TRUE(lua.CallFunc("GetOriginalHotKeyListSize", "d>d", 9, &size));
    EXPECT_EQ(size, 0) << "a tab without a list";
    int key = 0, modifier = 0;
    const char* name = nullptr;
    const char* description = nullptr;
    ASSERT_TRUE(lua.CallFunc("GetHotKey", "dd>ddss", 2, 8, &key, &modifier, &name, &description));
    EXPECT_EQ(key, 192);
    EXPECT_EQ(modifier, 17);
    EXPECT_STREQ(name, "Ctrl+`");

    // The interface keys stand at their behaviour's index less 100, where the hotkey guide
    // asks for them: Status at 47, Equipment at 1, Sit at 12, the bag at 9 (Alt+E, as its
    // close button's tip says); Mail at 51 has no key.
    ASSERT_TRUE(lua.CallFunc("GetOriginalHotKeyListSize", "d>d", 2, &size));
    EXPECT_EQ(size, 55);
    const struct
    {
        int index, key, modifier;
        const char* description;
    } guide[] = {{47, 65, 18, "Status"}, {1, 81, 18, "Equipment"}, {2, 83, 18, "Skill list"},
                 {12, 45, 0, "Sit or stand"}, {37, 67, 18, "Cash shop"}, {51, 0, 0, "Mail"}, {9, 69, 18, "Items"}};
    for (const auto& g : guide)
    {
        ASSERT_TRUE(lua.CallFunc("GetHotKey", "dd>ddss", 2, g.index, &key, &modifier, &name, &description));
        EXPECT_EQ(key, g.key) << g.index;
        EXPECT_EQ(modifier, g.modifier) << g.index;
        EXPECT_STREQ(description, g.description) << g.index;
    }
    for (int index = 0; index < size; ++index)
    {
        int behaviour = -1;
        ASSERT_TRUE(lua.CallFunc("GetHotKey", "dd>ddss", 2, index, &key, &modifier, &name, &description));
        // The hotkey settings list every row by its description: a name, never a
        // numbered stand-in.
        ASSERT_NE(description, nullptr) << index;
        const std::string said = description;
        EXPECT_FALSE(said.empty()) << index;
        EXPECT_EQ(said.find_first_of("0123456789"), std::string::npos) << index << ": " << said;
        // The hotkey guide's lines show their function's key; only mail reads as a
        // function without one.
        static constexpr int kGuideIndexes[] = {47, 1, 2, 9, 5, 10, 3, 8, 42, 46, 38, 51, 49, 6, 37, 17, 12};
        if (std::find(std::begin(kGuideIndexes), std::end(kGuideIndexes), index) != std::end(kGuideIndexes))
        {
            EXPECT_EQ(key == 0, index == 51) << index << ": " << description;
        }
        if (key == 0)
            continue;
        ASSERT_TRUE(lua.CallFunc("GetBehaviorOfHotKey2", "ddd>d", 0, key, modifier, &behaviour));
        EXPECT_EQ(behaviour, 100 + index) << name;
    }

    // A key the player rebinds answers with the behaviour of its entry; the old key none.
    const char* keyName = nullptr;
    ASSERT_TRUE(lua.CallFunc("GetKeyDes", "dd>s", 87, 18, &keyName));
    EXPECT_STREQ(keyName, "Alt+W");
    ASSERT_TRUE(lua.CallFunc("ChangeUserHotKey", "ddsdd", 2, 8, "Alt+W", 87, 18));
    int behaviour = 0;
    ASSERT_TRUE(lua.CallFunc("GetBehaviorOfHotKey2", "ddd>d", 0, 87, 18, &behaviour));
    EXPECT_EQ(behaviour, 108);
    ASSERT_TRUE(lua.CallFunc("GetBehaviorOfHotKey2", "ddd>d", 0, 192, 17, &behaviour));
    EXPECT_EQ(behaviour, -1);
    ASSERT_TRUE(lua.CallFunc("GetOriginalHotKeyInfo", "dd>ddss", 2, 8, &key, &modifier, &name, &description));
    EXPECT_EQ(key, 192) << "the default stays as it was";

    // Emotion words of the chat line: a known one is sent through the client's function
    // and answers 0 or more, any other answers -1 and sends nothing.
    const std::string sender = "function c_ReqEmotion(e) Sent[#Sent + 1] = e return e end\n"
                               "function TakeSent() local n, last = #Sent, Sent[#Sent] or -1 Sent = {} return n, last end";
    ASSERT_TRUE(lua.RunBuffer(sender.c_str(), static_cast<int>(sender.size())));
    const struct
    {
        const char* word;
        int emotion;
    } words[] = {{"/!", 0}, {"/...", 10}, {"/hi", 29}, {"/nosuchword", -1}, {"hello", -1}};
    for (const auto& w : words)
    {
        const std::string clear = "Sent = {}";
        ASSERT_TRUE(lua.RunBuffer(clear.c_str(), static_cast<int>(clear.size())));
        int emotion = -7, sentCount = -1, lastSent = -1;
        ASSERT_TRUE(lua.CallFunc("ReqEmotionByMsgStr", "s>d", w.word, &emotion));
        EXPECT_EQ(emotion, w.emotion) << w.word;
        ASSERT_TRUE(lua.CallFunc("TakeSent", ">dd", &sentCount, &lastSent));
        EXPECT_EQ(sentCount, w.emotion >= 0 ? 1 : 0) << w.word;
        if (w.emotion >= 0)
        {
            EXPECT_EQ(lastSent, w.emotion) << w.word;
            // Shown over the head by a picture of its own in the emotion sprite.
            int action = -1;
            ASSERT_TRUE(lua.CallFunc("GetEmotionAction", "d>d", w.emotion, &action));
            EXPECT_GE(action, 0) << w.word;
        }
    }
}

// The sample option module in a Lua of its own, with the client's two switch functions
// played by a table: the switches it reads and those it is told to set.
bool SampleDataOptionLua(CLuaBridge& lua, const std::string& switches)
{
    lua.Open();
    std::string module;
    for (const SampleData::File& f : SampleData::ArchiveFiles())
        if (f.name.find("OptionInfo_F.lua") != std::string::npos)
            module.assign(f.bytes.begin(), f.bytes.end());
    const std::string client = "Switches = " + switches +
                               "\nApplied = {}\n"
                               "function c_GetCmdOnOffValue(word) return Switches[word] or -1 end\n"
                               "function c_SetCmdOnOffList(word, v) Applied[#Applied + 1] = word .. '=' .. v end\n";
    return !module.empty() && lua.RunBuffer(client.c_str(), static_cast<int>(client.size())) &&
           lua.RunBuffer(module.c_str(), static_cast<int>(module.size()));
}

TEST(SampleData, TheOptionsSavedAtExitComeBackAtTheNextStart)
{
    // At exit the module writes the switches the client knows; the client appends its
    // option lines.
    CLuaBridge exiting;
    ASSERT_TRUE(SampleDataOptionLua(exiting, R"({["/bgm"] = 0, ["/snap"] = 1, ["/effect"] = 1})"));
    const char* toggles = nullptr;
    ASSERT_TRUE(exiting.CallFunc("SaveToFileCmdOnOffValueEx", "d>s", 0, &toggles));
    ASSERT_NE(toggles, nullptr);
    const std::string saved = std::string(toggles) + "OptionInfoList[\"WIDTH\"] = 1024\r\n";

    // At the next start the saved file runs after the module; the switches are set again,
    // in the module's order, and the options read back.
    CLuaBridge starting;
    ASSERT_TRUE(SampleDataOptionLua(starting, "{}"));
    ASSERT_TRUE(starting.RunBuffer(saved.c_str(), static_cast<int>(saved.size()))) << saved;
    ASSERT_TRUE(starting.CallFunc("SetCmdOnOffList", ""));
    const std::string collect = "AppliedText = table.concat(Applied, ' ')";
    ASSERT_TRUE(starting.RunBuffer(collect.c_str(), static_cast<int>(collect.size())));
    std::string applied;
    starting.GetGlobalString(&applied, "AppliedText");
    EXPECT_EQ(applied, "/bgm=0 /effect=1 /snap=1");
    int width = 0, height = 0;
    ASSERT_TRUE(starting.CallFunc("l_GetOptionValue", "s>d", "WIDTH", &width));
    ASSERT_TRUE(starting.CallFunc("l_GetOptionValue", "s>d", "HEIGHT", &height));
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, -1) << "an option not saved keeps the client's default";
}

// The command list's switch tab shows the switches set at start-up: on the first start,
// with nothing saved, every switch the client knows is set with its own value, so the
// tab is not empty; a saved value wins over the client's.
TEST(SampleData, EverySwitchIsListedAtTheFirstStartWithTheClientsValue)
{
    const struct
    {
        const char* saved;
        const char* applied;
    } cases[] = {
        {"", "/bgm=1 /effect=1 /camera=0"},
        {"CmdOnOffValues = { [\"/effect\"] = 0 }", "/bgm=1 /effect=0 /camera=0"},
    };
    for (const auto& c : cases)
    {
        CLuaBridge starting;
        ASSERT_TRUE(SampleDataOptionLua(starting, R"({["/camera"] = 0, ["/effect"] = 1, ["/bgm"] = 1})"));
        ASSERT_TRUE(starting.RunBuffer(c.saved, static_cast<int>(std::strlen(c.saved)))) << c.saved;
        ASSERT_TRUE(starting.CallFunc("SetCmdOnOffList", ""));
        const std::string collect = "AppliedText = table.concat(Applied, ' ')";
        ASSERT_TRUE(starting.RunBuffer(collect.c_str(), static_cast<int>(collect.size())));
        std::string applied;
        starting.GetGlobalString(&applied, "AppliedText");
        EXPECT_EQ(applied, c.applied) << c.saved;
    }
}

TEST(SampleData, TheClientInfoNamesTheLocalAccountServer)
{
    const std::string info = SampleData::ClientInfo(40123);
    EXPECT_NE(info.find("<address>127.0.0.1</address>"), std::string::npos);
    EXPECT_NE(info.find("<port>40123</port>"), std::string::npos);
    // An English-speaking service, at the top and in the connection (whose number wins),
    // so that the client reads the sample's message table in place of its own texts.
    EXPECT_NE(info.find("<servicetype>america</servicetype>"), std::string::npos);
    EXPECT_NE(info.find("<langtype>1</langtype>"), std::string::npos);
}

// The message table as the sample writes it: one '#'-ended field per id.
std::vector<std::string> SampleMessageFields()
{
    const std::vector<SampleData::File> files = SampleTexts::Files();
    EXPECT_EQ(files.size(), 1u);
    std::vector<std::string> fields;
    std::string field;
    for (const uint8_t byte : files.at(0).bytes)
        if (byte == '#')
        {
            fields.push_back(field);
            field.clear();
        }
        else if (byte != '\r' && byte != '\n')
            field += static_cast<char>(byte);
    return fields;
}

// The format directives of a text, in order ("%s", "%d", "%02d", ...).
std::vector<std::string> FormatDirectives(const std::string& text)
{
    static const std::regex directive("%[-+ 0#]*[0-9]*(\\.[0-9]+)?(I64)?[a-zA-Z]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), directive); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

} // namespace

// The sample's service reads no built-in text: every message the client's own set holds
// has its English text in the sample's table, in Latin letters, with the same format
// directives in the same order, so that the caller's values fill it as they fill the
// built-in one.
TEST(SampleData, EveryBuiltInMessageHasItsEnglishTextWithTheSameDirectives)
{
    const std::vector<std::string> fields = SampleMessageFields();
    int builtIn = 0;
    for (int id = 0; id < kMsgStringCount; ++id)
    {
        const char* own = BuiltInMsgString(id);
        if (!own)
            continue;
        ++builtIn;
        ASSERT_LT(static_cast<size_t>(id), fields.size()) << "message " << id;
        const std::string& text = fields[static_cast<size_t>(id)];
        EXPECT_FALSE(text.empty()) << "message " << id << " has no English text";
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << "message " << id << ": " << text;
        EXPECT_EQ(FormatDirectives(text), FormatDirectives(own)) << "message " << id << ": " << text;
    }
    EXPECT_GT(builtIn, 800);
}

TEST(SampleData, TheMessagesASampleRunCanMeetHaveTexts)
{
    const std::vector<std::string> fields = SampleMessageFields();
    const struct
    {
        int id;
        const char* when;
    } cases[] = {
        {1, "the server list left open until the server gives up, or a server that does not answer"},
        {49, "the same chat line a third time in a row (\"tame 1\" again), which is not sent"},
        {3029, "Login with an ID shorter than four letters"},
        {3030, "Login with a password shorter than six letters"},
        {85, "the chat window's chat-mode list: talk"},
        {86, "the chat window's chat-mode list: party"},
        {437, "the chat window's chat-mode list: guild"},
        {2361, "the chat window's chat-mode list: clan"},
        {192, "the whisper list opened before any name was whispered"},
        {1622, "the chat filter's row of quest lines"},
    };
    for (const auto& c : cases)
    {
        ASSERT_LT(static_cast<size_t>(c.id), fields.size()) << c.when;
        EXPECT_FALSE(fields[static_cast<size_t>(c.id)].empty()) << c.id << ": " << c.when;
    }
}

// The hotkey guide's line of message 574 shows the key of the hotkey data's entry 17: the
// line names what that key does, not another window's keys.
TEST(SampleData, TheHotkeyGuidesShortcutLineNamesWhatItsKeyDoes)
{
    const std::vector<std::string> fields = SampleMessageFields();
    ASSERT_GT(fields.size(), 574u);
    CLuaBridge lua;
    ASSERT_TRUE(SampleHotKeyLua(lua));
    int key = 0, modifier = 0;
    const char* name = nullptr;
    const char* description = nullptr;
    ASSERT_TRUE(lua.CallFunc("GetHotKey", "dd>ddss", 2, 17, &key, &modifier, &name, &description));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(fields[574], description);
}

// The game menu's title puts the character's code after the message; on the sample's
// texts the title says what the code is.
TEST(SampleData, TheGameMenuTitleSaysItsCodeIsTheCharacters)
{
    const std::vector<std::string> fields = SampleMessageFields();
    ASSERT_GT(fields.size(), 1483u);
    std::string code;
    CSessionMgr::MakeDisplayCode(&code, 150001);
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(fields[1483] + " (" + code + ")", "Menu, character code (" + code + ")");
}

// The message table's reader ends a text at a line break: the sample writes its line
// breaks as the two letters "\n" the windows break at, so that no text loses its start.
TEST(SampleData, NoTextHoldsALineBreakTheTableReaderWouldCutAt)
{
    const std::vector<SampleData::File> files = SampleTexts::Files();
    ASSERT_EQ(files.size(), 1u);
    const std::string table(files[0].bytes.begin(), files[0].bytes.end());
    size_t id = 0;
    for (size_t from = 0, hash; (hash = table.find('#', from)) != std::string::npos; from = hash + 1, ++id)
    {
        std::string field = table.substr(from, hash - from);
        if (field.compare(0, 2, "\r\n") == 0)
            field.erase(0, 2);
        EXPECT_EQ(field.find_first_of("\r\n"), std::string::npos) << "message " << id << ": " << field;
    }
    EXPECT_GT(id, 4000u);
}

// Texts the windows break at any letter, as for the Korean service, would split a word:
// the sample's stand on one line of their windows. The posting window's notice wraps to
// the narrowest picture less its indent and the 23 pixels of its caution sign; the styling
// shop's hint to its list, 194 wide, less 20.
TEST(SampleData, TheTextsBrokenAtAnyLetterFitOneLineOfTheirWindows)
{
    const std::vector<std::string> fields = SampleMessageFields();
    UIWindow probe;
    probe.Create(400, 20);
    const struct
    {
        int id, width;
        const char* where;
    } cases[] = {
        {3039, UIConnectTwitterWnd::kMinImageW - UIConnectTwitterWnd::kNoticeIndent - 23, "the posting window's notice"},
        {2835, 194 - 20, "the styling shop's hint"},
    };
    for (const auto& c : cases)
    {
        ASSERT_LT(static_cast<size_t>(c.id), fields.size());
        std::list<std::string> lines;
        probe.WrapText(fields[static_cast<size_t>(c.id)].c_str(), &lines, c.width);
        EXPECT_EQ(lines.size(), 1u) << c.where << ": " << fields[static_cast<size_t>(c.id)];
    }
}

// The shop set-up's question for a price of ten million or more is a plain message box,
// which breaks its lines only at a real line break and shows every other letter as it is;
// the table can hold no real line break, so the question's lines hold no escaped one.
TEST(SampleData, TheHighPriceQuestionShowsNoEscapedLineBreak)
{
    const std::vector<std::string> fields = SampleMessageFields();
    ASSERT_GT(fields.size(), 2478u);
    // As the set-up window composes it for 12,000,000: the name, the ten millions, the end.
    std::string question = fields[2473];
    question.replace(question.find("%s"), 2, "Berry");
    std::string tens = fields[2477];
    tens.replace(tens.find("%d"), 2, "1");
    question += tens + fields[2478];
    UIWindow probe;
    probe.Create(280, 120);
    std::list<std::string> lines;
    probe.WrapText(question.c_str(), &lines, 280 - 20);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find('\\'), std::string::npos) << line;
    EXPECT_NE(question.find("Is that right?"), std::string::npos) << question;
}

// The windows of the second factory stand where the sample's table puts them, scaled
// from its 1024 x 768 design screen as the client scales them: whole on the screen at
// 1024 x 768 and at 1600 x 900, and the bars that stay up (the quick slot bar, the classic
// look's button bar) clear of each other and of every dialog of the table.
TEST(SampleData, TheWindowInfoTablesPlacesDoNotCollide)
{
    CLuaBridge lua;
    lua.Open();
    std::string module;
    for (const SampleData::File& f : SampleData::ArchiveFiles())
        if (f.name == "data\\LuaFiles514\\Lua Files\\wndInfo.lua")
            module.assign(f.bytes.begin(), f.bytes.end());
    ASSERT_FALSE(module.empty());
    ASSERT_TRUE(lua.RunBuffer(module.c_str(), static_cast<int>(module.size())));
    struct Place
    {
        int id, x, y, w, h;
    };
    const int bars[] = {159, 182};
    for (const auto& [screenW, screenH] : {std::pair{1024, 768}, std::pair{1600, 900}})
    {
        SCOPED_TRACE(std::to_string(screenW) + "x" + std::to_string(screenH));
        std::vector<Place> places;
        for (int id : {156, 157, 159, 181, 182, 209})
        {
            int w = 0, h = 0, x = 0, y = 0;
            ASSERT_TRUE(lua.CallFunc("GetWindowInfo", "d>dddd", id, &w, &h, &x, &y)) << id;
            places.push_back({id, screenW * x / 1024, screenH * y / 768, w, h});
        }
        for (const Place& p : places)
        {
            EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.w <= screenW && p.y + p.h <= screenH) << "window " << p.id;
            if (std::find(std::begin(bars), std::end(bars), p.id) == std::end(bars))
                continue;
            for (const Place& other : places)
                if (other.id != p.id)
                {
                    EXPECT_FALSE(p.x < other.x + other.w && other.x < p.x + p.w && p.y < other.y + other.h &&
                                 other.y < p.y + p.h)
                        << "window " << p.id << " stands on window " << other.id;
                }
        }
    }
}

// The money has one name in every sample text that names it: "Vodo", as the client's own
// labels write it (a cart's "Total : ... Vodo"); no other word and no lower case.
TEST(SampleData, EveryTextNamesTheMoneyVodo)
{
    const std::vector<std::string> fields = SampleMessageFields();
    const std::regex otherName(R"((^|[^A-Za-z])([Zz]eny|vodo|[0-9sd] ?[Zz])([^A-Za-z]|$))");
    int named = 0;
    for (size_t id = 0; id < fields.size(); ++id)
    {
        EXPECT_FALSE(std::regex_search(fields[id], otherName)) << "message " << id << ": " << fields[id];
        named += fields[id].find("Vodo") != std::string::npos;
    }
    EXPECT_GT(named, 20);
    EXPECT_EQ(fields.at(3699), "Total : %d Vodo") << "the expanded barter's total, as the cart writes its own";
}

// A shop shows its goods unidentified: the guide's goods read there by their own names,
// a berry and notes as they read anywhere, the knife by its kind, in both the name table
// and the item-info script the client takes an unidentified name from.
TEST(SampleData, TheGuidesGoodsReadInItsShopByTheirOwnNames)
{
    std::map<uint32_t, std::string> table;
    for (const SampleData::File& f : SampleData::ArchiveFiles())
        if (f.name == "data\\EventNum2ItemDisplayNameTable.txt")
        {
            std::istringstream in(std::string(f.bytes.begin(), f.bytes.end()));
            std::string line;
            while (std::getline(in, line))
            {
                const size_t first = line.find('#'), second = line.find('#', first + 1);
                if (first == std::string::npos || second == std::string::npos)
                    continue;
                std::string name = line.substr(first + 1, second - first - 1);
                std::replace(name.begin(), name.end(), '_', ' ');
                table[static_cast<uint32_t>(std::stoul(line.substr(0, first)))] = name;
            }
        }
    CLuaBridge lua;
    lua.Open();
    const std::string stubs = "Unidentified = {}\n"
                              "function AddItem(id, name) Unidentified[id] = name end\n"
                              "function AddItemIdentifiedDesc() end\n"
                              "function AddItemEffectInfo() end\n"
                              "function AddItemIsCostume() end\n";
    ASSERT_TRUE(lua.RunBuffer(stubs.c_str(), static_cast<int>(stubs.size())));
    for (const SampleData::File& f : SampleData::StartUpScripts())
        if (f.name.find("iteminfo") != std::string::npos)
        {
            const std::string script(f.bytes.begin(), f.bytes.end());
            ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
        }
    const std::map<uint32_t, std::string> shown = {{501, "Dewberry"}, {7001, "Field Notes"}, {1201, "Knife"}};
    for (const GuideShop::Goods& goods : GuideShop::kGoods)
    {
        ASSERT_TRUE(shown.count(goods.item)) << goods.item;
        EXPECT_EQ(table[goods.item], shown.at(goods.item)) << goods.item;
        const std::string read = "ScriptName = Unidentified[" + std::to_string(goods.item) + "] or ''";
        ASSERT_TRUE(lua.RunBuffer(read.c_str(), static_cast<int>(read.size())));
        std::string scriptName;
        lua.GetGlobalString(&scriptName, "ScriptName");
        if (!scriptName.empty())
        {
            EXPECT_EQ(scriptName, shown.at(goods.item)) << goods.item;
        }
    }
}

TEST(SampleData, TheRecordingBarsLampLightsRedAndPulsesWhileARecordingRuns)
{
    // The bar shows lamp 1 at rest and lamps 1 to 4 in turn while it records.
    std::map<int, uint32_t> middles;
    for (const SampleData::File& f : SampleArt::Files())
        for (int lamp = 1; lamp <= 5; ++lamp)
            if (f.name.size() > 20 && f.name.find("replay_recrun_" + std::to_string(lamp) + ".bmp") != std::string::npos)
            {
                // A 24-bit picture stored bottom up: the middle pixel's blue, green, red.
                ASSERT_GT(f.bytes.size(), 54u);
                const uint32_t offset = f.bytes[10] | f.bytes[11] << 8 | f.bytes[12] << 16 | f.bytes[13] << 24;
                const size_t at = offset + (24 - 1 - 12) * 72 + 12 * 3;
                ASSERT_LT(at + 2, f.bytes.size());
                middles[lamp] = f.bytes[at + 2] << 16 | f.bytes[at + 1] << 8 | f.bytes[at];
            }
    ASSERT_EQ(middles.size(), 5u);
    for (int lamp = 1; lamp <= 4; ++lamp)
    {
        const uint32_t rgb = middles[lamp];
        EXPECT_GT(rgb >> 16, 2 * ((rgb >> 8) & 0xFF)) << "lamp " << lamp << " is red";
    }
    EXPECT_NE(middles[1], middles[3]) << "the light changes while a recording runs";
}

// The quick-slot window is as large as its picture: a larger window would take, with its
// see-through rest, the clicks a player gives the ground beside the two slots.
TEST(SampleData, TheQuickSlotWindowIsAsLargeAsItsPicture)
{
    CLuaBridge lua;
    lua.Open();
    const std::string clientFunctions = "function SetSubChatWndList() return 0 end\n"
                                        "function SetSubChatWndOption() end\n";
    ASSERT_TRUE(lua.RunBuffer(clientFunctions.c_str(), static_cast<int>(clientFunctions.size())));
    for (const SampleData::File& f : SampleData::ArchiveFiles())
        if (f.name.size() > 4 && f.name.compare(f.name.size() - 4, 4, ".lua") == 0)
        {
            ASSERT_TRUE(lua.RunBuffer(reinterpret_cast<const char*>(f.bytes.data()), static_cast<int>(f.bytes.size())))
                << f.name;
        }
    int width = 0, height = 0, x = 0, y = 0;
    ASSERT_TRUE(lua.CallFunc("GetWindowInfo", "d>dddd", 159, &width, &height, &x, &y));
    int pictureWidth = 0, pictureHeight = 0;
    for (const SampleData::File& f : SampleArt::Files())
        if (f.name.size() > 14 && f.name.compare(f.name.size() - 14, 14, "\\quickslot.bmp") == 0)
        {
            ASSERT_GT(f.bytes.size(), 26u);
            pictureWidth = f.bytes[18] | f.bytes[19] << 8;
            pictureHeight = f.bytes[22] | f.bytes[23] << 8;
        }
    ASSERT_GT(pictureWidth, 0) << "the sample has the quick-slot picture";
    EXPECT_EQ(width, pictureWidth);
    EXPECT_EQ(height, pictureHeight);
}

// The character selection writes its twelve values from x 868 of its window beside the
// information panel's picture at (809, 26): the picture names each line at its left, its
// title strip carries a name, and it reaches below the last line without running into
// the buttons at y 322.
TEST(SampleData, TheCharacterSelectPanelNamesEveryLineItsWindowWrites)
{
    const std::string suffix = "select_character_ver3\\img_info.bmp";
    std::vector<uint8_t> bmp;
    for (const SampleData::File& f : SampleData::ArchiveFiles())
        if (f.name.size() > suffix.size() && f.name.compare(f.name.size() - suffix.size(), suffix.size(), suffix) == 0)
            bmp = f.bytes;
    ASSERT_GT(bmp.size(), 54u) << "the sample has the panel";
    const auto u32 = [&](size_t at) { return static_cast<uint32_t>(bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24); };
    const int width = static_cast<int>(u32(18)), height = static_cast<int>(u32(22));
    const size_t offset = u32(10), stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    ASSERT_EQ(bmp[28], 24);
    ASSERT_GE(bmp.size(), offset + stride * static_cast<size_t>(height));
    constexpr int kTop = 26, kValueX = 868 - 809;
    EXPECT_GE(kTop + height, 133 + 17 * 10 + 15) << "the last line lies on the panel";
    EXPECT_LE(kTop + height, 322) << "the panel stops above the buttons";
    const auto pixel = [&](int x, int y) {
        const size_t at = offset + stride * static_cast<size_t>(height - 1 - y) + static_cast<size_t>(x) * 3;
        return static_cast<uint32_t>(bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16);
    };
    // Pixels in the box unlike its own top-left one: the ink of a word.
    const auto inked = [&](int x0, int y0, int x1, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ink += pixel(x, y) != pixel(x0, y0) ? 1 : 0;
        return ink;
    };
    EXPECT_GE(inked(4, 3, width - 4, 16), 10) << "the title strip has its name";
    std::vector<int> lines = {116};
    for (int k = 0; k < 11; ++k)
        lines.push_back(133 + 17 * k);
    for (const int y : lines)
        EXPECT_GE(inked(3, y - kTop, kValueX - 2, y - kTop + 13), 10) << "the line at window y " << y << " has its name";
}
