#include "controls/buttons/UISlotBmpButton.h"
#include "app/login/CHARACTER_INFO2.h"
#include "app/login/CLoginSession.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIDescriptRace.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/time/Clock.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "session/ISpritePathBuilder.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ImfWriter.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordWriters.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/SprWriter.h"
#include "tests/support/UIWindowMgrAccess.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>

namespace
{

// The character screen's slot buttons over generated character records.
class SlotButtonTest : public ControlFixture
{
protected:
    SlotButtonTest()
    {
        m_savedFind = UISlotBmpButton::s_findCharacter;
        m_savedCount = UISlotBmpButton::s_characterCount;
        UISlotBmpButton::s_findCharacter = [this](int slot) -> const CHARACTER_INFO2*
        {
            const auto it = characters.find(slot);
            return it != characters.end() ? &it->second : nullptr;
        };
        UISlotBmpButton::s_characterCount = [this] { return static_cast<int>(characters.size()); };
    }
    ~SlotButtonTest() override
    {
        UISlotBmpButton::s_findCharacter = m_savedFind;
        UISlotBmpButton::s_characterCount = m_savedCount;
    }
    // The creation window with the human and the Doram race pictures, in that order.
    struct Races
    {
        ProbeWindow* creation = nullptr;
        UIDescriptRace* human = nullptr;
        UIDescriptRace* doram = nullptr;
    };
    Races MakeRaces()
    {
        Races races{Open(UIDescriptRace::kMakeCharWnd, 0, 0, 400, 300), new UIDescriptRace(0),
                    new UIDescriptRace(1)};
        for (UIDescriptRace* race : {races.human, races.doram})
        {
            race->Create(300, 160);
            races.creation->AddChild(race);
        }
        return races;
    }
    UISlotBmpButton* MakeSlot(int slotIndex)
    {
        window = Open(1, 0, 0, 400, 300);
        auto* slot = new UISlotBmpButton(slotIndex);
        slot->Create(160, 90);
        slot->SetId(30 + slotIndex);
        window->AddChild(slot);
        return slot;
    }
    // A character record as the character server sends it, read back from its bytes.
    static CHARACTER_INFO2 Record(int slot, int job, uint32_t deleteTime, uint32_t addOns = 0)
    {
        CHARACTER_INFO2 made;
        made.slot = static_cast<uint8_t>(slot);
        made.job = static_cast<int16_t>(job);
        made.deleteTime = deleteTime;
        made.renameCount = addOns;
        uint8_t bytes[CHARACTER_INFO2::kSize] = {};
        fixtures::WriteCharacterRecord(made, bytes);
        CHARACTER_INFO2 read;
        read.Read(bytes);
        return read;
    }
    std::vector<std::pair<int, intptr_t>> Told() const
    {
        std::vector<std::pair<int, intptr_t>> told;
        for (const auto& m : window->messages)
            told.emplace_back(m.msg, m.a);
        return told;
    }

    std::map<int, CHARACTER_INFO2> characters;
    ProbeWindow* window = nullptr;

private:
    std::function<const CHARACTER_INFO2*(int)> m_savedFind;
    std::function<int()> m_savedCount;
};

using Messages = std::vector<std::pair<int, intptr_t>>;

} // namespace

