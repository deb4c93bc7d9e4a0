// The party board windows as the player uses them over the agency manager: the board's
// pages, paging and search filters (the requests checked on a scripted web service and
// the replies completed on the test's own thread, as the frame loop completes them), the
// own-entry controls, the rows opening the registration or the application, the
// registration's checks and the application's role balloons and vanished entries.
#include "windows/party/PartyBoardWindows.h"
#include "app/CModeMgr.h"
#include "contents/CCURLMgr.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/lists/UIComboBoxDef2Wnd.h"
#include "controls/text/UIEditCtrl2.h"
#include "controls/text/UIEditCtrl5.h"
#include "controls/text/UIStaticText.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "game/handlers/PartyGuildPackets.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/UIAdvenPartyBoardWnd.h"
#include "windows/party/UIApplyForPartyWnd.h"
#include "windows/party/UIJobSlotButton.h"
#include "windows/party/UIPartyInfoWnd.h"
#include "windows/party/UIRegisterPartyWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using json = nlohmann::json;

constexpr uint32_t kPlayerAid = 2000001;
constexpr uint32_t kPlayerGid = 150001;

json Entry(uint32_t aid, const std::string& name, int minLevel, int maxLevel, int type)
{
    return {{"AID", aid},        {"GID", aid - 1850000}, {"CharName", name},      {"MinLV", minLevel},
            {"MaxLV", maxLevel}, {"Type", type},         {"Tanker", 1},           {"Healer", 0},
            {"Dealer", 1},       {"Assist", 0},          {"Memo", "memo " + name}};
}

// A page reply of count entries, the first one's account id first.
json Page(int totalPages, int count, uint32_t firstAid = 2100000)
{
    json data = json::array();
    for (int i = 0; i < count; ++i)
        data.push_back(
            Entry(firstAid + static_cast<uint32_t>(i), "Lead" + std::to_string(i), 10 + i, 40 + i, i % 7));
    return {{"Type", 1}, {"totalPage", totalPages}, {"data", data}};
}

class PartyBoardWindowsTest : public UIManagerFixture
{
protected:
    PartyBoardWindowsTest() : UIManagerFixture(800, 600)
    {
        PartyBoardWindows::RegisterWindowClasses();
        party_packets::g_partyState = party_packets::SPartyState{};
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CAdventurerAgencyMgr::RegisterWorkClasses();
        NMessageMgr::CreateInstance();
        CCURLMgr::CreateInstance();
        CAsyncWorkMgr::CreateInstance(2);
        CAdventurerAgencyMgr::CreateInstance();
        agency = CAdventurerAgencyMgr::GetInstance();
        // The manager reaches the windows as the client wires it at start-up.
        CAdventurerAgencyMgr::Hooks hooks;
        hooks.board = [](bool open)
        {
            UIWindow* w = open ? g_windowMgr.MakeWindow(WID_ADVEN_PARTY_BOARD)
                               : g_windowMgr.GetWindow(WID_ADVEN_PARTY_BOARD);
            return dynamic_cast<IAdvenPartyBoard*>(w);
        };
        hooks.applyWindow = []() -> IApplyForPartyWnd*
        { return dynamic_cast<IApplyForPartyWnd*>(Open(WID_APPLY_FOR_PARTY)); };
        hooks.closeApplyWindow = [] { g_windowMgr.DeleteWindow(WID_APPLY_FOR_PARTY); };
        hooks.chatLine = [](const std::string& text, uint32_t colour)
        { g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour)); };
        hooks.sendJoinRequest = [this](uint32_t aid, uint32_t gid) { joins.push_back({aid, gid}); };
        agency->SetHooks(std::move(hooks));
        const unsigned char token[16] = {'b', 'o', 'a', 'r', 'd', '-', 't', 'o',
                                         'k', 'e', 'n', '-', '0', '0', '0', '2'};
        g_webSignIn.Set(token, sizeof token, false);
        g_sessionMgr.SetCharName("Tessaly");
    }
    ~PartyBoardWindowsTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        CAsyncWorkMgr::DestroyInstance();
        CAdventurerAgencyMgr::DestroyInstance();
        CCURLMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        g_webSignIn.Clear();
        g_sessionMgr.SetCharName("");
        g_textFilter.Clear();
        party_packets::g_partyState = party_packets::SPartyState{};
        UnregisterWindowClasses(PartyBoardWindows::RegisterWindowClasses);
    }

    // The open window of the id (not one queued for deletion), or null.
    static UIWindow* Open(int id)
    {
        UIWindow* w = g_windowMgr.GetWindow(id);
        const auto& queue = g_windowMgr.m_deleteQueue;
        return w && std::find(queue.begin(), queue.end(), w) == queue.end() ? w : nullptr;
    }
    static UIAdvenPartyBoardWnd* Board()
    {
        return dynamic_cast<UIAdvenPartyBoardWnd*>(g_windowMgr.MakeWindow(WID_ADVEN_PARTY_BOARD));
    }
    // A page reply handled as the frame loop hands it over.
    void Arrive(const json& reply) { agency->OnLoadPartyList({"success", true}, reply.dump()); }

    // Starts the workers on a service answering these replies.
    std::unique_ptr<FakeWebService> Serve(const json& replies)
    {
        auto service = std::make_unique<FakeWebService>(replies);
        if (service->IsRunning())
            agency->SetBaseAddress(service->BaseAddress());
        g_asyncWorkMgr->Start();
        return service;
    }
    // Once the service has answered this many requests, completes them here.
    bool CompleteAll(const FakeWebService& service, size_t requests)
    {
        return service.WaitForRequests(requests) && WaitUntil(
                                                        [this]
                                                        {
                                                            g_asyncWorkMgr->ProcessResponses(1000);
                                                            return agency->GetPendingCount() == 0;
                                                        });
    }
    static std::vector<std::pair<std::string, uint32_t>> Chat() { return RecordingChatWnd::s_lines; }
    static std::pair<std::string, uint32_t> Line(int msgId) { return {MsgStr(msgId), 0x0000FF}; }

    ScopedDataFolder data;
    NumberedMsgStrings texts{data};
    CAdventurerAgencyMgr* agency = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> joins;
    ScopedRestore<int> account{g_sessionMgr.m_accountId, static_cast<int>(kPlayerAid)};
    ScopedRestore<int> character{g_sessionMgr.m_charId, static_cast<int>(kPlayerGid)};
    ScopedRestore<int> level{g_sessionMgr.m_baseLevel, 50};
    ScopedRestore<std::string> world{g_sessionMgr.m_serverName, "Orvanne"};
};

