// The graphic settings window: its two tabs, the sliders, the switches, the apply levels
// with the restart, the reset, the mail switch and the saved place.
#include "windows/system/UIGraphicSettingWnd.h"
#include "3dlib/CRenderSystem.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/DisplaySettings.h"
#include "3dlib/renderer/DX7DeviceTable.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "app/CMouse.h"
#include "app/CSkinMgr.h"
#include "app/CSoundMgr.h"
#include "app/MainWindow.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/gauges/UIScrollBar.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "platform/fs/Path.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/ui/WindowMessages.h"
#include "resource/CResMgr.h"
#include "resource/SpriteReduction.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/SmallHudFixture.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIRectInfo.h"
#include "windows/common/UIComboBoxWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The window with its questions answered from a list and kept.
class AnsweredSettings : public UIGraphicSettingWnd
{
public:
    static std::deque<int> answers;
    static std::vector<int> asked;

protected:
    int Ask(int msgId) override
    {
        asked.push_back(msgId);
        if (answers.empty())
            return kNo;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
std::deque<int> AnsweredSettings::answers;
std::vector<int> AnsweredSettings::asked;

class GraphicSettings : public SmallHudFixture
{
protected:
    GraphicSettings()
        : display(g_displaySettings), sound(g_soundSettings), halfWidth(g_spriteHalfWidth),
          halfHeight(g_spriteHalfHeight), divisor(g_textureDetailDivisor), exitFlag(g_exitWebPageFlag), window(64, 48)
    {
        g_displaySettings = DisplaySettings{};
        g_displaySettings.width = 1024;
        g_displaySettings.height = 768;
        g_displaySettings.bitsPerPixel = 32;
        g_displaySettings.spriteMode = 2;
        g_displaySettings.textureMode = 2;
        g_soundSettings.soundMode = 0;
        CSoundMgr::CreateInstance();
        CRenderSystem::GetInstance().Release();
        CRenderSystem::GetInstance().Init(1, &window);
        CCmdSwitchTable::Instance().Reset();
        UIWindowFactory::Register(WID_GRAPHIC_SETTING,
                                  [](const UIWindowIdRow&) -> UIWindow* { return new AnsweredSettings; });
        AnsweredSettings::answers.clear();
        AnsweredSettings::asked.clear();
        g_exitWebPageFlag = false;
    }
    ~GraphicSettings() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        CRenderSystem::GetInstance().Shutdown();
        CRenderSystem::GetInstance().Release();
        CSoundMgr::DestroyInstance();
        CCmdSwitchTable::Instance().Reset();
        g_skinMgr.SetCurrentIndex(-1);
        g_exitWebPageFlag = false;
    }

    AnsweredSettings* Make()
    {
        return dynamic_cast<AnsweredSettings*>(g_windowMgr.MakeWindow(WID_GRAPHIC_SETTING));
    }

    static bool Away(const UIWindow* w) { return w->m_x == -200 && w->m_y == -200; }

    ScopedRestore<DisplaySettings> display;
    ScopedRestore<SoundSettings> sound;
    ScopedRestore<int> halfWidth;
    ScopedRestore<int> halfHeight;
    ScopedRestore<int32_t> divisor;
    ScopedRestore<bool> exitFlag;
    platform::NMemoryPresentTarget window;
};

TEST_F(GraphicSettings, TabsPlaceTheirControlsAndMoveTheOthersAway)
{
    // The frame's system button picture, as the sample data has it.
    for (const char* state : {"off", "on"})
        ASSERT_TRUE(data.WriteUIPicture(std::string("basic_interface/sys_base_") + state + ".bmp", 12, 12,
                                        0xFFD0DCE8u));
    CResMgr::GetInstance()->UnloadAll();
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->m_width, 400);
    EXPECT_EQ(settings->m_height, 370);
    EXPECT_EQ(settings->CurrentTab(), UIGraphicSettingWnd::BASIC);
    // The title bar carries the frame's system button in its corner.
    const auto frameButtonAt = [settings](const char* picture) -> const UIWindow*
    {
        for (const UIWindow* child : settings->m_children)
            if (const auto* button = dynamic_cast<const UIBitmapButton*>(child);
                button && button->m_bitmapNames[0].find(picture) != std::string::npos)
                return child;
        return nullptr;
    };
    const UIWindow* system = frameButtonAt("sys_base");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->m_x, 3);
    EXPECT_EQ(system->m_y, 3);
    EXPECT_EQ(system->m_width, 12);
    const UICheckBox* attack = settings->BoxOf(UIGraphicSettingWnd::ATTACK_SNAP);
    EXPECT_EQ(attack->m_x, 95);
    EXPECT_EQ(attack->m_y, 104);
    EXPECT_EQ(settings->BoxOf(UIGraphicSettingWnd::NO_SHIFT)->m_x, 195);
    EXPECT_EQ(settings->BoxOf(UIGraphicSettingWnd::NO_SHIFT)->m_y, 200);
    EXPECT_EQ(settings->MusicSlider()->m_x, 145);
    EXPECT_EQ(settings->MusicSlider()->m_y, 232);
    EXPECT_EQ(settings->BoxOf(UIGraphicSettingWnd::MUSIC_ON)->m_x, 95 + 55 + 181);
    EXPECT_EQ(settings->ThemeBox()->m_x, 190);
    EXPECT_TRUE(Away(settings->BoxOf(UIGraphicSettingWnd::FULL_SCREEN)));
    EXPECT_TRUE(Away(settings->SpriteSlider()));
    EXPECT_TRUE(Away(settings->ApplyButton()));

    settings->SendMsg(nullptr, 22, UIGraphicSettingWnd::ADVANCED);
    EXPECT_EQ(settings->CurrentTab(), UIGraphicSettingWnd::ADVANCED);
    EXPECT_TRUE(Away(attack));
    EXPECT_EQ(settings->BoxOf(UIGraphicSettingWnd::FULL_SCREEN)->m_x, 150);
    EXPECT_EQ(settings->BoxOf(UIGraphicSettingWnd::FULL_SCREEN)->m_y, 75 + 128);
    EXPECT_EQ(settings->SpriteSlider()->m_y, 75 + 64);
    // Nothing is pending: the apply button stays away.
    EXPECT_EQ(settings->UpdateApplyButton(), 0);
    EXPECT_TRUE(Away(settings->ApplyButton()));
    // The lists are the render system's: the running device and mode are chosen.
    ASSERT_FALSE(settings->Devices().empty());
    ASSERT_GE(settings->ChosenMode(), 0);
    EXPECT_EQ(settings->Modes()[static_cast<size_t>(settings->ChosenMode())].width, 1024);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    CResMgr::GetInstance()->UnloadAll();
}

