// The manager's smaller services: the shortcut entries in the settings store per server
// and character slot, the input-method windows' sizes, and the page windows' limit and
// deferred closing.
#include "app/CClientConfig.h"
#include "app/login/CLoginSession.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/registry/Registry.h"
#include "session/CSessionMgr.h"
#include "tests/support/FakeWebPage.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/IUIMiniPartyWindow.h"
#include "ui/IUIWebBrowser.h"
#include "ui/UICandidateWnd.h"
#include "ui/UICompositionWnd.h"
#include "ui/UIWebBrowserWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

class UIShortcutStoreTest : public UIManagerFixture
{
protected:
    UIShortcutStoreTest()
        : m_savedKey(g_clientConfig.registryKey), m_savedServer(g_loginSession.selectedServerName),
          m_savedSlot(g_loginSession.selectedSlot), m_savedService(g_serviceType)
    {
        g_clientConfig.registryKey = "Software\\ShortcutTest";
        TestAccess<platform::Registry>::Load(platform::Registry::Instance(), folder / "registry.json");
        g_serviceType = 0;
        g_loginSession.selectedSlot = 3;
        g_loginSession.selectedServerName = "Northwind";
        g_sessionMgr.ResetShortcutItemTexts();
        g_sessionMgr.ClearShortcutItemIds();
    }
    ~UIShortcutStoreTest() override
    {
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        g_clientConfig.registryKey = m_savedKey;
        g_loginSession.selectedServerName = m_savedServer;
        g_loginSession.selectedSlot = m_savedSlot;
        g_serviceType = m_savedService;
        g_sessionMgr.ResetShortcutItemTexts();
        g_sessionMgr.ClearShortcutItemIds();
    }

    void PutName(const std::string& key, const char* value, const char* name)
    {
        CRegistryKey k;
        ASSERT_TRUE(k.Create(platform::kHiveLocalMachine, key.c_str()));
        char bytes[32] = {};
        std::strncpy(bytes, name, 31);
        k.SetValue(value, platform::kRegSz, bytes, 32);
    }
    void PutLevel(const std::string& key, const char* value, uint32_t level)
    {
        CRegistryKey k;
        ASSERT_TRUE(k.Create(platform::kHiveLocalMachine, key.c_str()));
        k.SetValue(value, platform::kRegDword, &level, 4);
    }

    ScopedTempFolder folder;

private:
    std::string m_savedKey, m_savedServer;
    int m_savedSlot, m_savedService;
};

} // namespace

TEST_F(UIShortcutStoreTest, EntriesAreNamedByIndexServiceAndSlotUnderTheServersKey)
{
    g_sessionMgr.SetShortcutItemName("Flask", 12);
    g_sessionMgr.SetShortcutItemId(4, 12);
    g_windowMgr.SaveShortcutItems();
    CRegistryKey key;
    ASSERT_TRUE(key.Open(platform::kHiveLocalMachine, "Software\\ShortcutTest\\ShortcutItem\\Northwind"));
    char name[33] = {};
    ASSERT_TRUE(key.QueryTyped("SITEM1203", platform::kRegSz, name, 32));
    EXPECT_STREQ(name, "Flask");
    uint32_t level = 0;
    ASSERT_TRUE(key.QueryTyped("S_SKILL_USE_LEVEL1203", platform::kRegDword, &level, 4));
    EXPECT_EQ(level, 4u);
    EXPECT_TRUE(key.QueryTyped("SITEM3503", platform::kRegSz, name, 32)) << "all 36 entries are written";

    // Loaded back into a cleared session.
    g_sessionMgr.ResetShortcutItemTexts();
    g_sessionMgr.ClearShortcutItemIds();
    g_windowMgr.LoadShortcutItems();
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(12), "Flask");
    EXPECT_EQ(g_sessionMgr.GetShortcutItemId(12), 4);
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(13), "nothing");
}

