#include "3dlib/CDCBitmap.h"
#include "app/net/PacketReader.h"
#include "controls/buttons/UIBitmapButton.h"
#include "game/handlers/PartyBookingPackets.h"
#include "tests/windows/PartyBookingFixture.h"
#include "tests/windows/UISeekPartyMBWndAccess.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "game/handlers/PartyBookingPackets.h"
#include "tests/support/RecordWriters.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/PartyBookingFixture.h"
#include "windows/party/UIJobListWnd.h"
#include "windows/party/UISeekPartyListWnd.h"
#include "windows/party/UISeekPartyMBWnd.h"
#include "windows/party/UISeekPartyWnd.h"

#include <gtest/gtest.h>

namespace
{

using Bytes = std::vector<uint8_t>;

PARTY_BOOKING_ENTRY ListEntry(int index, const char* name, int level = 10, int mapCode = 0x0100,
                              std::array<int16_t, 6> jobs = {5, -1, -1, -1, -1, -1})
{
    PARTY_BOOKING_ENTRY e;
    e.index = index;
    e.name = name;
    e.level = static_cast<int16_t>(level);
    e.mapCode = static_cast<int16_t>(mapCode);
    e.jobs = jobs;
    return e;
}

Bytes BookingPacket(uint16_t id, std::initializer_list<int> words16, int tail32 = -1)
{
    Bytes out;
    UIWindowPackets::Put16(out, id);
    for (int w : words16)
        UIWindowPackets::Put16(out, w);
    if (tail32 >= 0)
        UIWindowPackets::Put32(out, tail32);
    return out;
}

// A search request as the server reads it.
Bytes Search(int level, int mapCode, int jobCode, int lastIndex)
{
    Bytes out = BookingPacket(0x0804, {level, mapCode, jobCode}, lastIndex);
    UIWindowPackets::Put16(out, 10);
    return out;
}

class PartyBookingWindows : public PartyBookingFixture
{
protected:
    UISeekPartyListWnd* OpenList()
    {
        return dynamic_cast<UISeekPartyListWnd*>(g_windowMgr.MakeWindow(WID_SEEK_PARTY_LIST));
    }
    UISeekPartyMBWnd* OpenRegistration()
    {
        return dynamic_cast<UISeekPartyMBWnd*>(g_windowMgr.MakeWindow(WID_SEEK_PARTY_MB));
    }
    // The player picks a line: the combo shows it and tells its window.
    static void Choose(UIWindow* window, UIComboBoxDefWnd* combo, int position)
    {
        combo->SetCurSel(position);
        window->SendMsg(combo, UIComboBoxDefWnd::kChoiceMsg, position);
    }
    static bool Open(int id) { return WindowOpen(id); }
    void Receive(const Bytes& bytes, void (*handler)(const PacketReader&)) { handler(PacketReader(bytes)); }
};

TEST_F(PartyBookingWindows, FindSendsTheSearchOrRefusesTheLevel)
{
    // Level 0, any map, any job, from index 0, ten results: byte for byte.
    const Bytes anyBooking{0x04, 0x08, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 10, 0};
    const struct
    {
        const char* level;
        int region, map, category, job;
        Bytes packet;      // empty: nothing sent
        std::string box;   // the message box shown, empty for none
        std::string title; // the title after the search, empty: not checked
    } cases[] = {
        {"", 0, 0, 0, 0, anyBooking, "", Msg(1765)},
        {"60", 1, 2, 3, 2, Search(60, 0x0102, 13, 0), "", Msg(1765) + " Level: 60 Map: North n_three Job: " + Msg(1637)},
        {"200", 2, 1, 1, 3, Search(200, 0x0201, 4, 0), "", ""},
        {"007", 0, 0, 8, 7, Search(7, 0, 63, 0), "", ""},
        {"201", 0, 0, 0, 0, Bytes{}, Msg(2601) + " 200", ""},
        {"6a", 0, 0, 0, 0, Bytes{}, Msg(1770), ""},
        {"-1", 0, 0, 0, 0, Bytes{}, Msg(1770), ""},
    };
    for (const auto& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        sent.clear();
        mode.boxes.clear();
        UISeekPartyListWnd* list = OpenList();
        ASSERT_NE(list, nullptr);
        list->LevelEdit()->SetText(c.level);
        Choose(list, list->RegionCombo(), c.region);
        Choose(list, list->MapCombo(), c.map);
        Choose(list, list->CategoryCombo(), c.category);
        Choose(list, list->JobCombo(), c.job);
        list->SendMsg(nullptr, 6, UISeekPartyListWnd::kFindId);
        EXPECT_EQ(sent, c.packet.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.packet}) << c.level;
        EXPECT_EQ(mode.boxes, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.level;
        if (!c.title.empty())
        {
            EXPECT_EQ(list->TitleLabel()->m_fullText, c.title);
        }
    }
}

TEST_F(PartyBookingWindows, RepeatingASearchSendsNothingAndAChangeClearsTheRows)
{
    UISeekPartyListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->LevelEdit()->SetText("60");
    list->SendMsg(nullptr, 6, UISeekPartyListWnd::kFindId);
    const PARTY_BOOKING_ENTRY page[] = {ListEntry(1, "A", 60)};
    g_partyBookingMgr.AddSearchResults(page, 1, false);
    list->SendMsg(nullptr, 6, UISeekPartyListWnd::kFindId);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(g_partyBookingMgr.RowCount(), 1);
    list->LevelEdit()->SetText("61");
    list->SendMsg(nullptr, 6, UISeekPartyListWnd::kFindId);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(g_partyBookingMgr.RowCount(), 0);
    EXPECT_EQ(g_partyBookingMgr.filter.level, 61);
}

TEST_F(PartyBookingWindows, RowsScrollByPagesAndAnswerThePointer)
{
    UISeekPartyListWnd* list = OpenList();
    std::vector<PARTY_BOOKING_ENTRY> page;
    for (int i = 0; i < 7; ++i)
        page.push_back(ListEntry(i + 1, "Row"));
    g_partyBookingMgr.AddSearchResults(page.data(), 7, false);
    list->UpdateScrollBar();
    EXPECT_TRUE(list->IsScrollable());
    EXPECT_EQ(list->SendMsg(nullptr, 10), 2) << "a page down from row 0 stops at row 2";
    EXPECT_EQ(list->FirstRow(), 2);
    EXPECT_EQ(list->SendMsg(nullptr, 10), 0);
    EXPECT_EQ(list->SendMsg(nullptr, 9), -2);

    const struct
    {
        int x, y, row;
    } points[] = {{30, 125, 0}, {30, 164, 1}, {30, 280, 4}, {19, 125, -1}, {531, 125, -1}, {30, 119, -1},
                  {30, 321, -1}};
    for (const auto& p : points)
        EXPECT_EQ(list->RowAtPoint(p.x, p.y), p.row) << p.x << "," << p.y;
    list->SendMsg(nullptr, 7, 3);
    EXPECT_EQ(list->RowAtPoint(30, 125), 2);
    list->OnLBtnDown(30, 170);
    EXPECT_EQ(list->SelectedRow(), 3);
}

TEST_F(PartyBookingWindows, TheBottomEdgeOfTheListWhispersToNoRowOffTheScreen)
{
    g_sessionMgr.SetCharName("Me");
    UISeekPartyListWnd* list = OpenList();
    const char* names[] = {"Ann", "Bea", "Cid", "Dan", "Eve", "Fay", "Gus"};
    std::vector<PARTY_BOOKING_ENTRY> page;
    for (int i = 0; i < 7; ++i)
        page.push_back(ListEntry(i + 1, names[i]));
    g_partyBookingMgr.AddSearchResults(page.data(), 7, false);
    list->UpdateScrollBar();

    // Five rows show; the last pixel line of the list area lies below the fifth.
    list->OnLBtnDblClk(30, 320);
    EXPECT_EQ(g_windowMgr.m_whisperWndByName.count("Fay"), 0u) << "the sixth booking is not on the screen";
    EXPECT_EQ(list->SelectedRow(), -1);
    list->OnLBtnDblClk(30, 319);
    EXPECT_EQ(g_windowMgr.m_whisperWndByName.count("Eve"), 1u);
}

TEST_F(PartyBookingWindows, DoubleClickWhispersOthersAndFetchesTheNextPageFromTheMoreRow)
{
    g_sessionMgr.SetCharName("Me");
    UISeekPartyListWnd* list = OpenList();
    list->SendMsg(nullptr, 6, UISeekPartyListWnd::kFindId);
    sent.clear();
    const PARTY_BOOKING_ENTRY page[] = {ListEntry(4, "Me"), ListEntry(9, "Other")};
    g_partyBookingMgr.AddSearchResults(page, 2, true);
    ASSERT_EQ(g_partyBookingMgr.RowCount(), 3);

    list->OnLBtnDblClk(30, 130);
    EXPECT_EQ(g_windowMgr.m_whisperWndByName.count("Me"), 0u) << "no whisper to oneself";
    list->OnLBtnDblClk(30, 170);
    EXPECT_EQ(g_windowMgr.m_whisperWndByName.count("Other"), 1u);
    EXPECT_TRUE(sent.empty());

    list->OnLBtnDblClk(30, 210);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Search(0, 0, -1, 9)) << "the next page starts after the last index received";
    EXPECT_EQ(g_partyBookingMgr.ShownRows().count(10), 0u) << "the more row is gone";

