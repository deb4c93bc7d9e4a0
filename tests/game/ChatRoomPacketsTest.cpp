// Chat rooms as the map server reports them: the room window's record and member list,
// the lines in the room, the signs over owners, and the party join requests queued for
// the leader.
#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "ui/ChatRoomInfo.h"
#include "ui/UIRequestJoinPartyMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

using RoomLog = std::vector<std::string>;

// The room window (and the others the packets touch), keeping each message as text: the
// room record of 34 as "room title count/limit #id", names and lines as themselves.
class RoomWindows
{
public:
    explicit RoomWindows(std::initializer_list<int> ids) : m_ids(ids)
    {
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            UIWindowFactory::Register(id, [this, id](const UIWindowIdRow&) { return new Wnd(this, id); });
        }
    }
    ~RoomWindows()
    {
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
    }
    RoomLog Take()
    {
        RoomLog out;
        out.swap(m_log);
        return out;
    }

private:
    class Wnd : public UIWindow
    {
    public:
        Wnd(RoomWindows* owner, int id) : m_owner(owner), m_id(id) {}
        int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t, intptr_t) override
        {
            const auto text = [a] { return a ? std::string(reinterpret_cast<const char*>(a)) : std::string(); };
            std::string line = std::to_string(m_id) + ":" + std::to_string(msg);
            if (m_id == 28 && msg == 34 && a)
            {
                const auto& room = *reinterpret_cast<const ChatRoomInfo*>(a);
                line += " room " + room.title + " " + std::to_string(room.memberCount) + "/" +
                        std::to_string(room.memberLimit) + " #" + std::to_string(room.roomId);
            }
            else if (m_id == 28 && (msg == 37 || msg == 44 || msg == 45 || msg == 46))
                line += " " + text() + (msg == 45 ? "" : " " + std::to_string(b));
            else if (m_id == 326 && msg == 56 && a)
            {
                const auto& request = *reinterpret_cast<const PartyJoinRequest*>(a);
                line += " " + request.name + " " + std::to_string(request.firstId) + " " +
                        std::to_string(request.secondId) + " lv" + std::to_string(request.level) + " job" +
                        std::to_string(request.job);
            }
            else if (m_id != 28 || msg != 43)
                return 0; // the window manager's own layout messages
            m_owner->m_log.push_back(line);
            return 0;
        }

    private:
        RoomWindows* m_owner;
        int m_id;
    };

    std::vector<int> m_ids;
    RoomLog m_log;
};

class ChatRoomPacketsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        g_sessionMgr.SetCharName("Quorra");
        g_windowSession.chatRooms.clear();
        g_windowSession.shownChatRoom = ChatRoomInfo();
        g_requestJoinPartyMgr.Clear();
        NumberedMsgStrings::TakeLines();
    }
    void TearDown() override
    {
        g_windowSession.chatRooms.clear();
        g_requestJoinPartyMgr.Clear();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static std::vector<uint8_t> Room(uint16_t id, int owner, int room, int limit, int count, int type,
                                     const std::string& title)
    {
        PacketWriter p(id);
        p.LengthField().U32(static_cast<uint32_t>(owner)).U32(static_cast<uint32_t>(room));
        p.U16(static_cast<uint32_t>(limit)).U16(static_cast<uint32_t>(count)).U8(static_cast<uint32_t>(type));
        p.Text(title, title.size());
        return p.Done();
    }
    static std::vector<uint8_t> Member(uint16_t id, int count, const std::string& name, int kind = -1)
    {
        PacketWriter p(id);
        p.U16(static_cast<uint32_t>(count)).Text(name, 24);
        if (kind >= 0)
            p.U8(static_cast<uint32_t>(kind));
        return p.Done();
    }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data, {{179, " %s"}, {180, " %s"}, {181, " %s"}}};
    RoomWindows windows{28, 30, 326};
};

} // namespace

TEST_F(ChatRoomPacketsTest, TheOwnRoomOpensWithThePlayerAsItsOnlyMember)
{
    map.mode.m_chatRoomTitle = "Tea";
    map.mode.m_chatRoomValues = {1, 0, 20, 0};
    map.mode.m_chatRoomCreatePending = 1;
    Run(PacketWriter(0x00D6).U8(1).Done());
    EXPECT_FALSE(g_windowMgr.GetWindow(28));
    Run(PacketWriter(0x00D6).U8(0).Done());
    EXPECT_EQ(map.mode.m_chatRoomCreatePending, 0);
    EXPECT_EQ(map.mode.m_inChatRoom, 1);
    EXPECT_EQ(windows.Take(), (RoomLog{"28:34 room Tea 1/20 #0", "28:43", "28:44 Quorra 0"}));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (std::vector<std::string>{"m65", "m64"}));
}

TEST_F(ChatRoomPacketsTest, MembersComeAndGoWithTheirCountAndLine)
{
    Run(Room(0x00DF, 3001, 77, 10, 2, 1, std::string(70, 't')));
    const std::string title(60, 't');
    EXPECT_EQ(windows.Take(), (RoomLog{"28:34 room " + title + " 2/10 #77"}));
    EXPECT_EQ(g_windowSession.chatRooms[77].owner, 3001);

    Run(Member(0x00DC, 3, "Tamsin"));
    Run(Member(0x00DD, 2, "Tamsin", 1));
    Run(Member(0x00DD, 1, "Vesk", 7)); // no line for an unknown kind
    EXPECT_EQ(windows.Take(), (RoomLog{"28:34 room " + title + " 3/10 #77", "28:44 Tamsin 1",
                                       "28:37 m179 Tamsin 8421376", "28:34 room " + title + " 2/10 #77",
                                       "28:45 Tamsin", "28:37 m181 Tamsin 128", "28:34 room " + title + " 1/10 #77",
                                       "28:45 Vesk"}));

    // The player's own leave closes the room and its settings window, with no line.
    g_windowMgr.MakeWindow(30);
    Run(Member(0x00DD, 0, "Quorra", 0));
    EXPECT_FALSE(g_windowMgr.GetWindow(28) || g_windowMgr.GetWindow(30));
    EXPECT_EQ(windows.Take(), RoomLog{});
}

