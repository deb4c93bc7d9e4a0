// The pet packets through the dispatch on a map: the pet actor, the egg list and the
// collection window, food, talk and action results; and the party agency's results.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/ICollectionPetView.h"
#include "ui/IItemPickList.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "tests/game/ChatSilence.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/StubbedGameMessages.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

// A companion actor that also keeps the jobs its look was set from.
class LookActor : public RecordingActor
{
public:
    using RecordingActor::RecordingActor;
    void SetJob(int job) override
    {
        looks.push_back(job);
        RecordingActor::SetJob(job);
    }
    std::vector<int> looks;
};

// Window 90 as the handlers see it: a pick list that keeps its messages.
class FakeEggList : public UIWindow, public IItemPickList
{
public:
    inline static std::vector<std::array<intptr_t, 3>> s_messages;
    inline static std::optional<ITEM_RECORD> s_chosen;

    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t, intptr_t) override
    {
        s_messages.push_back({msg, a, b});
        return 0;
    }
    bool GetSelectedItem(ITEM_RECORD& out) const override
    {
        out = s_chosen.value_or(ITEM_RECORD{});
        return s_chosen.has_value();
    }
};

// Window 12 as the handlers see it.
class FakeCollection : public UIWindow, public ICollectionPetView
{
public:
    inline static std::optional<Entry> s_entry;
    inline static std::vector<int> s_messages;

    int64_t SendMsg(UIWindow*, int msg, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        s_messages.push_back(msg);
        return 0;
    }
    void SetCollectionPet(const Entry& entry) override { s_entry = entry; }
};

class PetPackets : public testing::Test
{
protected:
    static constexpr int kPetId = 7001;
    static constexpr int kHomunId = 7002;
    static constexpr int kPetJob = 1002;

    void SetUp() override
    {
        CWorld* world = map.mode.GetWorld();
        ASSERT_NE(world, nullptr);
        pet = new LookActor(kPetId, kPetJob);
        homun = new LookActor(kHomunId, 6001);
        ASSERT_TRUE(world->AddActor(pet));
        ASSERT_TRUE(world->AddActor(homun));
        pet->looks.clear();
        homun->looks.clear();
        UIWindowFactory::Register(WID_PET_EGG_LIST, [](const UIWindowIdRow&) { return new FakeEggList; });
        UIWindowFactory::Register(WID_ITEM_COLLECTION, [](const UIWindowIdRow&) { return new FakeCollection; });
        FakeEggList::s_messages.clear();
        FakeEggList::s_chosen.reset();
        FakeCollection::s_entry.reset();
        FakeCollection::s_messages.clear();
        g_sessionMgr.ClearInventory();
        CGameMsgHandlers::Instance().ClearStubCalls();
        NumberedMsgStrings::TakeLines();
    }
    void TearDown() override
    {
        g_windowMgr.DeleteWindow(WID_PET_EGG_LIST);
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
        TestAccess<UIWindowFactory>::Remove(WID_PET_EGG_LIST);
        TestAccess<UIWindowFactory>::Remove(WID_ITEM_COLLECTION);
        g_sessionMgr.ClearInventory();
        g_sessionMgr.ResetHomunInfo();
    }
    void Run(const Bytes& bytes) { ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes))); }
    void PetInfo(int kind, int aid, int value)
    {
        Run(PacketWriter(0x01A4).U8(static_cast<uint32_t>(kind)).U32(static_cast<uint32_t>(aid))
                .U32(static_cast<uint32_t>(value)).Done());
    }
    static void AddItem(int index, int itemId, int count)
    {
        ITEM_RECORD item;
        item.index = index;
        item.SetItemId(itemId);
        item.count = count;
        item.identified = true;
        g_sessionMgr.AddInventoryItem(item, false);
    }
    // The game-mode messages sent since the last call, as (number, a).
    static std::vector<std::pair<int, intptr_t>> TakeGameMessages()
    {
        std::vector<std::pair<int, intptr_t>> out;
        for (const auto& call : CGameMsgHandlers::Instance().StubCalls())
            out.emplace_back(call.msg, call.a);
        CGameMsgHandlers::Instance().ClearStubCalls();
        return out;
    }

    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings strings{map.data, {{591, " %s"}, {2578, " %s %s"}, {3281, " %s %s"}, {3498, " %s"},
                                          {3501, " %s"}, {3500, " %s"}, {608, " %s"}}};
    StubbedGameMessages petActs{{}, {148}};
    ScopedRestore<int> petId{g_sessionMgr.m_petId, -1};
    ScopedRestore<int> petClass{g_sessionMgr.m_petClass, -1};
    ScopedRestore<int> petEgg{g_sessionMgr.m_petEggIndex, -1};
    ScopedRestore<int> petHunger{g_sessionMgr.m_petHunger, 0};
    ScopedRestore<int> petIntimacy{g_sessionMgr.m_petIntimacy, 0};
    ScopedRestore<int> petAccessory{g_sessionMgr.m_petAccessory, 0};
    ScopedRestore<std::string> petName{g_sessionMgr.m_petName, ""};
    ScopedRestore<int> homunId{g_sessionMgr.m_homunId, -1};
    ScopedRestore<int> agencyRole{g_sessionMgr.m_agencyRole, 0};
    ChatSilence silence;
    LookActor* pet = nullptr;
    LookActor* homun = nullptr;
};

} // namespace

