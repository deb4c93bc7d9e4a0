#include "contents/CWebBrowser.h"

#include "app/CMouse.h"
#include "app/MainWindow.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/ui/WindowMessages.h"
#include "tests/contents/CWebBrowserAccess.h"
#include "tests/support/FakeWebPage.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>

namespace
{

// The browser over a fake page, in a headless game window of 1024 x 768 on a screen of the
// same size.
class CWebBrowserTest : public ::testing::Test
{
protected:
    CWebBrowserTest()
    {
        platform::Window::Desc desc;
        desc.width = 1024;
        desc.height = 768;
        g_mainWindow.Create(desc);
        browser = Make(page, 77);
    }
    ~CWebBrowserTest() override
    {
        browser.reset();
        g_mainWindow.Destroy();
    }

    std::unique_ptr<CWebBrowser> Make(FakeWebPage::State& state, intptr_t handle)
    {
        CWebBrowser::Hooks hooks;
        hooks.queueDelete = [this](intptr_t h) { deletes.push_back(h); };
        hooks.deleteNow = [this](intptr_t h) { deletedNow.push_back(h); };
        hooks.setSocialSignIn = [this](bool signedIn) { socialSignIn = signedIn; };
        hooks.setPostingConnected = [this](bool connected) { postingBox = connected; };
        hooks.messageBox = [this](const std::string& text) { boxes.push_back(text); };
        hooks.chatLine = [this](const std::string& text, uint32_t colour) {
            EXPECT_EQ(colour, 255u);
            chat.push_back(text);
        };
        hooks.openNewWindow = [this](const std::string& address, int width, int height) {
            newWindows.emplace_back(address, width, height);
        };
        hooks.activate = [this](intptr_t h) { activated.push_back(h); };
        hooks.screenSize = [](int& width, int& height) {
            width = 1024;
            height = 768;
        };
        return std::make_unique<CWebBrowser>(std::make_unique<FakeWebPage>(state, handle), std::move(hooks));
    }

    // Made as a popup, navigated to the sign-in address, then the page reaches location.
    void SignInReaches(const std::string& location)
    {
        if (!page.events.close)
        {
            ASSERT_TRUE(browser->Create(620, 850));
        }
        browser->Navigate("http://h:3000/twitter/user-auth?AID=2000001");
        page.location = location;
        browser->OnProcess();
    }

    FakeWebPage::State page;
    std::unique_ptr<CWebBrowser> browser;
    std::vector<intptr_t> deletes, deletedNow, activated;
    std::optional<bool> socialSignIn;
    std::optional<bool> postingBox;
    std::vector<std::string> boxes;
    std::vector<std::string> chat;
    std::vector<std::tuple<std::string, int, int>> newWindows;
};

TEST_F(CWebBrowserTest, OnlyAnAddressOnTheSignInPortArmsTheCheck)
{
    ASSERT_TRUE(browser->Create(300, 200));
    const struct
    {
        const char* address;
        const char* prefix;
    } cases[] = {
        {"http://h:3000/auth?AID=1", "http://h"},
        {"HTTPS://Sign.Example:3000", "https://sign.example"},
        {"http://h:3001/auth", ""},
        {"http://h/auth?next=:3000/x", ""},
        {":3000/auth", ""},
        {"h:3000", "http://h"},
        {"127.0.0.2:3000/twitter/user-auth", "http://127.0.0.2"},
        {"ftp://h:3000/", ""},
        {"http://:3000/", ""},
    };
    size_t webAddresses = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.address);
        // Armed by the last web address; an address that is no web address disarms it too.
        browser->Navigate("http://h:3000/before");
        webAddresses += browser->Navigate(c.address) ? 1 : 0;
        EXPECT_EQ(TestAccess<CWebBrowser>::SignInPrefix(*browser), c.prefix);
    }
    EXPECT_EQ(page.navigated.size(), std::size(cases) + webAddresses);
    EXPECT_EQ(webAddresses, 6u) << "\":3000/auth\", ftp and no host are no web addresses";
}

