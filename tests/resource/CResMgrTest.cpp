#include "resource/CRes.h"
#include "resource/CResMgr.h"

#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "tests/resource/CResMgrAccess.h"
#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/CFileMgrAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/myResouceGetErrorMessageOutputAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

// A resource that "loads" any name the test allows, counting loads and resets. Loads run
// on whichever thread asks, frees on the main thread: the log takes both at once.
struct FakeLog
{
    void AddLoaded(const char* fileName)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_loaded.emplace_back(fileName);
    }
    std::vector<std::string> Loaded()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_loaded;
    }

    std::atomic<int> resets{0};
    std::atomic<int> destroyed{0};
    std::atomic<int> updates{0};
    std::vector<std::string> missing; // set before any load

private:
    std::mutex m_lock;
    std::vector<std::string> m_loaded;
};

class FakeRes : public CRes
{
public:
    FakeRes(FakeLog* log, bool animated) : m_log(log), m_animated(animated) {}
    ~FakeRes() override { ++m_log->destroyed; }
    CRes* Clone() const override { return new FakeRes(m_log, m_animated); }
    bool Load(const char* fileName) override
    {
        for (const std::string& m : m_log->missing)
            if (m == fileName)
                return false;
        m_log->AddLoaded(fileName);
        return true;
    }
    void Reset() override { ++m_log->resets; }
    void Update() override { ++m_log->updates; }
    bool IsAnimated() override { return m_animated; }

private:
    FakeLog* m_log;
    bool m_animated;
};

class ResMgrTest : public ::testing::Test
{
protected:
    ResMgrTest() : sprite(&log, false), gif(&log, true), rsm(&log, false), rsm2(&log, false), emblem(&log, false)
    {
        mgr.RegisterType("act", "sprite\\", &sprite);
        mgr.RegisterType("gif", "texture\\", &gif);
        mgr.RegisterType("rsm", "model\\", &rsm);
        mgr.RegisterType("rsm2", "model\\", &rsm2);
        mgr.RegisterType("ebm", "..\\_tmpEmblem\\", &emblem);
        mgr.RegisterType("gat", "", nullptr);
        mgr.GetReporter().SetChatSink([this](const char* text, uint32_t colour) {
            chat.emplace_back(text);
            colours.push_back(colour);
        });
    }

    FakeLog log;
    FakeRes sprite, gif, rsm, rsm2, emblem;
    CResMgr mgr;
    testsupport::MessageBoxRecorder boxes;
    std::vector<std::string> chat;
    std::vector<uint32_t> colours;
};

TEST_F(ResMgrTest, OneObjectPerNameWhateverCaseOrFolderPrefix)
{
    CRes* a = mgr.Get("cursors.act");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(mgr.Get("SPRITE\\Cursors.ACT"), a);
    EXPECT_EQ(mgr.Get("sprite/cursors.act"), a);
    EXPECT_STREQ(a->GetName(), "sprite\\cursors.act");
    EXPECT_EQ(log.Loaded(), std::vector<std::string>{"sprite\\cursors.act"});
    EXPECT_EQ(a->GetTypeIndex(), 0);
}

