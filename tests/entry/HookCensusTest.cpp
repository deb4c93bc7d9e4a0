// The start-up wiring as the client runs it: which hooks it fills, which it leaves to the
// work of open issues, and what a few of the filled ones do. Each test wires in a child
// process, since the wiring changes process-wide state (signal handlers, hook tables,
// the session's host) that later tests must not see.
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "data/item/ItemTables.h"
#include "data/social/CClanInfo.h"
#include "data/social/CPlayerNameDictionary.h"
#include "data/social/CWhisperBlockMgr.h"
#include "entry/CHookCensus.h"
#include "entry/ClientServices.h"
#include "session/CWebSignIn.h"
#include "tests/entry/WiredChild.h"
#include "foundation/shell/CShellHooks.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/handlers/SkillActionHooks.h"

#include "3dlib/RenderGlobals.h"
#include "actor/ActorHooks.h"
#include "actor/CRenderObject.h"
#include "app/ManagerSingletons.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"
#include "controls/text/ItemLinkCode.h"
#include "data/sprite/CSpriteDataInfoMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/CodePageText.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "game/mode/CPartialShutDownSchedule.h"
#include "game/mode/CTimeScheduler.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/SDragState.h"
#include "platform/time/CalendarClock.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/support/ManualCalendar.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "ui/UIDragInfo.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The tags of the issues open for the subsystems still to come.
const std::set<std::string> kOpenIssues = {
    "NC1", "IN1", "X2",  "X3",  "RP1", "UF1", "HU1", "IT1", "N1",  "DM1", "DM2", "PR1", "LA1",
    "EF1", "XL1", "HU2", "HU3", "HU4", "HU5", "IT2", "LA2", "PR2", "LR1", "LR2", "EF2",
    "EF3", "SK1", "EQ1", "SO1", "WB1", "WB2", "DM3", "SO2", "TR1", "PG1", "EV1"};

} // namespace

TEST(HookCensus, EveryHookTheWiringLeavesEmptyIsListedWithTheIssueThatFillsIt)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            std::map<std::string, bool> filled;
            for (const CHookCensus::Entry& e : CHookCensus::List())
            {
                if (!filled.emplace(e.name, e.filled).second)
                    out << e.name << ": counted twice\n";
            }
            std::set<std::string> expected;
            for (const CHookCensus::Unfilled& u : CHookCensus::Expected())
            {
                expected.insert(u.name);
                auto it = filled.find(u.name);
                if (it == filled.end())
                    out << u.name << ": listed as empty but no such hook\n";
                else if (it->second)
                    out << u.name << ": filled now, take it off the list\n";
                if (u.issue && !kOpenIssues.count(u.issue))
                    out << u.name << ": " << u.issue << " is not an open issue\n";
            }
            for (const auto& [name, isFilled] : filled)
                if (!isFilled && !expected.count(name))
                    out << name << ": empty after the start-up wiring and not listed\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");

    // Empty hooks whose work has no issue yet are shown, for the issues to be filed.
    for (const CHookCensus::Unfilled& u : CHookCensus::Expected())
        if (!u.issue)
            std::printf("hook waiting for an issue: %s\n", u.name);
}

TEST(HookCensus, EveryPlaceholderWindowIsListedWithTheIssueThatBuildsIt)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            std::set<int> now;
            for (int id : CHookCensus::PlaceholderWindows())
                now.insert(id);
            std::set<int> listed;
            for (const CHookCensus::Placeholder& p : CHookCensus::ExpectedPlaceholders())
            {
                if (!listed.insert(p.id).second)
                    out << p.id << ": listed twice\n";
                const UIWindowIdRow* row = UIWindowIdTable::Find(p.id);
                if (!row)
                    out << p.id << ": listed but not a window id of the factory\n";
                else if (!now.count(p.id))
                    out << p.id << " " << row->name << ": has its class now, take it off the list\n";
                if (!p.issue || !kOpenIssues.count(p.issue))
                    out << p.id << ": " << (p.issue ? p.issue : "no issue") << " is not an open issue\n";
            }
            for (int id : now)
                if (!listed.count(id))
                    out << id << " " << UIWindowIdTable::Find(id)->name
                        << ": still the placeholder and not listed\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

