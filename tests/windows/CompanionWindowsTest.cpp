// The homunculus, mercenary and pet information windows: their text tables, feeding,
// renaming, release and the pet's command menu; the egg list.
#include "windows/companions/CompanionWindows.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/gauges/UIBarGraph4.h"
#include "controls/gauges/UIPetInfoBarGraph.h"
#include "controls/text/UIEditCtrl.h"
#include "data/pet/CPetEvolutionMgr.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/FakeText.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "windows/companions/UIHomunInfoWnd.h"
#include "windows/companions/UIMerInfoWnd.h"
#include "ui/UINormalMB.h"
#include "windows/companions/UIPetEggListWnd.h"
#include "windows/companions/UIPetInfoWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(CompanionTexts, HomunculusIntimacyBands)
{
    const std::pair<int, int> cases[] = {{-1, 676}, {0, 1022}, {3, 1022},  {4, 1021},  {10, 1021}, {11, 672},
                                         {250, 673}, {751, 674}, {911, 675}, {1000, 675}, {1001, 676}};
    for (const auto& [intimacy, msg] : cases)
        EXPECT_EQ(UIHomunInfoWnd::IntimacyText(intimacy), msg) << intimacy;
}

TEST(CompanionTexts, PetIntimacyBandsAndTheirBar)
{
    const struct
    {
        int intimacy;
        int mountedJob;
        int msg;
        int percent;
    } cases[] = {
        {50, 0, 672, 50},      {250, 0, 673, 100},   {251, 0, 669, 0},     {900, 0, 674, 100},
        {901, 0, 675, 1},      {1000, 0, 675, 100},  {30, 4051, 1021, 50}, {10, 4050, 1022, 10},
        {70, 4052, 672, 50},   {30, 4053, 672, 30},
        // Outside every band the band is empty: the bar shows 0, not a division by zero.
        {1001, 0, 676, 0},     {-5, 0, 676, 0},      {2147483647, 0, 676, 0},
    };
    for (const auto& c : cases)
    {
        const UIPetInfoWnd::IntimacyBand band = UIPetInfoWnd::BandOf(c.intimacy, c.mountedJob);
        EXPECT_EQ(band.msg, c.msg) << c.intimacy;
        EXPECT_EQ(UIPetInfoWnd::BandPercent(c.intimacy, band), c.percent) << c.intimacy;
    }
}

TEST(CompanionTexts, PetHungerAndPictureRanges)
{
    const std::pair<int, int> hunger[] = {{-1, 676}, {0, 667}, {10, 667}, {11, 668}, {26, 669},
                                          {76, 670}, {91, 671}, {100, 671}, {101, 676}};
    for (const auto& [value, msg] : hunger)
        EXPECT_EQ(UIPetInfoWnd::HungerText(value), msg) << value;
    for (int job : {1001, 3998, 20021, 31999})
        EXPECT_TRUE(UIPetInfoWnd::HasPicture(job)) << job;
    for (int job : {-1, 1000, 3999, 20020, 32000})
        EXPECT_FALSE(UIPetInfoWnd::HasPicture(job)) << job;
}

TEST(CompanionTexts, MercenaryTitlesAndContractEnd)
{
    const std::pair<int, int> titles[] = {{6017, 1181}, {6026, 1181}, {6027, 1183}, {6036, 1183},
                                          {6037, 1182}, {6046, 1182}, {6047, 1367}, {-1, 1367}};
    for (const auto& [job, msg] : titles)
        EXPECT_EQ(UIMerInfoWnd::TitleText(job), msg) << job;
    // The tests run with TZ=UTC.
    EXPECT_EQ(UIMerInfoWnd::ContractEndText(86400 * 365, "%Y-%m-%d %H:%M"), "1971-01-01 00:00");
    EXPECT_EQ(UIMerInfoWnd::ContractEndText(0, ""), "");
    EXPECT_EQ(UIMerInfoWnd::ContractEndText(0, nullptr), "");
    EXPECT_EQ(UIMerInfoWnd::ContractEndText(0, std::string(200, 'x').c_str()), "") << "longer than the buffer";
    EXPECT_EQ(AttackSpeedOf(1500), 50);
}