TEST_F(PartyBoardWindowsTest, TheBoardOpensWithLevelsAroundThePlayersAndWaitsForItsFirstPage)
{
    UIAdvenPartyBoardWnd* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_width, 480);
    EXPECT_EQ(board->m_height, 340);
    EXPECT_EQ(board->MinLevelEdit()->GetText(), "45");
    EXPECT_EQ(board->MaxLevelEdit()->GetText(), "55");
    for (int role = 0; role < 4; ++role)
        EXPECT_FALSE(board->RoleToggle(role)->IsOn());
    EXPECT_EQ(board->TypeCombo()->GetText(), MsgStr(3377));
    // Waiting for the first page: no paging, no refresh, every row empty and disabled.
    EXPECT_TRUE(board->PrevButton()->m_disabled);
    EXPECT_TRUE(board->NextButton()->m_disabled);
    EXPECT_TRUE(board->RefreshButton()->m_disabled);
    for (int i = 0; i < UIAdvenPartyBoardWnd::kRows; ++i)
        EXPECT_TRUE(board->Row(i)->m_disabled && !board->Row(i)->HasEntry());

    // A level of 3 keeps the lowest default at 1.
    g_windowMgr.DeleteWindow(WID_ADVEN_PARTY_BOARD);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    ScopedRestore<int> low{g_sessionMgr.m_baseLevel, 3};
    EXPECT_EQ(Board()->MinLevelEdit()->GetText(), "1");
}