// A window class registered for an id takes it out of the placeholders; the framework's
// own input-method windows never are placeholders.
TEST(HookCensus, AWindowWithItsClassIsNoPlaceholder)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            // With every window built, one made a placeholder again shows the way back.
            if (CHookCensus::PlaceholderWindows().empty())
                TestAccess<UIWindowFactory>::Remove(WID_STYLING_SHOP);
            const std::vector<int> before = CHookCensus::PlaceholderWindows();
            if (before.empty())
                return std::string("no placeholder to take");
            const int id = before.front();
            struct Built : UIWindow
            {
            };
            UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new Built; });
            const std::vector<int> after = CHookCensus::PlaceholderWindows();
            if (std::count(after.begin(), after.end(), id) != 0 || after.size() + 1 != before.size())
                out << "a registered class left id " << id << " among the placeholders\n";
            for (int framework : {51, 52, 85})
                if (UIWindowFactory::IsPlaceholder(framework))
                    out << framework << " is the framework's own and counted as a placeholder\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

TEST(HookCensus, TheReportCountsBothListsAsTheCodeHasThem)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            const std::string report = CHookCensus::Report();
            const std::string hooks =
                "Hooks the start-up wiring leaves empty: " + std::to_string(CHookCensus::Expected().size()) +
                "\n";
            const std::string windows = "Window ids whose class is still the placeholder: " +
                                        std::to_string(CHookCensus::ExpectedPlaceholders().size()) + "\n";
            if (report.find(hooks) != 0)
                out << "the report does not open with " << hooks;
            const size_t windowsAt = report.find(windows);
            if (windowsAt == std::string::npos)
                out << "the report lacks " << windows;
            for (const CHookCensus::Unfilled& u : CHookCensus::Expected())
            {
                const std::string line =
                    std::string("  ") + u.name + " (" + (u.issue ? u.issue : "no issue yet") + ")\n";
                const size_t at = report.find(line);
                if (at == std::string::npos || at > windowsAt)
                    out << "no hook line " << line;
            }
            for (const CHookCensus::Placeholder& p : CHookCensus::ExpectedPlaceholders())
            {
                const UIWindowIdRow* row = UIWindowIdTable::Find(p.id);
                const std::string line = "  " + std::to_string(p.id) + " " + (row ? row->name : "?") + " " +
                                         (row ? row->className : "?") + " (" + (p.issue ? p.issue : "") +
                                         ")\n";
                const size_t at = report.find(line);
                if (at == std::string::npos || at < windowsAt)
                    out << "no window line " << line;
            }
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