    // Without more results at the server the next page shows the bookings kept back.
    g_partyBookingMgr.moreResults = false;
    sent.clear();
    list->SendMsg(nullptr, 6, UISeekPartyListWnd::kNextPageId);
    EXPECT_TRUE(sent.empty());
}

TEST_F(PartyBookingWindows, TheLastBookingRowKeepsItsBottomLineAboveOrWithoutTheMoreRow)
{
    UISeekPartyListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    const PARTY_BOOKING_ENTRY page[] = {ListEntry(4, "One"), ListEntry(9, "Two")};
    const auto pixel = [list](int x, int y)
    {
        const CDCBitmap& s = *list->m_surface;
        return s.bits[static_cast<size_t>(y) * s.width + x] & 0xFFFFFF;
    };
    for (bool more : {true, false})
    {
        g_partyBookingMgr.ClearRows();
        g_partyBookingMgr.AddSearchResults(page, 2, more);
        list->OnDraw();
        ASSERT_TRUE(list->m_surface && list->m_surface->bits);
        // Rows stand 40 pixels apart from y 125; the frame's bottom edge is at y + 38.
        EXPECT_EQ(pixel(100, 125 + 38), 0xFFFFFFu) << "the first row's fill covers its frame's edge";
        EXPECT_EQ(pixel(100, 165 + 38), 0xCECECEu) << (more ? "with" : "without") << " a more row";
    }
}

