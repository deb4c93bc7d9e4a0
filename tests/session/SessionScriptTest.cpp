// A run of what the item, trade, mail, party and friend packets do to the session,
// checked against the session's values and the exact window traffic it causes.
#include "RecordingSessionHost.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

ITEM_RECORD ScriptItem(int index, int id, int amount, int type = 3, int location = 0)
{
    ITEM_RECORD r;
    r.index = index;
    r.SetItemId(id);
    r.count = amount;
    r.typeCode = type;
    r.locationBits = location;
    r.identified = true;
    r.name = "item" + std::to_string(id);
    return r;
}

PARTY_MEMBER ScriptMember(int aid, int cid, const std::string& name, const std::string& map = "varnholt.gat")
{
    PARTY_MEMBER m;
    m.accountId = aid;
    m.charId = cid;
    m.name = name;
    m.mapName = map;
    return m;
}

class SessionScript : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        host.gameMode = true;
        host.openWindows = {0, 10, 31, 34, 264};
    }
};

TEST_F(SessionScript, InventoryEquipTradeMailPartyAndFriends)
{
    CSessionMgr& s = *session;

    // Item list: a stack of potions, a two-handed sword, a costume hat.
    s.AddInventoryItem(ScriptItem(2, 501, 10, 0), false);
    s.AddInventoryItem(ScriptItem(2, 501, 5, 0), true);
    s.AddInventoryItem(ScriptItem(3, 1116, 1, 4), false);
    s.AddInventoryItem(ScriptItem(4, 19500, 1, 4), false);
    EXPECT_EQ(s.GetInventoryCount(), 3);
    EXPECT_EQ(s.GetInventoryItem(2).count, 15);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"items"}));

    // Equip the two-handed weapon (location 34: right hand and left hand).
    ITEM_RECORD sword = s.GetInventoryItem(3);
    sword.locationBits = 34;
    ASSERT_TRUE(s.EquipItemFromInventory(&sword));
    EXPECT_EQ(s.m_equipment[1].index, 3);
    EXPECT_EQ(s.m_equipment[5].index, 3);
    EXPECT_EQ(s.m_equipment[1].count, 1);
    EXPECT_EQ(s.CountEquippedItems(), 1);
    EXPECT_FALSE(s.IsInInventory(3));
    EXPECT_TRUE(s.IsEquippedIndex(3));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{
                               "chat [item1116" + std::string(MsgStr(170)) + "] c8ff00 1",
                               "win 10 msg 106 570 0 0 0",
                               "items",
                               "win 0 msg 60 0 0 0 0",
                           }));

    // Equip a costume hat (costume top 0x400 maps to slot 8).
    ITEM_RECORD hat = s.GetInventoryItem(4);
    hat.locationBits = hat.wearState = 0x400;
    ASSERT_TRUE(s.EquipItemFromInventory(&hat));
    EXPECT_EQ(s.m_costumeEquipment[8].index, 4);
    EXPECT_EQ(s.m_equipment[8].count, 0);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{
                               "chat [item19500" + std::string(MsgStr(170)) + "] c8ff00 1",
                               "update",
                               "items",
                               "win 0 msg 60 0 0 0 0",
                           }));

    // Take the costume off again: it returns to the inventory no longer worn, and still
    // names where it may be worn.
    ASSERT_TRUE(s.UnequipCostumeLocation(0x400));
    EXPECT_EQ(s.m_costumeEquipment[8].count, 0);
    EXPECT_EQ(s.GetInventoryItem(4).wearState, 0);
    EXPECT_EQ(s.GetInventoryItem(4).locationBits, 0x400);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{
                               "chat [item19500" + std::string(MsgStr(171)) + "] ff 6",
                               "items",
                               "update",
                           }));

    // Trade: offer 4 potions, the partner offers one item and money.
    EXPECT_TRUE(s.AddOwnExchangeItem(ScriptItem(2, 501, 4, 0)));
    EXPECT_EQ(s.GetInventoryItem(2).count, 11);
    EXPECT_EQ(s.GetExchangeItem(0).count, 4);
    s.AddExchangeItem(ScriptItem(77, 909, 3));
    s.SetExchangeOtherMoney(1500);
    EXPECT_EQ(s.GetExchangeOtherItem(0).index, 77);
    EXPECT_EQ(s.m_exchangeOtherMoney, 1500);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{
                               "items",
                               "win 31 msg 23 0 0 0 0",
                               "win 31 msg 23 0 0 0 0",
                               "win 31 msg 23 0 0 0 0",
                           }));
    // An index from a packet outside the ten slots gives an empty record.
    EXPECT_EQ(s.GetExchangeItem(10).index, 0);
    EXPECT_EQ(s.GetExchangeOtherItem(-1).index, 0);

    // Mail: attach 5 potions, get 3 back, then the remaining 2.
    s.AddMailAttachItem(ScriptItem(2, 501, 5, 0));
    s.RemoveInventoryItem(2, 5);
    EXPECT_EQ(s.GetInventoryItem(2).count, 6);
    host.Take();
    s.ReturnMailAttachment(2, 3);
    EXPECT_EQ(s.GetMailAttachItem(0).count, 2);
    EXPECT_EQ(s.GetInventoryItem(2).count, 9);
    s.ReturnMailAttachment(2, 2);
    EXPECT_EQ(s.GetMailAttachItem(0).count, 0);
    EXPECT_EQ(s.GetInventoryItem(2).count, 11);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"items", "win 264 msg 23 0 0 0 0", "items",
                                                     "win 264 msg 23 0 0 0 0"}));

    // Party: two members; the world allows markers and member 200 is in view.
    host.partyMarks = true;
    host.actorEffects[200] = {};
    s.AddPartyMember(ScriptMember(100, 1, "Anna", "dunmar.gat"));
    s.AddPartyMember(ScriptMember(200, 2, "Bert"));
    EXPECT_EQ(s.GetPartyMemberCount(), 2);
    EXPECT_EQ(s.GetPartyMember(100).mapName, "dunmar.rsw");
    EXPECT_EQ(s.GetPartyMemberAt(1).color, 0xFF007878u);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"effect 200 160"}));
    s.ClearParty();
    EXPECT_EQ(s.GetPartyMemberCount(), 0);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"actor 200 109 160"}));

    // Friends: add, update in place, log in and out.
    s.AddFriend(ScriptMember(300, 30, "Cleo"));
    s.AddFriend(ScriptMember(301, 31, "Dana"));
    PARTY_MEMBER cleo = ScriptMember(300, 30, "Cleo", "lowen.gat");
    cleo.state = 1;
    s.AddFriend(cleo);
    EXPECT_EQ(s.GetFriendCount(), 2);
    EXPECT_EQ(s.GetFriendAt(0).mapName, "lowen.gat");
    EXPECT_EQ(s.SetFriendState(301, 31, 1), 1);
    EXPECT_EQ(s.GetFriendAt(1).state, 1);
    EXPECT_EQ(s.SetFriendState(301, 99, 1), 0);
    const std::vector<std::string> notice = host.Take();
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_EQ(notice[0].rfind("chat [", 0), 0u);
    EXPECT_NE(notice[0].find(" ffff00 0"), std::string::npos);
    s.SetFriendName(30, "");
    EXPECT_EQ(s.GetFriendCount(), 1);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"mode 176 300 30", "invalidate 34"}));
}