TEST(HookCensus, OnlyTheLoneCensusArgumentAsksForTheCensus)
{
    struct Case
    {
        std::vector<std::string> args;
        bool census;
    };
    const Case cases[] = {
        {{"velkaris", "--census"}, true},  {{"velkaris"}, false},
        {{"velkaris", "1vel1"}, false},    {{"velkaris", "--census", "1vel1"}, false},
        {{"velkaris", "--CENSUS"}, false}, {{"velkaris", "--census="}, false},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> copies = c.args;
        std::vector<char*> argv;
        for (std::string& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(CHookCensus::IsCensusCommand(static_cast<int>(c.args.size()), argv.data()), c.census)
            << c.args.back();
    }
}

TEST(HookCensus, ItemLinksMustNameAnItemThePlayerHolds)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            CTagMgr::CreateInstance();
            auto link = [](int itemId)
            { return "look <ITEML>000000" + CTagMgr::EncodeBase62(itemId) + "</ITEML>"; };
            ITEM_RECORD potion;
            potion.SetItemId(501);
            potion.index = 2;
            potion.count = 3;
            g_sessionMgr.m_inventory.push_back(potion);
            ITEM_RECORD cartItem = potion;
            cartItem.SetItemId(909);
            g_sessionMgr.m_cart.push_back(cartItem);
            if (g_tagMgr->HasUnheldItemLink(link(501)))
                out << "an inventory item was refused\n";
            if (g_tagMgr->HasUnheldItemLink(link(909)))
                out << "a cart item was refused\n";
            if (!g_tagMgr->HasUnheldItemLink(link(4242)))
                out << "an item the player does not hold passed\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

TEST(HookCensus, ItemLinksInChatNameTheirItemAfterTheStartUpWiring)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            ScopedDataFolder data;
            data.Write("data\\EventIdNum2ItemDisplayNameTable.txt", "1207#Test_Blade#\r\n");
            data.Write("data\\ItemMoveInfoV5.txt", "// none\r\n");
            LoadItemTables();
            ITEM_RECORD held;
            held.SetItemId(1207);
            held.identified = true;
            held.locationBits = 2;
            held.refineLevel = 4;
            const std::string code = ItemLinkCode::FromItem(held);
            ITEM_RECORD linked;
            if (!ItemLinkCode::ToItem(code, linked))
                out << "the link code of an item was refused\n";
            else
            {
                if (linked.GetItemId() != 1207 || linked.refineLevel != 4)
                    out << "the link names another item\n";
                if (linked.name != "Test Blade" || linked.name != CSessionMgr::GetItemDisplayName(held))
                    out << "the link's name is not the item table's: " << linked.name << "\n";
            }
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

TEST(HookCensus, TypedChatGoesByTheChatModeOnlyWhileThePlayerHasThatCompany)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            const auto msg = [](int chatMode)
            {
                CChatCommandExecutor::s_chatSendMode = chatMode;
                return g_uiManagerHooks.chatMessage();
            };
            // Without a party, guild or clan every mode sends normal chat.
            for (const int chatMode : {0, 1, 2, 3})
                if (msg(chatMode) != 6)
                    out << "mode " << chatMode << " alone sent " << msg(chatMode) << "\n";
            PARTY_MEMBER member;
            member.accountId = 7;
            member.name = "Brisk";
            g_sessionMgr.AddPartyMember(member);
            g_clanInfo.clanId = 3;
            if (msg(1) != 66)
                out << "party mode with a party sent " << msg(1) << "\n";
            if (msg(3) != 289)
                out << "clan mode in a clan sent " << msg(3) << "\n";
            if (msg(0) != 6)
                out << "normal mode sent " << msg(0) << "\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

// The server's shutdown notice at the login leaves a countdown with the time scheduler,
// which outlives the switch to the game: 40 minutes before the target its first notice
// is due when 30 are left.
TEST(HookCensus, TheShutdownNoticeLeavesACountdownWithTheTimeScheduler)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            testsupport::ManualCalendar calendar(1000000);
            if (!CTimeScheduler::GetInstance())
                CTimeScheduler::CreateInstance();
            CTimeScheduler& scheduler = *CTimeScheduler::GetInstance();
            const size_t before = scheduler.GetCount();
            if (!g_shellHooks.session.startShutdownCountdown)
                return std::string("no countdown hook");
            g_shellHooks.session.startShutdownCountdown(1000000 + 2400, 1000000);
            if (scheduler.GetCount() != before + 1)
                return std::string("no countdown scheduled");
            const auto* countdown = dynamic_cast<const CPartialShutDownSchedule*>(
                scheduler.FindSchedule(CSchedule::NextId() - 1));
            if (!countdown)
                return std::string("the new schedule is no countdown");
            if (countdown->m_targetTime != 1000000 + 2400 || countdown->m_interval != 600 || !countdown->m_active)
                out << "countdown to " << countdown->m_targetTime << " every " << countdown->m_interval << "\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

TEST(HookCensus, ScriptsBuildTheSkillTreeAndKeysStopTheToggledSkill)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            CLuaBridge lua;
            lua.Open();
            const std::string script = "c_AddSkillList(2, 5, 'SK_FIRST', 1, 2, 3)\n"
                                       "c_AddSkillList(2, 6, '', 1, 2, 3)\n"
                                       "c_AddNeedSkillList(5, 4, 10)\n"
                                       "c_AddNeedSkillList(6, 4, 10)\n";
            const bool ran = lua.RunBuffer(script.data(), static_cast<int>(script.size()));
            if (!ran)
                out << "the script did not run\n";
            const CSkillInfo* skill = g_sessionMgr.m_playerSkills.FindTreeSkill(5);
            if (!skill || !skill->valid || skill->idName != "SK_FIRST" ||
                std::array<int, 3>{skill->treePos, skill->maxLevel, skill->raisable} != std::array<int, 3>{1, 2, 3})
                out << "skill 5 is not in the tree as the script gave it\n";
            else if (skill->needSkills != std::vector<CSkillInfo::NeedSkill>{{4, 10}})
                out << "skill 5 lacks its prerequisite\n";
            if (g_sessionMgr.m_playerSkills.FindTreeSkill(6))
                out << "a skill without an id name went into the tree\n";

            // A key release ends the toggled skill (its request has no connection to go to).
            g_sessionMgr.SetStateFlag({CSessionMgr::kToggledSkillEntry, 1, 0});
            g_shellHooks.session.stopToggledSkill();
            if (g_sessionMgr.GetStateFlag(CSessionMgr::kToggledSkillEntry) != 0)
                out << "the toggled skill is still on\n";
            if (g_rendererHooks.isPlayerInState3())
                out << "the scene darkens without a game mode\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

TEST(HookCensus, TheSkillScriptsNameTheSkillAndSayWhetherItsLevelIsChosen)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            if (!g_uiManagerHooks.skillIdName || g_sessionMgr.IsLevelUseSkill(28) ||
                g_uiManagerHooks.skillIdName(28) != "Zero Skill")
                out << "without scripts a skill has an id name or a chosen level\n";
            if (!g_skillActionHooks.skillName || g_skillActionHooks.skillName(28) != "Unknown-Skill")
                out << "without scripts a skill has a name\n";
            CLuaBridge lua;
            lua.Open();
            const std::string script =
                "function GetSkillIdName(id) if id == 28 then return 'SK_BOLT' end end\n"
                "function IsLevelUseSkill(id) return id == 28 end\n"
                "function GetSkillName(id) return 'name ' .. id end\n";
            if (!lua.RunBuffer(script.data(), static_cast<int>(script.size())))
                out << "the script did not run\n";
            g_sessionMgr.m_sessionLua = &lua;
            if (g_uiManagerHooks.skillIdName(28) != "SK_BOLT")
                out << "skill 28 lacks its id name\n";
            if (g_uiManagerHooks.skillIdName(29) != "Zero Skill")
                out << "a skill the script does not name has an id name\n";
            if (g_skillActionHooks.skillName(5042) != "name 5028")
                out << "skill 5042 is not named as 5028\n";
            if (!g_sessionMgr.IsLevelUseSkill(28) || g_sessionMgr.IsLevelUseSkill(29))
                out << "the level-use test does not follow the script\n";
            g_sessionMgr.m_sessionLua = nullptr;
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

TEST(HookCensus, TheGameModesWorldAnswersTheRenderersSkyFog)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            if (g_rendererHooks.worldBackgroundFog())
                out << "fog without a world\n";
            CWorld world;
            g_actorHooks.currentWorld = [&world] { return &world; };
            if (g_rendererHooks.worldBackgroundFog())
                out << "fog before the sky asked for it\n";
            world.backgroundFog = 1;
            if (!g_rendererHooks.worldBackgroundFog())
                out << "no fog while the sky asks for it\n";
            g_actorHooks.currentWorld = nullptr;
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

// Leaving the program queues the display report through the async work, and the
// teardown's count sees it until the report's completion has run. The workers are not
// started: the test takes the queued report and completes it itself.
TEST(HookCensus, LeavingQueuesTheDisplayReportAndCountsItUntilItCompletes)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            const CShellHooks::Web& web = g_shellHooks.web;
            if (!NMessageMgr::CreateInstance() || !CAsyncWorkMgr::CreateInstance(2))
                return std::string("the async work manager was not made");
            if (web.pendingRequests() != 0)
                out << "pending before leaving\n";
            web.requestSaveAndClose(true);
            if (web.pendingRequests() != 1)
                out << "the report is not pending: " << web.pendingRequests() << "\n";
            NAsyncWorkPtr report = g_asyncWorkMgr->GetRequestQueue()->Pop();
            if (!report || report->GetPoolName() != "Save DisplayLog")
                out << "no display report was queued\n";
            else
            {
                report->Run();
                report->OnComplete();
            }
            if (web.pendingRequests() != 0)
                out << "the report is still pending after its completion\n";
            report.Release();
            CAsyncWorkMgr::DestroyInstance();
            NMessageMgr::DestroyInstance();
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

// Start-up registers the sixteen web works' pools by their exact names before the async
// work manager is made, and the teardown's count includes the shop backup's saves.
TEST(HookCensus, TheWebPoolsAreRegisteredByNameAndTheShopBackupsSavesAreCounted)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            if (!NMessageMgr::CreateInstance() || !CAsyncWorkMgr::CreateInstance(2))
                return std::string("the async work manager was not made");
            // Every web request's pool, and the work it hands out goes back to it by the
            // work's own pool name.
            for (const char* name : {"AccountLinkedUserData_Load", "AccountLinkedUserData_Save",
                                     "CharacterLinkedUserData_Load", "CharacterLinkedUserData_Save",
                                     "TwitterData_Send", "Emblem_Upload", "Emblem_Download",
                                     "MerchantStoreInformation_Load", "MerchantStoreInformation_Save",
                                     "PartyList_Load", "MyParty_Load", "Register_Party", "Stop_Recruiting",
                                     "Change_PartyMaster", "PartyInfo_Load", "Save DisplayLog"})
            {
                NAsyncWorkPtr work = g_asyncWorkMgr->MakeWork(name);
                if (!work)
                    out << "no pool " << name << "\n";
                else if (work->GetPoolName() != name)
                    out << "the work of pool " << name << " goes back to " << work->GetPoolName() << "\n";
            }
            if (g_asyncWorkMgr->MakeWork("Save_DisplayLog"))
                out << "a pool answers a name it does not have\n";
            if (!CMCStoreInfoBackup::CreateInstance())
                return std::string("the shop backup was not made");
            CMCStoreInfoBackup::GetInstance()->Save(CMCStoreInfoBackup::kSellingShop);
            if (g_shellHooks.web.pendingRequests() != 1)
                out << "the shop backup's save is not pending: " << g_shellHooks.web.pendingRequests() << "\n";
            CMCStoreInfoBackup::DestroyInstance();
            CAsyncWorkMgr::DestroyInstance();
            NMessageMgr::DestroyInstance();
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

TEST(HookCensus, ADropOverAWindowHandsItTheGameModesDrag)
{
    const std::string problems = InWiredChild(
        []
        {
            // A window that keeps the drag record of the drop it gets.
            struct DropTarget : UIWindow
            {
                void OnDrop(int, int, UIDragInfo* drag) override
                {
                    ++drops;
                    if (drag)
                        got = *drag;
                    sawRecord = drag != nullptr;
                }
                int drops = 0;
                bool sawRecord = false;
                UIDragInfo got;
            };
            auto* target = new DropTarget;
            target->Create(50, 50);
            target->Move(10, 10);
            g_windowMgr.AddWindow(target);
            SDragState drag;
            drag.sourceKind = 8;
            drag.itemNumber = 5;
            drag.shortcutFlag = 1;
            drag.extra = 3;
            std::ostringstream out;
            if (!g_gameModeHooks.dropOnWindow || !g_gameModeHooks.dropOnWindow(20, 20, drag))
                out << "the drop was not offered to the window under it\n";
            else if (!target->sawRecord)
                out << "the window got the drop without the drag\n";
            else if (target->got.values[0] != 8 || target->got.values[1] != 5 || target->got.flag2 != 1 ||
                     target->got.value != 3)
                out << "the drag record does not carry the drag\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

// The factory's step makes the sprite action tables, and render objects whose action file
// the tables name play the tables' delay and frame count in place of the file's.
TEST(HookCensus, SpritesTheTablesNamePlayTheTablesDelaysAndFrameCounts)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            if (!g_actorHooks.frameDelay || !g_actorHooks.frameCount)
                out << "the sprite table hooks are empty after the wiring\n";
            ManagerStep* step = FindManagerStep("CSpriteDataInfoMgr");
            if (!step || !step->create || !step->init)
                return out.str() + "the factory has no creator for the sprite tables\n";
            if (g_actorHooks.frameDelay("ruroze.act", 64) != 0.0f)
                out << "a table answered before the factory made it\n";
            if (!step->create() || !step->init() || !g_spriteDataInfoMgr)
                return out.str() + "the factory step did not make the tables\n";

            testsupport::ManualClock clock{5000};
            ActorTestFiles files;
            struct Case
            {
                const char* name; // UTF-8, as the disk names the file
                int action;
                float delay; // ticks of 24 ms
                int frames;
            } cases[] = {
                {"검사_남", 1, 3.0f, 8}, // walking
                {"ruroze", 8, 2.5f, 18},
                {"FACEWORM", 2, 6.0f, 20},  // the resource layer lowers the name: no key
                {"tablefree", 1, 6.0f, 20}, // the file's own values
            };
            for (const Case& c : cases)
            {
                // Nine actions of eight directions, each 20 frames at 6 ticks.
                files.WriteAt(c.name, std::vector<int>(72, 20), std::vector<float>(72, 6.0f));
                // The client names files in code page 949.
                std::string name;
                Utf8ToMultiByte(&name, c.name, 949);
                CRenderObject object;
                object.SetAct((name + ".act").c_str());
                object.direction = 2;
                object.SetAction(c.action * 8, 0, CRenderObject::kPlayOnce);
                if (object.GetFrameDelay() != c.delay)
                    out << c.name << " plays at " << object.GetFrameDelay() << " ticks\n";
                // Halfway through the last frame, then long after: it holds the last one.
                const auto lastFrameMs = static_cast<uint32_t>(c.delay * 24.0f * (static_cast<float>(c.frames) - 0.5f));
                clock.Advance(lastFrameMs);
                object.UpdateMotion();
                const int atLast = object.motionIndex;
                clock.Advance(5000);
                object.UpdateMotion();
                if (atLast != c.frames - 1 || object.motionIndex != c.frames - 1)
                    out << c.name << " shows frames " << atLast << " and " << object.motionIndex << "\n";
            }
            CSpriteDataInfoMgr::DestroyInstance();
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

TEST(HookCensus, ANewLoginConnectionForgetsTheLastServersPlayerLists)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            g_playerNameDictionary.AddName(150001, "Wren");
            CWhisperBlockMgr::Instance().Add("Brook");
            CWhisperBlockMgr::Instance().SetTracking(true);
            if (!g_loginServices.newLoginConnection)
                return std::string("no login hook");
            g_loginServices.newLoginConnection();
            if (g_playerNameDictionary.GetName(150001) == "Wren")
                out << "a player's name outlived the login\n";
            if (!CWhisperBlockMgr::Instance().Names().empty() || CWhisperBlockMgr::Instance().IsTracking())
                out << "the whisper block list outlived the login\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

// The web sign-in the login server handed out is wiped when the login window comes back,
// so no later web request of another account carries it.
TEST(HookCensus, TheLoginWindowComingBackWipesTheWebSignIn)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            if (!g_loginServices.webData.tokenReceived || !g_loginServices.webData.reset)
                return std::string("no web sign-in hooks");
            for (int i = 0; i < 16; ++i)
                g_loginSession.webToken[i] = static_cast<uint8_t>(0x41 + i);
            g_loginServices.webData.tokenReceived();
            if (g_webSignIn.Token() != "ABCDEFGHIJKLMNOP")
                out << "the accept's token was not kept\n";
            g_loginServices.webData.reset();
            if (!g_webSignIn.Token().empty())
                out << "the token outlived the return to the login window\n";
            return out.str();
        });
    EXPECT_EQ(problems, "");
}
