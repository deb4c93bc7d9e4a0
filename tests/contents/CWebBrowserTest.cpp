#include "contents/CWebBrowser.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/FakeWebPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{

class CWebBrowserTest : public ::testing::Test
{
protected:
    CWebBrowserTest()
    {
        CWebBrowser::Hooks hooks;
        hooks.queueDelete = [this](intptr_t handle) { deletes.push_back(handle); };
        hooks.setSocialSignIn = [this](bool signedIn) { socialSignIn = signedIn; };
        hooks.setPostingConnected = [this](bool connected) { postingBox = connected; };
        hooks.messageBox = [this](const std::string& text) { boxes.push_back(text); };
        hooks.chatLine = [this](const std::string& text, uint32_t colour) {
            EXPECT_EQ(colour, 255u);
            chat.push_back(text);
        };
        browser = std::make_unique<CWebBrowser>(std::make_unique<FakeWebPage>(page, 77), std::move(hooks));
    }

    // Navigates to the sign-in address, then lets the page reach location.
    void SignInReaches(const std::string& location)
    {
        browser->Navigate("http://h:3000/twitter/user-auth?AID=2000001");
        page.location = location;
        browser->OnProcess();
    }

    FakeWebPage::State page;
    std::unique_ptr<CWebBrowser> browser;
    std::vector<intptr_t> deletes;
    std::optional<bool> socialSignIn;
    std::optional<bool> postingBox;
    std::vector<std::string> boxes;
    std::vector<std::string> chat;
};

TEST_F(CWebBrowserTest, OnlyAnAddressOnTheSignInPortArmsTheCheck)
{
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
        {"h:3000", ""},
        {"ftp://h:3000/", ""},
        {"http://:3000/", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.address);
        browser->Navigate(c.address);
        EXPECT_EQ(browser->GetSignInPrefix(), c.prefix);
    }
    EXPECT_EQ(page.navigated.size(), std::size(cases));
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

TEST_F(CWebBrowserTest, TheAddressBarFollowsItsRequest)
{
    EXPECT_FALSE(browser->IsAddressBarShown());
    browser->ShowAddressBar(true);
    EXPECT_TRUE(browser->IsAddressBarShown());
    EXPECT_TRUE(page.addressBar);
}

} // namespace
