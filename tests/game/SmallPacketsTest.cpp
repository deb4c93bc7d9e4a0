#include "app/net/PacketWriter.h"
#include "data/social/CGuildMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionHost.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "ui/UIWindowId.h"

#include "tests/game/ActorEntryFixture.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{

// A window that keeps the messages it is sent.
class SmallPacketsWnd : public UIWindow
{
public:
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        received.push_back({msg, static_cast<int64_t>(a), static_cast<int64_t>(b), static_cast<int64_t>(c),
                            static_cast<int64_t>(d)});
        return 0;
    }
    std::vector<std::array<int64_t, 5>> received;
};

class SmallPackets : public ActorEntryFixture
{
protected:
    static std::vector<uint8_t> EmblemPiece(int kind, int guild, int version, const std::vector<uint8_t>& data)
    {
        return PacketWriter(0x0B36).LengthField().U16(static_cast<uint32_t>(kind)).U32(static_cast<uint32_t>(guild))
            .U32(static_cast<uint32_t>(version)).Bytes(data).Done();
    }
    static size_t EmblemFiles(const std::string& folder)
    {
        size_t n = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            n += entry.path().extension() == ".ebm";
        return n;
    }
};

} // namespace

TEST_F(SmallPackets, AnEmblemInPiecesIsSavedOnlyWhenEveryPieceBelongsToOneCappedTransfer)
{
    ScopedTempFolder folder;
    ScopedRestore<std::string> emblems{g_sessionMgr.m_emblemFolder, folder.Path()};
    SmallPacketsWnd shown;
    map.mode.AddActorWindow(&shown);

    // A piece of another guild is ignored; the saved emblem reaches the emblem windows.
    Run(EmblemPiece(0, 70, 3, {}));
    Run(EmblemPiece(1, 70, 3, std::vector<uint8_t>(10, 'a')));
    Run(EmblemPiece(1, 71, 3, std::vector<uint8_t>(10, 'b')));
    Run(EmblemPiece(2, 70, 3, {}));
    EXPECT_EQ(EmblemFiles(folder.Path()), 1u);
    EXPECT_EQ(shown.received, (std::vector<std::array<int64_t, 5>>{{60, 70, 0, 0, 0}}));

    // A transfer that grows past its cap is dropped whole.
    const std::vector<uint8_t> big(30000, 'c');
    Run(EmblemPiece(0, 72, 1, {}));
    for (int i = 0; i < 3; ++i)
        Run(EmblemPiece(1, 72, 1, big));
    Run(EmblemPiece(2, 72, 1, {}));
    EXPECT_EQ(EmblemFiles(folder.Path()), 1u);
    EXPECT_EQ(shown.received.size(), 1u);
    map.mode.RemoveActorWindow(&shown);
}

TEST_F(SmallPackets, AnEmblemInPiecesOfThePlayersOwnGuildBecomesItsShownVersion)
{
    // The running client's session asks the map's player for its guild.
    class PlayerGuildHost : public CSessionHost
    {
    public:
        bool GetLocalPlayerGuildId(int* id) override
        {
            *id = 70;
            return true;
        }
    } host;
    struct HostBack
    {
        CSessionHost* previous = &g_sessionMgr.Host();
        ~HostBack() { g_sessionMgr.SetHost(previous); }
    } back;
    g_sessionMgr.SetHost(&host);
    ScopedTempFolder folder;
    ScopedRestore<std::string> emblems{g_sessionMgr.m_emblemFolder, folder.Path()};
    Run(EmblemPiece(0, 70, 4, {}));
    Run(EmblemPiece(1, 70, 4, std::vector<uint8_t>(10, 'a')));
    Run(EmblemPiece(2, 70, 4, {}));
    Run(EmblemPiece(0, 71, 5, {}));
    Run(EmblemPiece(2, 71, 5, {}));
    const std::string own = g_guildMgr.KnownEmblemFileName(70);
    const std::string other = g_guildMgr.KnownEmblemFileName(71);
    g_guildMgr.SetEmblemVersion(70, 0);
    EXPECT_EQ(own, CGuildMgr::MakeEmblemFileName(70, 4)) << "the player's guild shows the picture it received";
    EXPECT_EQ(other, "") << "another guild's version comes with its actors";
}

TEST_F(SmallPackets, DynamicNpcResultsShowTheirLineAndOtherResultsNothing)
{
    RecordingChatWnd::s_lines.clear();
    UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
    g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    g_windowMgr.MakeWindow(WID_NEW_CHAT);
    for (int result : {0, 1, 2, 5})
        Run(PacketWriter(0x0A17).U32(static_cast<uint32_t>(result)).Done());
    g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
    std::vector<std::string> lines;
    for (const auto& line : RecordingChatWnd::s_lines)
        lines.push_back(line.first);
    EXPECT_EQ(lines, (std::vector<std::string>{"dynamic npc create error found(unknown) ", "dynamic npc not found "}));
}

