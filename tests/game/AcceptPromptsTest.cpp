// The yes-or-no prompts: opened by their requests, their texts, and the answers that go
// back (the trade prompt's through the real handlers and over the connection).
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UISnapHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIListBox.h"
#include "controls/text/UITextViewer.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UISnapHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "windows/guild/UIAllyGuildAcceptWnd.h"
#include "windows/npc/NpcDialogWindows.h"
#include "windows/trading/UIExchangeAcceptWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class AcceptPrompts : public testing::Test
{
protected:
    AcceptPrompts()
    {
        NpcDialogWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    }
    ~AcceptPrompts() override
    {
        for (int id : UIExchangeAcceptWnd::WindowIds())
            g_windowMgr.DeleteWindow(id);
        g_windowMgr.ProcessInput();
        UnregisterWindowClasses(NpcDialogWindows::RegisterWindowClasses);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        // The map's game mode filled the window manager's hooks: they go as the window
        // tests leave them.
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_uiManagerHooks = UIManagerHooks{};
        g_uiReplayHooks = UIReplayHooks{};
        g_uiSnapHooks = UISnapHooks{};
    }
    void SetUp() override
    {
        ASSERT_TRUE(requests.connected);
        ASSERT_TRUE(texts.loaded);
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static UIExchangeAcceptWnd* Prompt(int id)
    {
        return dynamic_cast<UIExchangeAcceptWnd*>(g_windowMgr.GetWindow(id));
    }

    using Bytes = RequestCapture::Bytes;
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
    ScopedRestore<int> service{g_serviceType, 0};
};

} // namespace

TEST_F(AcceptPrompts, ATradeRequestShowsTheIdentityLineAndOkAcceptsOverTheConnection)
{
    Run(PacketWriter(0x01F4).Text("Rook", 24).U32(1020304).U16(55).Done());
    UIExchangeAcceptWnd* prompt = Prompt(32);
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(prompt->m_viewer, nullptr);
    const std::vector<std::string>& lines = prompt->m_viewer->m_lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "(Rook)m93");
    EXPECT_EQ(lines[1], UIExchangeAcceptWnd::IdentityLine(1020304, 55));
    EXPECT_EQ(prompt->m_defaultButtonId, UIExchangeAcceptWnd::kOkId);

    prompt->SendMsg(nullptr, 0); // Enter presses OK
    // The answer ends any NPC dealing first (the close requests of those windows), then
    // accepts the trade.
    const Bytes sent = requests.Sent(map.mode);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (std::vector<uint8_t>{0xE6, 0x00, 3}));
    g_windowMgr.ProcessInput();
    EXPECT_EQ(Prompt(32), nullptr);
}

TEST_F(AcceptPrompts, TheIdentityLineSpellsTheDigitsFromTheFirstThatIsNotZero)
{
    const std::string lv = "     Lv.";
    struct Case
    {
        int id, level, service;
        std::string line;
    } cases[] = {
        {1020304, 55, 0, "PN : XKMKBKR" + lv + "55"}, // 1 0 2 0 3 0 4: zeros after the first count
        {7, 1, 0, "PN : D" + lv + "1"},
        {7, 1, 12, "PN : D     Nv.1"},
        {7, 99, 6, lv + "99"},                        // the letters left out for service 6
        {0, 10, 0, ""},
        {7, 0, 0, ""},
        {7, 100, 0, ""},
        {2000000001, 5, 0, "PN : KKKKKKKX" + lv + "5"}, // a lead of 20 adds no letter
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        g_serviceType = c.service;
        EXPECT_EQ(UIExchangeAcceptWnd::IdentityLine(c.id, c.level), c.line);
    }
}