TEST_F(GraphicSettings, SlidersStopAtTheirBoundsAndAnswerTheStepTaken)
{
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    UIScrollBar* music = settings->MusicSlider();
    g_soundMgr->SetStreamVolume(126);
    EXPECT_EQ(settings->SendMsg(music, 8, 5), 1);
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 127);
    EXPECT_EQ(g_soundMgr->GetStreamVolumeLimit(), 127);
    EXPECT_EQ(music->m_pos, 127);
    EXPECT_EQ(settings->SendMsg(music, 12), 0) << "at the bound no step is taken";
    EXPECT_EQ(settings->SendMsg(music, 11), -1);
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 126);

    UIScrollBar* effects = settings->EffectSlider();
    g_soundMgr->SetSoundVolume(3);
    EXPECT_EQ(settings->SendMsg(effects, 8, -10), -3);
    EXPECT_EQ(g_soundMgr->GetSoundVolume(), 0);
    EXPECT_EQ(g_soundMgr->Get3DSoundVolume(), 0);

    // The sprite resolution: one step away shows the apply button, back hides it.
    settings->SendMsg(nullptr, 22, UIGraphicSettingWnd::ADVANCED);
    UIScrollBar* sprite = settings->SpriteSlider();
    EXPECT_EQ(settings->SendMsg(sprite, 12), 0);
    EXPECT_EQ(settings->SendMsg(sprite, 11), -1);
    EXPECT_EQ(settings->PendingSpriteMode(), 1);
    EXPECT_FALSE(Away(settings->ApplyButton()));
    EXPECT_EQ(settings->UpdateApplyButton(), 1);
    EXPECT_EQ(settings->SendMsg(sprite, 8, 7), 1);
    EXPECT_TRUE(Away(settings->ApplyButton()));
    EXPECT_EQ(settings->SendMsg(settings->TextureSlider(), 8, -9), -2);
    EXPECT_EQ(settings->PendingTextureMode(), 0);
}