class CompanionWindowTest : public PlayBarFixture
{
protected:
    CompanionWindowTest()
    {
        CompanionWindows::RegisterWindowClasses();
        g_sessionMgr.m_homunId = 5001;
        g_sessionMgr.m_mercId = 5002;
        g_sessionMgr.m_petId = 5003;
        g_sessionMgr.m_homun = HomunRecord();
        g_sessionMgr.m_homun.job = 6001;
        g_sessionMgr.m_homunName = "Tumblewick";
        g_sessionMgr.m_petName = "Pebblenose";
        g_sessionMgr.m_petClass = 1100;
        g_sessionMgr.m_petIntimacy = 500;
        g_textFilter.AddWord("grimword");
    }
    ~CompanionWindowTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(CompanionWindows::RegisterWindowClasses);
        g_windowMgr.m_pendingChatLines.clear();
        g_textFilter.Clear();
        g_sessionMgr.m_homunId = g_sessionMgr.m_mercId = g_sessionMgr.m_petId = -1;
        g_sessionMgr.ResetHomunInfo();
        g_sessionMgr.ResetMercInfo();
        g_sessionMgr.m_homunName.clear();
        g_sessionMgr.m_petName.clear();
        g_sessionMgr.m_petClass = -1;
        g_sessionMgr.m_petIntimacy = 0;
        g_sessionMgr.m_petEggIndex = -1;
        CPetEvolutionMgr::Destroy();
    }
    template <typename T> T* Make(int id) { return dynamic_cast<T*>(g_windowMgr.MakeWindow(id)); }
    // Answers every modal box with the answer, keeping the texts shown.
    void Answer(int answer)
    {
        mode.step = [this, answer](int) {
            if (auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd))
            {
                asked.push_back(box->ShownText());
                box->SendMsg(nullptr, 6, answer);
            }
        };
    }
    // Whether the chat got the message (long lines wait in pieces).
    static bool ChatHas(int msgId)
    {
        std::string all;
        for (const auto& [text, colour] : g_windowMgr.m_pendingChatLines)
            all += text;
        return all.find(MsgStr(msgId)) != std::string::npos;
    }
    std::vector<PlayModeStub::Sent> SentOf(int msg) const
    {
        std::vector<PlayModeStub::Sent> out;
        for (const PlayModeStub::Sent& s : mode.sent)
            if (s.msg == msg)
                out.push_back(s);
        return out;
    }

    std::vector<std::string> asked;
};

TEST_F(CompanionWindowTest, WindowsOpenOnlyWithTheirCompanionAndTakeTheirSavedPlace)
{
    UIRectInfo& saved = g_windowMgr.Layout(LAYOUT_HOMUN_INFO);
    saved.x = 790; // off the screen: reset to the window's own default
    saved.y = 10;
    saved.width = 280;
    saved.height = 208;
    auto* homun = Make<UIHomunInfoWnd>(WID_HOMUN_INFO);
    ASSERT_NE(homun, nullptr);
    EXPECT_EQ(homun->m_x, 150);
    EXPECT_EQ(homun->m_y, 100);
    homun->Move(40, 60);
    homun->SaveInfo();
    EXPECT_EQ(saved.x, 40);
    EXPECT_EQ(saved.y, 60);
    EXPECT_EQ(homun->NameField()->GetText(), "Tumblewick");
    EXPECT_NE(Make<UIMerInfoWnd>(WID_MER_INFO), nullptr);
    EXPECT_NE(Make<UIPetInfoWnd>(WID_PET_INFO), nullptr);

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_sessionMgr.m_petId = -1;
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_PET_INFO), nullptr);
}

TEST_F(CompanionWindowTest, ANameAnswerForThePetShowsInItsOpenWindow)
{
    auto* pet = Make<UIPetInfoWnd>(WID_PET_INFO);
    ASSERT_NE(pet, nullptr);
    CGameMode game;
    const auto arrive = [&game](const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(game, PacketReader(bytes)));
    };
    arrive(PacketWriter(0x0095).U32(5003).Text("Pip", 24).Done());
    EXPECT_EQ(pet->NameField()->GetText(), "Pip");
    // The name with a title, as newer servers answer.
    arrive(PacketWriter(0x0ADF).U32(5003).U32(12).Text("Puck", 24).Text("the Bold", 24).Done());
    EXPECT_EQ(pet->NameField()->GetText(), "Puck");
    // Another actor's name leaves the pet's.
    arrive(PacketWriter(0x0ADF).U32(5004).U32(12).Text("Quill", 24).Text("", 24).Done());
    EXPECT_EQ(pet->NameField()->GetText(), "Puck");
}