TEST_F(UIShortcutStoreTest, TheServerNameChoosesOnlyAKeyPartAndTestServersShareOne)
{
    struct Case
    {
        const char* server;
        const char* part;
    } cases[] = {
        {"Northwind", "Northwind"},
        {"Zivrak3", "Zivrak"},
        {"old Zivrak 2", "Zivrak"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIWindowMgr::ShortcutKeyPath(c.server), std::string("Software\\ShortcutTest\\ShortcutItem\\") + c.part)
            << c.server;
    // A name from the server list never climbs out of its key or adds levels.
    for (const char* hostile : {"..\\..\\Run", "a\\b", "../x", "a/b"})
    {
        const std::string path = UIWindowMgr::ShortcutKeyPath(hostile);
        const std::string part = path.substr(std::string("Software\\ShortcutTest\\ShortcutItem\\").size());
        EXPECT_EQ(part.find('\\'), std::string::npos) << hostile;
        EXPECT_EQ(part.find('/'), std::string::npos) << hostile;
        EXPECT_EQ(part.find(".."), std::string::npos) << hostile;
    }
}

TEST_F(UIShortcutStoreTest, DuplicatesOfAPageKeepOnlyTheLaterEntry)
{
    const std::string key = "Software\\ShortcutTest\\ShortcutItem\\Northwind";
    PutName(key, "SITEM103", "Flask");
    PutName(key, "SITEM403", "Flask");
    PutName(key, "SITEM1003", "Flask"); // another page
    PutName(key, "SITEM503", "#Blaze");
    PutLevel(key, "S_SKILL_USE_LEVEL503", 3);
    PutName(key, "SITEM603", "#Blaze");
    PutLevel(key, "S_SKILL_USE_LEVEL603", 5);
    PutName(key, "SITEM703", "#Frost");
    PutLevel(key, "S_SKILL_USE_LEVEL703", 2);
    PutName(key, "SITEM803", "#Frost");
    PutLevel(key, "S_SKILL_USE_LEVEL803", 2);
    g_windowMgr.LoadShortcutItems();
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(1), "nothing");
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(4), "Flask");
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(10), "Flask");
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(5), "#Blaze") << "other level: both stay";
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(6), "#Blaze");
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(7), "nothing") << "same level: the later stays";
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(8), "#Frost");
    EXPECT_EQ(g_sessionMgr.GetShortcutItemId(8), 2);
}

TEST_F(UIShortcutStoreTest, WithoutItsKeyNothingChanges)
{
    g_sessionMgr.SetShortcutItemName("Flask", 2);
    g_windowMgr.LoadShortcutItems();
    EXPECT_STREQ(g_sessionMgr.GetShortcutItemText(2), "Flask");
}

namespace
{

class UIInputMethodTest : public UIManagerFixture
{
protected:
    UIInputMethodTest() : m_savedKind(g_languageType) {}
    ~UIInputMethodTest() override { g_languageType = m_savedKind; }
    int m_savedKind;
};

} // namespace

TEST_F(UIInputMethodTest, TheCandidateListIsSizedByLanguage)
{
    struct Case
    {
        int language;
        std::vector<std::string> texts;
        int width, height;
    } cases[] = {
        // Japanese: a column, 22 + the widest numbered text + 8; count x 20 + 14 high.
        {2, {"abcdefgh", "a", "b"}, 22 + 60 + 8, 3 * 20 + 14},
        // Korean: a row, 22 + the sum of (numbered text + 8); the height stays.
        {0, {"ab", "c"}, 22 + (24 + 8) + (18 + 8), 34},
    };
    for (const Case& c : cases)
    {
        g_languageType = c.language;
        g_windowMgr.DeleteWindow(WID_CANDIDATE);
        g_windowMgr.ProcessInput();
        std::string texts[9];
        for (size_t i = 0; i < c.texts.size(); ++i)
            texts[i] = c.texts[i];
        UICandidateWnd::PageInfo page;
        page.count = static_cast<int>(c.texts.size());
        g_windowMgr.SendMsg(8, reinterpret_cast<intptr_t>(texts), reinterpret_cast<intptr_t>(&page));
        UIWindow* w = g_windowMgr.GetWindow(WID_CANDIDATE);
        ASSERT_NE(w, nullptr) << c.language;
        EXPECT_EQ(w->m_width, c.width) << c.language;
        EXPECT_EQ(w->m_height, c.height) << c.language;
    }
    // A count above nine reads no more than the nine texts.
    std::string texts[9] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    UICandidateWnd::PageInfo page;
    page.count = 40;
    g_languageType = 0;
    g_windowMgr.SendMsg(8, reinterpret_cast<intptr_t>(texts), reinterpret_cast<intptr_t>(&page));
    auto* list = dynamic_cast<UICandidateWnd*>(g_windowMgr.GetWindow(WID_CANDIDATE));
    ASSERT_NE(list, nullptr);
    EXPECT_LE(list->Page().count, 9);
    g_windowMgr.SendMsg(10);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CANDIDATE), nullptr);
}

