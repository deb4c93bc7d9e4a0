#include "windows/login/UINewMakeCharWnd.h"

#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/pictures/UIRPImageWnd.h"
#include "controls/text/UIDescriptRace.h"
#include "controls/text/UIEditCtrl2.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CResMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "windows/login/UIHairBitmap.h"
#include "windows/login/UIHairStyleButton.h"

#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <tuple>
#include <vector>

namespace
{

class UINewMakeCharWndTest : public LoginWindowsFixture
{
protected:
    UINewMakeCharWndTest() { g_workCharInfo = CHARACTER_INFO2{}; }
    ~UINewMakeCharWndTest() override { g_workCharInfo = CHARACTER_INFO2{}; }
    UINewMakeCharWnd* Open()
    {
        return dynamic_cast<UINewMakeCharWnd*>(g_windowMgr.MakeWindow(WID_NEW_MAKE_CHAR));
    }
};

} // namespace

TEST_F(UINewMakeCharWndTest, NamesAreCheckedInOrderAndOnlyAGoodOneIsMade)
{
    struct Case
    {
        const char* name;
        std::vector<int> boxes; // message ids shown, in order
        bool made;
    } cases[] = {
        {"abc", {21}, false},
        {"abcd", {}, true},
        {"ab<ITEML>cd", {2812}, false},
        {" lead", {199}, false},
        {"trail ", {199}, false},
        {"[GM]boss", {}, false}, // refused without a word
        {"x[gmhelper", {}, false},
        {"abc[gm", {}, true}, // from the fourth byte on it is a name like any other
        {"MyOrbaNetty", {}, false},
    };
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        mode.sent.clear();
        g_workCharInfo = CHARACTER_INFO2{};
        UINewMakeCharWnd* make = Open();
        ASSERT_NE(make, nullptr);
        make->NameEdit()->SetText(c.name);
        std::vector<std::string> shown;
        mode.step = [&](int)
        {
            shown.push_back(Box()->ShownText());
            Box()->SendMsg(nullptr, 6, 179);
        };
        make->SendMsg(nullptr, 0); // Enter
        std::vector<std::string> expected;
        for (int id : c.boxes)
            expected.push_back(MsgStr(id));
        EXPECT_EQ(shown, expected) << c.name;
        const std::vector<int> sent = mode.Messages();
        const bool made = std::find(sent.begin(), sent.end(), 10005) != sent.end();
        EXPECT_EQ(made, c.made) << c.name;
        EXPECT_EQ(g_workCharInfo.name[0] != 0, c.made) << c.name << ": the shared record is written only when made";
        if (c.made)
        {
            EXPECT_STREQ(g_workCharInfo.name, c.name);
            EXPECT_TRUE(Closed(WID_NEW_MAKE_CHAR));
        }
        const bool tooShortOrTagged = c.boxes == std::vector<int>{21} || c.boxes == std::vector<int>{2812};
        const bool emptied = c.boxes == std::vector<int>{531};
        if (!tooShortOrTagged && !emptied && !made && !c.boxes.empty())
        {
            ASSERT_GE(sent.size(), 2u) << c.name;
            EXPECT_EQ(sent[sent.size() - 2], 10015) << c.name << ": the name and template still go back";
            EXPECT_EQ(sent.back(), 10017) << c.name;
        }
        if (emptied)
        {
            EXPECT_EQ(make->NameEdit()->GetText(), "");
        }
    }
}

TEST_F(UINewMakeCharWndTest, ThePreviewTurnsThroughEightDirectionsAndTheChoicesFillTheRecord)
{
    std::vector<int> actions;
    UINewMakeCharWnd::s_drawPreview = [&](UIWindow*, const CHARACTER_INFO2&, const UINewMakeCharWnd::Preview& p)
    { actions.push_back(p.action); };
    g_workCharInfo.slot = 5;
    UINewMakeCharWnd* make = Open();
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->m_width, 794);
    EXPECT_EQ(make->m_height, 422);
    EXPECT_EQ(make->NewCharacter().slot, 5);
    EXPECT_EQ(make->NewCharacter().hp, 100);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), make->NameEdit());
    for (int i = 0; i < 8; ++i)
    {
        make->SendMsg(nullptr, 6, UINewMakeCharWnd::kTurnLeft);
        make->DoDraw(1);
    }
    EXPECT_EQ(actions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0})) << "eight turns come back to the start";
    make->SendMsg(nullptr, 6, UINewMakeCharWnd::kTurnRight);
    EXPECT_EQ(make->GetPreview().action, 7);
    UINewMakeCharWnd::s_drawPreview = {};

    make->SendMsg(make->HairStyleButton(4), 6, UINewMakeCharWnd::kHairStyle);
    EXPECT_EQ(make->NewCharacter().hairStyle, 5);
    EXPECT_EQ(make->SelectedHairStyleButton(), 4);
    make->SendMsg(make->HairStyleButton(23), 6, UINewMakeCharWnd::kHairStyle);
    EXPECT_EQ(make->NewCharacter().hairStyle, 5) << "the 24th style is none";
    make->SendMsg(make->ColourButton(8), 6, UINewMakeCharWnd::kColour, 490);
    EXPECT_EQ(make->NewCharacter().hairColor, 8);
    const int sex = make->NewCharacter().sex;
    make->SendMsg(make->SexButton(!sex), 6, UINewMakeCharWnd::kSex);
    EXPECT_EQ(make->NewCharacter().sex, !sex);

    make->SendMsg(nullptr, 6, UINewMakeCharWnd::kCancel);
    EXPECT_EQ(mode.sent.back().msg, 0);
    EXPECT_EQ(mode.sent.back().a, 10004);
}

