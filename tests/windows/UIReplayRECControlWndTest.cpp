// The replay recording bar: its states, the category cascade through the check boxes,
// the elapsed clock and the file names it lets through.
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIWindowId.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/text/UIStaticText.h"
#include "foundation/language/LanguageGlobals.h"
#include "tests/support/ScopedRestore.h"
#include "windows/replay/UIReplayRECControlWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

using RecBar = UIReplayRECControlWnd;

class ReplayRecordingBar : public PlayBarFixture
{
protected:
    ReplayRecordingBar()
    {
        saved = CReplayStream::GetInstance()->GetOptionFlags();
        CReplayMgr::GetInstance()->SetUseGivenName(false);
    }
    ~ReplayRecordingBar() override
    {
        CReplayStream::GetInstance()->SetOptionFlags(saved.data(), saved.size());
        CReplayMgr::GetInstance()->SetUseGivenName(true);
    }
    RecBar* Open()
    {
        auto* bar = new RecBar(RecBar::IDLE);
        bar->SetId(WID_REPLAY_REC_CONTROL);
        bar->Create(194, 34);
        g_windowMgr.AddWindow(bar);
        g_windowMgr.m_windowById[WID_REPLAY_REC_CONTROL] = bar;
        g_windowMgr.Dedicated(WID_REPLAY_REC_CONTROL) = bar;
        return bar;
    }
    static std::array<uint8_t, RecBar::kCategories> Stored()
    {
        std::array<uint8_t, RecBar::kCategories> out{};
        for (int i = 0; i < RecBar::kCategories; ++i)
            out[static_cast<size_t>(i)] = CReplayStream::GetInstance()->GetOptionFlags()[static_cast<size_t>(i)];
        return out;
    }
    std::array<uint8_t, CReplayStream::kOptionFlags> saved{};
};

TEST_F(ReplayRecordingBar, StatesLayTheBarOutAndRecordingLocksSettingsAndClose)
{
    RecBar* bar = Open();
    EXPECT_EQ(bar->Button(RecBar::kStart)->m_x, 110);
    EXPECT_EQ(bar->Button(RecBar::kStop)->m_x, -100);
    bar->SendMsg(nullptr, 6, RecBar::kSettings);
    EXPECT_EQ(bar->GetState(), RecBar::SETTINGS);
    EXPECT_EQ(bar->m_height, 200);
    EXPECT_EQ(bar->Category(RecBar::kAll)->m_x, 104);
    EXPECT_EQ(bar->Category(4)->m_x, -100); // Guild stays hidden
    bar->SendMsg(nullptr, 6, RecBar::kSettingsBack);
    EXPECT_EQ(bar->m_height, 34);

    bar->SendMsg(nullptr, 6, RecBar::kStart);
    EXPECT_EQ(bar->GetState(), RecBar::RECORDING);
    EXPECT_EQ(bar->Button(RecBar::kStop)->m_x, 110);
    EXPECT_TRUE(bar->Button(RecBar::kSettings)->m_disabled);
    bar->SendMsg(nullptr, 6, RecBar::kSettings);
    bar->SendMsg(nullptr, 6, RecBar::kClose);
    EXPECT_EQ(bar->GetState(), RecBar::RECORDING);
    bar->SendMsg(nullptr, 6, RecBar::kStop);
    EXPECT_EQ(bar->GetState(), RecBar::IDLE);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{274, 275}));

    // With named files the start asks for the name first.
    CReplayMgr::GetInstance()->SetUseGivenName(true);
    RecBar* named = Open();
    named->SendMsg(nullptr, 6, RecBar::kStart);
    EXPECT_EQ(named->GetState(), RecBar::FILE_NAME);
    EXPECT_EQ(mode.Messages().size(), 2u);
}

// The lamp at the bar's left end is a picture control: it needs a surface to draw on,
// or the bar shows a gap where the lamp should blink.
// Escape on the bar, which as a system window is never in the recent list: the idle bar
// closes, its forms go back to the idle bar, a running recording keeps it (only Stop
// ends it).
TEST_F(ReplayRecordingBar, EscapeClosesTheIdleBarAndLeavesItsFormsButNotARecording)
{
    auto escape = [] { g_windowMgr.OnKeyDown(27, 1, true); g_windowMgr.ProcessInput(); };
    RecBar* bar = Open();
    bar->SendMsg(nullptr, 6, RecBar::kSettings);
    escape();
    ASSERT_EQ(g_windowMgr.GetWindow(WID_REPLAY_REC_CONTROL), bar);
    EXPECT_EQ(bar->GetState(), RecBar::IDLE);
    EXPECT_EQ(bar->m_height, 34);

    bar->SendMsg(nullptr, 6, RecBar::kStart);
    ASSERT_EQ(bar->GetState(), RecBar::RECORDING);
    escape();
    ASSERT_EQ(g_windowMgr.GetWindow(WID_REPLAY_REC_CONTROL), bar);
    EXPECT_EQ(bar->GetState(), RecBar::RECORDING);
    EXPECT_NE(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr) << "the key goes on to the game menu";
    escape();
    ASSERT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr);
    bar->SendMsg(nullptr, 6, RecBar::kStop);

    escape();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ESC_OPTION), nullptr) << "the idle bar closes first";
    EXPECT_EQ(g_windowMgr.GetWindow(WID_REPLAY_REC_CONTROL), nullptr);

    // The name form goes back to the idle bar, and the keys leave its hidden field.
    g_windowMgr.ProcessInput();
    CReplayMgr::GetInstance()->SetUseGivenName(true);
    RecBar* named = Open();
    named->SendMsg(nullptr, 6, RecBar::kStart);
    ASSERT_EQ(named->GetState(), RecBar::FILE_NAME);
    ASSERT_NE(g_windowMgr.GetFocusEdit(), nullptr);
    escape();
    EXPECT_EQ(named->GetState(), RecBar::IDLE);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), nullptr);
}