TEST_F(UIInputMethodTest, TheCompositionGrowsInStepsOf28)
{
    UIWindow* made = g_windowMgr.MakeWindow(WID_COMPOSITION);
    auto* w = dynamic_cast<UICompositionWnd*>(made);
    ASSERT_NE(w, nullptr);
    struct Case
    {
        const char* text; // 6 pixels a character
        int width;
    } cases[] = {{"", 34}, {"a", 34}, {"ab", 56}, {"abc", 56}, {"abcdefghij", 84}};
    for (const Case& c : cases)
    {
        w->SendMsg(nullptr, 66, reinterpret_cast<intptr_t>(c.text));
        EXPECT_EQ(w->m_width, c.width) << c.text;
        EXPECT_EQ(w->m_height, 34) << c.text;
    }
    EXPECT_EQ(w->SendMsg(nullptr, 66, 0), 0);
    EXPECT_EQ(w->Text(), "abcdefghij") << "no text changes nothing";
}

namespace
{

class FakeBrowser : public IUIWebBrowser
{
public:
    FakeBrowser(intptr_t handle, bool creates, std::vector<intptr_t>* closed, const intptr_t* busyHandle)
        : m_handle(handle), m_creates(creates), m_closed(closed), m_busyHandle(busyHandle)
    {
    }
    bool Create(int, int) override { return m_creates; }
    intptr_t Handle() const override { return m_handle; }
    int Key() const override { return m_key; }
    void SetKey(int key) override { m_key = key; }
    bool IsBusy() const override { return *m_busyHandle == m_handle; }
    void Navigate(const std::string&) override {}
    void Update() override {}
    void Close() override
    {
        m_closed->push_back(m_handle);
        if (onClose)
            onClose();
    }
    static inline std::function<void()> onClose;

private:
    intptr_t m_handle;
    bool m_creates;
    std::vector<intptr_t>* m_closed;
    const intptr_t* m_busyHandle;
    int m_key = 0;
};

class UIWebBrowserTest : public UIManagerFixture
{
protected:
    UIWebBrowserTest()
    {
        g_windowMgr.SetWebBrowserMaker([this] {
            return std::make_unique<FakeBrowser>(++next, creates, &closed, &busy);
        });
    }
    ~UIWebBrowserTest() override
    {
        // The browsers close while the list they report to still stands.
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.SetWebBrowserMaker({});
        FakeBrowser::onClose = nullptr;
    }
    intptr_t next = 100;
    intptr_t busy = 0; // the handle of the browser that is busy with a page
    bool creates = true;
    std::vector<intptr_t> closed;
};

} // namespace

TEST_F(UIWebBrowserTest, ABusyBrowserHoldsTheMouseAwayFromTheWorld)
{
    ASSERT_NE(g_windowMgr.CreateWebBrowser(300, 200), nullptr);
    ASSERT_NE(g_windowMgr.CreateWebBrowser(300, 200), nullptr);
    EXPECT_EQ(g_windowMgr.ProcessInput(), 0) << "no window and no busy browser";
    busy = 102;
    EXPECT_EQ(g_windowMgr.ProcessInput(), 1);
    busy = 0;
    EXPECT_EQ(g_windowMgr.ProcessInput(), 0);
}

TEST_F(UIWebBrowserTest, FiveAtMostThenTheDedicatedOneAndClosingAtTheNextInputPass)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(g_windowMgr.CreateWebBrowser(300, 200), nullptr) << i;
    EXPECT_EQ(g_windowMgr.CreateWebBrowser(300, 200), nullptr) << "the sixth is refused";
    EXPECT_EQ(g_windowMgr.WebBrowserCount(), 5u);
    IUIWebBrowser* shared = g_windowMgr.GetDedicatedWebBrowser(300, 200);
    ASSERT_NE(shared, nullptr) << "the limit does not hold for the shared one";
    EXPECT_EQ(g_windowMgr.GetDedicatedWebBrowser(1, 1), shared);
    EXPECT_EQ(g_windowMgr.WebBrowserCount(), 6u);

    g_windowMgr.GetWebBrowserByHandle(103)->SetKey(7);
    EXPECT_EQ(g_windowMgr.FindWebBrowserByKey(7), g_windowMgr.GetWebBrowserByHandle(103));
    g_windowMgr.QueueWebBrowserClose(103);
    EXPECT_NE(g_windowMgr.GetWebBrowserByHandle(103), nullptr) << "still there until the next input pass";
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWebBrowserByHandle(103), nullptr);
    EXPECT_EQ(closed, (std::vector<intptr_t>{103}));

    g_windowMgr.DeleteNativeWindow(999); // no such handle: nothing
    EXPECT_EQ(g_windowMgr.WebBrowserCount(), 5u);
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(g_windowMgr.WebBrowserCount(), 0u);
    EXPECT_EQ(closed.size(), 6u);
}

