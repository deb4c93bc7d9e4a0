#include "contents/CCURLMgr.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"
#include "contents/adventureragency/CLoadPartyListAsyncWork.h"
#include "contents/adventureragency/CRegisterPartyAsyncWork.h"
#include "contents/adventureragency/CStopRecruitingAsyncWork.h"
#include "contents/adventureragency/IAdvenPartyBoard.h"
#include "contents/adventureragency/IApplyForPartyWnd.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace
{

using json = nlohmann::json;
using Fields = CCURLPostHander::Fields;

// The board window as the manager sees it: what it was told, and its own page load.
class FakeBoard : public IAdvenPartyBoard
{
public:
    int totalPage = 0;
    int redraws = 0;
    int refreshes = 0;
    int stopDisabled = 0;
    std::optional<CAdvenPartyInfo> myParty;
    std::optional<bool> myControls;

    void SetTotalPage(int pages) override { totalPage = pages; }
    void RedrawPartyList() override { ++redraws; }
    void Refresh() override { ++refreshes; }
    void SetMyPartyInfo(const CAdvenPartyInfo& entry) override { myParty = entry; }
    void UpdateMyPartyControls(bool registered) override { myControls = registered; }
    void DisableStopRecruiting() override { ++stopDisabled; }

    // Opening the board or its refresh button: page 1, and the own entry for a master.
    static void LoadPage(CAdventurerAgencyMgr& mgr, int page, bool master)
    {
        mgr.RequestLoadPartyList(page);
        if (master)
            mgr.RequestLoadMyParty();
    }
};

class FakeApplyWindow : public IApplyForPartyWnd
{
public:
    std::optional<CAdvenPartyInfo> shown;
    void SetPartyInfo(const CAdvenPartyInfo& entry) override { shown = entry; }
};

struct Chat
{
    std::string text;
    uint32_t colour;
    bool operator==(const Chat&) const = default;
};

Chat Line(int msgId, uint32_t colour) { return {MsgStr(msgId), colour}; }

SAsyncWorkResult Success() { return {"success", true}; }

class CAdventurerAgencyMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CAdventurerAgencyMgr::RegisterWorkClasses();
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        ASSERT_TRUE(CCURLMgr::CreateInstance());
        ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
        ASSERT_TRUE(CAdventurerAgencyMgr::CreateInstance());
        EXPECT_FALSE(CAdventurerAgencyMgr::CreateInstance());
        mgr = CAdventurerAgencyMgr::GetInstance();
        CAdventurerAgencyMgr::Hooks hooks;
        hooks.board = [this](bool open) -> IAdvenPartyBoard* {
            if (open)
            {
                boardOpen = true;
                ++opens;
            }
            return boardOpen ? &board : nullptr;
        };
        hooks.applyWindow = [this]() -> IApplyForPartyWnd* { return applyOpen ? &apply : nullptr; };
        hooks.closeApplyWindow = [this] { applyOpen = false; };
        hooks.chatLine = [this](const std::string& text, uint32_t colour) { chat.push_back({text, colour}); };
        hooks.sendJoinRequest = [this](uint32_t aid, uint32_t gid) { joins.push_back({aid, gid}); };
        mgr->SetHooks(std::move(hooks));
        const unsigned char token[16] = {'b', 'o', 'a', 'r', 'd', '-', 't', 'o', 'k', 'e', 'n', '-', '0', '0', '0', '1'};
        g_webSignIn.Set(token, sizeof token, false);
        g_sessionMgr.SetCharName("Tessaly");
    }
    void TearDown() override
    {
        CAsyncWorkMgr::DestroyInstance();
        CAdventurerAgencyMgr::DestroyInstance();
        CCURLMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        g_webSignIn.Clear();
        g_sessionMgr.SetCharName("");
        g_sessionMgr.m_partyMembers.clear();
    }

    // Once the service has answered this many requests, completes the works here until
    // none is pending.
    bool CompleteAll(FakeWebService& service, size_t requests)
    {
        return service.WaitForRequests(requests) && WaitUntil([this] {
                   g_asyncWorkMgr->ProcessResponses(1000);
                   return mgr->GetPendingCount() == 0;
               });
    }

    // Starts the workers on a service answering these replies.
    std::unique_ptr<FakeWebService> Serve(const json& replies)
    {
        auto service = std::make_unique<FakeWebService>(replies);
        if (service->IsRunning())
            mgr->SetBaseAddress(service->BaseAddress());
        g_asyncWorkMgr->Start();
        return service;
    }

    CAdventurerAgencyMgr* mgr = nullptr;
    FakeBoard board;
    bool boardOpen = false;
    int opens = 0;
    FakeApplyWindow apply;
    bool applyOpen = false;
    std::vector<Chat> chat;
    std::vector<std::pair<uint32_t, uint32_t>> joins;
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    ScopedRestore<int> character{g_sessionMgr.m_charId, 150001};
    ScopedRestore<int> level{g_sessionMgr.m_baseLevel, 50};
    ScopedRestore<std::string> world{g_sessionMgr.m_serverName, "Orvanne"};
};