TEST_F(AcceptPrompts, EachPromptShowsItsTextAndAnswersItsMessage)
{
    struct Case
    {
        int window;
        int setup;
        intptr_t a, b, c;
        std::string text;
    } cases[] = {
        {35, 56, 8, 0, 0, "(Ivy)m94"},  {70, 73, 9, 0, 0, "(Ivy)m377"}, {104, 90, 4, 0, 0, "(Ivy)m737"},
        {105, 91, 5, 0, 0, "(Ivy)m794"}, {110, 91, 5, 0, 0, "m2965"},   {119, 91, 10, 0, 0, "m1263"},
        {119, 91, 3, 0, 0, "m1028"},     {138, 91, 2, 6, 0, "m1327"},   {163, 91, 1, 0, 0, "m1584"},
    };
    const std::string name = "Ivy";
    for (Case c : cases)
    {
        SCOPED_TRACE(c.window);
        if (c.window == 35 || c.window == 70 || c.window == 104 || c.window == 105)
            c.b = reinterpret_cast<intptr_t>(name.c_str());
        UIWindow* w = g_windowMgr.MakeWindow(c.window);
        auto* prompt = dynamic_cast<UIExchangeAcceptWnd*>(w);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->m_viewer->m_lines, (std::vector<std::string>{"deal"})) << "until the set-up";
        prompt->SendMsg(nullptr, c.setup, c.a, c.b, c.c);
        ASSERT_FALSE(prompt->m_viewer->m_lines.empty());
        EXPECT_EQ(prompt->m_viewer->m_lines[0], c.text);
        prompt->SendMsg(nullptr, 6, UIExchangeAcceptWnd::kCancelId);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_windowMgr.GetWindow(c.window), nullptr) << "Cancel closes every prompt";
    }
}

TEST_F(AcceptPrompts, AStateRestoresTheNameOnlyUnderItsOwnStartTag)
{
    const std::string name = "Ivy";
    UIExchangeAcceptWnd* party = dynamic_cast<UIExchangeAcceptWnd*>(g_windowMgr.MakeWindow(35));
    ASSERT_NE(party, nullptr);
    party->SendMsg(nullptr, 56, 8, reinterpret_cast<intptr_t>(name.c_str()));
    const std::vector<uint8_t> state = party->GetReplayState();
    auto* guild = dynamic_cast<UIExchangeAcceptWnd*>(g_windowMgr.MakeWindow(70));
    ASSERT_NE(guild, nullptr);
    guild->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    EXPECT_EQ(guild->m_viewer->m_lines, (std::vector<std::string>{"deal"})) << "another prompt's state";
    party->SendMsg(nullptr, 56, 0, reinterpret_cast<intptr_t>("Other"));
    party->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    EXPECT_EQ(party->m_viewer->m_lines[0], "(Ivy)m94");
}

TEST_F(AcceptPrompts, TheAllianceInvitationIsAPromptOfTheFamilyWithItsOwnAnswer)
{
    UIWindowFactory::Register(WID_ALLY_GUILD_ACCEPT, [](const UIWindowIdRow&) -> UIWindow* { return new UIAllyGuildAcceptWnd; });
    ScopeExit unregister([] {
        g_windowMgr.DeleteWindow(WID_ALLY_GUILD_ACCEPT);
        TestAccess<UIWindowFactory>::Remove(WID_ALLY_GUILD_ACCEPT);
    });
    Run(PacketWriter(0x0171).U32(4711).Text("Fernhollow", 24).Done());
    auto* ally = dynamic_cast<UIAllyGuildAcceptWnd*>(g_windowMgr.GetWindow(WID_ALLY_GUILD_ACCEPT));
    ASSERT_NE(ally, nullptr);
    // The family's chrome: OK and Cancel where every prompt has them, OK on Enter.
    std::vector<std::vector<int>> buttons;
    for (UIWindow* child : ally->m_children)
        if (dynamic_cast<UIBitmapButton*>(child))
            buttons.push_back({child->m_id, child->m_x, child->m_y});
    EXPECT_EQ(buttons, (std::vector<std::vector<int>>{{179, 189, 96}, {180, 234, 96}}));
    EXPECT_EQ(ally->m_defaultButtonId, UIExchangeAcceptWnd::kOkId);
    EXPECT_EQ(ally->m_viewer->m_lines, (std::vector<std::string>{"(Fernhollow)m393"}));
    EXPECT_EQ(ally->GuildId(), 4711);

    // The trade prompt's replay state, holding the inviting guild's name.
    std::vector<TaggedRecord> records;
    const std::vector<uint8_t> state = ally->GetReplayState();
    ASSERT_GE(ParseTaggedGroup(state.data(), state.size(), 21650, &records), 0);
    const auto data = std::find_if(records.begin(), records.end(), [](const TaggedRecord& r) { return r.tag == 21652; });
    ASSERT_NE(data, records.end());
    EXPECT_EQ(TaggedText(*data, data->length), "Fernhollow");

    // Its own answer: Enter accepts with the guild's id; the prompt closes.
    ally->SendMsg(nullptr, 0);
    const Bytes sent = requests.Sent(map.mode);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), PacketWriter(0x0172).U32(4711).U32(1).Done());
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ALLY_GUILD_ACCEPT), nullptr);
}

