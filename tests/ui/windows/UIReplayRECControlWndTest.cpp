// The replay recording bar: its states, the category cascade through the check boxes,
// the elapsed clock and the file names it lets through.
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "tests/ui/windows/PlayBarFixture.h"
#include "ui/UIWindowId.h"
#include "ui/controls/UIBitmapButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/windows/UIReplayRECControlWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

using Bar = UIReplayRECControlWnd;

class RecordingBar : public PlayBarFixture
{
protected:
    RecordingBar()
    {
        saved = CReplayStream::GetInstance()->GetOptionFlags();
        CReplayMgr::GetInstance()->SetUseGivenName(false);
    }
    ~RecordingBar() override
    {
        CReplayStream::GetInstance()->SetOptionFlags(saved.data(), saved.size());
        CReplayMgr::GetInstance()->SetUseGivenName(true);
    }
    Bar* Open()
    {
        auto* bar = new Bar(Bar::IDLE);
        bar->SetId(WID_REPLAY_REC_CONTROL);
        bar->Create(194, 34);
        g_windowMgr.AddWindow(bar);
        g_windowMgr.m_windowById[WID_REPLAY_REC_CONTROL] = bar;
        g_windowMgr.Dedicated(WID_REPLAY_REC_CONTROL) = bar;
        return bar;
    }
    static std::array<uint8_t, Bar::kCategories> Stored()
    {
        std::array<uint8_t, Bar::kCategories> out{};
        for (int i = 0; i < Bar::kCategories; ++i)
            out[static_cast<size_t>(i)] = CReplayStream::GetInstance()->GetOptionFlags()[static_cast<size_t>(i)];
        return out;
    }
    std::array<uint8_t, CReplayStream::kOptionFlags> saved{};
};

TEST_F(RecordingBar, StatesLayTheBarOutAndRecordingLocksSettingsAndClose)
{
    Bar* bar = Open();
    EXPECT_EQ(bar->Button(Bar::kStart)->m_x, 110);
    EXPECT_EQ(bar->Button(Bar::kStop)->m_x, -100);
    bar->SendMsg(nullptr, 6, Bar::kSettings);
    EXPECT_EQ(bar->GetState(), Bar::SETTINGS);
    EXPECT_EQ(bar->m_height, 200);
    EXPECT_EQ(bar->Category(Bar::kAll)->m_x, 104);
    EXPECT_EQ(bar->Category(4)->m_x, -100); // Guild stays hidden
    bar->SendMsg(nullptr, 6, Bar::kSettingsBack);
    EXPECT_EQ(bar->m_height, 34);

    bar->SendMsg(nullptr, 6, Bar::kStart);
    EXPECT_EQ(bar->GetState(), Bar::RECORDING);
    EXPECT_EQ(bar->Button(Bar::kStop)->m_x, 110);
    EXPECT_TRUE(bar->Button(Bar::kSettings)->m_disabled);
    bar->SendMsg(nullptr, 6, Bar::kSettings);
    bar->SendMsg(nullptr, 6, Bar::kClose);
    EXPECT_EQ(bar->GetState(), Bar::RECORDING);
    bar->SendMsg(nullptr, 6, Bar::kStop);
    EXPECT_EQ(bar->GetState(), Bar::IDLE);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{274, 275}));

    // With named files the start asks for the name first.
    CReplayMgr::GetInstance()->SetUseGivenName(true);
    Bar* named = Open();
    named->SendMsg(nullptr, 6, Bar::kStart);
    EXPECT_EQ(named->GetState(), Bar::FILE_NAME);
    EXPECT_EQ(mode.Messages().size(), 2u);
}

TEST_F(RecordingBar, CategoriesCascadeThroughTheirBoxes)
{
    Bar* bar = Open();
    for (int i = 0; i < Bar::kCategories; ++i)
        bar->Category(i)->SetCheck(0);
    bar->Category(Bar::kAll)->SetCheck(1);
    EXPECT_EQ(Stored(), (std::array<uint8_t, Bar::kCategories>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(bar->Category(4)->GetCheck(), 1); // the hidden Guild box too

    bar->Category(Bar::kBasicInfo)->SetCheck(0);
    EXPECT_EQ(Stored(), (std::array<uint8_t, Bar::kCategories>{}));

    bar->Category(3)->SetCheck(1); // Skill brings Basicinfo along
    EXPECT_EQ(Stored(), (std::array<uint8_t, Bar::kCategories>{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    bar->Category(Bar::kAll)->SetCheck(1);
    bar->Category(3)->SetCheck(0); // unchecking Skill unchecks ALL
    EXPECT_EQ(bar->Category(Bar::kAll)->GetCheck(), 0);
    EXPECT_EQ(Stored(), (std::array<uint8_t, Bar::kCategories>{1, 1, 1, 0, 1, 1, 1, 1, 1, 0}));
}

TEST_F(RecordingBar, ElapsedTimeAndFileNames)
{
    EXPECT_EQ(Bar::ElapsedText(3723000), "001:02:03");
    EXPECT_EQ(Bar::ElapsedText(0), "000:00:00");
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
        EXPECT_EQ(Bar::CheckFileName(c.name), c.refusal) << c.name;
    // The cleaning keeps a cut name at whole characters.
    const std::string wide = std::string(63, 'a') + "\xB0\xA1";
    EXPECT_EQ(CReplayMgr::CleanName(wide), std::string(63, 'a'));
}

} // namespace