TEST_F(PetPackets, PetInfoKindsWorkOnThePetActorInView)
{
    PetInfo(0, kPetId, 0);
    EXPECT_EQ(g_sessionMgr.m_petId, kPetId);
    EXPECT_EQ(g_sessionMgr.m_petClass, kPetJob);
    EXPECT_EQ(pet->objectType, 7);
    EXPECT_EQ(pet->Numbers(), std::vector<int>{CGameActor::MSG_STATUS_VALUES});

    PetInfo(2, kPetId, 40);
    EXPECT_EQ(g_sessionMgr.m_petHunger, 40);
    EXPECT_EQ(pet->Numbers().size(), 2u);

    // An accessory keeps the look; taking it off rebuilds the look from the sprite job.
    PetInfo(3, kPetId, 12);
    EXPECT_EQ(g_sessionMgr.m_petAccessory, 12);
    EXPECT_TRUE(pet->looks.empty());
    PetInfo(3, kPetId, 0);
    EXPECT_EQ(g_sessionMgr.m_petAccessory, 0);
    EXPECT_EQ(pet->looks, std::vector<int>{kPetJob});

    pet->ChangeState(CGameActor::STATE_SIT, 0);
    PetInfo(4, kPetId, 3);
    EXPECT_EQ(pet->petAction, 3);
    EXPECT_EQ(pet->GetStateKind(), CGameActor::STATE_STAND);

    // Kinds 3 and 4 need the actor in view.
    PetInfo(3, 7999, 0);
    PetInfo(4, 7999, 9);
    EXPECT_EQ(pet->petAction, 3);
    EXPECT_EQ(pet->looks.size(), 1u);
}

TEST_F(PetPackets, HomunculusAccessoryOffRestoresItsLookOnlyInView)
{
    g_sessionMgr.m_homunId = kHomunId;
    Run(PacketWriter(0x0230).U8(0).U8(3).U32(kHomunId).U32(5).Done());
    EXPECT_EQ(g_sessionMgr.m_homun.accessory, 5);
    EXPECT_TRUE(homun->looks.empty());
    Run(PacketWriter(0x0230).U8(0).U8(3).U32(kHomunId).U32(0).Done());
    EXPECT_EQ(g_sessionMgr.m_homun.accessory, 0);
    EXPECT_EQ(homun->looks, std::vector<int>{6001});
    Run(PacketWriter(0x0230).U8(0).U8(3).U32(7999).U32(8).Done());
    EXPECT_EQ(g_sessionMgr.m_homun.accessory, 0);
}

TEST_F(PetPackets, EggListTakesTheEggsInTheInventory)
{
    AddItem(3, 9001, 1);
    AddItem(5, 9002, 1);
    // Indexes 3, 4 (no item) and 5, an odd byte left over, and a stated length past the
    // bytes that arrived: only whole indexes within the packet count.
    Bytes list = PacketWriter(0x01A6).U16(0).U16(3).U16(4).U16(5).Done();
    list.push_back(7);
    list[2] = 40;
    Run(list);
    using M = std::array<intptr_t, 3>;
    EXPECT_EQ(FakeEggList::s_messages, (std::vector<M>{{75, 0, 0}, {31, 0, 3}, {31, 0, 5}, {60, 0, 0}}));
}