TEST_F(SlotButtonTest, TheSelectionFrameRunsEightFramesOfFiveTicksAndWraps)
{
    UISlotBmpButton* slot = MakeSlot(1);
    const std::pair<int, int> frames[] = {{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {35, 7}, {39, 7}, {40, 0}, {45, 1}};
    int ticks = 0;
    for (const auto& [at, frame] : frames)
    {
        while (ticks < at)
        {
            slot->OnProcess();
            ++ticks;
        }
        EXPECT_EQ(slot->AnimFrame(), frame) << "after " << at << " ticks";
    }
}

TEST_F(SlotButtonTest, PressesTellTheOwnerEvenWhenDisabledAndTheOwnerMarksTheSlot)
{
    UISlotBmpButton* slot = MakeSlot(1);
    slot->m_disabled = true;
    slot->OnLBtnDown(5, 5);
    EXPECT_EQ(Told(), (Messages{{13, 0}, {6, 31}}));
    EXPECT_EQ(slot->m_selected, 0) << "the slot does not mark itself";
    window->messages.clear();
    slot->m_disabled = false;
    slot->OnLBtnDblClk(5, 5);
    EXPECT_EQ(Told(), (Messages{{13, 0}, {6, 31}, {6, 179}}));
    window->messages.clear();
    slot->OnRBtnDown(5, 5);
    ASSERT_EQ(Told(), (Messages{{6, 31}}));
    EXPECT_EQ(window->messages[0].b, 221);

    slot->SendMsg(nullptr, 13, 7);
    EXPECT_EQ(slot->m_selected, 1);
    slot->SendMsg(nullptr, 426, 5);
    EXPECT_EQ(slot->m_slotKind, 5) << "other kinds are only stored";
}

TEST_F(SlotButtonTest, TheJobIconFollowsTheCharacterOfTheSlot)
{
    UISlotBmpButton* slot = MakeSlot(1);
    ASSERT_NE(slot->m_jobIcon, nullptr);
    EXPECT_EQ(slot->m_jobIcon->m_x, 108);
    EXPECT_EQ(slot->m_jobIcon->m_y, 14);
    characters[3] = Record(3, 4218, 0);
    slot->SetCharIndex(3);
    EXPECT_EQ(slot->m_jobIcon->m_show, 1);
    EXPECT_EQ(slot->m_jobIcon->m_bitmapName, UIPath("UIRenewal\\JobIcon\\mini\\icon_job_4218.bmp"));
    slot->SetCharIndex(4);
    EXPECT_EQ(slot->m_jobIcon->m_show, 0) << "no character in that slot";
    slot->SetCharIndex(3);
    slot->SetCharIndex(-1);
    EXPECT_EQ(slot->m_jobIcon->m_show, 0);
}

TEST_F(SlotButtonTest, DeletionDatesAreRedAheadAndBlueOncePassed)
{
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    struct Case
    {
        uint32_t deleteTime;
        size_t lines;
        uint32_t colour;
    };
    const Case cases[] = {{0, 0, 0}, {now + 86400, 2, 0x0000FF}, {now - 86400, 2, 0xFF0000}};
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        characters.clear();
        characters[2] = Record(2, 7, c.deleteTime);
        characters[5] = Record(5, 7, 0); // the account has characters: no balloon
        UISlotBmpButton* slot = MakeSlot(0);
        slot->SetCharIndex(2);
        text.draws.clear();
        slot->OnDraw();
        ASSERT_EQ(text.draws.size(), c.lines) << c.deleteTime;
        for (size_t i = 0; i < c.lines; ++i)
        {
            EXPECT_EQ(text.draws[i].colour, c.colour);
            EXPECT_EQ(text.draws[i].y, i == 0 ? 40 : 52);
            EXPECT_EQ(text.draws[i].height, 11);
        }
    }
}

TEST_F(SlotButtonTest, TheFirstSlotOfAnAccountWithoutCharactersAsksForOne)
{
    UISlotBmpButton* first = MakeSlot(0);
    text.draws.clear();
    first->OnDraw();
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws[0].y, 34);
    EXPECT_EQ(text.draws[0].colour, 0xFFFFFFu);

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    UISlotBmpButton* second = MakeSlot(1);
    text.draws.clear();
    second->OnDraw();
    EXPECT_TRUE(text.draws.empty()) << "only the first slot";
}

TEST_F(SlotButtonTest, RacePicturesAskTheCreationWindowAndSkipMissingPreviewFiles)
{
    ProbeWindow* creation = Open(UIDescriptRace::kMakeCharWnd, 0, 0, 400, 300);
    auto* human = new UIDescriptRace(0);
    auto* doram = new UIDescriptRace(1);
    EXPECT_EQ(human->m_selected, 1);
    EXPECT_EQ(doram->m_selected, 0);
    human->Create(300, 160);
    doram->Create(300, 160);
    creation->AddChild(human);
    creation->AddChild(doram);
    doram->OnLBtnDown(4, 4);
    ASSERT_EQ(creation->messages.size(), 1u);
    EXPECT_EQ(creation->messages[0].msg, 6);
    EXPECT_EQ(creation->messages[0].a, 199);
    EXPECT_EQ(doram->m_state, 0) << "no capture, no pressed state";

    doram->SendMsg(nullptr, 13, 1);
    EXPECT_EQ(doram->m_selected, 1);
    // The preview's action, sprite and offset files are missing here: the layers are left
    // out and the motion stays.
    text.draws.clear();
    doram->OnDraw();
    EXPECT_EQ(doram->m_motion, 0);
    ASSERT_GE(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].x, 50);
    EXPECT_EQ(text.draws[0].colour, 0x99634Cu);
    EXPECT_EQ(text.draws[1].colour, 0xFFFFFFu);
}