TEST_F(GraphicSettings, SwitchesStoreTheirSessionValues)
{
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    CCmdSwitchTable& switches = CCmdSwitchTable::Instance();
    const struct
    {
        UIGraphicSettingWnd::Box box;
        int command;
        int storedWhenChecked;
    } cases[] = {
        {UIGraphicSettingWnd::ATTACK_SNAP, 46, 1},  {UIGraphicSettingWnd::SKILL_SNAP, 45, 1},
        {UIGraphicSettingWnd::ITEM_SNAP, 47, 1},    {UIGraphicSettingWnd::FOG, 60, 1},
        {UIGraphicSettingWnd::SIMPLE_AURA, 104, 0}, {UIGraphicSettingWnd::AURA_ON, 105, 0},
        {UIGraphicSettingWnd::NO_CTRL, 107, 1},     {UIGraphicSettingWnd::NO_SHIFT, 103, 1},
        {UIGraphicSettingWnd::SOUND_ON, 11, 1},
    };
    for (const auto& c : cases)
    {
        UICheckBox* box = settings->BoxOf(c.box);
        box->SetCheck(1);
        EXPECT_EQ(switches.Get(c.command), c.storedWhenChecked) << c.command;
        box->SetCheck(0);
        EXPECT_EQ(switches.Get(c.command), 1 - c.storedWhenChecked) << c.command;
    }
    // Music on and off asks the mode to start or stop the music.
    mode.messages.clear();
    settings->BoxOf(UIGraphicSettingWnd::MUSIC_ON)->SetCheck(0);
    EXPECT_EQ(g_soundMgr->m_musicOn, 0);
    EXPECT_EQ(mode.messages, std::vector<int>{90});
}

TEST_F(GraphicSettings, TheEmblemFrameSaysItsStateOnlyWhenTurned)
{
    ProbeWindow* chat = Open(WID_NEW_CHAT);
    auto lines = [chat] {
        std::vector<std::pair<std::string, intptr_t>> out;
        for (const ProbeWindow::Message& m : chat->messages)
            if (m.msg == 37)
                out.emplace_back(reinterpret_cast<const char*>(m.a), m.b);
        return out;
    };
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(lines().empty()) << "opening the window prints nothing";
    UICheckBox* frame = settings->BoxOf(UIGraphicSettingWnd::EMBLEM_FRAME);
    frame->SetCheck(1);
    frame->SetCheck(0);
    const std::vector<std::pair<std::string, intptr_t>> expected = {{Msg(3527), 0x64FFFF},
                                                                    {Msg(3528), 0x64FFFF}};
    EXPECT_EQ(lines(), expected);
    settings->LoadValues();
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(GraphicSettings, TheThemeBoxSwitchesTheInterfaceStyle)
{
    InterfaceStyle::Set(1);
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ThemeBox()->GetCheck(), 1);
    settings->ThemeBox()->SetCheck(0);
    EXPECT_FALSE(InterfaceStyle::IsNew());
    settings->ThemeBox()->SetCheck(1);
    EXPECT_TRUE(InterfaceStyle::IsNew());
    InterfaceStyle::Set(-1);
}