TEST_F(AcceptPrompts, ThePromptTextsStandInATextViewerAndTheTradeLinesAreOutlined)
{
    // The trade prompt adds its lines in the viewer's raw-line form, drawn outlined, the
    // request line too when no identity line follows.
    Run(PacketWriter(0x00E5).Text("Nell", 24).Done());
    UIExchangeAcceptWnd* trade = Prompt(32);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->m_viewer->m_lines, (std::vector<std::string>{"(Nell)m93"}));
    EXPECT_EQ(trade->m_viewer->m_outlineMode, 1);
    Run(PacketWriter(0x01F4).Text("Rook", 24).U32(7).U16(3).Done());
    ASSERT_EQ(Prompt(32), trade);
    auto* party = dynamic_cast<UIExchangeAcceptWnd*>(g_windowMgr.MakeWindow(35));
    ASSERT_NE(party, nullptr);
    const std::string name = "Ivy";
    party->SendMsg(nullptr, 56, 8, reinterpret_cast<intptr_t>(name.c_str()));
    for (UIExchangeAcceptWnd* prompt : {trade, party})
    {
        SCOPED_TRACE(prompt->m_windowId);
        UITextViewer* viewer = prompt->m_viewer;
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->m_lineHeight, 18) << "the text viewer's lines";
        EXPECT_EQ(viewer->m_bgColor, UIFrameWnd::SkinColorChip(2, 2) | 0xFF000000u);
        EXPECT_EQ(std::vector<int>({viewer->m_x, viewer->m_y, viewer->m_width, viewer->m_height}),
                  std::vector<int>({10, 22, 260, 65}));
    }
    EXPECT_EQ(trade->m_viewer->m_lines, (std::vector<std::string>{"(Rook)m93", "PN : D     Lv.3"}));
    EXPECT_EQ(trade->m_viewer->m_outlineMode, 1);
    EXPECT_EQ(party->m_viewer->m_outlineMode, 0);
}

TEST_F(AcceptPrompts, ARestoredTradeStateNamesTheTradePartner)
{
    auto* trade = dynamic_cast<UIExchangeAcceptWnd*>(g_windowMgr.MakeWindow(32));
    ASSERT_NE(trade, nullptr);
    const std::string name = "Rook";
    trade->SendMsg(nullptr, 50, reinterpret_cast<intptr_t>(name.c_str()), 0, 0);
    const std::vector<uint8_t> state = trade->GetReplayState();
    map.mode.m_items.exchangePartner = "Other";
    trade->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    EXPECT_EQ(trade->m_viewer->m_lines[0], "(Rook)m93");
    EXPECT_EQ(map.mode.m_items.exchangePartner, "Rook") << "the trade window's partner name";
}

