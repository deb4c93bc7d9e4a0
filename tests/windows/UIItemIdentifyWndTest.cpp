// The item pick lists: the identify, card, making and spell lists fill, scroll, answer
// their OK and Cancel with the right requests, keep their saved place, and write and read
// back their replay states, refusing broken ones.
#include "tests/windows/EquipSideWindowFixture.h"
#include "ui/UIRectInfo.h"
#include "windows/items/UIItemCompositionWnd.h"
#include "windows/items/UIItemIdentifyWnd.h"
#include "windows/crafting/UIMakingArrowListWnd.h"
#include "windows/skills/UISpellListWnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

class PickLists : public EquipSideWindowFixture
{
protected:
    template <class W> W* Open(int id) { return dynamic_cast<W*>(g_windowMgr.MakeWindow(id)); }
    // Fills a list with held items of the given inventory indexes, as the list packet does.
    static void Fill(UIWindow* w, std::initializer_list<int> indexes)
    {
        w->SendMsg(nullptr, 75);
        for (int index : indexes)
            w->SendMsg(nullptr, 31, 0, index);
        w->SendMsg(nullptr, 60);
    }
    static void Choose(UIItemIdentifyWnd* w, int row)
    {
        w->OnLBtnDown(20, UIItemIdentifyWnd::kFirstRowY + UIItemIdentifyWnd::kRowHeight * row + 5);
    }
    std::vector<ItemWindowGameMode::Sent> Take()
    {
        std::vector<ItemWindowGameMode::Sent> out = mode.Requests();
        mode.sent.clear();
        return out;
    }
    static std::vector<uint8_t> U16s(std::initializer_list<uint32_t> values)
    {
        std::vector<uint8_t> out;
        for (uint32_t v : values)
        {
            out.push_back(static_cast<uint8_t>(v));
            out.push_back(static_cast<uint8_t>(v >> 8));
        }
        return out;
    }
    static std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
    {
        std::vector<uint8_t> out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

TEST_F(PickLists, TheIdentifyListScrollsFromItsFifthEntryAndAnswersWithTheChosenIndex)
{
    for (int index = 2; index <= 7; ++index)
        Hold(index, 1200 + index, 4);
    UIItemIdentifyWnd* w = Open<UIItemIdentifyWnd>(WID_ITEM_IDENTIFY);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 200);
    EXPECT_EQ(w->m_x, 200 + (800 - 640) / 2);
    EXPECT_EQ(w->m_y, 200 * 600 / 480);

    Fill(w, {2, 3, 4, 5});
    EXPECT_FALSE(w->ScrollActive()) << "four rows fit";
    w->OnWheel(-120);
    EXPECT_EQ(w->FirstRow(), 0);
    Fill(w, {2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(w->ScrollActive());
    EXPECT_EQ(w->SendMsg(nullptr, 10), 2) << "paging is held at the last full page";
    EXPECT_EQ(w->SendMsg(nullptr, 10), 0);
    Choose(w, 3);
    EXPECT_EQ(w->Selection(), 5);

    // Enter presses OK; Escape does nothing.
    w->SendMsg(nullptr, 1);
    EXPECT_TRUE(Take().empty());
    w->SendMsg(nullptr, 0);
    const auto sent = Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg, UIItemIdentifyWnd::kIdentifyMsg);
    EXPECT_EQ(sent[0].a, 7);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_IDENTIFY), nullptr);

    // OK without a choice does nothing; Cancel answers -1 and closes.
    UIItemIdentifyWnd* again = Open<UIItemIdentifyWnd>(WID_ITEM_IDENTIFY);
    ASSERT_NE(again, nullptr);
    Fill(again, {2});
    again->SendMsg(nullptr, 6, UIItemIdentifyWnd::kOk);
    EXPECT_TRUE(Take().empty());
    again->SendMsg(nullptr, 6, UIItemIdentifyWnd::kCancel);
    const auto cancelled = Take();
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].a, -1);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_IDENTIFY), nullptr);
}