TEST_F(PartyBookingWindows, NewBookingsMatchTheLastSearchAndRingTheAlarm)
{
    UISeekPartyListWnd* list = OpenList();
    EXPECT_TRUE(list->MatchesSearch(ListEntry(1, "A", 1, 0x0305, {-1, -1, -1, -1, -1, -1})))
        << "before any search every booking matches";
    list->LevelEdit()->SetText("60");
    list->SendMsg(nullptr, 6, UISeekPartyListWnd::kFindId);
    EXPECT_TRUE(list->MatchesSearch(ListEntry(1, "A", 70)));
    EXPECT_FALSE(list->MatchesSearch(ListEntry(1, "A", 76)));
    EXPECT_FALSE(list->MatchesSearch(ListEntry(1, "A", 50)));

    list->AlarmBox()->SetCheck(1);
    g_partyBookingMgr.AddSearchResults(nullptr, 0, false);
    Bytes registered = BookingPacket(0x0809, {});
    const auto entry = fixtures::BookingEntryBytes(ListEntry(5, "New", 70));
    registered.insert(registered.end(), entry.begin(), entry.end());
    booking_packets::RecvPartySeekList3(PacketReader(registered));
    EXPECT_EQ(g_partyBookingMgr.ShownRows().count(5), 1u);
    ASSERT_FALSE(g_windowMgr.m_pendingChatLines.empty());
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.back().first, Msg(1753));
    const auto low = fixtures::BookingEntryBytes(ListEntry(6, "Low", 50));
    Bytes other = BookingPacket(0x0809, {});
    other.insert(other.end(), low.begin(), low.end());
    booking_packets::RecvPartySeekList3(PacketReader(other));
    EXPECT_EQ(g_partyBookingMgr.ShownRows().count(6), 0u);

    // The alarm choice is kept by the manager when the window closes.
    list->SendMsg(nullptr, 6, UIBookingFrameWnd::kCloseId);
    EXPECT_TRUE(g_partyBookingMgr.alarm);
}