TEST_F(CWebBrowserTest, OnlyWebAddressesLoadFromTheCommandTheAddressBarOrAPage)
{
    ASSERT_TRUE(browser->Create(300, 200));
    const char* refused[] = {"file:/etc/hostname", "file:///etc/hostname", "FILE:///etc/passwd",
                             "javascript:alert(1)", "data:text/html,x",      "about:blank",
                             "view-source:http://h/", "ftp://h/",          "http://",
                             ""};
    std::vector<std::string> told;
    for (const char* address : refused)
    {
        SCOPED_TRACE(address);
        chat.clear();
        EXPECT_FALSE(browser->Navigate(address));
        page.events.addressEntered(address);
        page.events.newWindow(address);
        const std::string text = CWebBrowser::RefusedAddressText(CWebBrowser::WithScheme(address));
        EXPECT_EQ(chat, std::vector<std::string>(3, text));
        EXPECT_NE(text.find(CWebBrowser::WithScheme(address)), std::string::npos);
    }
    EXPECT_TRUE(page.navigated.empty());
    EXPECT_FALSE(page.visible) << "nothing to show";
    EXPECT_TRUE(newWindows.empty()) << "no window is made for a page's refused address";
    EXPECT_EQ(CWebBrowser::RefusedAddressText("file:/etc/hostname"),
              "Only web addresses (http:// and https://) are shown: \"file:/etc/hostname\" is none.");

    // A web address still loads, and a refused one typed later leaves its page as it is.
    chat.clear();
    EXPECT_TRUE(browser->Navigate("127.0.0.2:3000/sample/"));
    page.events.addressEntered("file:/etc/hostname");
    EXPECT_EQ(page.navigated, std::vector<std::string>{"http://127.0.0.2:3000/sample/"});
    EXPECT_EQ(page.addressText, "http://127.0.0.2:3000/sample/");
    EXPECT_TRUE(page.visible);
    EXPECT_EQ(chat.size(), 1u);
}

TEST_F(CWebBrowserTest, WhatThePageTellsOfItsWindowGoesToTheChatOnce)
{
    page.notice = "pages run without the sandbox";
    ASSERT_TRUE(browser->Create(300, 200));
    EXPECT_EQ(chat, std::vector<std::string>{"pages run without the sandbox"});
    FakeWebPage::State quiet;
    auto second = Make(quiet, 78);
    ASSERT_TRUE(second->Create(300, 200));
    EXPECT_EQ(chat.size(), 1u);
}