TEST_F(SmallPackets, ACardOfAnEquippedItemChangesOnlyInsideItsFourSlots)
{
    ITEM_RECORD worn;
    worn.SetItemId(1201);
    worn.cards = {1, 2, 3, 4};
    g_sessionMgr.SetEquipItem(0, worn);
    const auto card = [](int location, int slot, int item, int action) {
        return PacketWriter(0x0A3F).U16(static_cast<uint32_t>(location)).U16(static_cast<uint32_t>(slot))
            .U32(static_cast<uint32_t>(item)).U8(static_cast<uint32_t>(action)).Done();
    };
    Run(card(1, 2, 4001, 1));
    Run(card(1, 0, 0, 3));
    Run(card(1, 4, 4002, 1));
    Run(card(1, -1, 4003, 1));
    Run(card(1, 1, 4004, 7));
    EXPECT_EQ(g_sessionMgr.GetEquipItem(0).cards, (std::array<int, 4>{0, 2, 4001, 4}));

    // A location with nothing worn changes nothing.
    g_sessionMgr.SetEquipItem(1, ITEM_RECORD());
    Run(card(2, 0, 4005, 1));
    EXPECT_EQ(g_sessionMgr.GetEquipItem(1).cards, (std::array<int, 4>{0, 0, 0, 0}));
    g_sessionMgr.SetEquipItem(0, ITEM_RECORD());
}

TEST_F(SmallPackets, OwnerValuesAreKeptPerObjectAndTheActorInViewHearsOfThem)
{
    ScopedRestore<std::map<int64_t, int64_t>> owners{g_sessionMgr.m_ownedActorMarks, {}};
    ScopedRestore<std::map<int64_t, int64_t>> seconds{g_sessionMgr.m_ownedActorMarksB, {}};
    RecordingActor* actor = Known(5000, kMonsterJob);
    RecordingActor* other = Known(5001, kMonsterJob);
    // No second value yet: 0x0B6C changes nothing and tells nobody.
    Run(PacketWriter(0x0B6C).U32(5000).U16(5).U32(9).Done());
    EXPECT_TRUE(actor->messages.empty());
    EXPECT_FALSE(g_sessionMgr.IsOwnedActor(5000));

    Run(PacketWriter(0x0B6B).U32(5000).U32(0xFFFFFFFF).U32(8).Done());
    EXPECT_FALSE(g_sessionMgr.IsOwnedActor(5000)) << "an owner value of -1 owns nothing";
    Run(PacketWriter(0x0B6C).U32(5000).U16(5).U32(2000001).Done());
    Run(PacketWriter(0x0B6C).U32(5000).U16(6).U32(12).Done());
    Run(PacketWriter(0x0B6C).U32(5000).U16(7).U32(13).Done());
    EXPECT_TRUE(g_sessionMgr.IsOwnedActor(5000));
    EXPECT_EQ(g_sessionMgr.m_ownedActorMarksB[5000], 12);
    ASSERT_EQ(actor->Numbers(), (std::vector<int>{34, 34, 34, 34}));
    EXPECT_EQ(actor->messages[0].a, 5000);

    // HP and SP go to an actor nobody owns.
    Run(PacketWriter(0x0BAA).U32(5000).U32(1).U32(2).U32(3).U32(4).Done());
    Run(PacketWriter(0x0BAA).U32(5001).U32(1).U32(2).U32(3).U32(4).Done());
    EXPECT_EQ(actor->messages.size(), 4u);
    ASSERT_EQ(other->messages.size(), 1u);
    const RecordingActor::Message& m = other->messages[0];
    EXPECT_EQ((std::vector<int64_t>{m.msg, m.a, m.b, m.c, m.d}), (std::vector<int64_t>{34, 1, 2, 3, 4}));
}

TEST_F(SmallPackets, TheMileageWindowIsMadeWithItsValuesAndTheGraphicOptionTakesOptionOne)
{
    SmallPacketsWnd* mileage = nullptr;
    UIWindowFactory::Register(267, [&mileage](const UIWindowIdRow&) { return mileage = new SmallPacketsWnd; });
    Run(PacketWriter(0x0A15).U8(2).U8(0xFE).U32(300).U32(400).Done());
    ASSERT_NE(mileage, nullptr);
    EXPECT_EQ(mileage->received, (std::vector<std::array<int64_t, 5>>{{34, 1, 300, 400, -2}}));
    g_windowMgr.DeleteWindow(267);
    TestAccess<UIWindowFactory>::Remove(267);

    Run(PacketWriter(0x0B95).LengthField().U32(2).U32(1).U32(1).U32(5).U16(0).Done());
    EXPECT_EQ(map.mode.m_graphicOptionFlag, 1);
    Run(PacketWriter(0x0B95).LengthField().U32(1).U32(0).Done());
    EXPECT_EQ(map.mode.m_graphicOptionFlag, 0);
}