TEST_F(PartyBookingWindows, MinimisingKeepsTheTitleBarAndRestoresTheHeight)
{
    UISeekPartyListWnd* list = OpenList();
    list->SendMsg(nullptr, 6, UIBookingFrameWnd::kMinimiseId);
    EXPECT_EQ(list->m_height, 17);
    list->SendMsg(nullptr, 6, UIBookingFrameWnd::kMinimiseId);
    EXPECT_EQ(list->m_height, 350);
    // The registration link toggles the registration window.
    list->SendMsg(nullptr, 98, UISeekPartyListWnd::kRegisterLinkId);
    EXPECT_TRUE(Open(WID_SEEK_PARTY_MB));
    list->SendMsg(nullptr, 98, UISeekPartyListWnd::kRegisterLinkId);
    EXPECT_FALSE(Open(WID_SEEK_PARTY_MB));
}

TEST_F(PartyBookingWindows, RegistrationChecksJobsAndLevelBeforeSending)
{
    const struct
    {
        std::vector<int> codes;
        const char* level;
        int region, map;
        Bytes packet;
        std::string box;
    } cases[] = {
        {{5, 7, 9, 30, 33}, "55", 0, 3, BookingPacket(0x0802, {55, 0x0103, 5, 7, 9, 30, 33, 0xFFFF}), ""},
        {{1, 63}, "1", 1, 1, BookingPacket(0x0802, {1, 0x0201, 1, 63, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}), ""},
        {{}, "55", 0, 0, Bytes{}, Msg(1768)},
        {{5, 6, 7, 11, 12, 30, 60}, "55", 0, 0, Bytes{}, Msg(1769) + " 7"},
        {{5}, "", 0, 0, Bytes{}, Msg(2601) + " 200"},
        {{5}, "0", 0, 0, Bytes{}, Msg(2601) + " 200"},
        {{5}, "201", 0, 0, Bytes{}, Msg(2601) + " 200"},
        // Narrowed to 16 bits first this would read 64 and pass.
        {{5}, "65600", 0, 0, Bytes{}, Msg(2601) + " 200"},
        {{5}, "5x", 0, 0, Bytes{}, Msg(1770)},
    };
    for (const auto& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        sent.clear();
        mode.boxes.clear();
        g_partyBookingMgr.sentLevel = 0;
        UISeekPartyMBWnd* window = OpenRegistration();
        ASSERT_NE(window, nullptr);
        for (int code : c.codes)
        {
            ASSERT_NE(TestAccess<UISeekPartyMBWnd>::JobBox(window, code), nullptr) << code;
            TestAccess<UISeekPartyMBWnd>::JobBox(window, code)->SetCheckNoNotify(1);
        }
        window->LevelEdit()->SetText(c.level);
        Choose(window, window->RegionCombo(), c.region);
        Choose(window, window->MapCombo(), c.map);
        window->SendMsg(nullptr, 6, UISeekPartyMBWnd::kOkId);
        EXPECT_EQ(sent, c.packet.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.packet}) << c.level;
        EXPECT_EQ(mode.boxes, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.level;
        if (c.packet.empty())
        {
            EXPECT_EQ(g_partyBookingMgr.sentLevel, 0) << "a refused level is not kept";
        }
        EXPECT_TRUE(Open(WID_SEEK_PARTY_MB)) << "the window stays until the answer";
    }
}