TEST_F(CWebBrowserTest, AnAddressWithoutSchemeIsAWebAddress)
{
    const struct
    {
        const char* typed;
        const char* loaded;
    } cases[] = {
        {"example.com/a", "http://example.com/a"},
        {"127.0.0.2:3000/sample/", "http://127.0.0.2:3000/sample/"},
        {"localhost:3000", "http://localhost:3000"},
        {"https://example.com", "https://example.com"},
        {"about:blank", "about:blank"},
        {"data:text/html,x", "data:text/html,x"},
        {"file:///tmp/a.html", "file:///tmp/a.html"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWebBrowser::WithScheme(c.typed), c.loaded) << c.typed;
}

TEST_F(CWebBrowserTest, NavigatingShowsTheWindowWithTheAddressInItsBar)
{
    EXPECT_FALSE(browser->Navigate("http://example.com/")) << "no window yet";
    EXPECT_TRUE(page.navigated.empty());
    ASSERT_TRUE(browser->Create(300, 200));
    EXPECT_FALSE(page.visible) << "hidden until it navigates";
    EXPECT_TRUE(browser->Navigate("example.com/a"));
    EXPECT_EQ(page.navigated, std::vector<std::string>{"http://example.com/a"});
    EXPECT_TRUE(page.visible);
    EXPECT_EQ(page.addressText, "http://example.com/a");
    browser->Show(false);
    EXPECT_FALSE(page.visible);
}

TEST_F(CWebBrowserTest, APopupStandsAtTheScreensCornerAChildInTheMiddleOfTheGame)
{
    ASSERT_TRUE(browser->Create(300, 200));
    EXPECT_EQ(page.kind, IWebPage::Kind::Popup);
    EXPECT_EQ(std::make_tuple(page.x, page.y, page.width, page.height), std::make_tuple(0, 0, 300, 200));
    EXPECT_FALSE(browser->IsChild());

    FakeWebPage::State childPage;
    auto child = Make(childPage, 78);
    child->CreateChild(621, 851);
    EXPECT_TRUE(child->IsChild());
    EXPECT_EQ(childPage.kind, IWebPage::Kind::Child);
    EXPECT_EQ(std::make_tuple(childPage.x, childPage.y), std::make_tuple(512 - 310, 384 - 425));

    // A window that cannot be made tells the player why, once the page has something to say.
    FakeWebPage::State failing;
    failing.creates = false;
    failing.createError = "Web pages cannot be shown: no engine.";
    auto first = Make(failing, 79);
    EXPECT_FALSE(first->Create(300, 200));
    failing.createError.clear();
    auto second = Make(failing, 80);
    second->CreateChild(300, 200);
    EXPECT_TRUE(second->IsChild()) << "kept as the child all the same";
    EXPECT_FALSE(second->Navigate("http://example.com/"));
    EXPECT_EQ(chat, std::vector<std::string>{"Web pages cannot be shown: no engine."});
}

TEST_F(CWebBrowserTest, WhatTheWindowSaysGoesToTheWindowManagerAndThePlayer)
{
    ASSERT_TRUE(browser->Create(300, 200));
    // A page's new window: 0.7 of the screen, the fraction dropped.
    page.events.newWindow("http://example.com/next");
    EXPECT_EQ(newWindows, (std::vector<std::tuple<std::string, int, int>>{{"http://example.com/next", 716, 537}}));
    page.events.close();
    EXPECT_EQ(deletedNow, std::vector<intptr_t>{77}) << "the close button deletes at once";
    page.events.activated();
    EXPECT_EQ(activated, std::vector<intptr_t>{77});
    page.events.addressEntered("h:3000/typed");
    EXPECT_EQ(page.navigated, std::vector<std::string>{"http://h:3000/typed"});
    EXPECT_EQ(TestAccess<CWebBrowser>::SignInPrefix(*browser), "http://h")
        << "a typed address arms the check as any";
    page.events.failed("The web page stopped: it crashed.");
    EXPECT_EQ(chat, std::vector<std::string>{"The web page stopped: it crashed."});
}

TEST_F(CWebBrowserTest, TheServicesSuccessPageSignsInOnceAndQueuesTheWindowsDeletion)
{
    SignInReaches("http://h:3000/success?user=9");
    EXPECT_EQ(deletes, std::vector<intptr_t>{77});
    EXPECT_EQ(socialSignIn, true);
    EXPECT_EQ(postingBox, true);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(chat.empty());
    EXPECT_FALSE(page.closed); // deletion goes through the queue only
    browser->OnProcess();
    EXPECT_EQ(deletes.size(), 1u);
}

TEST_F(CWebBrowserTest, TheFailPageSaysSoAndAnyOtherPageEndsTheAttempt)
{
    SignInReaches("http://h:3000/fail");
    EXPECT_EQ(boxes, std::vector<std::string>{"sns auth failed"});
    EXPECT_EQ(socialSignIn, false);
    EXPECT_EQ(postingBox, false);
    EXPECT_EQ(deletes.size(), 1u);

    SignInReaches("http://elsewhere.example/error");
    EXPECT_EQ(chat, std::vector<std::string>{MsgStr(3233)});
    EXPECT_EQ(deletes.size(), 2u);

    // The engine's page for a load that failed (no connection to the service) is elsewhere.
    SignInReaches(IWebPage::kErrorPage);
    EXPECT_EQ(chat, (std::vector<std::string>{MsgStr(3233), MsgStr(3233)}));
    EXPECT_EQ(deletes.size(), 3u);
}

TEST_F(CWebBrowserTest, MarksInsideAnotherAddressAreNoSignIn)
{
    const char* elsewhere[] = {
        "http://x/?q=http://h:3000/success",
        "http://h:3001/success",
        "https://h:3000/success",
        "http://h.evil:3000/success",
        "http://h:3000@evil/success",
    };
    for (const char* location : elsewhere)
    {
        SCOPED_TRACE(location);
        chat.clear();
        SignInReaches(location);
        EXPECT_FALSE(socialSignIn.has_value());
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(chat, std::vector<std::string>{MsgStr(3233)});
    }
}

TEST_F(CWebBrowserTest, NothingHappensWhileWaitingHiddenOrUnarmed)
{
    // The authentication page and the service's own pages on the way are waited through.
    const char* waiting[] = {"", "https://api.twitter.com/oauth/authenticate?oauth_token=t",
                             "http://h:3000/twitter/user-auth?AID=2000001", "http://h:3000/successful",
                             "http://h:3000/x/success"};
    for (const char* location : waiting)
    {
        SCOPED_TRACE(location);
        SignInReaches(location);
        EXPECT_TRUE(deletes.empty());
    }
    browser->Show(false);
    page.location = "http://h:3000/success";
    browser->OnProcess();
    EXPECT_TRUE(deletes.empty());

    browser->Navigate("http://plain.example/");
    page.location = "http://h:3000/success";
    browser->OnProcess();
    EXPECT_TRUE(deletes.empty());
    EXPECT_FALSE(socialSignIn.has_value());
}

TEST_F(CWebBrowserTest, TheAddressBarFollowsItsRequestOnceThereIsAWindow)
{
    browser->ShowAddressBar(true);
    EXPECT_FALSE(browser->IsAddressBarShown()) << "no window, no bar";
    ASSERT_TRUE(browser->Create(300, 200));
    browser->ShowAddressBar(true);
    EXPECT_TRUE(browser->IsAddressBarShown());
    EXPECT_TRUE(page.addressBar);
}

TEST_F(CWebBrowserTest, OffTheGamesWindowTheSystemCursorShowsAndTheGamesGoesAway)
{
    ASSERT_TRUE(browser->Create(300, 200));
    browser->Navigate("http://example.com/");
    g_mainWindow.ShowSystemCursor(false);
    g_mouse.SetX(40);
    g_mouse.SetY(50);
    browser->OnProcess();
    EXPECT_FALSE(browser->IsSystemCursorShown()) << "the pointer is on the game";
    EXPECT_EQ(g_mouse.GetX(), 40);

    page.pointerOnGame = false;
    browser->OnProcess();
    EXPECT_TRUE(browser->IsSystemCursorShown());
    EXPECT_TRUE(g_mainWindow.SystemCursorShown());
    EXPECT_EQ(std::make_pair(g_mouse.GetX(), g_mouse.GetY()), std::make_pair(-100, -100));

    // A second window over the game shows the same cursor; only with the last back on the
    // game the cursor is as it was.
    FakeWebPage::State otherPage;
    otherPage.pointerOnGame = false;
    auto other = Make(otherPage, 78);
    ASSERT_TRUE(other->Create(300, 200));
    other->Navigate("http://example.com/");
    other->OnProcess();
    page.pointerOnGame = otherPage.pointerOnGame = true;
    browser->OnProcess();
    EXPECT_TRUE(g_mainWindow.SystemCursorShown());
    other->OnProcess();
    EXPECT_FALSE(g_mainWindow.SystemCursorShown());

    // A hidden window switches nothing.
    page.pointerOnGame = false;
    browser->Show(false);
    browser->OnProcess();
    EXPECT_FALSE(browser->IsSystemCursorShown());
}

// Whether the system's arrow shows once the cursor leaves the game's client area: never
// while the cursor is kept inside the game's window.
bool ArrowShowsOutsideTheGame()
{
    MainWndProc(platform::WindowMsg{platform::WM_SETCURSOR, 0, platform::HTNOWHERE, 0, 0});
    return g_mainWindow.SystemCursorShown();
}

TEST_F(CWebBrowserTest, TheCursorIsFreeWhileAnyBrowserWindowLives)
{
    browser.reset();
    ScopedRestore<bool> lock{g_windowOptions.mouseLock, true};
    // The lock holds the pointer only while the game's window is in front.
    struct Behind
    {
        ~Behind() { OnAppActivate(false); }
    } behind;
    OnAppActivate(true);
    ASSERT_FALSE(ArrowShowsOutsideTheGame());
    auto first = Make(page, 77);
    EXPECT_TRUE(ArrowShowsOutsideTheGame());
    FakeWebPage::State otherPage;
    auto second = Make(otherPage, 78);
    first.reset();
    EXPECT_TRUE(ArrowShowsOutsideTheGame()) << "the second window still needs the pointer";
    EXPECT_TRUE(page.closed);
    second.reset();
    EXPECT_FALSE(ArrowShowsOutsideTheGame());
    EXPECT_TRUE(g_windowOptions.mouseLock);
}

TEST_F(CWebBrowserTest, AConfinementChosenWhileABrowserIsOpenHoldsWhenItCloses)
{
    browser.reset();
    ScopedRestore<bool> lock{g_windowOptions.mouseLock, false};
    const struct
    {
        bool before, chosen;
    } cases[] = {{false, true}, {true, false}, {true, true}};
    for (const auto& c : cases)
    {
        g_windowOptions.mouseLock = c.before;
        auto open = Make(page, 77);
        // The settings window stores the choice while the page is open.
        g_windowOptions.mouseLock = c.chosen;
        EXPECT_TRUE(ArrowShowsOutsideTheGame()) << c.before << c.chosen;
        open.reset();
        EXPECT_EQ(ArrowShowsOutsideTheGame(), !c.chosen) << c.before << c.chosen;
        EXPECT_EQ(g_windowOptions.mouseLock, c.chosen);
    }
}

} // namespace