// A new race picture shows the human race chosen and the Doram race not, from its creation
// on; a choice message switches the race's picture on or off.
TEST_F(SlotButtonTest, RacePicturesStartWithTheHumanRaceChosenAndFollowTheChoice)
{
    BitmapFolder folder;
    const struct
    {
        const char* name;
        uint32_t colour;
    } pictures[] = {{"img_human_on", 0xFF0000},
                    {"img_human_off", 0x00FF00},
                    {"img_doram_on", 0x0000FF},
                    {"img_doram_off", 0xFFFF00}};
    for (const auto& p : pictures)
        ASSERT_TRUE(
            folder.Add(std::string("유저인터페이스/make_character_ver2/") + p.name + ".bmp", 8, 8, p.colour));
    const auto [creation, human, doram] = MakeRaces();
    const auto shown = [](UIDescriptRace* race)
    {
        race->OnDraw();
        return SurfacePixel(*race, 2, 2);
    };
    EXPECT_EQ(shown(human), 0xFF0000u) << "the human race starts chosen";
    EXPECT_EQ(shown(doram), 0xFFFF00u) << "the Doram race starts not chosen";
    doram->SendMsg(nullptr, UIDescriptRace::kSelectMsg, 1);
    human->SendMsg(nullptr, UIDescriptRace::kSelectMsg, 0);
    EXPECT_EQ(shown(doram), 0x0000FFu);
    EXPECT_EQ(shown(human), 0x00FF00u);
}

// With Doram not makeable (the scripts' MakeableRace.Doram is false), the Doram picture
// stays as it is whatever it is told and shows no title, text or preview; the human one
// still answers.
TEST_F(SlotButtonTest, WithDoramOffTheDoramPictureIgnoresTheChoiceAndShowsOnlyItsBitmap)
{
    ScopedRestore<CExternalSettings> settings(g_sessionMgr.m_externalSettings);
    CLuaBridge lua;
    lua.Open();
    const std::string script = "function GetTableBoolValueForC(t, k) return false end\n"
                               "function GetTableIntValueForC(t, k) return 0 end";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    g_sessionMgr.m_externalSettings.Load(lua, 9, 0, "");
    ASSERT_EQ(g_sessionMgr.m_externalSettings.IsDoramMakeable(), 0);

    const auto [creation, human, doram] = MakeRaces();
    doram->SendMsg(nullptr, UIDescriptRace::kSelectMsg, 1);
    EXPECT_EQ(doram->m_selected, 0);
    text.draws.clear();
    doram->OnDraw();
    EXPECT_TRUE(text.draws.empty()) << "no title, no description";

    human->SendMsg(nullptr, UIDescriptRace::kSelectMsg, 0);
    EXPECT_EQ(human->m_selected, 0);
    text.draws.clear();
    human->OnDraw();
    EXPECT_FALSE(text.draws.empty());
}