std::vector<std::string> Names(const Fields& fields)
{
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    return names;
}

TEST_F(CAdventurerAgencyMgrTest, PageRequestsSendTheCharacterFirstAndOnlyTheFiltersThatAreSet)
{
    CAdvenPartyInfo roles;
    roles.Dealer = true;
    roles.Assist = true;
    roles.MinLV = 1234567890;
    roles.Type = 3;
    roles.Memo = "quiet";
    const struct
    {
        const char* what;
        CAdvenPartyInfo filter;
        int kind;
        Fields tail;
    } cases[] = {
        {"list", CAdvenPartyInfo(), 0, {{"page", "1"}}},
        {"plain search", CAdvenPartyInfo(), 1, {{"MinLV", "0"}, {"MaxLV", "999"}, {"page", "1"}}},
        {"search",
         roles,
         1,
         {{"MinLV", "1234567890"}, {"MaxLV", "999"}, {"Dealer", "1"}, {"Assist", "1"}, {"Type", "3"}, {"Memo", "quiet"},
          {"page", "1"}}},
        {"unknown kind", roles, 2, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CLoadPartyListAsyncWork work;
        work.SetRequest(4294967295u, 150001, "Orvanne", "http://127.0.0.1:9/party/list", "token", c.filter, c.kind, 1);
        Fields expected = {{"GID", "150001"}, {"AID", "4294967295"}, {"WorldName", "Orvanne"}, {"AuthToken", "token"}};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(work.Form(), expected);
    }
}

TEST_F(CAdventurerAgencyMgrTest, RegistrationSendsEveryRoleAndTheNameTakenWithTheRequest)
{
    CAdvenPartyInfo entry;
    entry.Healer = true;
    entry.MaxLV = -5;
    CRegisterPartyAsyncWork work;
    work.SetRequest(2000001, 150001, "Orvanne", "u", "token", entry, "Tessaly");
    g_sessionMgr.SetCharName("Other"); // a rename after the request changes nothing
    EXPECT_EQ(work.Form(), (Fields{{"AID", "2000001"},
                                   {"GID", "150001"},
                                   {"AuthToken", "token"},
                                   {"WorldName", "Orvanne"},
                                   {"CharName", "Tessaly"},
                                   {"MinLV", "0"},
                                   {"MaxLV", "-5"},
                                   {"Tanker", "0"},
                                   {"Healer", "1"},
                                   {"Dealer", "0"},
                                   {"Assist", "0"},
                                   {"Type", "0"},
                                   {"Memo", ""}}));
    CStopRecruitingAsyncWork stop;
    stop.SetRequest(2000001, "Orvanne", "u", "token", 4000000000u);
    EXPECT_EQ(Names(stop.Form()), (std::vector<std::string>{"AID", "WorldName", "AuthToken", "MasterAID"}));
    EXPECT_EQ(stop.Form().back().second, "4000000000");
}

TEST_F(CAdventurerAgencyMgrTest, OpeningTheBoardAsMasterLoadsPageOneAndTheOwnEntry)
{
    auto service = Serve(json::array({
        FakeWebService::Reply("/party/list",
                              {{"Type", 1},
                               {"totalPage", 3},
                               {"data",
                                {{{"CharName", "Brannoc"}, {"AID", 2000002}, {"GID", 150002}},
                                 {{"CharName", "Ilsevel"}, {"AID", 2000003.0}, {"GID", 150003}, {"Tanker", 0},
                                  {"Healer", 1}, {"Dealer", 0}, {"Assist", 0}, {"MinLV", 20}, {"MaxLV", 60},
                                  {"Type", 2}, {"Memo", "동굴"}}}}}),
        FakeWebService::Reply("/party/get", {{"Type", 1}, {"data", {{"AID", 2000001}, {"Memo", "mine"}}}}),
    }));
    ASSERT_TRUE(service->IsRunning());
    FakeBoard::LoadPage(*mgr, 1, true);
    EXPECT_EQ(mgr->GetPendingCount(), 2);
    ASSERT_TRUE(CompleteAll(*service, 2));
    EXPECT_EQ(mgr->GetPendingCount(), 0);

    const auto requests = service->Requests();
    ASSERT_EQ(requests.size(), 2u);
    std::vector<std::string> paths = {requests[0].path, requests[1].path};
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/party/get", "/party/list"}));
    for (const auto& request : requests)
        if (request.path == "/party/list")
        {
            EXPECT_EQ(request.FieldNames(), (std::vector<std::string>{"GID", "AID", "WorldName", "AuthToken", "page"}));
            EXPECT_EQ(request.Field("page"), "1");
            EXPECT_EQ(request.Field("AuthToken"), "board-token-0001");
        }

    EXPECT_EQ(board.totalPage, 3);
    EXPECT_EQ(board.redraws, 1);
    const auto& list = *mgr->GetPartyList();
    ASSERT_EQ(list.size(), 2u);
    // Missing roles are wanted, a missing top level is 999 and a missing purpose is 1.
    CAdvenPartyInfo first;
    first.CharName = "Brannoc";
    first.AID = 2000002;
    first.GID = 150002;
    first.Tanker = first.Healer = first.Dealer = first.Assist = true;
    first.Type = 1;
    EXPECT_EQ(list[0], first);
    EXPECT_EQ(list[1].AID, 2000003u);
    EXPECT_EQ(list[1].MinLV, 20);
    EXPECT_EQ(list[1].MaxLV, 60);
    EXPECT_TRUE(list[1].Healer);
    EXPECT_FALSE(list[1].Tanker);
    EXPECT_EQ(list[1].Memo, CCURLMgr::FromUtf8("동굴"));
    ASSERT_TRUE(board.myParty.has_value());
    EXPECT_EQ(board.myParty->Memo, "mine");
    EXPECT_TRUE(mgr->IsRegistered());
}

TEST_F(CAdventurerAgencyMgrTest, PageRepliesThatAreRefusedFailedOrMalformedLeaveTheListAndBoard)
{
    mgr->OnLoadPartyList(Success(), R"({"data":[{"AID":7}],"totalPage":2})");
    ASSERT_EQ(mgr->GetPartyList()->size(), 1u);
    boardOpen = false;
    const struct
    {
        SAsyncWorkResult result;
        const char* reply;
    } cases[] = {
        {SAsyncWorkResult::Unknown(), R"({"data":[]})"},
        {Success(), R"({"Type":2,"data":[]})"},
        {Success(), R"({"Type":3,"data":[]})"},
        {Success(), "not json"},
        {Success(), R"([])"},
        {Success(), R"({"Type":"1","data":[]})"},
        {Success(), R"({"data":{"AID":1}})"},
        {Success(), R"({"data":[{"AID":"1"}]})"},
        {Success(), R"({"data":[{"AID":-1}]})"},
        {Success(), R"({"data":[{"MinLV":[1]}]})"},
        {Success(), R"({"data":[],"totalPage":"2"})"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reply);
        mgr->OnLoadPartyList(c.result, c.reply);
        EXPECT_EQ(mgr->GetPartyList()->size(), 1u);
        EXPECT_FALSE(boardOpen);
    }
    // Any other Type is carried out, and a page count of 0 keeps the board's count.
    mgr->OnLoadPartyList(Success(), R"({"Type":7,"totalPage":0})");
    EXPECT_TRUE(mgr->GetPartyList()->empty());
    EXPECT_TRUE(boardOpen); // a closed board opens again
    EXPECT_EQ(board.totalPage, 2);
    EXPECT_EQ(board.redraws, 2);
}

TEST_F(CAdventurerAgencyMgrTest, RepliesWithCommentsOrTrueAndFalseForNumbersAreRead)
{
    const struct
    {
        const char* reply;
        uint32_t aid;
        bool tanker;
    } cases[] = {
        {"{\"Type\":1, /* the page */ \"data\":[{\"AID\":7}] // one entry\n}", 7, true},
        {R"({"Type":true,"data":[{"AID":7}]})", 7, true},
        {R"({"Type":false,"data":[{"AID":7}]})", 7, true},
        {R"({"data":[{"AID":true,"Tanker":false}]})", 1, false},
        {R"({"data":[{"AID":false}]})", 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reply);
        mgr->OnLoadPartyList(Success(), R"({"data":[]})");
        const int redraws = board.redraws;
        mgr->OnLoadPartyList(Success(), c.reply);
        ASSERT_EQ(mgr->GetPartyList()->size(), 1u);
        EXPECT_EQ((*mgr->GetPartyList())[0].AID, c.aid);
        EXPECT_EQ((*mgr->GetPartyList())[0].Tanker, c.tanker);
        EXPECT_EQ(board.redraws, redraws + 1);
    }
    // A registration answered with a comment is still carried out.
    mgr->OnRegisterParty(Success(), "// stored\n{\"Type\":1}");
    EXPECT_EQ(chat, std::vector<Chat>{Line(3418, 0xFFFF64)});
    EXPECT_TRUE(mgr->IsRegistered());
}

TEST_F(CAdventurerAgencyMgrTest, RegisterAndWithdrawToggleTheFlagWithTheirChatLines)
{
    auto service = Serve(json::array({
        FakeWebService::Reply("/party/add", {{"Type", 1}}),
        FakeWebService::Reply("/party/del", {{"Type", 1}}),
    }));
    ASSERT_TRUE(service->IsRunning());
    mgr->RequestStopRecruiting(); // not registered: nothing goes
    EXPECT_EQ(mgr->GetPendingCount(), 0);
    CAdvenPartyInfo entry;
    entry.Tanker = true;
    entry.Memo = "north gate";
    mgr->RequestRegisterParty(entry);
    ASSERT_TRUE(CompleteAll(*service, 1));
    EXPECT_TRUE(mgr->IsRegistered());
    EXPECT_EQ(chat, std::vector<Chat>{Line(3418, 0xFFFF64)});
    EXPECT_EQ(opens, 1); // the closed board opens and loads itself

    mgr->RequestStopRecruiting();
    ASSERT_TRUE(CompleteAll(*service, 2));
    EXPECT_FALSE(mgr->IsRegistered());
    EXPECT_EQ(chat, (std::vector<Chat>{Line(3418, 0xFFFF64), Line(3459, 0xFFFF64)}));
    EXPECT_EQ(board.stopDisabled, 1);
    EXPECT_EQ(board.refreshes, 1);

    const auto requests = service->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Field("CharName"), "Tessaly");
    EXPECT_EQ(requests[0].Field("Tanker"), "1");
    EXPECT_EQ(requests[0].Field("Memo"), "north gate");
    EXPECT_EQ(requests[1].Field("MasterAID"), "2000001");
}