TEST_F(CompanionWindowTest, TheFeedingQuestionIsTitledWithTheWordForAMessage)
{
    FakeText text;
    g_sessionMgr.m_homun.hunger = 24;
    auto* homun = Make<UIHomunInfoWnd>(WID_HOMUN_INFO);
    ASSERT_NE(homun, nullptr);
    homun->SendMsg(nullptr, 6, UIHomunInfoWnd::kFeed);
    UINormalMB* box = homun->FeedBox();
    ASSERT_NE(box, nullptr);
    const std::string title = MsgStr(UINormalMB::kTitleMsg);
    ASSERT_FALSE(title.empty());
    box->OnDraw();
    std::vector<std::string> titles;
    for (const TextDraw& d : text.draws)
        if (d.x == 6 && d.y == 2)
            titles.push_back(d.text);
    EXPECT_EQ(titles, std::vector<std::string>{title});
}

TEST_F(CompanionWindowTest, FeedingAsksFirstAndIsRefusedDuringAnExchange)
{
    g_sessionMgr.m_homun.hunger = 24;
    auto* homun = Make<UIHomunInfoWnd>(WID_HOMUN_INFO);
    ASSERT_NE(homun, nullptr);
    ASSERT_NE(homun->HungerBar()->m_curPtr, nullptr);
    EXPECT_EQ(*homun->HungerBar()->m_curPtr, 24);
    EXPECT_EQ(*homun->HungerBar()->m_maxPtr, 100);

    for (const bool exchange : {false, true})
        for (const int answer : {183, 182})
        {
            mode.sent.clear();
            g_windowMgr.m_pendingChatLines.clear();
            if (exchange)
                Open(WID_EXCHANGE);
            homun->SendMsg(nullptr, 6, UIHomunInfoWnd::kFeed);
            UINormalMB* box = homun->FeedBox();
            ASSERT_NE(box, nullptr);
            // While the question is open the window takes nothing from anyone else.
            homun->SendMsg(nullptr, 6, UIHomunInfoWnd::kClose);
            EXPECT_EQ(g_windowMgr.GetWindow(WID_HOMUN_INFO), homun);
            box->SendMsg(nullptr, 6, answer);
            EXPECT_EQ(homun->FeedBox(), nullptr);
            const bool fed = answer == 182 && !exchange;
            ASSERT_EQ(SentOf(184).size(), fed ? 1u : 0u) << exchange << answer;
            if (fed)
            {
                EXPECT_EQ(SentOf(184)[0].a, 1);
            }
            EXPECT_EQ(ChatHas(3551), answer == 182 && exchange);
        }
}

TEST_F(CompanionWindowTest, RenameRefusalsAndTheNameWaitsForTheServer)
{
    const struct
    {
        std::string name;
        int answer;
        int refusal; // 0: none
        bool sent;
        bool reset;
    } cases[] = {
        {std::string(24, 'a'), 182, 938, false, false},
        {"ab<ITEML>cd", 182, 2812, false, false},
        {"Emberpaw", 183, 0, false, true},
        {"grimword", 182, 2948, false, true},
        {"Emberpaw", 182, 0, true, false},
        {std::string(23, 'b'), 182, 0, true, false},
    };
    auto* homun = Make<UIHomunInfoWnd>(WID_HOMUN_INFO);
    ASSERT_NE(homun, nullptr);
    for (const auto& c : cases)
    {
        mode.sent.clear();
        asked.clear();
        mode.step = [&](int) {
            if (auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd))
            {
                asked.push_back(box->ShownText());
                const bool question = box->Buttons().size() == 2;
                box->SendMsg(nullptr, 6, question ? c.answer : 179);
            }
        };
        homun->NameField()->SetText(c.name.c_str());
        homun->SendMsg(nullptr, 6, UIHomunInfoWnd::kRename);
        if (c.refusal)
        {
            ASSERT_FALSE(asked.empty()) << c.name;
            EXPECT_EQ(asked.back(), MsgStr(c.refusal)) << c.name;
        }
        const auto sent = SentOf(185);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.name;
        EXPECT_EQ(homun->NameField()->GetText(), c.reset ? std::string("Tumblewick") : c.name) << c.name;
        EXPECT_EQ(g_sessionMgr.m_homunName, "Tumblewick") << "the server's answer brings the new name";
    }
    mode.step = nullptr;
}

