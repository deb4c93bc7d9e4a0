// Back in the character select the last character's things are gone before the next
// character enters: its quests, letters, inventory and the screen's wave.
#include "actor/ScreenWave.h"
#include "app/login/CLoginMode.h"
#include "app/login/LoginGlobals.h"
#include "contents/CRodexMailStore.h"
#include "data/quest/CRenewQuestMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/data/ITEM_RECORD.h"
#include "game/mode/ItemSessionValues.h"
#include "session/CSessionMgr.h"
#include "tests/entry/WiredChild.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The last character's quest, letter, item and a running screen wave.
void LeaveTheLastCharactersThings()
{
    g_renewQuestMgr.SetOngoingQuestInfo(7001, ONGOING_QUEST_INFO{});
    CRodexMailStore::MailEntry letter;
    letter.mailId = 5;
    g_rodexMailStore->GetBox(0)->emplace(letter.mailId, letter);
    ITEM_RECORD item;
    item.index = 2;
    item.SetItemId(501);
    item.count = 3;
    g_sessionMgr.AddInventoryItem(item, false);
    g_screenWave.counter = 40;
    // The bag's personal tab was sorted by kind and name.
    g_itemSession.personalTabSorted = 1;
}

void EnterState(int state)
{
    g_loginServices.windows = nullptr;
    g_loginStartState = state;
    CLoginMode mode;
    mode.OnInit("login.rsw");
}

} // namespace

TEST(CharacterSelectReset, TheSelectWindowComesBackWithoutTheLastCharactersThings)
{
    const std::string failure = InWiredChild([]() -> std::string {
        LeaveTheLastCharactersThings();
        EnterState(7);
        if (!g_renewQuestMgr.Quests().empty())
            return "the quest list kept the last character's quest";
        if (!g_rodexMailStore->GetBox(0)->empty())
            return "the mailbox kept the last character's letter";
        if (g_sessionMgr.GetInventoryCount() != 0)
            return "the inventory kept the last character's item";
        if (g_screenWave.counter != 0)
            return "the screen still waves";
        if (g_itemSession.personalTabSorted != 0)
            return "the next character's personal tab would open sorted";
        return "";
    });
    EXPECT_EQ(failure, "");
}

TEST(CharacterSelectReset, TheUserServerSelectionKeepsTheQuestsAndLetters)
{
    const std::string failure = InWiredChild([]() -> std::string {
        LeaveTheLastCharactersThings();
        EnterState(19);
        if (g_renewQuestMgr.Quests().size() != 1)
            return "the quest list was emptied";
        if (g_rodexMailStore->GetBox(0)->size() != 1)
            return "the mailbox was emptied";
        if (g_screenWave.counter != 0)
            return "the screen still waves";
        return "";
    });
    EXPECT_EQ(failure, "");
}