TEST_F(SessionScript, UnequipReturnsTheItemOnceAndClearsEverySlotOfTheLocation)
{
    CSessionMgr& s = *session;
    ITEM_RECORD sword = ScriptItem(9, 1116, 1, 4, 34);
    sword.wearState = 34;
    s.EquipItem(sword);
    host.Take();
    ASSERT_TRUE(s.UnequipItem(34, 9));
    EXPECT_EQ(s.GetInventoryItem(9).count, 1);
    EXPECT_EQ(s.GetInventoryItem(9).wearState, 0);
    EXPECT_EQ(s.GetInventoryItem(9).locationBits, 34);
    EXPECT_EQ(s.m_equipment[1].count, 0);
    EXPECT_EQ(s.m_equipment[5].count, 0);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{
                               "chat [item1116" + std::string(MsgStr(171)) + "] ff 1",
                               "items",
                               "win 10 msg 106 570 0 0 0",
                               "win 0 msg 60 0 0 0 0",
                           }));
}

TEST_F(SessionScript, AmmunitionHasNoSlotButKeepsItsStatusIcon)
{
    CSessionMgr& s = *session;
    s.AddInventoryItem(ScriptItem(12, 1750, 100, 10), false);
    ASSERT_TRUE(s.EquipItem(ScriptItem(12, 1750, 100, 10, 0x8000)));
    for (const ITEM_RECORD& e : s.m_equipment)
        EXPECT_EQ(e.count, 0);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"win 10 msg 106 570 0 0 0", "update"}));
    EXPECT_EQ(s.GetEquipItem(15).index, 0);
    s.SetAmmoIndex(12);
    EXPECT_EQ(s.GetEquipItem(15).count, 100);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"update", "icon 695 on", "playerstatus"}));
    s.SetAmmoIndex(40);
    EXPECT_EQ(s.GetEquipItem(15).index, 0);
}

TEST_F(SessionScript, ListsOutsideTheGameModeSendNoActorOrWindowTraffic)
{
    host.gameMode = false;
    host.openWindows.clear();
    host.actorEffects[200] = {160};
    session->AddPartyMember(ScriptMember(200, 2, "Bert"));
    session->ClearParty();
    session->RemovePartyMemberByName("Bert");
    session->SetHp(5);
    EXPECT_TRUE(host.Take().empty());
}

} // namespace