TEST_F(GraphicSettings, OpeningOrResettingLeavesTheInterfaceWindowsWhereThePlayerPutThem)
{
    InterfaceStyle::Set(1);
    const ScopeExit style([] { InterfaceStyle::Set(-1); });
    UIWindow* mail = g_windowMgr.MakeWindow(WID_OPEN_MAIL_BOX);
    ASSERT_NE(mail, nullptr);
    mail->Move(300, 310);
    ASSERT_EQ(mail->m_x, 300);
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ThemeBox()->GetCheck(), 1);
    EXPECT_EQ(mail->m_x, 300) << "showing the style in the theme box does not lay the interface out again";
    EXPECT_EQ(mail->m_y, 310);
    AnsweredSettings::answers = {UIGraphicSettingWnd::kYes};
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kReset);
    EXPECT_EQ(mail->m_x, 300);
    EXPECT_EQ(mail->m_y, 310);
    // Turning the theme lays it out for the style chosen.
    settings->ThemeBox()->SetCheck(0);
    EXPECT_NE(mail->m_x, 300);
}

TEST_F(GraphicSettings, TheMailSwitchOnlyAsksTheServer)
{
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    UICheckBox* mail = settings->BoxOf(UIGraphicSettingWnd::MAIL_FROM_ALL);
    mail->SetCheck(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x93, 0x0B, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(mail->GetCheck(), 1) << "the box keeps its clicked state";
    // The server's answer names no box and sets it back.
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kCheckBox, 0);
    EXPECT_EQ(mail->GetCheck(), 0);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(GraphicSettings, ApplyWithoutRestartTakesThePendingValuesOnYes)
{
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    settings->SendMsg(nullptr, 22, UIGraphicSettingWnd::ADVANCED);
    settings->SendMsg(settings->SpriteSlider(), 11);
    settings->SendMsg(settings->TextureSlider(), 8, -2);
    AnsweredSettings::answers = {UIGraphicSettingWnd::kNo};
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApply);
    EXPECT_EQ(AnsweredSettings::asked, std::vector<int>{3167});
    EXPECT_EQ(g_displaySettings.spriteMode, 2) << "no keeps everything pending";
    EXPECT_EQ(settings->PendingSpriteMode(), 1);
    EXPECT_FALSE(Away(settings->ApplyButton()));

    AnsweredSettings::answers = {UIGraphicSettingWnd::kYes};
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApply);
    EXPECT_EQ(g_displaySettings.spriteMode, 1);
    EXPECT_EQ(g_spriteHalfWidth, 0);
    EXPECT_EQ(g_spriteHalfHeight, 1);
    EXPECT_EQ(g_displaySettings.textureMode, 0);
    EXPECT_EQ(g_textureDetailDivisor, 4);
    EXPECT_TRUE(Away(settings->ApplyButton()));
    EXPECT_FALSE(g_exitWebPageFlag);
}

TEST_F(GraphicSettings, TheConfinementBoxShowsAndStoresTheMouseExclusiveOption)
{
    // Options of the test's own, the client's put back at the end.
    CLuaBridge lua;
    lua.Open();
    std::unique_ptr<CSessionOptions> saved = std::move(g_sessionMgr.m_options);
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    ScopeExit restore(
        [&saved]
        {
            TestAccess<UIWindowMgr>::Reset(g_windowMgr);
            g_sessionMgr.m_options = std::move(saved);
        });
    ScopedRestore<MainWindowOptions> live(g_windowOptions);
    const bool wasActive = IsAppActive();
    ScopeExit activity([wasActive] { OnAppActivate(wasActive); });
    CSessionOptions* o = g_sessionMgr.Options();
    o->mouseExclusive = 1;
    o->lockMouse = 0;
    g_windowOptions.mouseLock = true;
    OnAppActivate(true);
    ASSERT_TRUE(g_mainWindow.CursorConfined());
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    settings->SendMsg(nullptr, 22, UIGraphicSettingWnd::ADVANCED);
    UICheckBox* confine = settings->BoxOf(UIGraphicSettingWnd::MOUSE_CONFINE);
    EXPECT_EQ(confine->GetCheck(), 1);
    EXPECT_TRUE(Away(settings->ApplyButton()));

    confine->SetCheck(0);
    EXPECT_FALSE(Away(settings->ApplyButton()));
    AnsweredSettings::answers = {UIGraphicSettingWnd::kYes};
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApply);
    EXPECT_EQ(o->mouseExclusive, 0);
    EXPECT_EQ(o->lockMouse, 0);
    EXPECT_FALSE(g_windowOptions.mouseLock);
    EXPECT_TRUE(Away(settings->ApplyButton()));
    // The cursor is let go at once, and held again at once when the box is ticked again.
    EXPECT_FALSE(g_mainWindow.CursorConfined());
    confine->SetCheck(1);
    AnsweredSettings::answers = {UIGraphicSettingWnd::kYes};
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApply);
    EXPECT_EQ(o->mouseExclusive, 1);
    EXPECT_TRUE(g_mainWindow.CursorConfined());

    // In the background the cursor stays free until the client comes back.
    OnAppActivate(false);
    confine->SetCheck(0);
    AnsweredSettings::answers = {UIGraphicSettingWnd::kYes};
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApply);
    confine->SetCheck(1);
    AnsweredSettings::answers = {UIGraphicSettingWnd::kYes};
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApply);
    EXPECT_FALSE(g_mainWindow.CursorConfined());
    OnAppActivate(true);
    EXPECT_TRUE(g_mainWindow.CursorConfined());
}

