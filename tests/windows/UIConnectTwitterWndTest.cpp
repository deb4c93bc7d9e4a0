// The social-posting window: how a picture's size is fitted into the picture area and the
// window around it, the order of the post's refusals, the connect box that signs in through
// a browser window on the web service's sign-in page, the capture saved as the next free
// name of the screenshot folder (or refused, or failed), and the comment box's first text
// with the characters left.
#include "windows/posting/UIConnectTwitterWnd.h"
#include "contents/CCURLMgr.h"
#include "contents/twitter/CTwitterDataMgr.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/gauges/UITwitterScrollBar.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/FakeWebPage.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WaitUntil.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/UIConnectTwitterWndAccess.h"
#include "ui/UIWebBrowserWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/posting/UITwitterEditCtrl3.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using SnsLines = std::vector<std::pair<std::string, uint32_t>>;

class ConnectTwitter : public UIManagerFixture
{
protected:
    ConnectTwitter() : UIManagerFixture(1024, 768)
    {
        UIWindowFactory::Register(WID_CONNECT_TWITTER,
                                  [](const UIWindowIdRow&) -> UIWindow* { return new UIConnectTwitterWnd; });
    }
    ~ConnectTwitter() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowFactory>::Remove(WID_CONNECT_TWITTER);
        TestAccess<UIConnectTwitterWnd>::SetSaveRect(nullptr);
        CTwitterDataMgr::DestroyInstance();
        g_webSignIn.SetSocialSignIn(false);
    }
    UIConnectTwitterWnd* Open()
    {
        return dynamic_cast<UIConnectTwitterWnd*>(g_windowMgr.MakeWindow(WID_CONNECT_TWITTER));
    }
    static SnsLines Chat()
    {
        SnsLines lines = RecordingChatWnd::s_lines;
        RecordingChatWnd::s_lines.clear();
        return lines;
    }

    ScopedDataFolder data;
    NumberedMsgStrings texts{data};
};

} // namespace

TEST_F(ConnectTwitter, APictureIsFittedIntoTheAreaAndTheWindowKeepsItsLeastSize)
{
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    const struct
    {
        int w, h;     // the picture
        int fw, fh;   // fitted
        int lw, lh;   // then at least the least size
    } cases[] = {
        {1164, 436, 582, 218, 582, 226}, // wide: shown 582 x 218, the window keeps 226
        {1280, 720, 582, 327, 582, 327}, // truncated, not rounded
        {800, 600, 582, 436, 582, 436},
        {400, 1000, 174, 436, 300, 436}, // high: the width follows the height
        {582, 436, 582, 436, 582, 436},
        {200, 100, 200, 100, 300, 226},
        {0, 0, 0, 0, 300, 226},
    };
    for (const auto& c : cases)
    {
        int fw = c.w, fh = c.h;
        w->FitImageSize(fw, fh);
        EXPECT_EQ(std::make_pair(fw, fh), std::make_pair(c.fw, c.fh)) << c.w << " x " << c.h;
        w->LimitMinSize(fw, fh);
        EXPECT_EQ(std::make_pair(fw, fh), std::make_pair(c.lw, c.lh)) << c.w << " x " << c.h;
    }

    // The window around a wide picture: the margins, the comment box, the notice and the
    // button bar, centred on the screen.
    w->ResizeToImage(1164, 436);
    EXPECT_EQ(w->m_width, 582 + 18);
    EXPECT_EQ(w->m_height, 226 + 27 + 82 + 29 + w->NoticeHeight() + 17);
    EXPECT_EQ(w->Comment()->m_width, 578);
    EXPECT_EQ(w->Comment()->m_height, 82);
    EXPECT_EQ(w->Comment()->m_x, 11);
    EXPECT_EQ(w->Comment()->m_y, w->m_height - 82 - 2 - 29 - 9 - w->NoticeHeight() - 1);
    EXPECT_EQ(w->m_x, (1024 - w->m_width) / 2);
    EXPECT_EQ(w->m_y, (768 - w->m_height) / 2);
}