TEST_F(PetPackets, HatchingMarksTheChosenEggAndClosesTheList)
{
    AddItem(5, 9002, 1);
    // Nothing chosen: the list only closes.
    g_windowMgr.MakeWindow(WID_PET_EGG_LIST);
    PetInfo(6, kPetId, 1);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_PET_EGG_LIST), nullptr);
    EXPECT_EQ(g_sessionMgr.m_petEggIndex, -1);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(5).damaged, 0);

    g_windowMgr.MakeWindow(WID_PET_EGG_LIST);
    FakeEggList::s_chosen = g_sessionMgr.GetInventoryItem(5);
    PetInfo(6, kPetId, 1);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_PET_EGG_LIST), nullptr);
    EXPECT_EQ(g_sessionMgr.m_petEggIndex, 5);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(5).damaged, 1);

    // An egg that left the inventory since the list was filled is not written back.
    g_windowMgr.MakeWindow(WID_PET_EGG_LIST);
    ITEM_RECORD gone = g_sessionMgr.GetInventoryItem(5);
    gone.index = 9;
    FakeEggList::s_chosen = gone;
    g_sessionMgr.m_petEggIndex = -1;
    PetInfo(6, kPetId, 1);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(9).GetItemId(), 0);
    EXPECT_EQ(g_sessionMgr.m_petEggIndex, -1);

    // Back into the egg.
    g_sessionMgr.m_petClass = kPetJob;
    PetInfo(6, kPetId, 0);
    EXPECT_EQ(g_sessionMgr.m_petEggIndex, -1);
    EXPECT_EQ(g_sessionMgr.m_petClass, -1);
}

TEST_F(PetPackets, CollectionEntryGoesToTheCollectionWindow)
{
    g_sessionMgr.m_petHunger = 20;
    PacketWriter status(0x01A2);
    status.Text("Mossling", 24).U8(1).U16(10003).U16(60).U16(700).U16(4).U16(1100);
    Run(status.Done());
    ASSERT_TRUE(FakeCollection::s_entry.has_value());
    EXPECT_EQ(FakeCollection::s_entry->level, 3);
    EXPECT_EQ(FakeCollection::s_entry->hunger, 60);
    EXPECT_EQ(FakeCollection::s_entry->intimacy, 700);
    EXPECT_EQ(FakeCollection::s_entry->accessory, 4);
    EXPECT_EQ(FakeCollection::s_entry->renamed, 1);
    EXPECT_EQ(FakeCollection::s_entry->name, "Mossling");
    ASSERT_FALSE(FakeCollection::s_messages.empty());
    EXPECT_EQ(FakeCollection::s_messages.back(), 29) << "shown once it holds the entry";
    EXPECT_EQ(g_sessionMgr.m_petName, "");
    EXPECT_EQ(g_sessionMgr.m_petHunger, 20);
}