TEST_F(GraphicSettings, ApplyWithAChangedResolutionAsksRestartsAndQuits)
{
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    settings->SendMsg(nullptr, 22, UIGraphicSettingWnd::ADVANCED);
    const int other = settings->ChosenMode() == 0 ? 1 : 0;
    ASSERT_LT(other, static_cast<int>(settings->Modes().size()));
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kResolutionBox);
    settings->SendMsg(nullptr, 39, other);
    EXPECT_EQ(settings->ChosenMode(), other);
    EXPECT_EQ(settings->UpdateApplyButton(), 2);
    AnsweredSettings::answers = {UIGraphicSettingWnd::kYes};
    mode.messages.clear();
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApply);
    EXPECT_EQ(AnsweredSettings::asked, std::vector<int>{3168});
    const DisplayModeInfo& chosen = settings->Modes()[static_cast<size_t>(other)];
    EXPECT_EQ(g_displaySettings.width, chosen.width);
    EXPECT_EQ(g_displaySettings.height, chosen.height);
    EXPECT_EQ(g_displaySettings.renderSystem, 1);
    EXPECT_EQ(g_displaySettings.modeCnt, other);
    EXPECT_TRUE(g_exitWebPageFlag);
    EXPECT_EQ(mode.messages, std::vector<int>{2});
}

TEST_F(GraphicSettings, ARestartKeepsTheDeviceNamesWithinTheirFields)
{
    SetDX9AdaptersForTest(
        {{std::string(60, 'A'), GUID{3}, std::string(60, 'N'), {{1024, 768, 32, "1024 x 768"}}}});
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    settings->SendMsg(nullptr, 22, UIGraphicSettingWnd::ADVANCED);
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApiBox);
    settings->SendMsg(nullptr, 39, 1);
    ASSERT_EQ(settings->ChosenApi(), 1);
    ASSERT_EQ(settings->ChosenDevice(), 0);
    ASSERT_EQ(settings->ChosenMode(), 0);
    AnsweredSettings::answers = {UIGraphicSettingWnd::kYes};
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApply);
    SetDX9AdaptersForTest({});
    EXPECT_EQ(g_displaySettings.renderSystem, 2);
    EXPECT_EQ(g_displaySettings.dx9DeviceId, GUID{3});
    EXPECT_EQ(std::string(g_displaySettings.dx9DeviceName), std::string(31, 'N'));
}

// A device name longer than its box is cut with an ellipsis before the box's arrow; a
// short one is shown whole.
TEST_F(GraphicSettings, ALongDeviceNameEndsWithAnEllipsisBeforeTheArrow)
{
    SetDX9AdaptersForTest(
        {{std::string(60, 'A'), GUID{3}, "Card", {{1024, 768, 32, "1024 x 768"}}}});
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    settings->SendMsg(nullptr, 22, UIGraphicSettingWnd::ADVANCED);
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kApiBox);
    settings->SendMsg(nullptr, 39, 1);
    ASSERT_EQ(settings->ChosenDevice(), 0);
    text.draws.clear();
    settings->OnDraw();
    SetDX9AdaptersForTest({});
    std::vector<std::string> names;
    for (const TextDraw& d : text.draws)
        if (d.text.find("AAAA") != std::string::npos)
            names.push_back(d.text);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].ends_with("...")) << names[0];
    EXPECT_LE(FakeText::Width(names[0], 12, false), 181 - 3 - 16 - 2) << names[0];
    bool mode = false;
    for (const TextDraw& d : text.draws)
        mode = mode || d.text == "1024 x 768";
    EXPECT_TRUE(mode) << "a short name whole";
}