TEST_F(AcceptPrompts, EquippingAnItemThatBindsWhenWornAsksFirstAndOkWearsIt)
{
    testsupport::ManualClock clock(500000);
    for (int bind : {0, 1})
    {
        SCOPED_TRACE(bind);
        ITEM_RECORD item;
        item.index = 7 + bind;
        item.typeCode = 5;
        item.count = 1;
        item.identified = true;
        item.locationBits = 0x10;
        item.SetItemId(2301);
        item.bindOnEquipType = static_cast<uint16_t>(bind);
        g_sessionMgr.AddInventoryItem(item, false);
        requests.Sent(map.mode);
        clock.Advance(5000);
        map.mode.SendMsg(19, item.index, 0x10);
        const Bytes sent = requests.Sent(map.mode);
        const std::vector<uint8_t> equip = PacketWriter(0x0998).U16(static_cast<uint32_t>(item.index)).U32(0x10).Done();
        if (bind == 0)
        {
            EXPECT_EQ(sent, Bytes{equip}) << "sent at once";
            EXPECT_EQ(Prompt(138), nullptr);
            continue;
        }
        EXPECT_TRUE(sent.empty()) << "nothing before the answer";
        UIExchangeAcceptWnd* prompt = Prompt(138);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->m_viewer->m_lines, (std::vector<std::string>{"m1327"}));
        prompt->SendMsg(nullptr, 0); // Enter: OK
        EXPECT_EQ(requests.Sent(map.mode), Bytes{equip});
        g_windowMgr.ProcessInput();
        EXPECT_EQ(Prompt(138), nullptr);
    }
}

TEST_F(AcceptPrompts, AnItemBoundByWearingItIsNotAskedAboutAgainWhenItComesBack)
{
    testsupport::ManualClock clock(500000);
    ITEM_RECORD item;
    item.index = 9;
    item.typeCode = 5;
    item.count = 1;
    item.identified = true;
    item.locationBits = 0x10;
    item.SetItemId(2301);
    item.bindOnEquipType = ITEM_RECORD::kBindsWhenWorn;
    g_sessionMgr.AddInventoryItem(item, false);
    EXPECT_EQ(CSessionMgr::GetItemNameColor(g_sessionMgr.GetInventoryItem(9)), 0xFFFFFFFFu);
    const std::vector<uint8_t> equip = PacketWriter(0x0998).U16(9).U32(0x10).Done();

    clock.Advance(5000);
    map.mode.SendMsg(19, 9, 0x10);
    ASSERT_NE(Prompt(138), nullptr) << "the first wear asks";
    Prompt(138)->SendMsg(nullptr, 0);
    EXPECT_EQ(requests.Sent(map.mode), Bytes{equip});
    g_windowMgr.ProcessInput();

    // The server wears it, then takes it off again: it is back in the inventory, bound.
    Run(PacketWriter(0x0999).U16(9).U32(0x10).U16(0).U8(0).Done());
    ASSERT_EQ(g_sessionMgr.GetInventoryItem(9).index, 0) << "worn";
    Run(PacketWriter(0x099A).U16(9).U32(0x10).U8(0).Done());
    ASSERT_EQ(g_sessionMgr.GetInventoryItem(9).index, 9) << "taken off";
    EXPECT_EQ(CSessionMgr::GetItemNameColor(g_sessionMgr.GetInventoryItem(9)), 0xFFFFFF00u)
        << "a bound item's name";

    clock.Advance(5000);
    map.mode.SendMsg(19, 9, 0x10);
    EXPECT_EQ(requests.Sent(map.mode), Bytes{equip}) << "worn again at once";
    EXPECT_EQ(Prompt(138), nullptr);
}

TEST_F(AcceptPrompts, ARestoredBoundItemPromptWearsNothingItWasNotToldOf)
{
    auto* prompt = dynamic_cast<UIExchangeAcceptWnd*>(g_windowMgr.MakeWindow(138));
    ASSERT_NE(prompt, nullptr);
    prompt->SendMsg(nullptr, 91, 7, 0x10);
    const std::vector<uint8_t> state = prompt->GetReplayState();
    prompt->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    EXPECT_EQ(prompt->m_viewer->m_lines, (std::vector<std::string>{"m1327"}));
    requests.Sent(map.mode);
    prompt->SendMsg(nullptr, 0); // Enter: OK
    // The record holds no item: the prompt asks for slot 0 at no place, never for a place
    // made of the record's bytes.
    const std::vector<uint8_t> equip = PacketWriter(0x0998).U16(0).U32(0).Done();
    EXPECT_EQ(requests.Sent(map.mode), Bytes{equip});
}