TEST_F(PartyBoardWindowsTest, PagesFillTheRowsAndThePageLabelAndSetThePagingButtons)
{
    UIAdvenPartyBoardWnd* board = Board();
    agency->OnLoadPartyList({"success", true}, Page(3, 10).dump());
    EXPECT_EQ(board->PageLabel()->m_fullText, "1 / 3");
    EXPECT_TRUE(board->PrevButton()->m_disabled);
    EXPECT_FALSE(board->NextButton()->m_disabled);
    EXPECT_FALSE(board->RefreshButton()->m_disabled);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_TRUE(board->Row(i)->HasEntry());
        EXPECT_FALSE(board->Row(i)->m_disabled);
    }
    EXPECT_EQ(board->Row(3)->LevelText(), "13~43");
    EXPECT_EQ(board->Row(3)->TypeText(), MsgStr(3362));
    // The label sits centred at y 319 with the arrows three pixels off its sides.
    const UIStaticText* label = board->PageLabel();
    const int w = label->m_width - 1;
    EXPECT_EQ(label->m_x, 240 - w / 2);
    EXPECT_EQ(label->m_y, 319);
    EXPECT_EQ(board->PrevButton()->m_x, 240 - board->PrevButton()->m_width - w / 2 - 3);
    EXPECT_EQ(board->NextButton()->m_x, 240 + w / 2 + 3);

    // Turning the page greys both arrows and refresh until the page arrives.
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kNextId);
    EXPECT_EQ(board->Page(), 2);
    EXPECT_TRUE(board->PrevButton()->m_disabled && board->NextButton()->m_disabled);
    EXPECT_TRUE(board->RefreshButton()->m_disabled);
    Arrive(Page(3, 10));
    EXPECT_EQ(board->PageLabel()->m_fullText, "2 / 3");
    EXPECT_FALSE(board->PrevButton()->m_disabled);
    EXPECT_FALSE(board->NextButton()->m_disabled);

    // The last page, short: the rows past its entries are empty and disabled.
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kNextId);
    Arrive(Page(3, 4));
    EXPECT_EQ(board->PageLabel()->m_fullText, "3 / 3");
    EXPECT_FALSE(board->PrevButton()->m_disabled);
    EXPECT_TRUE(board->NextButton()->m_disabled);
    for (int i = 0; i < 10; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(board->Row(i)->HasEntry(), i < 4);
        EXPECT_EQ(board->Row(i)->m_disabled, i >= 4);
    }

    // The board shrank to one page: the page follows, and neither arrow is left.
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kPrevId);
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kPrevId);
    EXPECT_EQ(board->Page(), 1);
    Arrive(Page(1, 2));
    EXPECT_EQ(board->PageLabel()->m_fullText, "1 / 1");
    EXPECT_TRUE(board->PrevButton()->m_disabled);
    EXPECT_TRUE(board->NextButton()->m_disabled);
}

TEST_F(PartyBoardWindowsTest, SearchModePagingSendsTheSameFilterAndAFreshSearchOrRefreshStartsAtPageOne)
{
    auto service = Serve(json::array({FakeWebService::Reply("/party/list", Page(3, 10)),
                                      FakeWebService::Reply("/party/search", Page(3, 10))}));
    ASSERT_TRUE(service->IsRunning());
    UIAdvenPartyBoardWnd* board = Board();
    size_t asked = 1;
    ASSERT_TRUE(CompleteAll(*service, asked));

    // Bad level texts go back to their defaults when the search starts.
    board->MinLevelEdit()->SetText("7a");
    board->MaxLevelEdit()->SetText("");
    board->RoleToggle(2)->SetOn(true);
    board->SendMsg(board->TypeCombo(), UIComboBoxDefWnd::kChoiceMsg, 3);
    board->SearchEdit()->SetText("quiet");
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kSearchId);
    EXPECT_TRUE(board->InSearchMode());
    EXPECT_EQ(board->MinLevelEdit()->GetText(), "45");
    EXPECT_EQ(board->MaxLevelEdit()->GetText(), "55");
    ASSERT_TRUE(CompleteAll(*service, ++asked));
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kNextId);
    ASSERT_TRUE(CompleteAll(*service, ++asked));
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kNextId);
    ASSERT_TRUE(CompleteAll(*service, ++asked));
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kPrevId);
    ASSERT_TRUE(CompleteAll(*service, ++asked));
    // A new search starts over at page 1.
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kSearchId);
    ASSERT_TRUE(CompleteAll(*service, ++asked));
    EXPECT_EQ(board->Page(), 1);
    // Refresh leaves search mode: the next page is a plain list page.
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kRefreshId);
    EXPECT_FALSE(board->InSearchMode());
    ASSERT_TRUE(CompleteAll(*service, ++asked));
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kNextId);
    ASSERT_TRUE(CompleteAll(*service, ++asked));

    const struct
    {
        const char* path;
        const char* page;
    } expected[] = {{"/party/list", "1"},   {"/party/search", "1"}, {"/party/search", "2"},
                    {"/party/search", "3"}, {"/party/search", "2"}, {"/party/search", "1"},
                    {"/party/list", "1"},   {"/party/list", "2"}};
    const auto requests = service->Requests();
    ASSERT_EQ(requests.size(), std::size(expected));
    for (size_t i = 0; i < requests.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].path, expected[i].path);
        EXPECT_EQ(requests[i].Field("page"), expected[i].page);
        if (requests[i].path != std::string("/party/search"))
            continue;
        EXPECT_EQ(requests[i].Field("MinLV"), "45");
        EXPECT_EQ(requests[i].Field("MaxLV"), "55");
        EXPECT_EQ(requests[i].Field("Dealer"), "1");
        EXPECT_EQ(requests[i].Field("Tanker"), "");
        EXPECT_EQ(requests[i].Field("Type"), "3");
        EXPECT_EQ(requests[i].Field("Memo"), "quiet");
    }
    EXPECT_EQ(board->PageLabel()->m_fullText, "2 / 3");
}