TEST_F(UINewMakeCharWndTest, AnAttemptStartsFromTheModesTemplateAndShowsItsChoicesSelected)
{
    LoginTestEnvironment env;
    CLoginMode login;
    int* params = login.GetNewParams();
    const int kept[8] = {9, 8, 7, 6, 5, 4, 3, 7};
    std::memcpy(params, kept, sizeof kept);
    g_modeMgr.SetCurMode(&login, CModeMgr::MODE_LOGIN);
    UINewMakeCharWnd* make = Open();
    g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->NewCharacter().stats[0], 9);
    EXPECT_EQ(make->NewCharacter().stats[5], 4);
    EXPECT_EQ(make->NewCharacter().hairColor, 3);
    EXPECT_EQ(make->NewCharacter().hairStyle, 7);
    EXPECT_EQ(make->SelectedHairStyleButton(), 6) << "the button of style 7, not the first";
    EXPECT_EQ(make->SelectedColourButton(), 3);
}

// The race sets the job and the hair styles offered: six for Doram, 23 for humans, each
// button showing the picture of its style for the race and sex, and none beyond.
TEST_F(UINewMakeCharWndTest, TheRaceChoosesTheJobAndTheHairStylesOffered)
{
    struct Case
    {
        int index, race, sex;
        const char* name; // the end of the picture's name; "" for none
    };
    for (const Case& c : {Case{0, 0, 1, "img_hairStyle01.bmp"}, Case{22, 0, 0, "img_hairStyle_girl23.bmp"},
                          Case{23, 0, 1, ""}, Case{5, 1, 1, "img_hairStyle_doramBoy06.bmp"},
                          Case{0, 1, 0, "img_hairStyle_doramGirl01.bmp"}, Case{6, 1, 0, ""}})
    {
        const std::string name = UIHairStyleButton::PictureName(c.index, c.race, c.sex);
        const std::string end = c.name;
        EXPECT_TRUE(name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0 &&
                    (end.empty() == name.empty()))
            << c.index << " " << c.race << " " << c.sex << ": " << name;
    }

    UINewMakeCharWnd* make = Open();
    ASSERT_NE(make, nullptr);
    auto hair = [&](int j) { return static_cast<UIHairStyleButton*>(make->HairStyleButton(j)); };
    EXPECT_EQ(make->Race(), 0);
    EXPECT_EQ(make->RaceButton(0)->m_x, 21);
    EXPECT_EQ(make->RaceButton(1)->m_y, 202);
    EXPECT_EQ(hair(22)->Picture()->m_show, 1);
    EXPECT_EQ(hair(23)->Picture()->m_show, 0);

    make->SendMsg(make->HairStyleButton(9), 6, UINewMakeCharWnd::kHairStyle);
    make->SendMsg(make->RaceButton(1), 6, UINewMakeCharWnd::kRace);
    EXPECT_EQ(make->Race(), 1);
    EXPECT_EQ(make->NewCharacter().job, UINewMakeCharWnd::kDoramJob);
    EXPECT_EQ(make->NewCharacter().hairStyle, 1) << "a new race starts from the first style";
    EXPECT_TRUE(hair(0)->IsSelected());
    EXPECT_FALSE(hair(9)->IsSelected());
    EXPECT_EQ(make->RaceButton(1)->m_selected, 1);
    EXPECT_EQ(make->RaceButton(0)->m_selected, 0);
    EXPECT_EQ(hair(5)->Picture()->m_show, 1);
    EXPECT_EQ(hair(6)->Picture()->m_show, 0);
    make->SendMsg(make->HairStyleButton(6), 6, UINewMakeCharWnd::kHairStyle);
    EXPECT_EQ(make->NewCharacter().hairStyle, 1) << "Doram have six styles";
    make->SendMsg(make->HairStyleButton(5), 6, UINewMakeCharWnd::kHairStyle);
    EXPECT_EQ(make->NewCharacter().hairStyle, 6);

    // Back to humans: the job and the styles follow.
    make->SendMsg(make->RaceButton(0), 6, UINewMakeCharWnd::kRace);
    EXPECT_EQ(make->NewCharacter().job, 0);
    EXPECT_EQ(hair(6)->Picture()->m_show, 1);
    make->SendMsg(make->HairStyleButton(20), 6, UINewMakeCharWnd::kHairStyle);
    EXPECT_EQ(make->NewCharacter().hairStyle, 21);
}