TEST_F(ConnectTwitter, APostIsRefusedInOrder)
{
    using W = UIConnectTwitterWnd;
    const struct
    {
        bool signedIn, picture, address;
        int refusal;
    } cases[] = {
        {false, false, false, W::kNotSignedInMsg}, {false, true, true, W::kNotSignedInMsg},
        {true, false, false, W::kNoPictureMsg},    {true, false, true, W::kNoPictureMsg},
        {true, true, false, W::kNoAddressMsg},     {true, true, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(W::SendRefusal(c.signedIn, c.picture, c.address), c.refusal)
            << c.signedIn << c.picture << c.address;

    // Through the window: each refusal is a chat line in its colour.
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    Chat();
    w->SendMsg(nullptr, 6, W::kSendId);
    g_webSignIn.SetSocialSignIn(true);
    w->SendMsg(nullptr, 6, W::kSendId);
    EXPECT_EQ(Chat(), (SnsLines{{"m3234", 255}, {"m2844", 0x64FFFF}}));

}

TEST_F(ConnectTwitter, TheConnectBoxSignsInThroughABrowserWindowInsideTheGame)
{
    std::vector<std::unique_ptr<FakeWebPage::State>> pages;
    g_windowMgr.SetWebBrowserMaker([&pages] {
        pages.push_back(std::make_unique<FakeWebPage::State>());
        CWebBrowser::Hooks hooks;
        hooks.queueDelete = [](intptr_t handle) { g_windowMgr.QueueWebBrowserClose(handle); };
        hooks.setSocialSignIn = [](bool signedIn) { g_webSignIn.SetSocialSignIn(signedIn); };
        hooks.setPostingConnected = [](bool connected) {
            if (auto* posting = dynamic_cast<UIConnectTwitterWnd*>(g_windowMgr.GetWindow(WID_CONNECT_TWITTER)))
                posting->SetConnected(connected);
        };
        return std::make_unique<UIWebBrowserWindow>(
            std::make_unique<FakeWebPage>(*pages.back(), static_cast<intptr_t>(300 + pages.size())), std::move(hooks));
    });
    const unsigned char token[16] = {'s', 'a', 'm', 'p', 'l', 'e', '-', 't', 'o', 'k', 'e', 'n', '-', '0', '0', '1'};
    g_webSignIn.Set(token, sizeof token, true);
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};

    // A connection the login reported shows ticked. Without a sign-in address an untick
    // forgets the connection and a tick is refused, each saying there is no address; no
    // browser window opens.
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LinkBox()->GetCheck(), 1);
    w->LinkBox()->OnLBtnDown(1, 1);
    EXPECT_FALSE(g_webSignIn.SocialSignIn());
    EXPECT_EQ(w->LinkBox()->GetCheck(), 0);
    EXPECT_EQ(Chat(), (SnsLines{{"m3235", 255}}));
    w->LinkBox()->OnLBtnDown(1, 1);
    EXPECT_EQ(Chat(), (SnsLines{{"m3235", 255}}));
    EXPECT_EQ(w->LinkBox()->GetCheck(), 0);
    EXPECT_TRUE(pages.empty());

    ASSERT_TRUE(CTwitterDataMgr::CreateInstance());
    CTwitterDataMgr::GetInstance()->SetUrls("http://127.0.0.2:3000");
    const std::string address =
        CTwitterDataMgr::GetInstance()->GetUserAuthUrl() + "?AID=2000001&AuthToken=sample-token-001";

    // Unticked: the service's sign-in page is asked for once more, in a window that goes at
    // once; the box stays unticked.
    g_webSignIn.SetSocialSignIn(true);
    w->SetConnected(true);
    w->LinkBox()->OnLBtnDown(1, 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->navigated, std::vector<std::string>{address});
    EXPECT_TRUE(pages[0]->closed);
    EXPECT_EQ(g_windowMgr.WebBrowserCount(), 0u);
    EXPECT_FALSE(g_webSignIn.SocialSignIn());
    EXPECT_EQ(w->LinkBox()->GetCheck(), 0);

    // Ticked: the sign-in page shows in a window inside the game (at most 620 x 850); the box
    // waits unticked until the service's success page, then shows connected.
    w->LinkBox()->OnLBtnDown(1, 1);
    ASSERT_EQ(pages.size(), 2u);
    const FakeWebPage::State& signIn = *pages[1];
    EXPECT_EQ(signIn.kind, IWebPage::Kind::Child);
    EXPECT_EQ(std::make_pair(signIn.width, signIn.height), std::make_pair(620, 850));
    EXPECT_EQ(signIn.navigated, std::vector<std::string>{address});
    EXPECT_TRUE(signIn.visible);
    EXPECT_EQ(w->LinkBox()->GetCheck(), 0);
    EXPECT_FALSE(g_webSignIn.SocialSignIn());
    // The same window again for a second tick before it ended.
    w->LinkBox()->OnLBtnDown(1, 1);
    EXPECT_EQ(pages.size(), 2u);

    pages[1]->location = "http://127.0.0.2:3000/success";
    g_windowMgr.OnProcess();
    EXPECT_TRUE(g_webSignIn.SocialSignIn());
    EXPECT_EQ(w->LinkBox()->GetCheck(), 1);
    g_windowMgr.ProcessInput();
    EXPECT_TRUE(pages[1]->closed) << "the window goes at the next input pass";
    EXPECT_EQ(g_windowMgr.WebBrowserCount(), 0u);
    EXPECT_TRUE(Chat().empty());
    g_windowMgr.SetWebBrowserMaker({});
}