TEST_F(ReplayRecordingBar, TheLampAtTheLeftEndHasASurfaceToDrawOn)
{
    RecBar* bar = Open();
    const UIWindow* lamp = nullptr;
    for (const UIWindow* child : bar->m_children)
        if (child->m_x == 6 && child->m_y == 5)
            lamp = child;
    ASSERT_NE(lamp, nullptr);
    EXPECT_GT(lamp->m_width, 0);
    EXPECT_NE(lamp->m_surface, nullptr);
}

// The clock shows its time whole in every service: the English one's default face draws
// "000:00:00" wider than the Korean one, and a cut clock ("000:0...") never shows time
// passing. It still ends before the start button.
TEST_F(ReplayRecordingBar, TheClockShowsItsWholeTimeInTheWiderFaceOfTheEnglishService)
{
    for (int languageType : {0, 1})
    {
        ScopedRestore type(g_languageType, languageType);
        RecBar* bar = Open();
        UIStaticText* clock = bar->TimeLabel();
        for (uint32_t ms : {0u, 3723000u, 359999000u})
        {
            clock->SetTextEllipsis(RecBar::ElapsedText(ms).c_str());
            EXPECT_EQ(clock->m_truncated, 0) << languageType << ": " << clock->m_shownText;
        }
        EXPECT_LE(clock->m_x + clock->m_width, bar->Button(RecBar::kStart)->m_x) << languageType;
        g_windowMgr.RemoveWindow(bar);
        g_windowMgr.m_windowById[WID_REPLAY_REC_CONTROL] = nullptr;
        g_windowMgr.Dedicated(WID_REPLAY_REC_CONTROL) = nullptr;
    }
}

TEST_F(ReplayRecordingBar, AMapChangeKeepsTheBarsPlaceInTheStream)
{
    CReplayStream* stream = CReplayStream::GetInstance();
    const std::array<int, 2> before = stream->GetRecordBarPosition();
    RecBar* bar = Open();
    bar->Move(412, 87);
    bar->SendMsg(nullptr, 87);
    EXPECT_EQ(stream->GetRecordBarPosition(), (std::array<int, 2>{412, 87}));
    stream->SetRecordBarPosition(before[0], before[1]);
}

TEST_F(ReplayRecordingBar, CategoriesCascadeThroughTheirBoxes)
{
    RecBar* bar = Open();
    for (int i = 0; i < RecBar::kCategories; ++i)
        bar->Category(i)->SetCheck(0);
    bar->Category(RecBar::kAll)->SetCheck(1);
    EXPECT_EQ(Stored(), (std::array<uint8_t, RecBar::kCategories>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(bar->Category(4)->GetCheck(), 1); // the hidden Guild box too

    bar->Category(RecBar::kBasicInfo)->SetCheck(0);
    EXPECT_EQ(Stored(), (std::array<uint8_t, RecBar::kCategories>{}));

    bar->Category(3)->SetCheck(1); // Skill brings Basicinfo along
    EXPECT_EQ(Stored(), (std::array<uint8_t, RecBar::kCategories>{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    bar->Category(RecBar::kAll)->SetCheck(1);
    bar->Category(3)->SetCheck(0); // unchecking Skill unchecks ALL
    EXPECT_EQ(bar->Category(RecBar::kAll)->GetCheck(), 0);
    EXPECT_EQ(Stored(), (std::array<uint8_t, RecBar::kCategories>{1, 1, 1, 0, 1, 1, 1, 1, 1, 0}));
}

TEST_F(ReplayRecordingBar, ElapsedTimeAndFileNames)
{
    EXPECT_EQ(RecBar::ElapsedText(3723000), "001:02:03");
    EXPECT_EQ(RecBar::ElapsedText(0), "000:00:00");
    const struct
    {
        std::string name;
        int refusal;
    } cases[] = {
        {"evening_run", 0},
        {"", 1972},
        {"look<ITEML>x</ITEML>", 2812},
        {"..\\..\\outside", 1972},
        {"sub/dir", 1972},
        {"c:name", 1972},
        {"..", 1972},
        {".", 1972},
        {std::string("bell\x07"), 1972},
        {std::string(65, 'a'), 1972},
        {std::string(64, 'a'), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecBar::CheckFileName(c.name), c.refusal) << c.name;
    // The cleaning keeps a cut name at whole characters.
    const std::string wide = std::string(63, 'a') + "\xB0\xA1";
    EXPECT_EQ(CReplayMgr::CleanName(wide), std::string(63, 'a'));
}

} // namespace