TEST_F(PartyBookingWindows, RegistrationShowsOneCategoryAtATimeAndKeepsTicks)
{
    UISeekPartyMBWnd* window = OpenRegistration();
    EXPECT_EQ(window->ShownCategory(), 0);
    EXPECT_EQ(TestAccess<UISeekPartyMBWnd>::JobBox(window, 1)->m_show, 1);
    EXPECT_EQ(TestAccess<UISeekPartyMBWnd>::JobBox(window, 5)->m_show, 0);
    EXPECT_EQ(TestAccess<UISeekPartyMBWnd>::JobBox(window, 19)->m_x, 180) << "the ninth box of a category starts the second column";
    EXPECT_EQ(TestAccess<UISeekPartyMBWnd>::JobBox(window, 19)->m_y, 99);
    TestAccess<UISeekPartyMBWnd>::JobBox(window, 1)->SetCheckNoNotify(1);
    window->ShowJobCategory(1);
    EXPECT_EQ(TestAccess<UISeekPartyMBWnd>::JobBox(window, 1)->m_show, 0);
    EXPECT_EQ(TestAccess<UISeekPartyMBWnd>::JobBox(window, 5)->m_show, 1);
    EXPECT_EQ(TestAccess<UISeekPartyMBWnd>::JobBox(window, 1)->GetCheck(), 1);
}

TEST_F(PartyBookingWindows, AnAcceptedRegistrationOpensTheRecruitmentWindowWithItsJobs)
{
    UISeekPartyMBWnd* window = OpenRegistration();
    for (int code : {30, 5, 11})
        TestAccess<UISeekPartyMBWnd>::JobBox(window, code)->SetCheckNoNotify(1);
    window->LevelEdit()->SetText("60");
    window->SendMsg(nullptr, 6, UISeekPartyMBWnd::kOkId);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(g_partyBookingMgr.registeredLevel, 0) << "registered only once the server accepts";

    Receive(BookingPacket(0x0803, {2}), booking_packets::RecvPartySeekState);
    EXPECT_EQ(mode.boxes, std::vector<std::string>{Msg(1941)});
    EXPECT_FALSE(Open(WID_SEEK_PARTY));

    clock.Set(500000);
    Receive(BookingPacket(0x0803, {0}), booking_packets::RecvPartySeekState);
    EXPECT_TRUE(Open(WID_SEEK_PARTY));
    EXPECT_FALSE(Open(WID_SEEK_PARTY_MB));
    EXPECT_EQ(g_partyBookingMgr.registeredLevel, 60);
    EXPECT_EQ(g_partyBookingMgr.registrationTime, 500000u);
    EXPECT_EQ(g_partyBookingMgr.registerWindowOpen, 1);
    std::vector<int16_t> codes;
    for (const auto& [code, open] : g_partyBookingMgr.RegisteredJobs())
        codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<int16_t>{5, 11, 30}));

    // While recruiting, the registration window does not open.
    EXPECT_EQ(OpenRegistration(), nullptr);
}

TEST_F(PartyBookingWindows, RecruitmentClockPictureAndWithdrawal)
{
    EXPECT_EQ(UISeekPartyWnd::ClockText(3725000), "01:02:05");
    EXPECT_EQ(UISeekPartyWnd::ClockText(0), "00:00:00");
    const std::string picture = UISeekPartyWnd::PicturePath(4, 11);
    const std::string tail = "basic_interface\\seekparty\\type_04\\seekparty_boya_04_11.bmp";
    ASSERT_GT(picture.size(), tail.size());
    EXPECT_EQ(picture.substr(picture.size() - tail.size()), tail);

    g_partyBookingMgr.registrationTime = 99000;
    auto* window = dynamic_cast<UISeekPartyWnd*>(g_windowMgr.MakeWindow(WID_SEEK_PARTY));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Elapsed(), 1000u);
    window->SetPictureType(0);
    window->OnProcess(); // the first step comes at once
    EXPECT_EQ(window->Frame(), 2);
    window->OnProcess();
    EXPECT_EQ(window->Frame(), 2);
    for (int i = 0; i < 4; ++i)
    {
        clock.Advance(1001);
        window->OnProcess();
    }
    EXPECT_EQ(window->Frame(), 0) << "type 0 wraps after frame 5";
    EXPECT_EQ(window->Elapsed(), 6000u);

    window->SendMsg(nullptr, 6, UIBookingFrameWnd::kMinimiseId);
    EXPECT_EQ(window->m_height, 44);
    EXPECT_EQ(window->CancelButton()->m_y, 20);
    EXPECT_EQ(window->RewriteButton()->m_y, 20);
    window->SendMsg(nullptr, 6, UIBookingFrameWnd::kMinimiseId);
    EXPECT_EQ(window->m_height, 199);

    g_windowMgr.MakeWindow(WID_JOB_LIST);
    window->SendMsg(nullptr, 6, UIBookingFrameWnd::kCloseId);
    EXPECT_EQ(sent, std::vector<Bytes>{BookingPacket(0x0806, {})});
    EXPECT_FALSE(Open(WID_JOB_LIST));
    EXPECT_TRUE(Open(WID_SEEK_PARTY)) << "it stays until the answer";

    const struct
    {
        int result;
        bool open;
        std::vector<std::string> boxes;
    } answers[] = {{2, true, {Msg(1828)}}, {4, true, {}}, {3, false, {Msg(1829)}}};
    for (const auto& a : answers)
    {
        mode.boxes.clear();
        Receive(BookingPacket(0x0807, {a.result}), booking_packets::RecvPartySeekResult);
        EXPECT_EQ(Open(WID_SEEK_PARTY), a.open) << a.result;
        EXPECT_EQ(mode.boxes, a.boxes) << a.result;
    }
    EXPECT_EQ(g_partyBookingMgr.registerWindowOpen, 0);
}