TEST_F(PickLists, TheCardListNamesTheCardAndAsksForTheChosenPiece)
{
    Hold(3, 4001, 6);
    Hold(8, 1201, 4);
    Hold(9, 2301, 4);
    UIItemCompositionWnd* w = Open<UIItemCompositionWnd>(WID_ITEM_COMPOSITION);
    ASSERT_NE(w, nullptr);
    const std::string plain = w->Title();
    w->SendMsg(nullptr, UIItemCompositionWnd::kMsgCard, 3);
    EXPECT_EQ(w->CardIndex(), 3);
    EXPECT_EQ(w->Title().rfind(plain + " (", 0), 0u) << w->Title();
    Fill(w, {8, 9});
    Choose(w, 1);
    w->SendMsg(nullptr, 6, UIItemIdentifyWnd::kOk);
    const auto sent = Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg, UIItemCompositionWnd::kComposeMsg);
    EXPECT_EQ(sent[0].a, 9);
    EXPECT_EQ(sent[0].b, 3);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COMPOSITION), nullptr);

    UIItemCompositionWnd* again = Open<UIItemCompositionWnd>(WID_ITEM_COMPOSITION);
    ASSERT_NE(again, nullptr);
    again->SendMsg(nullptr, 6, UIItemIdentifyWnd::kCancel);
    const auto cancelled = Take();
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].a, -1);
    EXPECT_EQ(cancelled[0].b, -1);
}

// A replayed card list is titled with the card the game mode is inserting, as the list
// packet's own handling titles it.
TEST_F(PickLists, AReplayedCardListNamesTheCardBeingInserted)
{
    Hold(3, 4001, 6);
    Hold(8, 1201, 4);
    ScopedRestore<int> card{mode.m_items.cardIndex, 3};
    UIItemCompositionWnd* w = Open<UIItemCompositionWnd>(WID_ITEM_COMPOSITION);
    ASSERT_NE(w, nullptr);
    const std::string plain = w->Title();
    const std::vector<uint8_t> state =
        Cat({U16s({22350, 0, 0}), U16s({22353, 6, 0, 0x017B, 6, 8}), U16s({22351, 0, 0})});
    w->SendMsg(nullptr, UIItemIdentifyWnd::kMsgRestore, reinterpret_cast<intptr_t>(state.data()),
               static_cast<intptr_t>(state.size()));
    ASSERT_EQ(w->Items().size(), 1u);
    EXPECT_EQ(w->Title(), plain + " (" + g_sessionMgr.GetInventoryItem(3).GetDisplayName() + ")");
    w->SendMsg(nullptr, 6, UIItemIdentifyWnd::kOk);
    EXPECT_TRUE(Take().empty()) << "nothing chosen yet";
    w->OnLBtnDblClk(20, UIItemIdentifyWnd::kFirstRowY + 5);
    const auto sent = Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].a, 8);
    EXPECT_EQ(sent[0].b, 3) << "the card of the replayed list goes in";
}

TEST_F(PickLists, TheMakingListAsksByItsModeAndIgnoresEnter)
{
    struct Case
    {
        int mode, okMsg;
        intptr_t okB, cancelB;
    } cases[] = {{2, UIMakingArrowListWnd::kMakeArrowMsg, 0, 0}, {5, UIMakingArrowListWnd::kMakeItemMsg, 5, 5}};
    for (const Case& c : cases)
    {
        UIMakingArrowListWnd* w = Open<UIMakingArrowListWnd>(WID_MAKING_ARROW_LIST);
        ASSERT_NE(w, nullptr);
        w->SendMsg(nullptr, 75);
        for (int32_t id : {1750, 1751})
            w->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(&id));
        w->SendMsg(nullptr, 34, c.mode);
        EXPECT_EQ(w->Items().size(), 2u);
        EXPECT_TRUE(w->Items()[1].identified);
        Choose(w, 1);
        w->SendMsg(nullptr, 0);
        EXPECT_TRUE(Take().empty()) << "Enter is not OK here";
        w->SendMsg(nullptr, 6, UIItemIdentifyWnd::kOk);
        auto sent = Take();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].msg, c.okMsg);
        EXPECT_EQ(sent[0].a, 1751);
        EXPECT_EQ(sent[0].b, c.okB);

        w = Open<UIMakingArrowListWnd>(WID_MAKING_ARROW_LIST);
        ASSERT_NE(w, nullptr);
        w->SendMsg(nullptr, 34, c.mode);
        w->SendMsg(nullptr, 6, UIItemIdentifyWnd::kCancel);
        sent = Take();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].msg, c.okMsg);
        EXPECT_EQ(sent[0].a, -1);
        EXPECT_EQ(sent[0].b, c.cancelB);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_MAKING_ARROW_LIST), nullptr);
    }
    EXPECT_EQ(UISpellListWnd::RowName(std::string(70, 'x')).size(), 63u);
}