TEST_F(ResMgrTest, ExtensionIsTheTextAfterTheLastDot)
{
    struct Case
    {
        const char* name;
        int type; // -1: null
    };
    const Case cases[] = {
        {"tree.rsm", 2}, {"tree.rsm2", 3}, {"TREE.RSM2", 3}, {"tree.", -1}, {"tree", -1}, {"tree.xyz", -1},
        {"field.gat", -1} /* registered without a class */,
    };
    for (const Case& c : cases)
    {
        CRes* res = mgr.Get(c.name);
        EXPECT_EQ(res ? res->GetTypeIndex() : -1, c.type) << c.name;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(mgr.Get(nullptr), nullptr);
}

TEST_F(ResMgrTest, MissingFileReportsOnceWithBoxAndThreeRedChatLines)
{
    log.missing = {"sprite\\gone.act"};
    EXPECT_EQ(mgr.Get("Gone.act"), nullptr);
    EXPECT_EQ(mgr.Get("gone.act"), nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "Error");
    EXPECT_EQ(boxes.Boxes()[0].text, "Resource File Loading fail\nGone.act\nsprite\\gone.act");
    EXPECT_EQ(chat, (std::vector<std::string>{"Resource File Loading fail", "Gone.act", "sprite\\gone.act"}));
    EXPECT_EQ(colours, (std::vector<uint32_t>{255, 255, 255}));
    // The failed object leaves no trace and is reset before it goes.
    EXPECT_EQ(TestAccess<CResMgr>::GetLoadedCount(mgr, 0), 0u);
    EXPECT_EQ(log.destroyed.load(), 2);
    EXPECT_EQ(log.resets.load(), 2);
}

// The archive's folder names are Korean: the box shows them as the Korean letters their
// bytes are, and on a service whose texts are in another code page the chat lines hold
// only what that page can show ('?' for the rest), never the other page's letters.
TEST_F(ResMgrTest, AReportNamesTheArchivesKoreanFoldersReadablyInTheBoxAndInTheChat)
{
    const std::string folder = platform::AcpLiteral("유저인터페이스");
    const std::string name = folder + "\\btn_ok.act";
    log.missing = {"sprite\\" + name};
    ScopedRestore page(g_codePage, 1252);
    EXPECT_EQ(mgr.Get(name.c_str()), nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Resource File Loading fail\n유저인터페이스\\btn_ok.act\nsprite\\유저인터페이스\\btn_ok.act");
    EXPECT_EQ(chat, (std::vector<std::string>{"Resource File Loading fail", "???????\\btn_ok.act",
                                              "sprite\\???????\\btn_ok.act"}));
    // A Korean service shows the names as they are.
    chat.clear();
    g_codePage = 949;
    log.missing = {"sprite\\" + folder + "\\btn_no.act"};
    EXPECT_EQ(mgr.Get((folder + "\\btn_no.act").c_str()), nullptr);
    ASSERT_EQ(chat.size(), 3u);
    EXPECT_EQ(chat[1], folder + "\\btn_no.act");
}

TEST_F(ResMgrTest, MissingEmblemIsSilent)
{
    log.missing = {"..\\_tmpEmblem\\7_3.ebm"};
    EXPECT_EQ(mgr.Get("7_3.ebm"), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(chat.empty());
}

TEST_F(ResMgrTest, RefusesNamesThatLeaveTheDataFolder)
{
    const char* names[] = {"..\\..\\etc\\passwd.act", "sprite\\..\\..\\x.act", "/etc/x.act", "\\x.act",
                           "c:\\windows\\x.act", "a/../../x.act"};
    for (const char* name : names)
        EXPECT_EQ(mgr.Get(name), nullptr) << name;
    EXPECT_TRUE(log.Loaded().empty());
    // The emblem folder itself sits beside the data folder; names below it are fine.
    EXPECT_NE(mgr.Get("..\\_tmpEmblem\\12_1.ebm"), nullptr);
    EXPECT_NE(mgr.Get("12_2.ebm"), nullptr);
    EXPECT_EQ(mgr.Get("..\\_tmpEmblem\\..\\x.ebm"), nullptr);
}

TEST_F(ResMgrTest, RefusesFullNamesTooLongToStore)
{
    std::string longName(245, 'a');
    longName += ".act"; // plus "sprite\" is 256
    EXPECT_EQ(mgr.Get(longName.c_str()), nullptr);
    EXPECT_TRUE(log.Loaded().empty());
    std::string fits(240, 'a');
    fits += ".act";
    EXPECT_NE(mgr.Get(fits.c_str()), nullptr);
}

TEST_F(ResMgrTest, AliasTableParsing)
{
    const std::string table = "old.act#new.act#\r\n"
                              "lonely.act#\n"
                              "paired.act#\n"
                              "old.act#second.act#\n"
                              "dropped";
    mgr.ParseNameTable(table.data(), table.size());
    EXPECT_EQ(mgr.GetAliasCount(), 2u);
    EXPECT_EQ(mgr.ResolveAlias("old.act"), "new.act");
    // A lone token waits for the first token of a later line.
    EXPECT_EQ(mgr.ResolveAlias("lonely.act"), "paired.act");
    EXPECT_EQ(mgr.ResolveAlias("dropped"), "dropped");

    CRes* res = mgr.Get("OLD.act");
    ASSERT_NE(res, nullptr);
    EXPECT_STREQ(res->GetName(), "sprite\\new.act");
    EXPECT_EQ(mgr.Get("new.act"), res);
}

// A stray zero byte cuts the token it stands in and nothing after it.
TEST_F(ResMgrTest, AliasTableReadsPastAZeroByte)
{
    const std::string table("cut.act\0junk#kept.act#\nlater.act#after.act#\n", 44);
    ASSERT_EQ(table.size(), 44u);
    mgr.ParseNameTable(table.data(), table.size());
    EXPECT_EQ(mgr.GetAliasCount(), 2u);
    EXPECT_EQ(mgr.ResolveAlias("cut.act"), "kept.act");
    EXPECT_EQ(mgr.ResolveAlias("later.act"), "after.act");
}

TEST_F(ResMgrTest, AtNamesResolveThroughTheirShortenedForm)
{
    const std::string table = "vrnd@x.gat#varnholt.gat#abc@d.gat#no.gat#";
    mgr.ParseNameTable(table.data(), table.size());
    // "vrn_fld@x.gat": the "@" is at 7; dropping positions 3 to 5 gives "vrnd@x.gat".
    EXPECT_EQ(mgr.ResolveAlias("vrn_fld@x.gat"), "varnholt.gat");
    // An '@' before position 4 is never shortened.
    EXPECT_EQ(mgr.ResolveAlias("xabc@d.gat"), "xabc@d.gat");
    EXPECT_EQ(mgr.GetAliasedMapName("vrn_fld@x"), "varnholt");
    EXPECT_EQ(mgr.GetAliasedMapName("plain"), "plain");
}

TEST_F(ResMgrTest, PurgeAgesInUnsignedArithmetic)
{
    testsupport::ManualClock clock(0xFFFFF000u); // close to the wrap
    CRes* old = mgr.Get("old.act");
    CRes* fresh = mgr.Get("fresh.act");
    CRes* locked = mgr.Get("locked.act");
    ASSERT_TRUE(old && fresh && locked);
    locked->Lock();
    clock.Advance(2);
    mgr.Get("fresh.act"); // stamped 2 ms later
    clock.Advance(14999);
    mgr.PurgeUnused(); // old is 15,001 ms idle, fresh 14,999
    EXPECT_EQ(TestAccess<CResMgr>::GetLoadedCount(mgr, 0), 2u);
    EXPECT_EQ(mgr.FindLoaded(0, "sprite\\old.act"), nullptr);
    EXPECT_EQ(mgr.FindLoaded(0, "sprite\\fresh.act"), fresh);
    clock.Advance(100000);
    mgr.PurgeUnused();
    EXPECT_EQ(mgr.FindLoaded(0, "sprite\\locked.act"), locked);
    EXPECT_EQ(TestAccess<CResMgr>::GetLoadedCount(mgr, 0), 1u);
}

TEST_F(ResMgrTest, PurgeRightAfterStartKeepsNewResources)
{
    testsupport::ManualClock clock(100);
    mgr.Get("a.act");
    clock.Set(5000);
    mgr.PurgeUnused();
    EXPECT_EQ(TestAccess<CResMgr>::GetLoadedCount(mgr, 0), 1u);
}

TEST_F(ResMgrTest, UnlockStopsAtZero)
{
    CRes* res = mgr.Get("a.act");
    ASSERT_NE(res, nullptr);
    res->Unlock();
    res->Unlock();
    EXPECT_EQ(res->GetLockCount(), 0);
    EXPECT_EQ(res->Lock(), 1);
    mgr.UnloadUnlocked();
    EXPECT_EQ(TestAccess<CResMgr>::GetLoadedCount(mgr, 0), 1u);
    res->Unlock();
    mgr.UnloadUnlocked();
    EXPECT_EQ(TestAccess<CResMgr>::GetLoadedCount(mgr, 0), 0u);
}

TEST_F(ResMgrTest, UnloadOperationsRespectLocksExceptUnloadAndUnloadAll)
{
    CRes* a = mgr.Get("a.act");
    CRes* b = mgr.Get("b.rsm");
    CRes* c = mgr.Get("c.rsm");
    a->Lock();
    b->Lock();
    mgr.UnloadType("rsm");
    EXPECT_EQ(TestAccess<CResMgr>::GetLoadedCount(mgr, 2), 1u);
    EXPECT_EQ(mgr.FindLoaded(2, "model\\b.rsm"), b);
    (void)c;
    mgr.Unload(b);
    EXPECT_EQ(TestAccess<CResMgr>::GetLoadedCount(mgr, 2), 0u);
    // Only UnloadAll frees the locked ones, and it counts itself so that their holders know.
    EXPECT_EQ(mgr.UnloadAllCount(), 0u);
    mgr.UnloadAll();
    EXPECT_EQ(mgr.UnloadAllCount(), 1u);
    EXPECT_EQ(TestAccess<CResMgr>::GetLoadedCount(mgr, 0), 0u);
    EXPECT_EQ(log.resets.load(), 3);
    EXPECT_EQ(log.destroyed.load(), 3);
}

TEST_F(ResMgrTest, AnimatedResourcesAreSteppedUntilUnloaded)
{
    CRes* anim = mgr.Get("spin.gif");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(mgr.GetAnimatedCount(), 1u);
    mgr.UpdateAnimated();
    mgr.UpdateAnimated();
    EXPECT_EQ(log.updates.load(), 2);
    mgr.Unload(anim);
    EXPECT_EQ(mgr.GetAnimatedCount(), 0u);
    mgr.UpdateAnimated();
    EXPECT_EQ(log.updates.load(), 2);
}

using ResMgrThreads = ResMgrTest;

TEST_F(ResMgrThreads, UnloadsOnTheMainThreadWhileTheLoaderThreadGets)
{
    // The loader thread keeps loading and finding names while the main thread unloads
    // and steps them; every object is freed exactly once and none is lost.
    constexpr int kNames = 40;
    constexpr int kRounds = 200;
    std::atomic<bool> done{false};
    std::thread loader([this, &done] {
        for (int round = 0; round < kRounds; ++round)
            for (int i = 0; i < kNames; ++i)
            {
                const std::string name = "n" + std::to_string(i) + (i % 4 == 0 ? ".gif" : ".act");
                EXPECT_NE(mgr.Get(name.c_str()), nullptr);
            }
        done = true;
    });
    for (int round = 0; !done; ++round)
    {
        switch (round % 4)
        {
        case 0: mgr.UnloadType("act"); break;
        case 1: mgr.UnloadUnlocked(); break;
        case 2: mgr.UpdateAnimated(); break;
        default:
            if (CRes* hit = mgr.FindLoaded(0, "sprite\\n1.act"))
                mgr.Unload(hit);
            break;
        }
    }
    loader.join();
    const size_t live =
        TestAccess<CResMgr>::GetLoadedCount(mgr, 0) + TestAccess<CResMgr>::GetLoadedCount(mgr, 1);
    EXPECT_EQ(log.Loaded().size(), live + static_cast<size_t>(log.destroyed.load()));
    EXPECT_EQ(log.resets.load(), log.destroyed.load());
    mgr.UnloadAll();
    EXPECT_EQ(log.Loaded().size(), static_cast<size_t>(log.destroyed.load()));
    EXPECT_EQ(mgr.GetAnimatedCount(), 0u);
}

TEST_F(ResMgrThreads, FailureOnAnotherThreadIsShownOnTheMainThread)
{
    log.missing = {"model\\far.rsm"};
    std::thread loader([this] { EXPECT_EQ(mgr.Get("far.rsm"), nullptr); });
    loader.join();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(TestAccess<myResouceGetErrorMessageOutput>::GetPendingCount(mgr.GetReporter()), 1u);
    mgr.UpdateAnimated();
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(chat.size(), 3u);
    EXPECT_EQ(TestAccess<myResouceGetErrorMessageOutput>::GetPendingCount(mgr.GetReporter()), 0u);
}

class ResMgrFileTest : public ResourceFolderTest
{
};

TEST_F(ResMgrFileTest, IsExistSeesLoadedResourcesAndDataFiles)
{
    FakeLog log;
    FakeRes proto(&log, false);
    CResMgr mgr;
    mgr.RegisterType("act", "sprite\\", &proto);
    ASSERT_TRUE(WriteData("sprite/there.act", {1}));
    EXPECT_TRUE(mgr.IsExist("There.act"));
    EXPECT_TRUE(mgr.IsExistStr("sprite\\there.act"));
    EXPECT_FALSE(mgr.IsExist("absent.act"));
    EXPECT_FALSE(mgr.IsExist("there.xyz"));
    EXPECT_FALSE(mgr.IsExist("..\\there.act"));
    mgr.Get("virtual.act");
    EXPECT_TRUE(mgr.IsExist("virtual.act"));
}

TEST_F(ResMgrFileTest, LoadsTheAliasFileFromTheDataFolder)
{
    ASSERT_TRUE(dir.Write("data/resnametable.txt", std::string("a.act#b.act#\n")));
    CResMgr mgr;
    mgr.LoadNameTable("resNameTable.txt");
    EXPECT_EQ(mgr.ResolveAlias("a.act"), "b.act");
    TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, dir / "nowhere");
    mgr.LoadNameTable("resNameTable.txt");
    EXPECT_EQ(mgr.GetAliasCount(), 0u);
}

TEST(ResourceTypes, EveryTypeIsRegisteredInItsIndexOrder)
{
    const char* expected[][2] = {
        {"act", "sprite\\"}, {"rma", "model\\"},      {"gat", ""},          {"bmp", "texture\\"},
        {"tga", "texture\\"}, {"jpg", "texture\\"},  {"png", "texture\\"}, {"gif", "texture\\"},
        {"ebm", "..\\_tmpEmblem\\"}, {"str", "texture\\effect\\"}, {"gnd", ""}, {"imf", "imf\\"},
        {"rsm", "model\\"}, {"rsm2", "model\\"}, {"rsx", "model\\"}, {"gr2", "model\\3dmob\\"},
        {"pal", "palette\\"}, {"spr", "sprite\\"}, {"wav", "wav\\"}, {"rsw", ""},
    };
    CResMgr* mgr = CResMgr::GetInstance();
    ASSERT_EQ(mgr->GetTypeCount(), 20u);
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_STREQ(TestAccess<CResMgr>::GetTypeExtension(*mgr, i), expected[i][0]);
        EXPECT_STREQ(TestAccess<CResMgr>::GetTypeFolder(*mgr, i), expected[i][1]);
        EXPECT_EQ(mgr->GetTypeIndex(expected[i][0]), i);
    }
    // The two static model formats are the only types still without a loader.
    for (const char* loaded : {"act", "rma", "gat", "bmp", "tga", "jpg", "png", "gif", "ebm", "str", "gnd", "imf",
                               "rsx", "gr2", "pal", "spr", "wav", "rsw"})
        EXPECT_NE(TestAccess<CResMgr>::GetPrototype(*mgr, mgr->GetTypeIndex(loaded)), nullptr) << loaded;
}

} // namespace