TEST_F(PetPackets, FoodResults)
{
    AddItem(2, 537, 4);
    g_sessionMgr.m_homunId = kHomunId;
    g_sessionMgr.m_petClass = kPetJob;

    // The pet ate: it talks and shows its feeling, and the line counts the food left.
    Run(PacketWriter(0x01A3).U8(1).U32(537).Done());
    const auto acts = TakeGameMessages();
    ASSERT_EQ(acts.size(), 2u);
    EXPECT_EQ(acts[0].first, 148);
    EXPECT_EQ(acts[0].second, g_sessionMgr.GetPetTalkKey(kPetJob, 0, 0));
    const std::vector<std::string> eaten = NumberedMsgStrings::TakeLines();
    ASSERT_EQ(eaten.size(), 1u);
    EXPECT_EQ(eaten[0].rfind("m2578 ", 0), 0u) << eaten[0];
    EXPECT_EQ(eaten[0].substr(eaten[0].size() - 2), " 4");

    // The homunculus ate: no talk, its fed mark is set.
    Run(PacketWriter(0x022F).U8(1).U32(537).Done());
    EXPECT_TRUE(TakeGameMessages().empty());
    EXPECT_EQ(g_sessionMgr.m_homun.fedState, 29);
    const std::vector<std::string> homunEaten = NumberedMsgStrings::TakeLines();
    ASSERT_EQ(homunEaten.size(), 1u);
    EXPECT_EQ(homunEaten[0].rfind("m3281 ", 0), 0u);

    // Refusals: the line for both; the homunculus also shows it.
    Run(PacketWriter(0x01A3).U8(0).U32(537).Done());
    EXPECT_TRUE(homun->messages.empty());
    Run(PacketWriter(0x022F).U8(0).U32(537).Done());
    const std::vector<std::string> refused = NumberedMsgStrings::TakeLines();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].rfind("m591 ", 0), 0u);
    ASSERT_EQ(homun->Numbers(), std::vector<int>{21});
    EXPECT_EQ(homun->messages[0].a, 4);
}

TEST_F(PetPackets, AnEggsAnswerLeavesTheOwnPetsKindAsItWas)
{
    AddItem(2, 537, 4);
    g_sessionMgr.m_petClass = kPetJob;
    // The answer about an egg in the bag: another pet's kind, level 10003.
    PacketWriter egg(0x01A2);
    egg.Text("Mossling", 24).U8(1).U16(10003).U16(60).U16(700).U16(0).U16(1100);
    Run(egg.Done());
    ASSERT_TRUE(FakeCollection::s_entry.has_value());

    // The own pet, fed, still speaks as its own kind.
    Run(PacketWriter(0x01A3).U8(1).U32(537).Done());
    const auto acts = TakeGameMessages();
    ASSERT_FALSE(acts.empty());
    EXPECT_EQ(acts[0].first, 148);
    EXPECT_EQ(acts[0].second / 1000, kPetJob) << acts[0].second;
    NumberedMsgStrings::TakeLines();
}

TEST_F(PetPackets, PetTalkShowsEmotionsAndTableLines)
{
    ASSERT_TRUE(map.data.Write("data\\PetTalkTable.xml",
                               "<monster_talk_table><ruroze><full><danger>Mind the thorns</danger></full>"
                               "</ruroze></monster_talk_table>"));
    // The table is written plain: a service that keeps its tables unscrambled.
    ScopedRestore<int> service{g_serviceType, 1};
    g_sessionMgr.LoadTalkTables();
    g_sessionMgr.m_petId = kPetId;
    g_sessionMgr.m_petName = "Pipkin";
    auto talk = [this](int aid, int value) {
        Run(PacketWriter(0x01AA).U32(static_cast<uint32_t>(aid)).U32(static_cast<uint32_t>(value)).Done());
    };

    talk(kPetId, 52);
    ASSERT_EQ(pet->Numbers(), std::vector<int>{21});
    EXPECT_EQ(pet->messages[0].a, 5);

    // 1231: class 1, hunger level 3, situation 2; the last digit 1 keeps the words.
    pet->messages.clear();
    talk(kPetId, 1231);
    const RecordingActor::Message* said = pet->Last(CGameActor::MSG_SAY);
    ASSERT_NE(said, nullptr);
    ASSERT_TRUE(said->text.has_value());
    EXPECT_EQ(said->text->text, "Pipkin : Mind the thorns");
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{"Pipkin : Mind the thorns"});

    // One chat silence alone keeps the line: the pet's talk leaves the chat only when
    // both are on.
    for (int on : {0, 1})
    {
        ChatSilence::Set(on, 1), ChatSilence::Set(1 - on, 0);
        talk(kPetId, 1231);
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{"Pipkin : Mind the thorns"})
            << "silence " << on;
    }
    // Both chat silences: the balloon only. No table line, or no actor: nothing.
    ChatSilence::Set(0, 1), ChatSilence::Set(1, 1);
    talk(kPetId, 1231);
    EXPECT_TRUE(NumberedMsgStrings::TakeLines().empty());
    pet->messages.clear();
    talk(kPetId, 1241);
    talk(7999, 52);
    EXPECT_TRUE(pet->messages.empty());
}