namespace
{

// Names every race's preview files "race\body.*", "race\head.*" and "race.imf".
// With a sex given, the files exist only for that sex (the other's names load nothing).
class RacePreviewNames : public ISpritePathBuilder
{
public:
    explicit RacePreviewNames(int onlySex = -1) : m_onlySex(onlySex) {}
    std::string BodyName(int kind, int, int sex, int, int) override
    {
        return Other(sex) ? "race\\other.act" : kind ? "race\\body.spr" : "race\\body.act";
    }
    std::string BodyPaletteName(int, int, int, int, int) override { return ""; }
    std::string HeadName(int kind, int, int sex, int&) override
    {
        return Other(sex) ? "race\\other.act" : kind ? "race\\head.spr" : "race\\head.act";
    }
    std::string HeadPaletteName(int, int, int, int) override { return ""; }
    std::string AccessoryName(int, int, int, int) override { return ""; }
    std::string ShieldName(int, int, int, int) override { return ""; }
    std::string RobeName(int, int, int, int, bool) override { return ""; }
    std::string ImfName(int, int) override { return "race.imf"; }

private:
    bool Other(int sex) const { return m_onlySex >= 0 && sex != m_onlySex; }
    int m_onlySex;
};

// The preview's files: a red 4 x 4 body and a green 2 x 2 head. Action 1 has one motion
// with the body at x -30; action 9 has three motions with body and head 10 pixels further
// right each. Body and head carry one attach point each (x 5 and x 2); the offset file
// moves the head 1 pixel right.
class RacePreviewFiles
{
public:
    explicit RacePreviewFiles(int headAttachAttr, int onlySex = -1) : m_names(onlySex)
    {
        CResMgr::GetInstance()->UnloadAll();
        g_sessionMgr.SetSpritePathBuilder(&m_names);
        Write("data\\sprite\\race\\body.spr", Sheet(4, 4, 4).Bytes());
        Write("data\\sprite\\race\\head.spr", Sheet(2, 2, 5).Bytes());
        Write("data\\sprite\\race\\body.act", Actions(0, 0, 1).Bytes());
        Write("data\\sprite\\race\\head.act", Actions(1, -20, headAttachAttr).Bytes());
        fixtures::ImfWriter imf;
        const auto layer = [](int x)
        {
            return std::vector<std::vector<fixtures::ImfWriter::Entry>>(10, std::vector<fixtures::ImfWriter::Entry>(
                                                                                 3, {0, x, 0}));
        };
        imf.layers = {layer(0), layer(1)};
        Write("data\\imf\\race.imf", imf.Bytes());
    }
    ~RacePreviewFiles()
    {
        g_sessionMgr.SetSpritePathBuilder(nullptr);
        CResMgr::GetInstance()->UnloadAll();
    }
    RacePreviewFiles(const RacePreviewFiles&) = delete;
    RacePreviewFiles& operator=(const RacePreviewFiles&) = delete;

private:
    // One image of palette entry 1, whose red (byte 4) or green (byte 5) is full.
    static fixtures::SprWriter Sheet(int w, int h, size_t paletteByte)
    {
        fixtures::SprWriter spr;
        fixtures::SprWriter::PaletteImage image;
        image.width = static_cast<uint16_t>(w);
        image.height = static_cast<uint16_t>(h);
        image.indexes.assign(static_cast<size_t>(w * h), 1);
        spr.paletteImages.push_back(image);
        spr.palette[paletteByte] = 255;
        return spr;
    }
    // The layer's picture is clip `clipIndex` of each motion (the ones before it show nothing).
    static fixtures::ActWriter Actions(size_t clipIndex, int y, int attachAttr)
    {
        fixtures::ActWriter act;
        const auto motion = [&](int x)
        {
            fixtures::ActWriter::Motion m;
            m.clips.resize(clipIndex + 1);
            for (auto& clip : m.clips)
                clip.sprIndex = -1;
            m.clips[clipIndex].sprIndex = 0;
            m.clips[clipIndex].x = x;
            m.clips[clipIndex].y = y;
            m.attach.push_back({clipIndex ? 2 : 5, 0, attachAttr});
            return m;
        };
        act.actions.assign(10, {motion(0)});
        act.actions[1] = {motion(-30)};
        act.actions[9] = {motion(0), motion(10), motion(20)};
        act.delays.assign(10, 4.0f);
        return act;
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(m_data.Write(name, std::string(bytes.begin(), bytes.end())));
    }

    ScopedDataFolder m_data;
    RacePreviewNames m_names;
};

// The top-left corner of the pixels of one pure colour (0xFF0000 red or 0x00FF00 green; the
// canvas may hold fewer bits per channel) on a window's canvas; (-1, -1) when none.
std::pair<int, int> RaceCorner(const UIWindow& w, uint32_t rgb)
{
    const auto match = [&](int x, int y)
    {
        const uint32_t p = SurfacePixel(w, x, y);
        for (int shift : {16, 8, 0})
        {
            const uint32_t channel = p >> shift & 0xFF;
            if ((rgb >> shift & 0xFF) ? channel <= 200 : channel >= 40)
                return false;
        }
        return true;
    };
    for (int y = 0; y < w.m_height; ++y)
        for (int x = 0; x < w.m_width; ++x)
            if (match(x, y))
            {
                int left = x;
                while (left > 0 && match(left - 1, y))
                    --left;
                return {left, y};
            }
    return {-1, -1};
}

} // namespace