TEST_F(PartyBookingWindows, JobListSendsTheTickedJobsAndKeepsFlagsOnARefusal)
{
    const int16_t jobs[] = {5, 11, 30, -1, -1, -1};
    UISeekPartyWnd::SetRegisteredJobs(jobs);
    auto* recruiting = dynamic_cast<UISeekPartyWnd*>(g_windowMgr.MakeWindow(WID_SEEK_PARTY));
    ASSERT_NE(recruiting, nullptr);
    recruiting->SendMsg(nullptr, 6, UISeekPartyWnd::kRewriteId);
    auto* list = dynamic_cast<UIJobListWnd*>(g_windowMgr.GetWindow(WID_JOB_LIST));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NE(list->Slot(i), nullptr);
        EXPECT_EQ(list->Slot(i)->m_y, 25 + 25 * i);
        EXPECT_EQ(list->Slot(i)->GetCheck(), 1);
    }
    EXPECT_EQ(list->Slot(3), nullptr);

    // Everything unticked: refused, nothing sent and the set unchanged.
    for (int i = 0; i < 3; ++i)
        list->Slot(i)->SetCheckNoNotify(0);
    list->SendMsg(nullptr, 6, UIJobListWnd::kOkId);
    EXPECT_EQ(mode.boxes, std::vector<std::string>{Msg(1767)});
    EXPECT_TRUE(sent.empty());
    for (const auto& [code, open] : g_partyBookingMgr.RegisteredJobs())
        EXPECT_TRUE(open) << code;

    list->Slot(0)->SetCheckNoNotify(1);
    list->Slot(2)->SetCheckNoNotify(1);
    list->SendMsg(nullptr, 6, UIJobListWnd::kOkId);
    EXPECT_EQ(sent, std::vector<Bytes>{BookingPacket(0x0808, {5, 0xFFFF, 30, 0xFFFF, 0xFFFF, 0xFFFF})});
    EXPECT_FALSE(g_partyBookingMgr.RegisteredJobs().at(11));
    EXPECT_FALSE(Open(WID_JOB_LIST));

    // Reopened, the filled job shows unticked; Rewrite on an open list rebuilds it.
    recruiting->SendMsg(nullptr, 6, UISeekPartyWnd::kRewriteId);
    list = dynamic_cast<UIJobListWnd*>(g_windowMgr.GetWindow(WID_JOB_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Slot(1)->GetCheck(), 0);
}