TEST_F(GraphicSettings, ResetAsksThenRestoresTheDefaultsAndTheFirstSkin)
{
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    settings->BoxOf(UIGraphicSettingWnd::SOUND_ON)->SetCheck(0);
    settings->BoxOf(UIGraphicSettingWnd::FOG)->SetCheck(0);
    g_soundMgr->SetStreamVolume(20);
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kReset);
    EXPECT_EQ(AnsweredSettings::asked, std::vector<int>{3166});
    EXPECT_EQ(g_soundMgr->m_effectsOn, 0) << "no answer, no reset";

    // Two skins are installed and the second is chosen: the reset takes the first.
    ScopedTempFolder program;
    ASSERT_TRUE(program.Write("skin/Blue/a.bmp", std::string("x")));
    ASSERT_TRUE(program.Write("skin/Green/a.bmp", std::string("x")));
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(program.Path());
    platform::Path::ForgetAll();
    g_skinMgr.ReadSkinList();
    std::filesystem::current_path(previous);
    platform::Path::ForgetAll();
    ASSERT_EQ(g_skinMgr.GetCount(), 2);
    g_skinMgr.SetCurrentIndex(1);
    ASSERT_EQ(g_skinMgr.GetCurrentIndex(), 1);

    AnsweredSettings::answers = {UIGraphicSettingWnd::kYes};
    g_soundMgr->m_buttonSoundOnly = 1;
    settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kReset);
    EXPECT_EQ(g_soundMgr->m_effectsOn, 1);
    EXPECT_EQ(g_soundMgr->m_buttonSoundOnly, 0);
    EXPECT_EQ(CCmdSwitchTable::Instance().Get(60), 1);
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 100);
    EXPECT_EQ(g_soundMgr->GetSoundVolume(), 100);
    EXPECT_EQ(g_skinMgr.GetCurrentIndex(), 0);
    EXPECT_EQ(settings->BoxOf(UIGraphicSettingWnd::SOUND_ON)->GetCheck(), 1);
    EXPECT_EQ(settings->BoxOf(UIGraphicSettingWnd::FOG)->GetCheck(), 1);
    EXPECT_EQ(settings->MusicSlider()->m_pos, 100);
    g_skinMgr.ReadSkinList(); // no skin folder here: the list is empty again
}

TEST_F(GraphicSettings, TheSavedPlaceIsKeptForTheWindowsRealSize)
{
    UIRectInfo& record = g_windowMgr.Layout(LAYOUT_DETAIL_LEVEL);
    const struct
    {
        int width, height;
        int x, y;
    } cases[] = {{400, 370, 120, 90}, {400, 350, 200, 200}};
    for (const auto& c : cases)
    {
        record.x = 120;
        record.y = 90;
        record.width = c.width;
        record.height = c.height;
        AnsweredSettings* settings = Make();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->m_x, c.x) << c.height;
        EXPECT_EQ(settings->m_y, c.y) << c.height;
        settings->Move(130, 95);
        settings->SaveInfo();
        EXPECT_EQ(record.x, 130);
        EXPECT_EQ(record.height, 370);
        g_windowMgr.DeleteWindow(WID_GRAPHIC_SETTING);
        g_windowMgr.ProcessInput();
    }
}

} // namespace

