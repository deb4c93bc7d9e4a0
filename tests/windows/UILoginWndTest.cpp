#include "windows/login/UILoginWnd.h"

#include "app/login/CLoginSession.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/lists/UIComboBoxDef2Wnd.h"
#include "controls/text/UIEditCtrl_Custom.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ui/WindowMessages.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "tests/support/ScopeExit.h"
#include "platform/registry/RegKey.h"
#include "platform/system/Shell.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ShellAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "windows/login/UIRPImageWnd2.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <unistd.h>

namespace
{

class UILoginWndTest : public LoginWindowsFixture
{
protected:
    UILoginWnd* Open()
    {
        return dynamic_cast<UILoginWnd*>(g_windowMgr.MakeWindow(WID_LOGIN));
    }
    void Type(UILoginWnd* login, const char* id, const char* password)
    {
        g_windowMgr.SetFocusEdit(login->PasswordEdit());
        login->PasswordEdit()->SetText(password);
        g_windowMgr.SetFocusEdit(login->IdEdit());
        login->IdEdit()->SetText(id);
    }
    // What a stored value reads back as; "-" for none.
    static std::string Stored(const char* name)
    {
        platform::RegKey key;
        if (key.Open(platform::kHiveCurrentUser, kClientKey) != platform::kRegSuccess)
            return "-";
        uint32_t dword = 0;
        if (key.QueryDword(name, dword))
            return std::to_string(dword);
        std::string text;
        return key.QueryString(name, text) ? text : "-";
    }
};

} // namespace

TEST_F(UILoginWndTest, OpensAtItsPlaceWithTheGreyPasswordPlaceholderAndTheIdFocused)
{
    UILoginWnd* login = Open();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->m_width, 301);
    EXPECT_EQ(login->m_height, 132);
    EXPECT_EQ(login->m_x, 265);
    EXPECT_EQ(login->m_y, 375);
    login->OnProcess();
    EXPECT_EQ(login->PasswordEdit()->GetText(), "PASSWORD");
    EXPECT_EQ(login->PasswordEdit()->m_maskChar, 0) << "the placeholder word is shown unmasked";
    EXPECT_EQ(login->PasswordEdit()->m_textColor, 0x9C9C9Cu);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), login->IdEdit());
    EXPECT_EQ(login->m_defaultButtonId, UILoginWnd::kLoginButton);
    // The picture window behind it holds the login picture five times over. The factory
    // does not show it, so it stays as it was built: shown.
    auto* picture = dynamic_cast<UIRPImageWnd2*>(g_windowMgr.GetWindow(WID_RP_IMAGE2));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Layers(), 5);
    EXPECT_NE(picture->Image().find("bg_login.tga"), std::string::npos);
    EXPECT_EQ(picture->m_show, 1);

    // Once typed into, the password is masked on every frame, focused or not; only the
    // placeholder word itself is ever unmasked.
    g_windowMgr.SetFocusEdit(login->PasswordEdit());
    login->OnProcess();
    EXPECT_EQ(login->PasswordEdit()->GetText(), "") << "the placeholder leaves when focused";
    login->PasswordEdit()->SetText("hunter");
    login->OnProcess();
    EXPECT_EQ(login->PasswordEdit()->m_maskChar, '*');
    login->PasswordEdit()->SetText("PASSWORD");
    login->OnProcess();
    EXPECT_EQ(login->PasswordEdit()->m_maskChar, '*') << "typed, even the placeholder word is masked";
    EXPECT_EQ(login->PasswordEdit()->GetText(), "PASSWORD");
    g_windowMgr.SetFocusEdit(login->IdEdit());
    login->OnProcess();
    EXPECT_EQ(login->PasswordEdit()->m_maskChar, '*');
    // The ID placeholder shows when the empty ID edit loses the focus.
    login->IdEdit()->SetText("");
    g_windowMgr.SetFocusEdit(login->PasswordEdit());
    login->OnProcess();
    EXPECT_EQ(login->IdEdit()->GetText(), "ID");
}

TEST_F(UILoginWndTest, TooShortAnIdOrPasswordShowsItsBoxAndSendsNothing)
{
    struct Case
    {
        const char* id;
        const char* password;
        int msgId;
        int number;
    } cases[] = {{"abc", "secret1", 3029, 4}, {"abcd", "12345", 3030, 6}, {"abc", "", 3029, 4}};
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        mode.sent.clear();
        UILoginWnd* login = Open();
        ASSERT_NE(login, nullptr);
        Type(login, c.id, c.password);
        std::string shown;
        int x = 0, y = 0, w = 0, h = 0;
        mode.step = [&](int)
        {
            ASSERT_NE(Box(), nullptr);
            shown = Box()->ShownText();
            x = Box()->m_x, y = Box()->m_y, w = Box()->m_width, h = Box()->m_height;
            Box()->SendMsg(nullptr, 6, UIMessageBox::kOk);
        };
        g_windowMgr.OnEnterKey();
        EXPECT_EQ(shown, UIMessageBox::FillSeconds(MsgStr(c.msgId), c.number)) << c.id << "/" << c.password;
        EXPECT_EQ(x, 265);
        EXPECT_EQ(y, 240);
        EXPECT_EQ(w, 280);
        EXPECT_EQ(h, 120);
        EXPECT_TRUE(mode.sent.empty()) << c.id << "/" << c.password;
        EXPECT_EQ(g_windowMgr.GetWindow(WID_LOGIN), login) << "the window stays";
    }
}