TEST_F(PartyBookingWindows, SearchAnswersFillTheListOnlyWhileItIsOpen)
{
    Bytes answer = BookingPacket(0x0805, {0});
    answer.push_back(1); // more results
    for (int i : {3, 8})
    {
        const auto entry = fixtures::BookingEntryBytes(ListEntry(i, "Row"));
        answer.insert(answer.end(), entry.begin(), entry.end());
    }
    answer[2] = static_cast<uint8_t>(answer.size());

    Receive(answer, booking_packets::RecvPartySeekList);
    EXPECT_TRUE(g_partyBookingMgr.searchReceived);
    EXPECT_EQ(g_partyBookingMgr.RowCount(), 0) << "dropped while the list is closed";

    OpenList();
    Receive(answer, booking_packets::RecvPartySeekList);
    EXPECT_EQ(g_partyBookingMgr.RowCount(), 3);
    EXPECT_TRUE(g_partyBookingMgr.ShownRows().at(9).display.moreRow);

    // A stated length past the bytes that came is cut to them; a partial record is left out.
    g_partyBookingMgr.ClearRows();
    Bytes cut(answer.begin(), answer.end() - 10);
    Receive(cut, booking_packets::RecvPartySeekList);
    EXPECT_EQ(g_partyBookingMgr.RowCount(), 2);

    Bytes empty = BookingPacket(0x0805, {5});
    empty.push_back(1);
    g_partyBookingMgr.moreResults = true;
    Receive(empty, booking_packets::RecvPartySeekList);
    EXPECT_EQ(mode.boxes, std::vector<std::string>{Msg(1827)});
    EXPECT_FALSE(g_partyBookingMgr.moreResults);

    Receive(BookingPacket(0x080B, {}, 3), booking_packets::RecvPartySeekList2);
    EXPECT_EQ(g_partyBookingMgr.ShownRows().count(3), 0u);
    // Short packets are dropped without reading past them.
    Receive(Bytes{0x0A, 0x08, 1}, booking_packets::RecvPartySeekList4);
    Receive(Bytes{0x09, 0x08, 1, 2, 3}, booking_packets::RecvPartySeekList3);
    Receive(Bytes{0x03, 0x08}, booking_packets::RecvPartySeekState);
}

} // namespace

// The server has no more bookings, but the list still holds some back: the next page shows
// them and asks the server nothing.
TEST_F(PartyBookingWindows, TheNextPageShowsHeldBookingsWhenTheServerHasNoMore)
{
    UISeekPartyListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->SendMsg(nullptr, 6, UISeekPartyListWnd::kFindId);
    for (int i = 0; i < 15; ++i)
        g_partyBookingMgr.OnBookingInserted(ListEntry(100 + i, "Held"));
    ASSERT_EQ(g_partyBookingMgr.RowCount(), 0) << "held back until the first list arrives";

    const PARTY_BOOKING_ENTRY page[] = {ListEntry(4, "Listed")};
    g_partyBookingMgr.AddSearchResults(page, 1, false);
    EXPECT_EQ(g_partyBookingMgr.RowCount(), 1 + 11 + 1) << "the listed row, eleven held ones, the more row";
    ASSERT_TRUE(g_partyBookingMgr.ShownRows().at(5).display.moreRow) << "under the last index + 1";

    // The player uses the more row: it goes and the window pages on.
    sent.clear();
    g_partyBookingMgr.EraseRow(5);
    list->SendMsg(nullptr, 6, UISeekPartyListWnd::kNextPageId);
    EXPECT_TRUE(sent.empty()) << "nothing is asked of the server";
    EXPECT_EQ(g_partyBookingMgr.RowCount(), 1 + 15);
    EXPECT_TRUE(g_partyBookingMgr.PendingRows().empty());
}

// A new login forgets the rows and the recruitment, but keeps the alarm the player chose
// and the last search it filters by.
TEST_F(PartyBookingWindows, ANewLoginKeepsTheAlarmAndTheLastSearch)
{
    std::vector<std::string> lines;
    g_partyBookingMgr.hooks.chatLine = [&lines](const std::string& text, uint32_t, int) { lines.push_back(text); };
    g_windowMgr.MakeWindow(WID_SEEK_PARTY);
    g_partyBookingMgr.alarm = true;
    g_partyBookingMgr.searchReceived = true;
    g_partyBookingMgr.SetSearchFilter(40, 0, 0);
    const PARTY_BOOKING_ENTRY page[] = {ListEntry(4, "Listed")};
    g_partyBookingMgr.AddSearchResults(page, 1, false);

    g_partyBookingMgr.Reset();
    EXPECT_EQ(g_partyBookingMgr.RowCount(), 0);
    g_partyBookingMgr.OnBookingInserted(ListEntry(7, "Late", 56));
    EXPECT_TRUE(lines.empty()) << "level 56 is outside the last search's 40 to 55";
    g_partyBookingMgr.OnBookingInserted(ListEntry(8, "Fits", 55));
    EXPECT_EQ(lines, std::vector<std::string>{Msg(1753)});
}