namespace
{

// The settings window on a whole 1024 x 768 screen, drawn by the renderer as the client's
// frame draws it.
class GraphicSettingsOnScreen : public GraphicSettings
{
protected:
    GraphicSettingsOnScreen() : screen(1024, 768)
    {
        CRenderSystem::GetInstance().Release();
        CRenderSystem::GetInstance().Init(1, &screen);
        renderer = CRenderSystem::GetInstance().CreateRenderer();
        g_renderer = renderer;
        UIWindowFactory::Register(WID_COMBO_BOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxWnd; });
        g_mouse.ClearButtons();
    }
    ~GraphicSettingsOnScreen() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowFactory>::Remove(WID_COMBO_BOX);
        CRenderSystem::GetInstance().DestroyRenderer(renderer);
        g_renderer = nullptr;
        g_mouse.ClearButtons();
        CResMgr::GetInstance()->UnloadAll();
    }

    // One frame of the client: the input pass, then the windows drawn and shown.
    void Frame()
    {
        clock.Advance(20);
        g_mouse.Update();
        g_windowMgr.ProcessInput();
        g_windowMgr.OnProcess();
        renderer->SetBackgroundColor(0xFF000000);
        renderer->ClearBackground();
        g_windowMgr.Render();
        ASSERT_TRUE(renderer->DrawScene());
        renderer->Flip(false);
    }
    void Click(int x, int y)
    {
        g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
        g_mouse.OnMessage(platform::WM_LBUTTONDOWN, 0, x, y);
        Frame();
        g_mouse.OnMessage(platform::WM_LBUTTONUP, 0, x, y);
        Frame();
    }
    uint32_t Pixel(int x, int y) const
    {
        return screen.Frame()[static_cast<size_t>(y) * screen.FrameWidth() + x] & 0xFFFFFF;
    }

    platform::NMemoryPresentTarget screen;
    CRenderer* renderer = nullptr;
};

} // namespace

// The open list of a drop-down box lies over the settings window: where it hangs over the
// sliders and the check boxes below the box, the player sees the list's lines, not them.
TEST_F(GraphicSettingsOnScreen, TheOpenResolutionListCoversTheSlidersBelowIt)
{
    // Slider and check box pictures in green; the list's skin colour stays the default red.
    for (const char* name : {"scroll1left.bmp", "scroll1mid.bmp", "scroll1right.bmp", "scroll1bar_left.bmp",
                             "scroll1bar_mid.bmp", "scroll1bar_right.bmp", "checkbox_0.bmp", "checkbox_1.bmp"})
        ASSERT_TRUE(data.WriteUIPicture(name, 13, 13, 0xFF00FF00u));
    CResMgr::GetInstance()->UnloadAll();
    AnsweredSettings* settings = Make();
    ASSERT_NE(settings, nullptr);
    settings->Move(100, 100);
    settings->SendMsg(nullptr, 22, UIGraphicSettingWnd::ADVANCED);
    Frame();
    const UIWindow* box = nullptr;
    for (const UIWindow* child : settings->m_children)
        if (child->m_id == UIGraphicSettingWnd::kResolutionBox)
            box = child;
    ASSERT_NE(box, nullptr);
    Click(settings->m_x + box->m_x + 40, settings->m_y + box->m_y + 8);
    const UIWindow* list = g_windowMgr.GetWindow(WID_COMBO_BOX);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(g_windowMgr.m_windowList.back(), list) << "the list is the topmost window";
    Frame();
    // The list hangs over the sprite slider, whose pictures lie under its right half.
    const UIWindow* slider = settings->SpriteSlider();
    ASSERT_LT(list->m_y, settings->m_y + slider->m_y);
    ASSERT_GT(list->m_y + list->m_height, settings->m_y + slider->m_y + slider->m_height);
    int green = 0, other = 0;
    for (int y = list->m_y + 2; y < list->m_y + list->m_height - 2; ++y)
        for (int x = list->m_x + 120; x < list->m_x + list->m_width - 4; ++x)
        {
            const uint32_t p = Pixel(x, y);
            if ((p >> 8 & 0xFF) > 0x80 && (p >> 16 & 0xFF) < 0x40)
                ++green;
            else if ((p >> 16 & 0xFF) < 0xC0)
                ++other;
        }
    EXPECT_EQ(green, 0) << "slider pieces over the list";
    EXPECT_EQ(other, 0) << "the list is see-through";
}