TEST_F(UIWebBrowserTest, ABrowserWhoseWindowFailsIsNotListed)
{
    creates = false;
    EXPECT_EQ(g_windowMgr.CreateWebBrowser(300, 200), nullptr);
    IUIWebBrowser* shared = g_windowMgr.GetDedicatedWebBrowser(300, 200);
    ASSERT_NE(shared, nullptr) << "kept and handed out again";
    EXPECT_EQ(g_windowMgr.GetDedicatedWebBrowser(300, 200), shared);
    EXPECT_EQ(g_windowMgr.WebBrowserCount(), 0u);
}

namespace
{

// Browser windows over pages whose locations the test feeds, with their sign-in check.
class UISignInBrowserTest : public UIManagerFixture
{
protected:
    UISignInBrowserTest()
    {
        g_windowMgr.SetWebBrowserMaker([this] {
            CWebBrowser::Hooks hooks;
            hooks.queueDelete = [](intptr_t handle) { g_windowMgr.QueueWebBrowserClose(handle); };
            hooks.setSocialSignIn = [this](bool signedIn) { socialSignIn = signedIn; };
            pages.push_back(std::make_unique<FakeWebPage::State>());
            return std::make_unique<UIWebBrowserWindow>(
                std::make_unique<FakeWebPage>(*pages.back(), static_cast<intptr_t>(200 + pages.size())),
                std::move(hooks));
        });
    }
    ~UISignInBrowserTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.SetWebBrowserMaker({});
    }
    std::vector<std::unique_ptr<FakeWebPage::State>> pages;
    bool socialSignIn = false;
};

} // namespace

TEST_F(UISignInBrowserTest, TheSuccessPageClosesItsWindowAtTheNextInputPassOnly)
{
    IUIWebBrowser* browser = g_windowMgr.CreateWebBrowser(620, 850);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(g_windowMgr.GetActiveWebBrowser(), browser);
    browser->Navigate("http://h:3000/twitter/user-auth");
    pages[0]->location = "http://h:3000/success";
    g_windowMgr.UpdateWebBrowsers();
    EXPECT_TRUE(socialSignIn);
    EXPECT_FALSE(pages[0]->closed) << "deleted through the queue";
    g_windowMgr.UpdateWebBrowsers(); // acts once
    g_windowMgr.ProcessInput();
    EXPECT_TRUE(pages[0]->closed);
    EXPECT_EQ(g_windowMgr.WebBrowserCount(), 0u);
    EXPECT_EQ(g_windowMgr.GetActiveWebBrowser(), nullptr);
}

TEST_F(UISignInBrowserTest, TheAddressBarBelongsToTheActiveWindow)
{
    IUIWebBrowser* first = g_windowMgr.CreateWebBrowser(300, 200);
    IUIWebBrowser* second = g_windowMgr.CreateWebBrowser(300, 200);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(g_windowMgr.GetActiveWebBrowser(), second);
    second->ShowAddressBar(!second->IsAddressBarShown());
    EXPECT_TRUE(pages[1]->addressBar);
    EXPECT_FALSE(pages[0]->addressBar);
    g_windowMgr.DeleteNativeWindow(second->Handle());
    EXPECT_EQ(g_windowMgr.GetActiveWebBrowser(), nullptr);
}

namespace
{

// A party member's small window, known by its member alone.
class MemberCardStub : public ProbeWindow, public IUIMiniPartyWindow
{
public:
    explicit MemberCardStub(int aid) : m_aid(aid) {}
    int MemberAccountId() const override { return m_aid; }
    int Slot() const override { return 0; }
    void SetSlot(int) override {}

private:
    int m_aid;
};

} // namespace

TEST_F(UIWebBrowserTest, TheInputPassClosesQueuedBrowsersBeforeItRemovesQueuedMemberWindows)
{
    IUIWebBrowser* page = g_windowMgr.CreateWebBrowser(300, 200);
    ASSERT_NE(page, nullptr);
    const intptr_t handle = page->Handle();
    auto* card = new MemberCardStub(31);
    g_windowMgr.AddMiniPartyWnd(card);
    g_windowMgr.QueueWebBrowserClose(handle);
    g_windowMgr.m_miniPartyIdsToRemove.push_back(31);
    bool cardListedAtClose = false;
    FakeBrowser::onClose = [&] { cardListedAtClose = g_windowMgr.IsListed(card); };
    g_windowMgr.ProcessInput();
    EXPECT_EQ(closed, std::vector<intptr_t>{handle});
    EXPECT_TRUE(cardListedAtClose) << "the page closes right after the delete queue, before the member windows go";
    EXPECT_TRUE(g_windowMgr.m_miniPartyWnds.empty());
}