TEST_F(SlotButtonTest, TheRacePreviewWalksEverySixtyMillisecondsWhileChosen)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, 0);
    RacePreviewFiles files(1);
    testsupport::ManualClock clock(1000);
    ProbeWindow* creation = Open(UIDescriptRace::kMakeCharWnd, 0, 0, 400, 300);
    auto* human = new UIDescriptRace(0);
    human->Create(300, 160);
    creation->AddChild(human);
    const auto draw = [&]
    {
        // The race picture covers the canvas in the program; without one, clear it here.
        human->ClearDC(0xFFFFFF);
        human->OnDraw();
        return std::pair{RaceCorner(*human, 0xFF0000), RaceCorner(*human, 0x00FF00)};
    };
    using Corners = std::pair<std::pair<int, int>, std::pair<int, int>>;
    // Body at (60 + clip x, 140); the head 1 (offset file) + 3 (body attach x 5 less head
    // attach x 2) further right, 20 higher.
    const auto at = [](int clipX) { return Corners{{60 + clipX, 140}, {60 + 4 + clipX, 120}}; };

    EXPECT_EQ(draw(), at(0)) << "chosen: action 9, motion 0";
    clock.Advance(59);
    EXPECT_EQ(draw(), at(0));
    clock.Advance(1);
    EXPECT_EQ(draw(), at(10)) << "60 ms on: the next motion, once for both layers";
    EXPECT_EQ(human->m_motion, 1);
    clock.Advance(60);
    EXPECT_EQ(draw(), at(20));
    clock.Advance(60);
    EXPECT_EQ(draw(), at(0)) << "past the last motion it starts again";
    clock.Advance(60);
    draw();
    EXPECT_EQ(human->m_motion, 1);

    human->SendMsg(nullptr, UIDescriptRace::kSelectMsg, 0);
    clock.Advance(500);
    EXPECT_EQ(draw(), at(-30)) << "not chosen: the first motion of action 1";
    EXPECT_EQ(human->m_motion, 1) << "the motion is kept";
    human->SendMsg(nullptr, UIDescriptRace::kSelectMsg, 1);
    EXPECT_EQ(draw(), at(20)) << "chosen again it goes on from the kept motion";
}

TEST_F(SlotButtonTest, TheRaceHeadFollowsTheBodyOnlyWhenTheirAttachPointsMatch)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, 0);
    RacePreviewFiles files(2);
    testsupport::ManualClock clock(1000);
    ProbeWindow* creation = Open(UIDescriptRace::kMakeCharWnd, 0, 0, 400, 300);
    auto* human = new UIDescriptRace(0);
    human->Create(300, 160);
    creation->AddChild(human);
    human->OnDraw();
    EXPECT_EQ(RaceCorner(*human, 0xFF0000), (std::pair{60, 140}));
    EXPECT_EQ(RaceCorner(*human, 0x00FF00), (std::pair{61, 120})) << "other attributes: the offset file alone";
}

// The preview shows the account's sex, known from the login before any character has been
// played (the session's character sex is still the default then, or the last played one's).
TEST_F(SlotButtonTest, TheRacePreviewShowsTheAccountsSex)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, 0);
    testsupport::ManualClock clock(1000);
    ScopedRestore<int> accountSex{g_loginSession.accountSex};
    ScopedRestore<int> characterSex{g_sessionMgr.m_sex};
    ScopedRestore<int> characterSexValue{g_sessionMgr.m_sexValue};
    ProbeWindow* creation = Open(UIDescriptRace::kMakeCharWnd, 0, 0, 400, 300);
    auto* human = new UIDescriptRace(0);
    human->Create(300, 160);
    creation->AddChild(human);
    for (const int sex : {1, 0})
    {
        RacePreviewFiles files(1, sex);
        g_loginSession.accountSex = sex;
        g_sessionMgr.m_sex = g_sessionMgr.m_sexValue = 1 - sex;
        human->ClearDC(0xFFFFFF);
        human->OnDraw();
        EXPECT_EQ(RaceCorner(*human, 0xFF0000), (std::pair{60, 140})) << "account sex " << sex;
        EXPECT_EQ(RaceCorner(*human, 0x00FF00), (std::pair{64, 120})) << "account sex " << sex;
    }
}