// The switch asks the server (0x02D8, kind 3) and shows what the server answers (0x02D9,
// setting 3), not the click.
TEST_F(CompanionWindowTest, TheAutomaticFeedingSwitchShowsTheServersAnswer)
{
    struct Capture : PlayBarSessionHost
    {
        std::vector<std::vector<uint8_t>> sent;
        void SendPacket(const std::vector<uint8_t>& bytes) override { sent.push_back(bytes); }
    } host;
    g_sessionMgr.SetHost(&host);
    g_sessionMgr.m_homunAutoFeed = 0;
    auto* homun = Make<UIHomunInfoWnd>(WID_HOMUN_INFO);
    ASSERT_NE(homun, nullptr);
    UICheckBox* box = homun->AutoFeedBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCheck(), 0);
    homun->SendMsg(box, 6, UIHomunInfoWnd::kAutoFeed, 1);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0], PacketWriter(0x02D8).U32(3).U32(1).Done());
    EXPECT_EQ(box->GetCheck(), 0) << "nothing is on before the server says so";
    CGameMode game;
    for (const uint32_t on : {1u, 0u})
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(game, PacketReader(PacketWriter(0x02D9).U32(3).U32(on).Done())));
        EXPECT_EQ(box->GetCheck(), static_cast<int>(on));
    }
    g_sessionMgr.m_homunAutoFeed = 0;
    g_sessionMgr.SetHost(&sessionHost);
}

TEST_F(CompanionWindowTest, ReleaseOnlyOnOk)
{
    for (const int answer : {183, 182})
    {
        mode.sent.clear();
        g_sessionMgr.m_homun.job = 6001;
        ASSERT_NE(Make<UIHomunInfoWnd>(WID_HOMUN_INFO), nullptr);
        Answer(answer);
        g_windowMgr.GetWindow(WID_HOMUN_INFO)->SendMsg(nullptr, 6, UIHomunInfoWnd::kRelease);
        mode.step = nullptr;
        if (answer == 183)
        {
            EXPECT_TRUE(SentOf(184).empty());
            EXPECT_EQ(g_sessionMgr.m_homun.job, 6001);
            EXPECT_NE(g_windowMgr.GetWindow(WID_HOMUN_INFO), nullptr);
        }
        else
        {
            ASSERT_EQ(SentOf(184).size(), 1u);
            EXPECT_EQ(SentOf(184)[0].a, 2);
            EXPECT_EQ(g_sessionMgr.m_homun.job, -1);
            EXPECT_EQ(g_windowMgr.GetWindow(WID_HOMUN_INFO), nullptr);
        }
    }
}

TEST_F(CompanionWindowTest, MercenaryDismissalOnlyOnOk)
{
    for (const int answer : {183, 182})
    {
        mode.sent.clear();
        g_sessionMgr.m_merc.job = 6020;
        ASSERT_NE(Make<UIMerInfoWnd>(WID_MER_INFO), nullptr);
        Answer(answer);
        g_windowMgr.GetWindow(WID_MER_INFO)->SendMsg(nullptr, 6, UIMerInfoWnd::kDismiss);
        mode.step = nullptr;
        EXPECT_EQ(SentOf(186).size(), answer == 182 ? 1u : 0u);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_MER_INFO) == nullptr, answer == 182);
        EXPECT_EQ(g_sessionMgr.m_merc.job, answer == 182 ? -1 : 6020);
    }
}