TEST_F(ConnectTwitter, ACaptureIsSavedUnderTheNextFreeNameAndTheWindowComesBackAroundIt)
{
    namespace fs = std::filesystem;
    using W = UIConnectTwitterWnd;
    // The names skip what is taken; the counter goes on from where it stopped.
    int counter = 0;
    const auto taken = [](const fs::path& p) {
        return p.filename() == "ForSnsscreen000.jpg" || p.filename() == "ForSnsscreen001.jpg";
    };
    EXPECT_EQ(W::NextCaptureName("shots", counter, taken), fs::path("shots") / "ForSnsscreen002.jpg");
    EXPECT_EQ(W::NextCaptureName("shots", counter, taken), fs::path("shots") / "ForSnsscreen003.jpg");
    EXPECT_EQ(counter, 4);

    ScopedTempFolder folder;
    ScopedRestore<std::string> current{g_currentDirectory, folder.Path()};
    std::vector<std::pair<std::string, W::Rect>> saves;
    bool saves_succeed = true;
    TestAccess<W>::SetSaveRect(
        [&](const std::string& file, const W::Rect& rect)
        {
            saves.emplace_back(file, rect);
            if (saves_succeed)
                std::ofstream(file) << "picture";
            return saves_succeed;
        });
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    Chat();

    // A rectangle without width only brings the window back.
    w->SetShow(0);
    w->SetCaptureRect({100, 100, 100, 300});
    w->CaptureForSns();
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(w->m_show, 1);
    EXPECT_TRUE(Chat().empty());

    w->SetShow(0);
    w->SetCaptureRect({10, 20, 1174, 456});
    w->CaptureForSns();
    ASSERT_EQ(saves.size(), 1u);
    const fs::path saved = saves[0].first;
    EXPECT_EQ(saved.parent_path(), fs::path(folder.Path()) / "ScreenShot");
    EXPECT_EQ(saved.filename().string().substr(0, 12), "ForSnsscreen");
    EXPECT_EQ(saved.extension(), ".jpg");
    EXPECT_EQ(saves[0].second.right, 1174);
    EXPECT_EQ(w->ImageName(), saved.string());
    EXPECT_EQ(Chat(), (SnsLines{{saved.string() + " is Saved.", 0x00FF00}}));
    EXPECT_EQ(w->m_width, 600) << "the picture's width, fitted";
    EXPECT_EQ(w->m_show, 1);

    // A second capture takes the next name; a failed one leaves no picture and the least size.
    saves_succeed = false;
    w->CaptureForSns();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_NE(saves[1].first, saves[0].first);
    EXPECT_EQ(Chat(), (SnsLines{{saves[1].first + " failed to save", 0x00FF00}}));
    EXPECT_TRUE(w->ImageName().empty());
    EXPECT_EQ(w->m_width, 318);
}