TEST_F(UILoginWndTest, AValidPairGoesToTheModeInOrderAndNoPasswordByteStays)
{
    UILoginWnd* login = Open();
    ASSERT_NE(login, nullptr);
    Type(login, "player1", "hunter22");
    // The password edit holds the focus at Enter, so the language object has it too.
    g_windowMgr.SetFocusEdit(login->PasswordEdit());
    ASSERT_EQ(language.GetInputText(), "hunter22");
    UIEditCtrl_Custom* passwordEdit = login->PasswordEdit();
    login->SendMsg(nullptr, 0);
    ASSERT_EQ(mode.Messages(), (std::vector<int>{10037, 10007, 10008, 10038}));
    EXPECT_EQ(mode.sent[0].a, 38);
    EXPECT_EQ(mode.sent[1].text, "hunter22");
    EXPECT_EQ(mode.sent[2].text, "player1");
    EXPECT_EQ(mode.sent[3].text, "G000");
    EXPECT_TRUE(Closed(WID_LOGIN)) << "the window closed itself";
    EXPECT_TRUE(passwordEdit->m_text.empty());
    EXPECT_TRUE(language.GetInputText().empty());
    EXPECT_EQ(language.GetInputText().find("hunter22"), std::string::npos);
}

// The typed ID becomes the session's account name, in place of a launcher's, at most 23
// characters of it.
TEST_F(UILoginWndTest, TheIdBecomesTheSessionsAccountName)
{
    const std::string saved = g_loginSession.launcherUserId;
    for (const auto& c : {std::pair<std::string, std::string>{"player1", "player1"},
                          {std::string(24, 'q'), std::string(23, 'q')}})
    {
        const std::string& typed = c.first;
        const std::string kept = c.second;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_loginSession.launcherUserId = "fromthelauncher";
        UILoginWnd* login = Open();
        ASSERT_NE(login, nullptr);
        Type(login, typed.c_str(), "hunter22");
        mode.answer = [&](int msg, intptr_t, intptr_t, intptr_t, intptr_t) {
            if (msg == 10007)
            {
                EXPECT_EQ(g_loginSession.launcherUserId, kept) << "copied before the mode hears of it";
            }
            return 0;
        };
        login->SendMsg(nullptr, 0);
        EXPECT_EQ(g_loginSession.launcherUserId, kept);
        mode.answer = nullptr;
    }
    g_loginSession.launcherUserId = saved;
}

TEST_F(UILoginWndTest, TheAccountClassComesFromTheComboAndAnUnknownOneQuits)
{
    UILoginWnd* login = Open();
    ASSERT_NE(login, nullptr);
    UIComboBoxDef2Wnd* combo = login->AccountClassCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetText(), MsgStr(3250));
    EXPECT_EQ(combo->m_x, 13);
    EXPECT_EQ(combo->m_y, 10);
    EXPECT_STREQ(login->AccountClass(), "G000");
    login->SendMsg(nullptr, 39, 1);
    EXPECT_STREQ(login->AccountClass(), "G007");
    login->SendMsg(nullptr, 39, 0);
    EXPECT_STREQ(login->AccountClass(), "G000");
    mode.step = [this](int) { Box()->SendMsg(nullptr, 6, UIMessageBox::kOk); };
    login->SendMsg(nullptr, 39, 2);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{2}));
}

TEST_F(UILoginWndTest, SaveIdKeepsTheIdOnlyWhileCheckedInTheUsersStore)
{
    char dir[] = "/tmp/velkaris-login-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/registry.json";
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(platform::Registry::Instance(), file));

    UILoginWnd* login = Open();
    ASSERT_NE(login, nullptr);
    Type(login, "adventurer", "secret99");
    login->SendMsg(login->SaveIdBox(), 6, UILoginWnd::kSaveIdBox, 1);
    EXPECT_EQ(Stored("ID"), "adventurer");
    EXPECT_EQ(Stored("CHECKSAVE"), "1");
    EXPECT_EQ(Stored("BITWISE"), "1");
    ASSERT_TRUE(TestAccess<platform::Registry>::Save(platform::Registry::Instance()));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string content(4096, '\0');
    content.resize(std::fread(content.data(), 1, content.size(), f));
    std::fclose(f);
    EXPECT_EQ(content.find("secret99"), std::string::npos) << "never the password";

    // The next start finds the ID, shows it in black and waits in the password edit.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(platform::Registry::Instance(), file));
    login = Open();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->IdEdit()->GetText(), "adventurer");
    EXPECT_EQ(login->IdEdit()->m_textColor, 0u);
    EXPECT_EQ(login->PasswordEdit()->GetText(), "");
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), login->PasswordEdit());
    EXPECT_EQ(login->SaveIdBox()->GetCheck(), 1);

    // Unchecked, the ID is erased, not kept blank.
    login->SendMsg(login->SaveIdBox(), 6, UILoginWnd::kSaveIdBox, 0);
    EXPECT_EQ(Stored("ID"), "-");
    EXPECT_EQ(Stored("CHECKSAVE"), "0");
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(platform::Registry::Instance(), file));
    login = Open();
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), login->IdEdit());
    TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
    std::filesystem::remove_all(dir);
}