TEST_F(PetPackets, OnlyATalkKeyEndingInZeroTurnsTheOwnersAddressWords)
{
    const std::string& father = platform::AcpLiteral("아빠");
    const std::string& mother = platform::AcpLiteral("엄마");
    ASSERT_TRUE(map.data.Write("data\\PetTalkTable.xml", "<monster_talk_table><ruroze><full><danger>Hello " +
                                                             father + "</danger></full></ruroze></monster_talk_table>"));
    ScopedRestore<int> service{g_serviceType, 1};
    g_sessionMgr.LoadTalkTables();
    g_sessionMgr.m_petId = kPetId;
    g_sessionMgr.m_petName = "Pipkin";
    // Class 1, hunger level 3, situation 2; the last digit is the owner's sex (0 female).
    const struct
    {
        int value;
        std::string line;
    } cases[] = {
        {1230, "Pipkin : Hello " + mother},
        {1231, "Pipkin : Hello " + father},
        {1233, "Pipkin : Hello " + father},
        {1239, "Pipkin : Hello " + father},
    };
    for (const auto& c : cases)
    {
        NumberedMsgStrings::TakeLines();
        Run(PacketWriter(0x01AA).U32(static_cast<uint32_t>(kPetId)).U32(static_cast<uint32_t>(c.value)).Done());
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{c.line}) << c.value;
    }
}

TEST_F(PetPackets, PetActionResults)
{
    const struct
    {
        uint32_t result;
        std::vector<std::string> lines;
        bool cleared;
    } cases[] = {
        {0, {"m2571"}, false}, {5, {"m2576"}, false}, {6, {}, false}, {7, {}, true}, {8, {}, false},
        {0xFFFFFFFF, {}, false},
    };
    for (const auto& c : cases)
    {
        g_sessionMgr.m_petEggIndex = 4;
        g_sessionMgr.m_petClass = kPetJob;
        Run(PacketWriter(0x09FC).U32(c.result).Done());
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines) << c.result;
        EXPECT_EQ(g_sessionMgr.m_petEggIndex, c.cleared ? -1 : 4) << c.result;
        EXPECT_EQ(g_sessionMgr.m_petClass, c.cleared ? -1 : kPetJob) << c.result;
    }
}

TEST_F(PetPackets, PartyAgencyResults)
{
    std::vector<uint32_t> deleted;
    ScopedRestore<std::function<void(uint32_t)>> hook{g_gameModeHooks.deletePartyBoardEntry,
                                                      [&deleted](uint32_t id) { deleted.push_back(id); }};
    auto result = [this](uint32_t code, const std::string& first = "Aldwin") {
        PacketWriter p(0x0AFA);
        p.Text(first, 24).Text("Brisa", 24).U32(880).U32(code);
        Run(p.Done());
        const std::vector<std::pair<std::string, uint32_t>> lines = RecordingChatWnd::s_lines;
        RecordingChatWnd::s_lines.clear();
        return lines;
    };
    using L = std::vector<std::pair<std::string, uint32_t>>;
    const struct
    {
        uint32_t code;
        int role;
        L lines;
    } cases[] = {
        {0, 0, {{"m3498 Brisa", 0xFFFF64}}}, {0, 1, {{"m3501 Aldwin", 0xFFFF64}}},
        {1, 0, {{"m3499", 0xFF}}},           {2, 0, {{"m3497", 0xFF}}},
        {7, 0, {{"m3500 Aldwin", 0xFF}}},    {9, 0, {{"m3494", 0xFF}}},
        {12, 0, {{"m608 Aldwin", 0xFF}}},    {13, 0, {{"m1816", 0xFF}}},
        {5, 0, {{"m3492", 0xFF}}},           {6, 0, {{"m3492", 0xFF}}},
        {14, 0, {{"m3492", 0xFF}}},
    };
    for (const auto& c : cases)
    {
        g_sessionMgr.m_agencyRole = c.role;
        EXPECT_EQ(result(c.code), c.lines) << c.code << " role " << c.role;
    }
    EXPECT_EQ(deleted, std::vector<uint32_t>{880});
}