TEST_F(PickLists, TheSpellListCastsTheChosenSkillByItsMode)
{
    struct Case
    {
        int mode, msg;
        intptr_t b;
    } cases[] = {{0, UISpellListWnd::kCastMsg, 0}, {9, UISpellListWnd::kCastModedMsg, 9}};
    for (const Case& c : cases)
    {
        UISpellListWnd* w = Open<UISpellListWnd>(WID_SPELL_LIST);
        ASSERT_NE(w, nullptr);
        w->SendMsg(nullptr, UISpellListWnd::kMsgMode, c.mode);
        for (int skill : {14, 19, 20})
            w->SendMsg(nullptr, 31, skill);
        EXPECT_EQ(w->SendMsg(nullptr, 75), 0) << "the spell list keeps its skills";
        EXPECT_EQ(w->SkillIds().size(), 3u);
        EXPECT_EQ(w->SkillIds().size(), w->Items().size());
        w->OnDraw();
        w->SendMsg(nullptr, 6, UIItemIdentifyWnd::kOk);
        EXPECT_TRUE(Take().empty()) << "no choice";
        Choose(w, 2);
        w->SendMsg(nullptr, 6, UIItemIdentifyWnd::kOk);
        const auto sent = Take();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].msg, c.msg);
        EXPECT_EQ(sent[0].a, 20);
        EXPECT_EQ(sent[0].b, c.b);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_SPELL_LIST), nullptr);
    }
}

TEST_F(PickLists, TheSavedPlaceIsKeptOnlyWhenItFits)
{
    struct Case
    {
        UIRectInfo record;
        int x, y;
    } cases[] = {{{40, 50, 200, 200}, 40, 50}, {{700, 50, 200, 200}, 280, 250}, {{40, 50, 200, 201}, 280, 250}};
    // The window keeps the record it is handed and writes its place back at its end: only
    // the manager's own records, which outlive every window, are taken.
    UIRectInfo& record = g_windowMgr.Layout(LAYOUT_ITEM_IDENTIFY);
    for (const Case& c : cases)
    {
        UIItemIdentifyWnd* w = Open<UIItemIdentifyWnd>(WID_ITEM_IDENTIFY);
        ASSERT_NE(w, nullptr);
        record = c.record;
        w->SendMsg(nullptr, UIItemIdentifyWnd::kMsgLayout, reinterpret_cast<intptr_t>(&record));
        EXPECT_EQ(w->m_x, c.x);
        EXPECT_EQ(w->m_y, c.y);
        w->Move(11, 12);
        w->SaveInfo();
        EXPECT_EQ(record.x, 11);
        UIRectInfo caller = c.record;
        w->SendMsg(nullptr, UIItemIdentifyWnd::kMsgLayout, reinterpret_cast<intptr_t>(&caller));
        w->Move(13, 14);
        w->SaveInfo();
        EXPECT_EQ(caller.x, c.record.x) << "a caller's record is not kept";
        g_windowMgr.DeleteWindow(WID_ITEM_IDENTIFY);
    }
}