TEST_F(CompanionWindowTest, PetMenuHoldsTheEvolutionsAndTheAutomaticFeeding)
{
    auto* pet = Make<UIPetInfoWnd>(WID_PET_INFO);
    ASSERT_NE(pet, nullptr);
    pet->SendMsg(nullptr, 6, UIPetInfoWnd::kCommand);
    UIWindow* menu = g_windowMgr.GetWindow(WID_COMBO_BOX_ID);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_height, 64) << "four commands without evolution data";

    g_windowMgr.DeleteWindow(WID_COMBO_BOX_ID);
    Hold(4, 9001, 7);
    g_sessionMgr.m_petEggIndex = 4;
    {
        ScopedDataFolder data;
        ASSERT_TRUE(data.Write(CPetEvolutionMgr::kDataFile, "InsertEvolutionRecipeLGU(9001, 9002, 1000, 3)\n"
                                                            "InsertEvolutionRecipeLGU(9001, 9003, 1000, 3)\n"
                                                            "InsertPetAutoFeeding(9001)\n"
                                                            "function main() return true, 'good' end"));
        ASSERT_TRUE(CPetEvolutionMgr::CreateInstance());
    }
    pet->SendMsg(nullptr, 6, UIPetInfoWnd::kCommand);
    menu = g_windowMgr.GetWindow(WID_COMBO_BOX_ID);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_height, 16 * 7);
    EXPECT_TRUE(CompanionWindows::IsAutoFeedingPet(9001));
    EXPECT_FALSE(CompanionWindows::IsAutoFeedingPet(9002));

    // Evolution needs an intimacy of 901.
    pet->SendMsg(menu, 39, UIPetInfoWnd::kMenuEvolve, 9002);
    EXPECT_TRUE(ChatHas(2576));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_PET_EVOLUTION), nullptr);
    g_sessionMgr.m_petIntimacy = 901;
    pet->SendMsg(menu, 39, UIPetInfoWnd::kMenuEvolve, 9002);
    EXPECT_NE(g_windowMgr.GetWindow(WID_PET_EVOLUTION), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_PET_INFO), nullptr) << "the pet window makes way";
    EXPECT_EQ(g_windowMgr.GetWindow(WID_COMBO_BOX_ID), nullptr);
}

TEST_F(CompanionWindowTest, PetCommandsAndFeedingRefusals)
{
    auto* pet = Make<UIPetInfoWnd>(WID_PET_INFO);
    ASSERT_NE(pet, nullptr);
    const std::pair<int, int> commands[] = {{UIPetInfoWnd::kMenuCommand2, 2},
                                            {UIPetInfoWnd::kMenuCommand4, 4},
                                            {UIPetInfoWnd::kMenuCommand3, 3}};
    for (const auto& [item, command] : commands)
    {
        mode.sent.clear();
        pet->SendMsg(nullptr, 39, item);
        ASSERT_EQ(SentOf(150).size(), 1u);
        EXPECT_EQ(SentOf(150)[0].a, command);
    }

    Open(WID_RODEX_COMPOSE);
    pet->SendMsg(nullptr, 39, UIPetInfoWnd::kMenuFeed);
    EXPECT_EQ(pet->FeedBox(), nullptr);
    EXPECT_TRUE(ChatHas(2985));
    g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);

    mode.sent.clear();
    pet->SendMsg(nullptr, 39, UIPetInfoWnd::kMenuFeed);
    ASSERT_NE(pet->FeedBox(), nullptr);
    pet->FeedBox()->SendMsg(nullptr, 6, 182);
    ASSERT_EQ(SentOf(150).size(), 1u);
    EXPECT_EQ(SentOf(150)[0].a, 1);
}

TEST_F(CompanionWindowTest, PetIntimacyUpdatesRedrawOnlyOnANewText)
{
    auto* pet = Make<UIPetInfoWnd>(WID_PET_INFO);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->IntimacyTextShown(), MsgStr(669));
    EXPECT_EQ(pet->IntimacyBar()->m_percent, 50);
    g_sessionMgr.m_petIntimacy = 1200;
    pet->SendMsg(nullptr, UIPetInfoWnd::kIntimacyMsg);
    EXPECT_EQ(pet->IntimacyTextShown(), MsgStr(676));
    EXPECT_EQ(pet->IntimacyBar()->m_percent, 0);
    g_sessionMgr.m_petName = "Thistledown";
    pet->SendMsg(nullptr, 23);
    EXPECT_EQ(pet->NameField()->GetText(), "Thistledown");
}

} // namespace