TEST_F(CAdventurerAgencyMgrTest, WithdrawalRepliesSpeakOnlyForTheOwnEntry)
{
    const uint32_t own = 2000001;
    const uint32_t other = 2000002;
    const struct
    {
        const char* what;
        SAsyncWorkResult result;
        const char* reply;
        uint32_t master;
        std::vector<Chat> chat;
        bool registeredAfter;
    } cases[] = {
        {"own accepted", Success(), R"({"Type":1})", own, {Line(3459, 0xFFFF64)}, false},
        {"own refused", Success(), R"({"Type":2})", own, {Line(3507, 255)}, true},
        {"own failed", SAsyncWorkResult::Fail(), "", own, {Line(3507, 255)}, true},
        {"own unreadable", Success(), "<", own, {}, true},
        {"other accepted", Success(), R"({"Type":1})", other, {}, true},
        {"other refused", Success(), R"({"Type":3})", other, {}, true},
        {"other failed", SAsyncWorkResult::Fail(), "", other, {}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        chat.clear();
        mgr->OnRegisterParty(Success(), "{}");
        chat.clear();
        mgr->OnStopRecruiting(c.result, c.reply, c.master);
        EXPECT_EQ(chat, c.chat);
        EXPECT_EQ(mgr->IsRegistered(), c.registeredAfter);
    }
    chat.clear();
    mgr->OnRegisterParty(Success(), R"({"Type":2})");
    EXPECT_EQ(chat, std::vector<Chat>{Line(3417, 255)});
}

TEST_F(CAdventurerAgencyMgrTest, AJoinReplySendsTheJoinRequestWithTheEntrysIds)
{
    auto service = Serve(json::array({FakeWebService::Reply(
        "/party/info", {{"Type", 1}, {"data", {{{"AID", 2000009}, {"GID", 150009}, {"MinLV", 40}, {"MaxLV", 50}}}}})}));
    ASSERT_TRUE(service->IsRunning());
    applyOpen = true;
    mgr->RequestLoadPartyInfo(2000009);
    ASSERT_TRUE(CompleteAll(*service, 1));
    EXPECT_EQ(service->Requests().at(0).Field("QueryAID"), "2000009");
    EXPECT_EQ(joins, (std::vector<std::pair<uint32_t, uint32_t>>{{2000009, 150009}}));
    ASSERT_TRUE(apply.shown.has_value());
    EXPECT_EQ(apply.shown->GID, 150009u);
    EXPECT_FALSE(applyOpen);
    EXPECT_TRUE(chat.empty());
}

TEST_F(CAdventurerAgencyMgrTest, AJoinIsRefusedByLevelOrAnExistingPartyAndAGoneEntryIsSaid)
{
    const char* entry = R"({"data":[{"AID":9,"GID":8,"MinLV":50,"MaxLV":60},{"AID":10}]})";
    const struct
    {
        const char* what;
        int level;
        bool inParty;
        const char* reply;
        std::vector<Chat> chat;
        bool joins;
    } cases[] = {
        {"lowest level", 50, false, entry, {}, true},
        {"highest level", 60, false, entry, {}, true},
        {"too low", 49, false, entry, {Line(3416, 255)}, false},
        {"too high", 61, false, entry, {Line(3416, 255)}, false},
        {"in a party", 55, true, entry, {Line(79, 255)}, false},
        {"gone", 55, false, R"({"data":[]})", {Line(3443, 255)}, false},
        {"refused", 55, false, R"({"Type":2,"data":[]})", {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        chat.clear();
        joins.clear();
        g_sessionMgr.m_baseLevel = c.level;
        g_sessionMgr.m_partyMembers.clear();
        if (c.inParty)
            g_sessionMgr.m_partyMembers.push_back(PARTY_MEMBER{});
        mgr->OnLoadPartyInfo(Success(), c.reply);
        EXPECT_EQ(chat, c.chat);
        EXPECT_EQ(joins.size(), c.joins ? 1u : 0u);
        if (c.joins)
        {
            EXPECT_EQ(joins[0], (std::pair<uint32_t, uint32_t>{9, 8}));
        }
    }
}

TEST_F(CAdventurerAgencyMgrTest, AnEntryShownOnTheBoardIsOverwrittenByTheFreshOne)
{
    mgr->OnLoadPartyList(Success(), R"({"data":[{"AID":5,"Memo":"old"},{"AID":9,"Memo":"old"}]})");
    const int redraws = board.redraws;
    g_sessionMgr.m_baseLevel = 1000; // no join: only the board changes
    mgr->OnLoadPartyInfo(Success(), R"({"data":[{"AID":9,"Memo":"new"}]})");
    EXPECT_EQ((*mgr->GetPartyList())[0].Memo, "old");
    EXPECT_EQ((*mgr->GetPartyList())[1].Memo, "new");
    EXPECT_EQ(board.redraws, redraws + 1);
}

TEST_F(CAdventurerAgencyMgrTest, OnlyQueuedRequestsCountAsPending)
{
    CAsyncWorkMgr::DestroyInstance(); // nothing can be queued now
    mgr->RequestLoadPartyList(1);
    mgr->RequestStopRecruitingOf(5);
    EXPECT_EQ(mgr->GetPendingCount(), 0);
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    mgr->RequestLoadPartyList(1);
    mgr->RequestStopRecruitingOf(5);
    EXPECT_EQ(mgr->GetPendingCount(), 2);
    mgr->OnLoadPartyList(SAsyncWorkResult::Unknown(), "");
    mgr->OnStopRecruiting(Success(), "garbage", 5);
    EXPECT_EQ(mgr->GetPendingCount(), 0);
    mgr->OnChangePartyMaster(Success(), "{}");
    EXPECT_EQ(mgr->GetPendingCount(), 0);
}

} // namespace