TEST_F(PickLists, ReplayStatesComeBackAndBrokenOnesChangeNothing)
{
    for (int index : {2, 3, 4})
        Hold(index, 1200 + index, 4);
    UIItemIdentifyWnd* w = Open<UIItemIdentifyWnd>(WID_ITEM_IDENTIFY);
    ASSERT_NE(w, nullptr);
    Fill(w, {4, 2});
    const std::vector<uint8_t> state = w->GetReplayState();
    EXPECT_EQ(state, Cat({U16s({22300, 0, 0}), U16s({22303, 8, 0, 0x0177, 8, 4, 2}), U16s({22301, 0, 0})}));

    UIItemCompositionWnd* other = Open<UIItemCompositionWnd>(WID_ITEM_COMPOSITION);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->RestoreReplayState(state.data(), state.size())) << "another list's state";
    const std::vector<uint8_t> composition =
        Cat({U16s({22350, 0, 0}), U16s({22353, 10, 0, 0x017B, 10, 3, 9, 2}), U16s({22351, 0, 0})});
    EXPECT_TRUE(other->RestoreReplayState(composition.data(), composition.size()));
    ASSERT_EQ(other->Items().size(), 2u) << "index 9 is not held";
    EXPECT_EQ(other->Items()[0].index, 3);

    w->SendMsg(nullptr, 75);
    w->SendMsg(nullptr, UIItemIdentifyWnd::kMsgRestore, reinterpret_cast<intptr_t>(state.data()),
               static_cast<intptr_t>(state.size()));
    ASSERT_EQ(w->Items().size(), 2u);
    EXPECT_EQ(w->Items()[0].index, 4);

    // Block lengths beyond the data, a list packet longer than its block, and cut headers.
    const std::vector<std::vector<uint8_t>> broken = {
        Cat({U16s({22300, 0, 0}), U16s({22303, 0xFFFF, 0x7FFF})}),
        Cat({U16s({22300, 0, 0}), U16s({22303, 6, 0, 0x0177, 40, 4})}),
        Cat({U16s({22300, 0, 0}), U16s({22303, 2, 0, 0x0177})}),
        Cat({U16s({22300, 0, 0}), {0x1F}}),
        Cat({U16s({22300, 0, 0}), U16s({22301, 5, 0})}),
        {},
    };
    for (const auto& bytes : broken)
    {
        Fill(w, {3});
        EXPECT_FALSE(w->RestoreReplayState(bytes.data(), bytes.size())) << bytes.size();
        ASSERT_EQ(w->Items().size(), 1u);
        EXPECT_EQ(w->Items()[0].index, 3);
    }

    // The making list keeps its ids and mode.
    UIMakingArrowListWnd* arrows = Open<UIMakingArrowListWnd>(WID_MAKING_ARROW_LIST);
    ASSERT_NE(arrows, nullptr);
    for (int32_t id : {1750, 70000})
        arrows->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(&id));
    arrows->SendMsg(nullptr, 34, 4);
    const std::vector<uint8_t> made = arrows->GetReplayState();
    g_windowMgr.DeleteWindow(WID_MAKING_ARROW_LIST);
    UIMakingArrowListWnd* back = Open<UIMakingArrowListWnd>(WID_MAKING_ARROW_LIST);
    ASSERT_NE(back, nullptr);
    back->SendMsg(nullptr, UIItemIdentifyWnd::kMsgRestore, reinterpret_cast<intptr_t>(made.data()),
                  static_cast<intptr_t>(made.size()));
    ASSERT_EQ(back->Items().size(), 2u);
    EXPECT_EQ(back->Items()[1].GetItemId(), 70000);
    EXPECT_EQ(back->Mode(), 4);
    const std::vector<uint8_t> shortItem = Cat({U16s({22100, 0, 0}), U16s({22103, 2, 0, 5})});
    EXPECT_FALSE(back->RestoreReplayState(shortItem.data(), shortItem.size()));
}

} // namespace