TEST_F(CompanionWindowTest, EggListPicksAnEggAndAsksToHatchIt)
{
    Hold(3, 9001, 4);
    Hold(5, 9002, 4);
    auto* list = Make<UIPetEggListWnd>(WID_PET_EGG_LIST);
    ASSERT_NE(list, nullptr);
    auto fill = [list](std::initializer_list<int> indexes) {
        list->SendMsg(nullptr, 75);
        for (int index : indexes)
            list->SendMsg(nullptr, 31, 0, index);
        list->SendMsg(nullptr, 60);
    };
    fill({3, 5});
    // A second list replaces the first rather than adding to it.
    fill({3, 5});
    ASSERT_EQ(list->Items().size(), 2u);
    EXPECT_EQ(list->Items()[1].GetItemId(), 9002);

    // OK without a choice sends nothing; Enter and Escape do nothing at all.
    list->SendMsg(nullptr, 6, UIItemIdentifyWnd::kOk);
    list->OnLBtnDown(20, UIItemIdentifyWnd::kFirstRowY + UIItemIdentifyWnd::kRowHeight + 5);
    EXPECT_EQ(list->Selection(), 1);
    list->SendMsg(nullptr, 0);
    list->SendMsg(nullptr, 1);
    EXPECT_TRUE(SentOf(UIPetEggListWnd::kHatchMsg).empty());

    list->SendMsg(nullptr, 6, UIItemIdentifyWnd::kOk);
    const auto hatch = SentOf(UIPetEggListWnd::kHatchMsg);
    ASSERT_EQ(hatch.size(), 1u);
    EXPECT_EQ(hatch[0].a, 5);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_PET_EGG_LIST), list) << "the pet packet closes it";

    // A click below the last entry or beside the rows chooses none.
    list->OnLBtnDown(20, UIItemIdentifyWnd::kFirstRowY + 3 * UIItemIdentifyWnd::kRowHeight + 5);
    EXPECT_EQ(list->Selection(), -1);
    // Cancel closes the list; closing it tells the server that no egg was taken (-1).
    list->SendMsg(nullptr, 6, UIItemIdentifyWnd::kCancel);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_PET_EGG_LIST), nullptr);
    const auto closed = SentOf(UIPetEggListWnd::kHatchMsg);
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[1].a, -1);
}

TEST_F(CompanionWindowTest, EggListScrollsPastFourRowsAndKeepsItsStateForReplays)
{
    for (int index = 2; index < 8; ++index)
        Hold(index, 9000 + index, 4);
    auto* list = Make<UIPetEggListWnd>(WID_PET_EGG_LIST);
    ASSERT_NE(list, nullptr);
    for (int index = 2; index < 8; ++index)
        list->SendMsg(nullptr, 31, 0, index);
    EXPECT_TRUE(list->ScrollActive());
    // Six entries in four rows: the first row goes from 0 to 2 at most.
    EXPECT_EQ(list->SendMsg(nullptr, 10), 2);
    EXPECT_EQ(list->SendMsg(nullptr, 10), 0);
    EXPECT_EQ(list->SendMsg(nullptr, 7, -5), -2);
    list->OnWheel(-120);
    EXPECT_EQ(list->FirstRow(), 2);
    list->OnLBtnDown(20, UIItemIdentifyWnd::kFirstRowY + 5);
    EXPECT_EQ(list->Selection(), 2) << "rows count from the first one shown";

    list->SendMsg(nullptr, 75);
    list->SendMsg(nullptr, 31, 0, 3);
    list->SendMsg(nullptr, 31, 0, 5);
    const std::vector<uint8_t> state = {0x1C, 0x57, 0, 0, 0, 0,                                  // begin
                                        0x1F, 0x57, 8, 0, 0, 0, 0x77, 0x01, 8, 0, 3, 0, 5, 0, // the list
                                        0x1D, 0x57, 0, 0, 0, 0};                                 // end
    EXPECT_EQ(list->GetReplayState(), state);
    EXPECT_FALSE(list->ScrollActive());
    EXPECT_EQ(list->FirstRow(), 0);
}