// The capture lies in the game's folder on the disk, whose name may hold letters beyond
// ASCII; the post hands the web service that very picture (the service's answer is the
// chat line of a post that went out).
TEST_F(ConnectTwitter, APostSendsTheCapturedPictureFromAFolderWithLettersBeyondAscii)
{
    using W = UIConnectTwitterWnd;
    ScopedRestore<int> codePage{g_codePage, 1252};
    ScopedTempFolder folder;
    const std::string game = folder / "\xc3\x89lan"; // "Élan"
    std::filesystem::create_directories(game);
    ScopedRestore<std::string> current{g_currentDirectory, game};
    TestAccess<W>::SetSaveRect([](const std::string& file, const W::Rect&) {
        std::ofstream(file) << "captured-picture";
        return true;
    });

    TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
    CTwitterDataMgr::RegisterWorkClasses();
    ASSERT_TRUE(NMessageMgr::CreateInstance());
    ASSERT_TRUE(CCURLMgr::CreateInstance());
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    ASSERT_TRUE(CTwitterDataMgr::CreateInstance());
    std::vector<std::string> posted;
    CTwitterDataMgr::GetInstance()->SetChatLine(
        [&posted](const std::string& text, uint32_t) { posted.push_back(text); });
    FakeWebService service(nlohmann::json::array({FakeWebService::Reply("/twitter/upload", {{"Type", 1}})}));
    ASSERT_TRUE(service.IsRunning());
    CTwitterDataMgr::GetInstance()->SetUrls(service.BaseAddress());
    ASSERT_TRUE(g_asyncWorkMgr->Start());

    auto* w = Open();
    ASSERT_NE(w, nullptr);
    w->SetCaptureRect({10, 20, 410, 320});
    w->CaptureForSns();
    ASSERT_FALSE(w->ImageName().empty());
    // The chat names the saved file in the client's code page: "\xc9" is "É" in 1252.
    const SnsLines saved = Chat();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NE(saved[0].first.find("\xc9lan"), std::string::npos) << saved[0].first;
    EXPECT_EQ(saved[0].first.find("\xc3\x89"), std::string::npos) << "no UTF-8 bytes";
    g_webSignIn.SetSocialSignIn(true);
    w->SendMsg(nullptr, 6, W::kSendId);
    const bool answered = service.WaitForRequests(1) && WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return !posted.empty();
    });
    g_asyncWorkMgr->Stop();
    const auto requests = service.Requests();
    CAsyncWorkMgr::DestroyInstance();
    CCURLMgr::DestroyInstance();
    NMessageMgr::DestroyInstance();
    TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();

    ASSERT_TRUE(answered);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Field("image"), "captured-picture");
    EXPECT_EQ(posted, std::vector<std::string>{"m3240"});
}

TEST_F(ConnectTwitter, TheCommentBoxStartsWithTheHashtagsAndCountsTheCharactersLeft)
{
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnDraw();
    const std::string first = "   #m3038#Velkaris";
    EXPECT_EQ(w->Comment()->GetText(), first);
    EXPECT_EQ(w->Comment()->Remaining(), 140 - static_cast<int>(first.size()));
    // Emptied, it gets the invitation to comment at the next drawing; the hashtags come once.
    w->Comment()->SetText("");
    w->OnDraw();
    EXPECT_EQ(w->Comment()->GetText(), "m2901");
    w->Comment()->SetText(std::string(150, 'x').c_str());
    EXPECT_EQ(w->Comment()->Remaining(), 0);
}

TEST_F(ConnectTwitter, TheCommentBoxScrollsWithItsOwnSlimBarOnceItsLinesOverflow)
{
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    UITwitterEditCtrl3* box = w->Comment();
    ASSERT_EQ(box->m_children.size(), 1u);
    auto* bar = dynamic_cast<UITwitterScrollBar*>(box->m_children.front());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_x, box->m_width - 5);
    EXPECT_EQ(bar->m_y, 0);
    EXPECT_EQ(bar->m_width, 5);
    EXPECT_EQ(bar->m_height, box->m_height);
    w->OnDraw();
    EXPECT_EQ(bar->m_maxPos, 0) << "the first text fits";
    std::string lines;
    for (int i = 0; i < 30; ++i)
        lines += "line\r\n";
    box->SetText(lines.c_str());
    box->OnDraw();
    EXPECT_GT(bar->m_maxPos, 0);
    EXPECT_GE(bar->ThumbTop(), 5);
}