TEST_F(PartyBoardWindowsTest, TheLevelBoxesTakeOnlyTheDigitsThePlayerTypes)
{
    CLanguage language;
    ScopedRestore<CLanguage*> typing{g_language, &language};
    UIAdvenPartyBoardWnd* board = Board();
    ASSERT_NE(board, nullptr);
    auto* form = dynamic_cast<UIRegisterPartyWnd*>(g_windowMgr.MakeWindow(WID_REGISTER_PARTY));
    ASSERT_NE(form, nullptr);
    for (UIEditCtrl2* edit : {board->MinLevelEdit(), board->MaxLevelEdit(), form->MinLevelEdit(),
                              form->MaxLevelEdit()})
    {
        edit->SetText("");
        g_windowMgr.SetFocusEdit(edit);
        for (char c : std::string("7a-9 x"))
            language.OnChar(c);
        EXPECT_EQ(edit->GetText(), "79");
        language.OnChar('3');
        EXPECT_EQ(edit->GetText(), "793") << "the caret stays after the digits";
        EXPECT_EQ(language.GetInputText(), "793");
    }
    g_windowMgr.SetFocusEdit(nullptr);
    // Other boxes of the board take any text.
    g_windowMgr.SetFocusEdit(board->SearchEdit());
    language.OnChar('q');
    EXPECT_EQ(board->SearchEdit()->GetText(), "q");
}

TEST_F(PartyBoardWindowsTest, ResetPutsEveryFilterBackAndLeavesSearchMode)
{
    UIAdvenPartyBoardWnd* board = Board();
    board->MinLevelEdit()->SetText("12");
    board->MaxLevelEdit()->SetText("99");
    for (int role = 0; role < 4; ++role)
        board->RoleToggle(role)->SetOn(true);
    board->SendMsg(board->TypeCombo(), UIComboBoxDefWnd::kChoiceMsg, 5);
    board->SearchEdit()->SetText("north");
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kSearchId);
    ASSERT_TRUE(board->InSearchMode());
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kResetId);
    EXPECT_FALSE(board->InSearchMode());
    EXPECT_EQ(board->MinLevelEdit()->GetText(), "45");
    EXPECT_EQ(board->MaxLevelEdit()->GetText(), "55");
    EXPECT_EQ(board->SelectedType(), 0);
    EXPECT_EQ(board->TypeCombo()->GetText(), MsgStr(3377));
    EXPECT_EQ(board->SearchEdit()->GetText(), "");
    for (int role = 0; role < 4; ++role)
        EXPECT_FALSE(board->RoleToggle(role)->IsOn());
}