TEST_F(UINewMakeCharWndTest, TheCharacterScreensStandOnTheirBackgroundPictures)
{
    const int W = g_windowMgr.m_screenWidth, H = g_windowMgr.m_screenHeight;
    const struct
    {
        int id;
        const char* utf8Picture;
        int repeat;
        int x, y;
    } cases[] = {
        {WID_NEW_MAKE_CHAR, "유저인터페이스\\make_character_ver2\\bg_back2.tga", 1, (W - 1028) / 2 - 2, (H - 768) / 2},
        // Without its picture the selection background keeps the design screen's size.
        {WID_NEW_SELECT_CHAR, "유저인터페이스\\select_character_ver3\\bg_back1.tga", 5, (W - 1024) / 2, (H - 768) / 2},
    };
    for (const auto& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        ASSERT_NE(g_windowMgr.MakeWindow(c.id), nullptr);
        ASSERT_GE(g_windowMgr.m_windowList.size(), 2u);
        // The background is added first, below the window it carries.
        const auto* background = dynamic_cast<const UIRPImageWnd*>(g_windowMgr.m_windowList.front());
        ASSERT_NE(background, nullptr) << c.id << ": a stand-in in place of the picture window";
        EXPECT_EQ(background->m_textureName, platform::CodePage::FromUtf8(c.utf8Picture, 949));
        EXPECT_EQ(background->m_repeat, c.repeat);
        EXPECT_EQ(background->m_x, c.x) << c.id;
        EXPECT_EQ(background->m_y, c.y) << c.id;
    }
}

// The window stands on its picture, heads its two choosers and lights the button of the
// sex chosen; the colour chips show their unlit pictures.
TEST_F(UINewMakeCharWndTest, ThePictureTheHeadingsAndTheLitSexButton)
{
    ScopedDataFolder data;
    CResMgr::GetInstance()->UnloadAll();
    ASSERT_TRUE(data.WriteUIPicture(platform::AcpLiteral("make_character_ver2\\bg_makeBg.bmp"), 794, 422, 0xFF203040));
    for (const char* name : {"bt_male_on", "bt_male_off", "bt_female_on", "bt_female_off", "color01_off", "color09_off",
                             "color09_over"})
        ASSERT_TRUE(data.WriteUIPicture(std::string("make_character_ver2\\") + name + ".bmp", 24, 20, 0xFF808080));
    ASSERT_TRUE(data.WriteUIPicture("make_character_ver2\\color09_on.bmp", 24, 20, 0xFFE0C020));
    const CLoginSession savedSession = g_loginSession;
    g_loginSession.accountSex = 1;
    UINewMakeCharWnd* make = Open();
    ASSERT_NE(make, nullptr);
    make->OnDraw();
    ASSERT_NE(make->m_surface, nullptr);
    EXPECT_EQ(SurfacePixel(*make, 400, 250), 0x203040u) << "the window's own picture";

    std::vector<std::tuple<std::string, int, int>> labels;
    for (UIWindow* child : make->m_children)
        if (auto* label = dynamic_cast<UIStaticText*>(child))
            labels.emplace_back(label->m_fullText, label->m_x, label->m_y);
    for (const auto& heading : {std::tuple{std::string(MsgStr(3346)), 609, 46}, std::tuple{std::string(MsgStr(3347)), 609, 287}})
        EXPECT_NE(std::find(labels.begin(), labels.end(), heading), labels.end()) << std::get<2>(heading);

    const std::string folder = platform::AcpLiteral("유저인터페이스\\make_character_ver2\\");
    auto normal = [](UIBitmapButton* b) { return b->m_bitmapNames[UIBitmapButton::NORMAL]; };
    EXPECT_EQ(normal(make->SexButton(1)), folder + "bt_male_on.bmp");
    EXPECT_EQ(normal(make->SexButton(0)), folder + "bt_female_off.bmp");
    EXPECT_EQ(make->ColourButton(0)->m_stateBitmaps[0], folder + "color01_off.bmp");
    EXPECT_EQ(make->ColourButton(8)->m_stateBitmaps[1], folder + "color09_over.bmp");
    // The chosen chip stays lit after the mouse has passed over it and left.
    make->SendMsg(make->ColourButton(8), 6, UINewMakeCharWnd::kColour, UINewMakeCharWnd::kColourGroup);
    make->ColourButton(8)->OnMouseEnter();
    make->ColourButton(8)->OnMouseLeave();
    text.draws.clear();
    make->ColourButton(8)->OnDraw();
    EXPECT_EQ(SurfacePixel(*make->ColourButton(8), 5, 5), 0xE0C020u) << "the lit picture";
    make->ColourButton(0)->OnDraw();
    EXPECT_EQ(SurfacePixel(*make->ColourButton(0), 5, 5), 0x808080u) << "the others unlit";
    make->SendMsg(make->SexButton(0), 6, UINewMakeCharWnd::kSex);
    EXPECT_EQ(normal(make->SexButton(1)), folder + "bt_male_off.bmp");
    EXPECT_EQ(normal(make->SexButton(0)), folder + "bt_female_on.bmp");

    // The chosen race's figure is drawn anew every frame.
    make->RaceButton(0)->m_dirty = 0;
    make->OnProcess();
    EXPECT_EQ(make->RaceButton(0)->m_dirty, 1);
    g_loginSession = savedSession;
    CResMgr::GetInstance()->UnloadAll();
}