TEST_F(UILoginWndTest, CloseAsksAndQuitsOnlyOnOk)
{
    UILoginWnd* login = Open();
    ASSERT_NE(login, nullptr);
    for (int answer : {UIMessageBox::kNo, UIMessageBox::kYes})
    {
        mode.step = [this, answer](int) { Box()->SendMsg(nullptr, 6, answer); };
        login->SendMsg(nullptr, 6, UILoginWnd::kCloseButton);
    }
    EXPECT_EQ(mode.Messages(), (std::vector<int>{2}));
}

// Join opens the sign-up page and ends the program. The home service asks first and then
// opens its portal, except for a player of the partner channel, who goes to the sign-up
// page at once; other services open their registration address without asking.
TEST_F(UILoginWndTest, JoinOpensTheServicesPageAndQuits)
{
    CLuaBridge lua;
    std::unique_ptr<CSessionOptions> savedOptions = std::move(g_sessionMgr.m_options);
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    const std::string savedPage = g_clientConfig.registrationWeb;
    g_clientConfig.registrationWeb = "https://join.example/";
    const int savedService = g_serviceType;
    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    const struct
    {
        int service, channel, answer;
        bool asked;
        const char* page; // null: nothing opened
    } cases[] = {
        {1, 0, UIMessageBox::kNo, false, "https://join.example/"},
        {0, 1, UIMessageBox::kNo, false, "https://join.example/"},
        {0, 0, UIMessageBox::kYes, true, kServiceHomePage},
        {0, 0, UIMessageBox::kNo, true, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.service * 10 + c.channel);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        opened.clear();
        asked.clear();
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
        g_serviceType = c.service;
        g_sessionMgr.m_options->channelCopId = c.channel;
        AnswerBoxes(c.answer);
        UILoginWnd* login = Open();
        ASSERT_NE(login, nullptr);
        login->SendMsg(nullptr, 6, UILoginWnd::kJoinButton);
        EXPECT_EQ(asked, c.asked ? std::vector<std::string>{MsgStr(3336)} : std::vector<std::string>{});
        EXPECT_EQ(opened, c.page ? std::vector<std::string>{c.page} : std::vector<std::string>{});
        EXPECT_EQ(g_modeMgr.IsRunning(), c.page ? 0 : 1) << "the program ends once the page is open";
    }
    TestAccess<platform::Shell>::SetOpener({});
    TestAccess<CModeMgr>::Reset(g_modeMgr);
    g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
    g_serviceType = savedService;
    g_clientConfig.registrationWeb = savedPage;
    g_sessionMgr.m_options = std::move(savedOptions);
}

// While the password box has the keys, what the input method composes does not reach it:
// the password the login sends is what was typed in plain letters. The ID box takes the
// composed text as before.
TEST_F(UILoginWndTest, ThePasswordBoxTakesNoComposedTextAndTheIdBoxDoes)
{
    ScopeExit context([] { *platform::InputContext::Get() = platform::InputContext{}; });
    UILoginWnd* login = Open();
    ASSERT_NE(login, nullptr);
    login->OnProcess();
    const auto composeAndCommit = [](const std::u16string& text) {
        platform::InputContext* ime = platform::InputContext::Get();
        ASSERT_NE(ime, nullptr);
        bool handled = false;
        ime->composition = text;
        g_language->OnImeMessage(platform::WM_IME_STARTCOMPOSITION, 0, 0, &handled);
        g_language->OnImeMessage(platform::WM_IME_COMPOSITION, 0, platform::GCS_COMPSTR, &handled);
        ime->result = text;
        g_language->OnImeMessage(platform::WM_IME_COMPOSITION, 0, platform::GCS_RESULTSTR, &handled);
        g_language->OnImeMessage(platform::WM_IME_ENDCOMPOSITION, 0, 0, &handled);
    };

    g_windowMgr.SetFocusEdit(login->PasswordEdit());
    login->OnProcess();
    g_language->OnChar('a');
    composeAndCommit(u"\uAC00");
    g_language->OnChar('b');
    login->OnProcess();
    EXPECT_EQ(login->PasswordEdit()->GetText(), "ab");

    g_windowMgr.SetFocusEdit(login->IdEdit());
    login->OnProcess();
    composeAndCommit(u"x");
    login->OnProcess();
    EXPECT_EQ(login->IdEdit()->GetText(), "x");
}