TEST_F(PartyBoardWindowsTest, TheOwnEntryControlsFollowTheLeaderFlagAndTheRegisteredEntry)
{
    const struct
    {
        bool leads;
        bool registered;
        bool ownShown, registerShown, stopShown;
        int registerCaption; // 0 for none
    } cases[] = {
        {true, true, true, false, true, 0},
        {true, false, false, true, false, 3356},
        {false, true, false, true, false, 0},
        {false, false, false, true, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.leads) + "/" + std::to_string(c.registered));
        party_packets::g_partyState.leader = c.leads ? 1 : 0;
        UIAdvenPartyBoardWnd* board = Board();
        board->UpdateMyPartyControls(c.registered);
        EXPECT_EQ(board->OwnEntryRow()->m_show != 0, c.ownShown);
        EXPECT_EQ(board->OwnEntryRow()->m_disabled, !c.ownShown);
        EXPECT_EQ(board->RegisterButton()->m_show != 0, c.registerShown);
        EXPECT_EQ(board->RegisterButton()->m_disabled, !c.registerShown);
        EXPECT_EQ(board->StopButton()->m_show != 0, c.stopShown);
        if (c.registerShown)
        {
            EXPECT_EQ(board->RegisterButton()->m_text, c.registerCaption ? MsgStr(c.registerCaption) : "");
        }
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(PartyBoardWindowsTest, ARowOfTheOwnEntryOpensTheRegistrationAndAnyOtherTheApplication)
{
    UIAdvenPartyBoardWnd* board = Board();
    json reply = Page(1, 3);
    reply["data"][1] = Entry(kPlayerAid, "Tessaly", 20, 30, 4);
    reply["data"][1]["Healer"] = 1;
    reply["data"][1]["Tanker"] = 0;
    Arrive(reply);

    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kRowId, 2);
    auto* apply = dynamic_cast<UIApplyForPartyWnd*>(Open(WID_APPLY_FOR_PARTY));
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->Entry().CharName, "Lead2");
    EXPECT_EQ(apply->Entry().AID, 2100002u);

    // The player's own entry: the application goes, the registration comes filled in.
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kRowId, 1);
    EXPECT_EQ(Open(WID_APPLY_FOR_PARTY), nullptr);
    auto* registration = dynamic_cast<UIRegisterPartyWnd*>(Open(WID_REGISTER_PARTY));
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->MinLevelEdit()->GetText(), "20");
    EXPECT_EQ(registration->MaxLevelEdit()->GetText(), "30");
    EXPECT_EQ(registration->SelectedType(), 4);
    EXPECT_EQ(registration->TypeCombo()->GetText(), MsgStr(3363));
    EXPECT_EQ(registration->MemoEdit()->GetText(), "memo Tessaly");
    EXPECT_EQ(registration->LeaderLabel()->m_fullText, "Tessaly");
    const bool roles[] = {false, true, true, false};
    for (int role = 0; role < 4; ++role)
        EXPECT_EQ(registration->RoleToggle(role)->IsOn(), roles[role]) << role;

    // And back: another entry closes the registration.
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kRowId, 0);
    EXPECT_EQ(Open(WID_REGISTER_PARTY), nullptr);
    ASSERT_NE(Open(WID_APPLY_FOR_PARTY), nullptr);
    // A row past the page's entries opens nothing.
    g_windowMgr.DeleteWindow(WID_APPLY_FOR_PARTY);
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kRowId, 7);
    EXPECT_EQ(Open(WID_APPLY_FOR_PARTY), nullptr);
    EXPECT_EQ(Open(WID_REGISTER_PARTY), nullptr);
}

TEST_F(PartyBoardWindowsTest, RegistrationChecksTheLeaderTheNoteAndTheLevelsBeforeItSends)
{
    g_textFilter.AddWord("curseword");
    const struct
    {
        const char* what;
        bool leads;
        const char* minLevel;
        const char* maxLevel;
        const char* memo;
        int refusal; // 0: sent
        bool staysOpen;
    } cases[] = {
        {"not a leader", false, "10", "20", "hi", 3506, false},
        {"forbidden word", true, "10", "20", "a curseword here", 3372, true},
        {"highest below lowest", true, "30", "20", "hi", 3516, true},
        {"equal levels", true, "30", "30", "hi", 0, false},
        {"bad level texts take the defaults", true, "7a", "", "hi", 0, false},
    };
    int sent = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RecordingChatWnd::s_lines.clear();
        party_packets::g_partyState.leader = c.leads ? 1 : 0;
        auto* form = dynamic_cast<UIRegisterPartyWnd*>(g_windowMgr.MakeWindow(WID_REGISTER_PARTY));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->ActionButton()->m_id, UIRegisterPartyWnd::kRegisterId);
        for (int role = 0; role < 4; ++role)
            EXPECT_TRUE(form->RoleToggle(role)->IsOn());
        form->MinLevelEdit()->SetText(c.minLevel);
        form->MaxLevelEdit()->SetText(c.maxLevel);
        form->MemoEdit()->SetText(c.memo);
        form->SendMsg(nullptr, 0); // Enter presses the action button
        if (c.refusal)
            EXPECT_EQ(Chat(), (std::vector<std::pair<std::string, uint32_t>>{Line(c.refusal)}));
        else
            EXPECT_TRUE(Chat().empty());
        EXPECT_EQ(agency->GetPendingCount(), sent += c.refusal ? 0 : 1);
        EXPECT_EQ(Open(WID_REGISTER_PARTY) != nullptr, c.staysOpen);
        if (c.staysOpen)
        {
            EXPECT_EQ(form->MemoEdit()->GetText(), c.memo);
        }
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
    }
}