// A cell past the last style shows the "no style" picture where a style's cells show
// their frame and style, and takes no press; one with a style shows that style's picture.
TEST_F(UINewMakeCharWndTest, TheCellPastTheLastStyleShowsTheNoStylePicture)
{
    ScopedDataFolder data;
    CResMgr::GetInstance()->UnloadAll();
    ASSERT_TRUE(data.WriteUIPicture("make_character_ver2\\bt_hairStyle_normal.bmp", 36, 37, 0xFFD0DCE8));
    ASSERT_TRUE(data.WriteUIPicture("make_character_ver2\\img_hairStyle_none.bmp", 36, 37, 0xFF909090));
    ASSERT_TRUE(data.WriteUIPicture("make_character_ver2\\img_hairStyle23.bmp", 36, 37, 0xFF5A3820));
    const CLoginSession savedSession = g_loginSession;
    g_loginSession.accountSex = 1;
    UINewMakeCharWnd* make = Open();
    ASSERT_NE(make, nullptr);
    UIWindow* last = make->HairStyleButton(23);
    last->OnDraw();
    EXPECT_EQ(SurfacePixel(*last, 18, 18), 0x909090u) << "the no-style picture, not the blank frame";
    make->SendMsg(last, 6, UINewMakeCharWnd::kHairStyle);
    EXPECT_EQ(make->NewCharacter().hairStyle, 1);
    auto* styled = static_cast<UIHairStyleButton*>(make->HairStyleButton(22));
    styled->Picture()->OnDraw();
    EXPECT_EQ(SurfacePixel(*styled->Picture(), 18, 18), 0x5A3820u);
    g_loginSession = savedSession;
    CResMgr::GetInstance()->UnloadAll();
}

// A name too long is refused with its message and stays in the field to be shortened
// (the field takes more than a name may hold, so it is never cut without a word); a name
// the server refused comes back in the field of the making window opened again.
TEST_F(UINewMakeCharWndTest, ATooLongNameIsRefusedAloudAndARefusedNameComesBackInTheField)
{
    const std::string thirty = "Abcdefghijklmnopqrstuvwxyzabcd";
    UINewMakeCharWnd* make = Open();
    ASSERT_NE(make, nullptr);
    make->NameEdit()->SetText(thirty.c_str());
    EXPECT_EQ(make->NameEdit()->GetText(), thirty) << "the field takes all thirty letters";
    std::vector<std::string> shown;
    mode.step = [&](int)
    {
        shown.push_back(Box()->ShownText());
        Box()->SendMsg(nullptr, 6, 179);
    };
    make->SendMsg(nullptr, 0); // Enter
    EXPECT_EQ(shown, std::vector<std::string>{MsgStr(531)});
    EXPECT_EQ(make->NameEdit()->GetText(), thirty);
    const std::vector<int> sent = mode.Messages();
    EXPECT_EQ(std::find(sent.begin(), sent.end(), 10005), sent.end()) << "nothing is made";

    // The login mode kept the name when the request went; the window opened after the
    // server's refusal shows it.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    CLoginMode login;
    login.SendMsg(CLoginMode::LOGIN_MSG_SET_NEW_NAME, reinterpret_cast<intptr_t>("Quillon"));
    g_modeMgr.SetCurMode(&login, CModeMgr::MODE_LOGIN);
    UINewMakeCharWnd* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->NameEdit()->GetText(), "Quillon");
    g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
}