TEST_F(ChatRoomPacketsTest, AGoneRoomClosesOnlyTheRoomShownAndIsForgotten)
{
    Run(Room(0x00DF, 3001, 77, 10, 2, 1, "Tea"));
    Run(PacketWriter(0x00D8).U32(78).Done()); // never announced: no owner, nothing closes
    EXPECT_TRUE(g_windowMgr.GetWindow(28));
    EXPECT_EQ(g_windowSession.chatRooms.count(78), 0u);

    // A room over its owner goes with its sign and is not kept for the next map.
    auto* owner = new RecordingActor(3002);
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(owner));
    Run(Room(0x00D7, 3002, 79, 10, 2, 1, std::string(61, 's')));
    Run(PacketWriter(0x00D8).U32(79).Done());
    EXPECT_EQ(owner->Numbers(), (std::vector<int>{CGameActor::MSG_CHAT_ROOM, CGameActor::MSG_CHAT_ROOM_CLOSED}));
    EXPECT_EQ(g_windowSession.chatRooms.count(79), 0u);
    Run(PacketWriter(0x00D8).U32(77).Done());
    EXPECT_FALSE(g_windowMgr.GetWindow(28));
}

TEST_F(ChatRoomPacketsTest, JoinRequestsQueueBehindTheShownOneAndBlockedApplicantsAreDropped)
{
    const auto request = [](int first, int second, const std::string& name, int level, int job) {
        PacketWriter p(0x0AE7);
        p.U32(static_cast<uint32_t>(first)).U32(static_cast<uint32_t>(second)).Text(name, 24);
        return p.U16(static_cast<uint32_t>(level)).U16(static_cast<uint32_t>(job)).Done();
    };
    Run(request(11, 21, "Tamsin", 50, 4));
    Run(request(12, 22, std::string(24, 'v'), 60, 5));
    Run(request(13, 23, "Orvanne", 70, 6));
    EXPECT_EQ(windows.Take(), (RoomLog{"326:56 Tamsin 11 21 lv50 job4"}));
    EXPECT_EQ(g_requestJoinPartyMgr.Queue().size(), 2u);

    g_requestJoinPartyMgr.Block(22);
    Run(request(14, 22, "Again", 1, 1));
    g_requestJoinPartyMgr.ShowNextRequest();
    EXPECT_EQ(windows.Take(), (RoomLog{"326:56 Orvanne 13 23 lv70 job6"}));
    g_requestJoinPartyMgr.ShowNextRequest();
    EXPECT_FALSE(g_windowMgr.GetWindow(326));

    // A flood of requests behind the shown one keeps only as many as the queue holds.
    Run(request(15, 25, "Shown", 1, 1));
    for (int i = 0; i < 100; ++i)
        Run(request(100 + i, 200 + i, "Flood", 1, 1));
    EXPECT_EQ(g_requestJoinPartyMgr.Queue().size(), UIRequestJoinPartyMgr::kMaxQueued);
    while (g_windowMgr.GetWindow(326))
        g_requestJoinPartyMgr.ShowNextRequest();
    windows.Take();
}

TEST_F(ChatRoomPacketsTest, TheMemberListOfTheRoomOverItsOwnerFillsTheRoomWindowAndTheModesRecord)
{
    const auto members = [](int room, const std::vector<std::pair<int, std::string>>& list) {
        PacketWriter p(0x00DB);
        p.LengthField().U32(static_cast<uint32_t>(room));
        for (const auto& [role, name] : list)
            p.U32(static_cast<uint32_t>(role)).Text(name, 24);
        return p.Done();
    };
    auto* owner = new RecordingActor(3002);
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(owner));
    SChatRoomInfo sign;
    sign.title = "Tea";
    sign.type = 1;
    sign.currentUsers = 2;
    sign.maxUsers = 10;
    sign.roomId = 79;
    owner->Overlays().ShowChatRoom(sign, 0);

    // A room nobody announced, and a room whose owner shows another room: only the
    // pending flag clears (and the owner in view hears the message all the same).
    map.mode.m_chatRoomCreatePending = 1;
    Run(members(78, {{0, "Tamsin"}}));
    g_windowSession.chatRooms[80].owner = 3002;
    Run(members(80, {{0, "Tamsin"}}));
    EXPECT_EQ(map.mode.m_chatRoomCreatePending, 0);
    EXPECT_FALSE(g_windowMgr.GetWindow(28));
    EXPECT_EQ(owner->Numbers(), (std::vector<int>{CGameActor::MSG_CHAT_ROOM_CLOSED}));

    // The room over its owner: the window is cleared, takes the sign's record and the
    // members in packet order; the mode keeps the record.
    g_windowSession.chatRooms[79].owner = 3002;
    map.mode.m_chatRoomPassword = "old";
    Run(members(79, {{0, "Tamsin"}, {1, "Vesk"}}));
    EXPECT_EQ(windows.Take(), (RoomLog{"28:43", "28:34 room Tea 2/10 #79", "28:44 Tamsin 0", "28:44 Vesk 1"}));
    EXPECT_EQ(map.mode.m_chatRoomTitle, "Tea");
    EXPECT_EQ(map.mode.m_chatRoomPassword, "");
    EXPECT_EQ(map.mode.m_chatRoomValues, (std::array<int32_t, 4>{1, 2, 10, 79}));
}