TEST_F(PartyBoardWindowsTest, AModifiedEntryGoesToTheServiceWithTheFormsValues)
{
    auto service = Serve(
        json::array({FakeWebService::Reply("/party/get",
                                           {{"Type", 1}, {"data", Entry(kPlayerAid, "Tessaly", 20, 30, 2)}}),
                     FakeWebService::Reply("/party/add", {{"Type", 1}})}));
    ASSERT_TRUE(service->IsRunning());
    party_packets::g_partyState.leader = 1;
    UIAdvenPartyBoardWnd* board = Board();
    // Opening asks for the page and, for a leader, the own entry.
    ASSERT_TRUE(CompleteAll(*service, 2));
    ASSERT_TRUE(agency->IsRegistered());
    EXPECT_NE(board->OwnEntryRow()->m_show, 0);
    EXPECT_EQ(board->OwnEntryRow()->Entry().MinLV, 20);

    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kOwnEntryId);
    auto* form = dynamic_cast<UIRegisterPartyWnd*>(Open(WID_REGISTER_PARTY));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ActionButton()->m_id, UIRegisterPartyWnd::kModifyId);
    EXPECT_EQ(form->ActionButton()->m_text, MsgStr(3376));
    form->MaxLevelEdit()->SetText("35");
    form->RoleToggle(0)->SetOn(false);
    form->SendMsg(nullptr, 6, UIRegisterPartyWnd::kModifyId);
    EXPECT_EQ(Open(WID_REGISTER_PARTY), nullptr);
    // The accepted registration refreshes the board: page 1 and the own entry again.
    ASSERT_TRUE(CompleteAll(*service, 3));
    ASSERT_TRUE(CompleteAll(*service, 5));
    const auto requests = service->Requests();
    const auto found = std::find_if(requests.begin(), requests.end(),
                                    [](const FakeWebService::Request& r) { return r.path == "/party/add"; });
    ASSERT_NE(found, requests.end());
    const auto& add = *found;
    EXPECT_EQ(add.Field("MinLV"), "20");
    EXPECT_EQ(add.Field("MaxLV"), "35");
    EXPECT_EQ(add.Field("Type"), "2");
    EXPECT_EQ(add.Field("Tanker"), "0");
    EXPECT_EQ(add.Field("Dealer"), "1");
    EXPECT_EQ(add.Field("Memo"), "memo Tessaly");
    EXPECT_EQ(add.Field("CharName"), "Tessaly");
}

TEST_F(PartyBoardWindowsTest, TheApplicationNamesTheRoleUnderThePointerOnlyOverItsIcon)
{
    const struct
    {
        int x, y, role;
    } cases[] = {{60, 100, -1}, {61, 95, 0},    {75, 111, 0}, {76, 100, -1}, {78, 100, -1},
                 {79, 100, 1},  {93, 100, 1},   {97, 100, 2}, {111, 100, 2}, {115, 100, 3},
                 {129, 100, 3}, {130, 100, -1}, {70, 94, -1}, {70, 112, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(UIApplyForPartyWnd::RoleAt(c.x, c.y), c.role) << c.x << "," << c.y;
}

TEST_F(PartyBoardWindowsTest, ApplyingToAnEntryThatVanishedClosesTheApplication)
{
    auto service =
        Serve(json::array({FakeWebService::Reply("/party/list", Page(1, 3)),
                           FakeWebService::Reply("/party/info", {{"Type", 1}, {"data", json::array()}})}));
    ASSERT_TRUE(service->IsRunning());
    UIAdvenPartyBoardWnd* board = Board();
    ASSERT_TRUE(CompleteAll(*service, 1));
    board->SendMsg(nullptr, 6, UIAdvenPartyBoardWnd::kRowId, 0);
    UIWindow* apply = Open(WID_APPLY_FOR_PARTY);
    ASSERT_NE(apply, nullptr);
    RecordingChatWnd::s_lines.clear();
    apply->SendMsg(nullptr, 6, UIApplyForPartyWnd::kApplyId);
    ASSERT_TRUE(CompleteAll(*service, 2));
    const auto requests = service->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].path, "/party/info");
    EXPECT_EQ(requests[1].Field("QueryAID"), "2100000");
    EXPECT_EQ(Open(WID_APPLY_FOR_PARTY), nullptr);
    EXPECT_EQ(Chat(), (std::vector<std::pair<std::string, uint32_t>>{{MsgStr(3443), 255}}));
    EXPECT_TRUE(joins.empty());
}

} // namespace
