// What entering and leaving a map keeps and restores beyond the world itself: the own
// name card, the lists the server must learn again, the chat log and replay notices, the
// camera of the map's kind, and the name look-ups, cards and illustration of the mode.
#include "app/CClientConfig.h"
#include "app/CMouse.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "maps/CMapPropertyMgr.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/replay/CReplayStream.h"
#include "actor/CGameActor.h"
#include "app/login/LoginGlobals.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "data/social/CGuildInfo.h"
#include "foundation/language/LanguageGlobals.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "platform/time/Clock.h"
#include "session/CPartyBookingMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Session options of their own for one test: the saved camera pairs live there.
class MapEntryOptions
{
public:
    MapEntryOptions()
        : m_saved(std::move(g_sessionMgr.m_options))
    {
        g_sessionMgr.m_options = std::make_unique<CSessionOptions>(m_lua);
    }
    ~MapEntryOptions() { g_sessionMgr.m_options = std::move(m_saved); }
    MapEntryOptions(const MapEntryOptions&) = delete;
    MapEntryOptions& operator=(const MapEntryOptions&) = delete;

    CSessionOptions& operator*() const { return *g_sessionMgr.m_options; }

private:
    CLuaBridge m_lua;
    std::unique_ptr<CSessionOptions> m_saved;
};

bool MapEntryHasLine(const std::string& text, uint32_t colour)
{
    for (const auto& [line, lineColour] : RecordingChatWnd::s_lines)
        if (line == text && lineColour == colour)
            return true;
    return false;
}

// The chat window of the map entry keeps its lines for the test.
class MapEntryChat
{
public:
    MapEntryChat()
    {
        RecordingChatWnd::s_lines.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    }
    ~MapEntryChat()
    {
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        RecordingChatWnd::s_lines.clear();
    }
    MapEntryChat(const MapEntryChat&) = delete;
    MapEntryChat& operator=(const MapEntryChat&) = delete;
};

} // namespace

TEST(GameModeMapEntry, EntryAndExitSetTheOwnCardReplayTheBlockListAndKeepTheChatLogAndReplayInformed)
{
    std::vector<std::pair<int, std::string>> dictionary;
    std::vector<std::pair<int, std::string>> commands;
    int counterResets = 0, recordingStops = 0, chatLogCloses = 0;
    ScopedRestore<GameModeHooks> hooks(g_gameModeHooks);
    g_gameModeHooks.addPlayerName = [&](int id, const std::string& name) { dictionary.emplace_back(id, name); };
    g_gameModeHooks.whisperBlockNames = [] { return std::vector<std::string>{"Ash", "Birch"}; };
    g_gameModeHooks.runChatCommand = [&](CGameMode&, int command, const char* argument) {
        commands.emplace_back(command, argument);
    };
    g_gameModeHooks.chatAutoSaveOn = [] { return true; };
    g_gameModeHooks.closeChatLog = [&] { ++chatLogCloses; };
    g_gameModeHooks.resetReplayCounters = [&] { ++counterResets; };
    g_gameModeHooks.stopReplayRecording = [&] { ++recordingStops; };

    ScopedRestore<int> account(g_sessionMgr.m_accountId, 2000001);
    ScopedRestore<int> character(g_sessionMgr.m_charId, 150003);
    const std::string oldName = g_sessionMgr.GetCharName();
    g_sessionMgr.SetCharName("Rowan");
    // The chat auto-save is the administrators' feature.
    ScopedRestore<std::vector<int>> admins(g_clientConfig.adminAids, {2000001});
    ScopedRestore<uint8_t> shopTitles(g_windowMgr.m_shopTitlesShown, 0);
    g_sessionMgr.SetStateFlag({6, 1, 0});
    g_sessionMgr.SetStateFlag({11, 1, 0});
    MapEntryChat chat;
    {
        // Message texts of their own: the shop-sign notice names the switch.
        GameModeOnMap map(std::vector<std::string>(8, "........"), [](ScopedDataFolder& data) {
            std::string texts;
            for (int id = 0; id < kMsgStringCount; ++id)
                texts += (id == 3578 ? std::string("Shop signs: %s") : "m" + std::to_string(id)) + "#";
            ASSERT_TRUE(data.Write("data\\msgStringTable.txt", texts));
            g_serviceType = 1;
            LoadMsgStringTable();
            g_serviceType = 0; // the default service, whose accounts carry privileges
        });
        std::string own;
        map.mode.GetNameCardName(own, 2000001);
        EXPECT_EQ(own, "Rowan");
        EXPECT_EQ(dictionary, (std::vector<std::pair<int, std::string>>{{150003, "Rowan"}}));
        // The block list goes to the server again, once, and the flag is spent.
        EXPECT_EQ(commands, (std::vector<std::pair<int, std::string>>{{CGameMode::kWhisperBlockCommand, "Ash"},
                                                                      {CGameMode::kWhisperBlockCommand, "Birch"}}));
        EXPECT_EQ(g_sessionMgr.GetStateFlag(11), 0);
        EXPECT_EQ(g_sessionMgr.GetStateFlag(6), 0);
        EXPECT_TRUE(MapEntryHasLine("Now Auto chat Save System is ENABLED.", 0x00FFFF));
        EXPECT_TRUE(MapEntryHasLine("Shop signs: OFF", 0x0000FF));
        EXPECT_EQ(counterResets, 1);
        EXPECT_EQ(recordingStops, 0);
    }
    LoadMsgStringTable();
    EXPECT_EQ(recordingStops, 1);
    EXPECT_EQ(chatLogCloses, 1);

    // Without the privilege the log is neither announced nor closed.
    g_clientConfig.adminAids.clear();
    RecordingChatWnd::s_lines.clear();
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"));
        EXPECT_FALSE(MapEntryHasLine("Now Auto chat Save System is ENABLED.", 0x00FFFF));
        EXPECT_EQ(commands.size(), 2u);
    }
    EXPECT_EQ(chatLogCloses, 1);
    g_sessionMgr.SetCharName(oldName.c_str());
}

// The first map after a login greets the player and, while the account's settings have
// not come from the web service, says so; later maps say neither.
TEST(GameModeMapEntry, EveryMapStartsWithoutTheLastMapsStatValuesAndWithFreshRandomValues)
{
    using Blocks = std::array<std::array<uint8_t, 48>, 5>;
    ScopedRestore<std::array<int, 6>> stats{g_sessionMgr.m_stats, {9, 8, 7, 6, 5, 4}};
    Blocks marked{};
    for (auto& block : marked)
        block.fill(3);
    ScopedRestore<Blocks> blocks{g_sessionMgr.m_randomBlocks, marked};
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"));
        // The status values come again with the map's status packets.
        EXPECT_EQ(g_sessionMgr.m_stats, (std::array<int, 6>{}));
        EXPECT_EQ(g_sessionMgr.m_randomBlocks, Blocks{});
    }
}

TEST(GameModeMapEntry, TheFirstMapAfterALoginSaysWhenTheAccountSettingsWereNotLoadedButAReplayDoesNot)
{
    ScopedRestore<bool> firstEntry(g_firstMapEntry, true);
    ScopedRestore<CGuildInfo> guild(g_guildInfo, CGuildInfo());
    g_guildInfo.guildId = 41; // the last character's guild
    const bool made = CAccountLinkedUserDataMgr::CreateInstance();
    MapEntryChat chat;
    auto numbered = [](ScopedDataFolder& data) {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += "m" + std::to_string(id) + "#";
        ASSERT_TRUE(data.Write("data\\msgStringTable.txt", texts));
        ScopedRestore<int> service(g_serviceType, 1); // the services that read the table file
        LoadMsgStringTable();
    };
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"), numbered);
        EXPECT_FALSE(g_firstMapEntry);
        EXPECT_EQ(g_guildInfo.guildId, 0);
        const std::vector<std::pair<std::string, uint32_t>> expected = {{"m22", 0xFFE6E6}, {"m3457", 0x0000FF}};
        std::vector<std::pair<std::string, uint32_t>> told;
        for (const auto& line : RecordingChatWnd::s_lines)
            if (line.first == "m22" || line.first == "m3457")
                told.push_back(line);
        EXPECT_EQ(told, expected);
    }
    RecordingChatWnd::s_lines.clear();
    g_guildInfo.guildId = 41;
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"), numbered);
        EXPECT_EQ(g_guildInfo.guildId, 41); // a later map keeps the guild
        EXPECT_FALSE(MapEntryHasLine("m22", 0xFFE6E6));
        EXPECT_FALSE(MapEntryHasLine("m3457", 0x0000FF));
    }
    // A replay's first map: the welcome, but no word of account settings, which a replay
    // never asks for.
    RecordingChatWnd::s_lines.clear();
    g_firstMapEntry = true;
    {
        struct Playback : CSessionHost
        {
            bool IsReplayPlaying() override { return true; }
        } playback;
        CSessionHost* const host = &g_sessionMgr.Host();
        g_sessionMgr.SetHost(&playback);
        {
            GameModeOnMap map(std::vector<std::string>(8, "........"), numbered);
            EXPECT_TRUE(MapEntryHasLine("m22", 0xFFE6E6));
            EXPECT_FALSE(MapEntryHasLine("m3457", 0x0000FF));
        }
        g_sessionMgr.SetHost(host);
    }
    LoadMsgStringTable();
    if (made)
        CAccountLinkedUserDataMgr::DestroyInstance();
}

// The home service runs the help command and asks for the play time left on the first
// map after a login; another service does neither.
TEST(GameModeMapEntry, TheHomeServiceAsksForHelpAndThePlayTimeOnTheFirstMapOnly)
{
    CGameMsgHandlers& handlers = CGameMsgHandlers::Instance();
    const auto keep42 = handlers.GetHandler(42), keep161 = handlers.GetHandler(161);
    std::vector<std::vector<intptr_t>> asked;
    handlers.SetHandler(42, [&asked](CGameMode&, intptr_t a, intptr_t, intptr_t, intptr_t) {
        asked.push_back({42, a});
        return 0;
    });
    handlers.SetHandler(161, [&asked](CGameMode&, intptr_t, intptr_t, intptr_t, intptr_t) {
        asked.push_back({161});
        return 0;
    });
    for (const int service : {0, 1})
    {
        SCOPED_TRACE(service);
        ScopedRestore<int> type(g_serviceType, service);
        ScopedRestore<bool> firstEntry(g_firstMapEntry, true);
        asked.clear();
        {
            GameModeOnMap map(std::vector<std::string>(8, "........"));
        }
        const std::vector<std::vector<intptr_t>> want = service == 0 ? std::vector<std::vector<intptr_t>>{{42, 14}, {161}}
                                                                   : std::vector<std::vector<intptr_t>>{};
        EXPECT_EQ(asked, want);
        asked.clear();
        {
            GameModeOnMap map(std::vector<std::string>(8, "........"));
        }
        EXPECT_TRUE(asked.empty());
    }
    handlers.SetHandler(42, keep42);
    handlers.SetHandler(161, keep161);
}

TEST(GameModeMapEntry, TheCameraStartsFromTheSavedPairOfTheMapsKindOrTheMapsOwnEntry)
{
    const struct
    {
        const char* what;
        bool indoor;
        std::vector<std::string> entry; // the map's camera entry, none when empty
        float latitude, distance, longitude;
    } cases[] = {
        {"outdoors", false, {}, -60.0f, 350.0f, 0.0f},
        {"indoors, clamped and turned", true, {}, -55.0f, 300.0f, 45.0f},
        {"the map's entry", false, {"240", "100", "280", "0", "0", "30", "-20", "-70", "-40"}, -40.0f, 280.0f, 30.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        MapEntryOptions options;
        (*options).outdoorViewLatitude = -60.0f;
        (*options).outdoorViewDistance = 350.0f;
        (*options).indoorViewLatitude = -70.0f;
        (*options).indoorViewDistance = 500.0f;
        ScopedRestore<std::vector<std::string>> indoor(g_sessionMgr.m_mapTables.m_indoorMapTable);
        ScopedRestore<std::vector<CMapTextTables::MapParamEntry>> viewPoints(g_sessionMgr.m_mapTables.m_viewPointTable);
        g_sessionMgr.m_mapTables.m_indoorMapTable.clear();
        g_sessionMgr.m_mapTables.m_viewPointTable.clear();
        if (c.indoor)
            g_sessionMgr.m_mapTables.m_indoorMapTable = {"cells.rsw"};
        if (!c.entry.empty())
            g_sessionMgr.m_mapTables.m_viewPointTable = {{"cells.rsw", c.entry}};
        {
            GameModeOnMap map(std::vector<std::string>(8, "........"));
            const CView& view = *map.mode.GetView();
            EXPECT_EQ(map.mode.m_outdoorMap, c.indoor ? 0 : 1);
            EXPECT_EQ(map.mode.m_hasMapCamera, c.entry.empty() ? 0 : 1);
            EXPECT_FLOAT_EQ(view.GetTargetLatitude(), c.latitude);
            EXPECT_FLOAT_EQ(view.GetLatitude(), c.latitude);
            EXPECT_FLOAT_EQ(view.GetTargetDistance(), c.distance);
            EXPECT_FLOAT_EQ(view.GetTargetLongitude(), c.longitude);
            // The player turns the camera on this map.
            g_cameraLatitudeSetting = -33.0f;
            g_cameraDistanceSetting = 260.0f;
        }
        // Leaving keeps the choice for the next map of the kind, the other pair untouched.
        EXPECT_FLOAT_EQ(c.indoor ? (*options).indoorViewLatitude : (*options).outdoorViewLatitude, -33.0f);
        EXPECT_FLOAT_EQ(c.indoor ? (*options).indoorViewDistance : (*options).outdoorViewDistance, 260.0f);
        EXPECT_FLOAT_EQ(c.indoor ? (*options).outdoorViewLatitude : (*options).indoorViewLatitude,
                        c.indoor ? -60.0f : -70.0f);
    }
}

TEST(GameModeMapEntry, NameLookUpsCardsAndTheIllustration)
{
    testsupport::ManualClock clock(1000);
    CGameMode mode;

    // A name answer shows the look-up waiting for it, once.
    std::vector<std::pair<std::string, intptr_t>> shown;
    const CGameMsgHandlers::Handler nameResult =
        CGameMsgHandlers::Instance().GetHandler(CGameMode::MSG_SHOW_NAME_QUERY_RESULT);
    CGameMsgHandlers::Instance().SetHandler(CGameMode::MSG_SHOW_NAME_QUERY_RESULT,
                                            [&](CGameMode&, intptr_t a, intptr_t b, intptr_t, intptr_t) {
                                                shown.emplace_back(reinterpret_cast<const char*>(a), b);
                                                return 0;
                                            });
    mode.m_nameRequests[77] = 5;
    mode.CompleteNameRequest(78, "Someone");
    mode.CompleteNameRequest(77, "Rowan");
    mode.CompleteNameRequest(77, "Rowan");
    CGameMsgHandlers::Instance().SetHandler(CGameMode::MSG_SHOW_NAME_QUERY_RESULT, nameResult);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, intptr_t>>{{"Rowan", 5}}));
    EXPECT_TRUE(mode.m_nameRequests.empty());

    // An unfilled card takes the actor off the marked list and asks for the name; the
    // frame drops a request that waited 10 s.
    mode.m_markedActors = {9, 10};
    mode.GetNameCards().SetNameInfo(10, "Tamsin", "", "", "", "", "", 0);
    EXPECT_TRUE(mode.GetNameCard(10).filled);
    EXPECT_FALSE(mode.GetNameCard(9).filled);
    EXPECT_FALSE(mode.IsMarkedActor(9));
    EXPECT_TRUE(mode.IsMarkedActor(10));
    EXPECT_TRUE(mode.GetNameCards().IsRequestPending(9));
    clock.Advance(CActorNameCardHolder::kRequestTimeoutMs - 1);
    mode.OnUpdate();
    EXPECT_TRUE(mode.GetNameCards().IsRequestPending(9));
    clock.Advance(1);
    mode.OnUpdate();
    EXPECT_FALSE(mode.GetNameCards().IsRequestPending(9));

    // The illustration: shown when a picture is set, not again while the same one is up,
    // closed by id -1.
    std::vector<std::string> pictures;
    ScopedRestore<std::function<void(UIWindow*, const std::string&, int)>> hook(
        g_gameModeHooks.showIllustration, [&](UIWindow* window, const std::string& picture, int code) {
            EXPECT_EQ(code, 3);
            EXPECT_EQ(window, g_windowMgr.GetWindow(CGameMode::kIllustrationWindow));
            pictures.push_back(picture);
        });
    mode.m_illustrationId = 3;
    mode.ShowIllustration();
    EXPECT_EQ(g_windowMgr.GetWindow(CGameMode::kIllustrationWindow), nullptr);
    mode.m_illustrationName = "npc_a.bmp";
    mode.ShowIllustration();
    mode.ShowIllustration();
    mode.m_illustrationName = "npc_b.bmp";
    mode.ShowIllustration();
    EXPECT_EQ(pictures, (std::vector<std::string>{"npc_a.bmp", "npc_b.bmp"}));
    EXPECT_NE(g_windowMgr.GetWindow(CGameMode::kIllustrationWindow), nullptr);
    mode.m_illustrationId = -1;
    mode.ShowIllustration();
    EXPECT_EQ(g_windowMgr.GetWindow(CGameMode::kIllustrationWindow), nullptr);
    g_windowMgr.RemoveAllWindows();
}

TEST(GameModeMapEntry, SkillAttackRangesComeFromThePlayersRecordAndTheSkillScript)
{
    CLuaBridge lua;
    lua.Open();
    ASSERT_TRUE(lua.IsOpen());
    const std::string script = "function GetSkillAttackRange(id, level, recordLevel) return level + 1, recordLevel end";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    ScopedRestore<CLuaBridge*> bridge(g_sessionMgr.m_sessionLua, &lua);
    ScopedRestore<std::list<CSkillInfo>> learned(g_sessionMgr.m_playerSkills.skillList);
    ScopedRestore<std::list<CSkillInfo>> added(g_sessionMgr.m_playerSkills.addedSkills);
    ScopedRestore<std::list<CSkillInfo>> extra(g_sessionMgr.m_playerSkills.extraSkills);
    CSkillInfo bolt;
    bolt.skillId = 28;
    bolt.level = 5;
    bolt.range = 9;
    g_sessionMgr.m_playerSkills.skillList = {bolt};
    CSkillInfo shown;
    shown.skillId = 29;
    shown.level = 2;
    shown.range = 4;
    g_sessionMgr.m_playerSkills.addedSkills = {shown};
    // A skill the skill tree only shows has no range of the player's.
    CSkillInfo treeOnly;
    treeOnly.skillId = 30;
    treeOnly.level = 3;
    treeOnly.range = 6;
    g_sessionMgr.m_playerSkills.extraSkills = {treeOnly};

    CGameMode mode;
    const struct
    {
        int skill, level, range;
    } cases[] = {
        {10000, 1, 5}, // fixed
        {28, 3, 8},    // learned: script (28, 3, 5) -> 4, 5; 4 + 9 - 5
        {29, 7, 5},    // granted: script (29, 2, 2) -> 3, 2; 3 + 4 - 2
        {30, 1, 1},    // neither
    };
    for (const auto& c : cases)
        EXPECT_EQ(mode.GetSkillAttackRange(c.skill, c.level), c.range) << c.skill;

    // Without the script the results stay 1 and 0.
    g_sessionMgr.m_sessionLua = nullptr;
    EXPECT_EQ(mode.GetSkillAttackRange(28, 3), 1 + 9);
}

TEST(GameModeMapEntry, ThePlayersNumberIsAnnouncedAcrossElevenAndOtherActorsAreToldTheirs)
{
    // An actor that keeps the messages it is sent.
    class NumberActor : public CGameActor
    {
    public:
        void SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                     const CMsgPayload* payload) override
        {
            seen.push_back({msg, a, b});
            CGameActor::SendMsg(sender, msg, a, b, c, d, payload);
        }
        std::vector<std::array<int64_t, 3>> seen;
    };
    testsupport::ManualClock clock(5000);
    MapEntryChat chat;
    const std::string oldName = g_sessionMgr.GetCharName();
    g_sessionMgr.SetCharName("Rowan");
    ScopedRestore<std::function<CGameObject*()>> makePlayer(g_worldHooks.makePlayer,
                                                              [] { return new CGameActor; });
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"), [](ScopedDataFolder& data) {
            std::string texts;
            for (int id = 0; id < kMsgStringCount; ++id)
                texts += (id == 582 ? std::string("%s down to %d") : id == 583 ? std::string("%s up to %d")
                                                                                : "m" + std::to_string(id)) +
                         "#";
            ASSERT_TRUE(data.Write("data\\msgStringTable.txt", texts));
            g_serviceType = 1;
            LoadMsgStringTable();
            g_serviceType = 0;
        });
        CWorld& world = *map.mode.GetWorld();
        CGameActor* player = world.GetPlayer()->AsActor();
        ASSERT_NE(player, nullptr);
        player->aid = 2000001;
        auto* other = new NumberActor;
        other->aid = 110007;
        ASSERT_TRUE(world.AddActor(other));
        const auto run = [&map](int id, int number, int extra) {
            const auto bytes = PacketWriter(0x019A).U32(static_cast<uint32_t>(id)).U32(static_cast<uint32_t>(number))
                                   .U32(static_cast<uint32_t>(extra)).Done();
            ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
        };

        // A map without the number display ignores the packet.
        run(2000001, 11, 4);
        EXPECT_EQ(player->storedNumber, 0);
        // A map whose properties ask for the rank display shows it (property 17, bit 5 of
        // the map's property packet), as the world's own flag does.
        ASSERT_NE(CMapPropertyMgr::CreateInstance(), nullptr);
        ScopedRestore<int> propertyType{g_sessionMgr.m_mapPropertyType};
        ScopedRestore<int> minEffect{g_sessionMgr.m_isMinEffect};
        const auto properties = [&map](uint32_t bits) {
            const auto bytes = PacketWriter(0x099B).U16(78).U32(bits).Done();
            ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
        };
        properties(1u << 5);
        RecordingChatWnd::s_lines.clear();
        run(2000001, 11, 4);
        EXPECT_EQ(RecordingChatWnd::s_lines,
                  (std::vector<std::pair<std::string, uint32_t>>{{"Rowan up to 11", 0xFFFF}}));
        properties(0);
        CMapPropertyMgr::DestroyInstance();
        player->storedNumber = 0;
        run(2000001, 11, 4);
        EXPECT_EQ(player->storedNumber, 0) << "the next map's properties ask no more";
        world.numberEffectFlag = 1;

        player->storedNumber = 10;
        RecordingChatWnd::s_lines.clear();
        run(2000001, 11, 4); // up across eleven
        run(2000001, 12, 4); // no crossing
        run(2000001, 1, 0);  // down across eleven
        EXPECT_EQ(RecordingChatWnd::s_lines, (std::vector<std::pair<std::string, uint32_t>>{
                                                 {"Rowan up to 11", 0xFFFF}, {"Rowan down to 1", 0xFFFF}}));
        EXPECT_EQ(player->storedNumber, 1);
        EXPECT_EQ(player->storedExtra, 0);
        EXPECT_EQ(g_numberOneTime, 5000u);
        run(2000001, 2, 0);
        EXPECT_EQ(g_numberOneTime, 0u);

        // Another actor is told its number and loses the old display; a hidden one is not.
        run(110007, 5, 9);
        EXPECT_EQ(other->seen, (std::vector<std::array<int64_t, 3>>{{114, 9, 5}, {109, 159, 0}}));
        other->option = 0x2;
        run(110007, 6, 9);
        EXPECT_EQ(other->seen.size(), 2u);
    }
    LoadMsgStringTable();
    g_sessionMgr.SetCharName(oldName.c_str());
}

TEST(GameModeMapEntry, TheWorldNameMessageHandsOutTheModesOwnName)
{
    GameModeOnMap map{std::vector<std::string>(4, "....")};
    const char* name = nullptr;
    EXPECT_EQ(map.mode.SendMsg(9, reinterpret_cast<intptr_t>(&name)), 0);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "cells.rsw");
    EXPECT_EQ(name, map.mode.GetWorldNameText()) << "the mode's own text, valid while the mode lives";
    EXPECT_EQ(map.mode.SendMsg(9), 0) << "no place to write: nothing happens";
}

namespace
{

// A window that keeps the messages it was sent, after it is gone too.
class MessageKeepingWnd : public UIWindow
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        s_messages.push_back(msg);
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
    static std::vector<int> s_messages;
};
std::vector<int> MessageKeepingWnd::s_messages;

} // namespace

// The minimap drops the last map's quest marks before the windows go.
TEST(GameModeMapEntry, TheMinimapIsToldToDropTheLastMapsQuestMarks)
{
    UIWindowFactory::Register(WID_MINI_MAP, [](const UIWindowIdRow&) -> UIWindow* { return new MessageKeepingWnd; });
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"));
        ASSERT_NE(g_windowMgr.MakeWindow(WID_MINI_MAP), nullptr);
        MessageKeepingWnd::s_messages.clear();
        map.mode.ResetMapState();
        EXPECT_EQ(std::count(MessageKeepingWnd::s_messages.begin(), MessageKeepingWnd::s_messages.end(), 481), 1);
        // Without a minimap nothing is told.
        g_windowMgr.DeleteWindow(WID_MINI_MAP);
        MessageKeepingWnd::s_messages.clear();
        map.mode.ResetMapState();
        EXPECT_TRUE(MessageKeepingWnd::s_messages.empty());
    }
    TestAccess<UIWindowFactory>::Remove(WID_MINI_MAP);
    MessageKeepingWnd::s_messages.clear();
}

namespace
{

// A session Lua state that places every window at (440, 400), 100 x 80, with no option set.
bool OpenWindowPlacementLua(CLuaBridge& lua)
{
    lua.Open();
    const std::string script = "function GetWindowInfo(id) return 440, 400, 100, 80 end\n"
                               "function l_GetOptionValue(name) return -1 end";
    return lua.RunBuffer(script.c_str(), static_cast<int>(script.size()));
}

} // namespace

// The memorial dungeon, party booking and store search windows open on the last map open
// again on the next; one the player closed stays closed.
TEST(GameModeMapEntry, TheMemorialBookingAndStoreSearchWindowsLeftOpenComeBackWithTheNextMap)
{
    CLuaBridge lua;
    ASSERT_TRUE(OpenWindowPlacementLua(lua));
    ScopedRestore<CLuaBridge*> bridge(g_sessionMgr.m_sessionLua, &lua);
    ScopedRestore<std::string> dungeon(g_sessionMgr.m_memorial.text, "Sunken Crypt");
    ScopedRestore<int> memorialOpen(g_memorialDunWndOpen, 0);
    ScopedRestore<int> bookingOpen(g_partyBookingMgr.registerWindowOpen, 0);
    ScopedRestore<int> searchOpen(g_sessionMgr.m_storeSearch.windowOpen, 0);
    const int ids[] = {WID_MEMORIAL_DUN, WID_SEEK_PARTY, WID_SERACH_STORE_INFO};
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"));
        for (const int id : ids)
            EXPECT_EQ(g_windowMgr.GetWindow(id), nullptr) << id << " was never opened";
        for (const int id : ids)
            ASSERT_NE(g_windowMgr.MakeWindow(id), nullptr) << id;
        map.mode.ResetMapState();
        for (const int id : ids)
            EXPECT_NE(g_windowMgr.GetWindow(id), nullptr) << id << " left open on the last map";
        for (const int id : ids)
        {
            g_windowMgr.DeleteWindow(id);
            map.mode.ResetMapState();
            EXPECT_EQ(g_windowMgr.GetWindow(id), nullptr) << id << " closed by the player";
            for (const int other : ids)
                if (other > id)
                {
                    EXPECT_NE(g_windowMgr.GetWindow(other), nullptr) << other << " still left open";
                }
        }
    }
}

// A recruitment left open when the player logs out does not come back with the next
// character's first map: a new login forgets it.
TEST(GameModeMapEntry, ANewLoginForgetsTheRecruitmentWindow)
{
    CLuaBridge lua;
    ASSERT_TRUE(OpenWindowPlacementLua(lua));
    ScopedRestore<CLuaBridge*> bridge(g_sessionMgr.m_sessionLua, &lua);
    ScopedRestore<int> bookingOpen(g_partyBookingMgr.registerWindowOpen, 0);
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    for (const bool newLogin : {false, true})
    {
        ASSERT_NE(g_windowMgr.MakeWindow(WID_SEEK_PARTY), nullptr);
        g_windowMgr.RemoveAllWindows();
        if (newLogin)
            g_partyBookingMgr.Reset();
        map.mode.ResetMapState();
        EXPECT_EQ(g_windowMgr.GetWindow(WID_SEEK_PARTY) != nullptr, !newLogin) << newLogin;
    }
}

// A map entered again starts its chat without the last map's line, so the first line said
// there is no repeat; a trade or shop set-up the map change ended lets go of the clicks,
// and the input starts from where the mouse is.
TEST(GameModeMapEntry, TheNextMapForgetsTheRepeatedLineTheTradeTheShopSetUpAndThePresses)
{
    std::vector<std::vector<uint8_t>> sent;
    ScopedRestore<std::function<void(const std::vector<uint8_t>&)>> sink(
        CChatCommandExecutor::s_packetSink, [&sent](const std::vector<uint8_t>& packet) { sent.push_back(packet); });
    ScopedRestore<std::string> typed(g_windowMgr.m_lastChatText, "");
    ScopedRestore<int> service(g_serviceType, 0);
    ScopedRestore<int> server(g_serverType, 0);
    MapEntryChat chat;
    testsupport::ManualClock clock(500000);
    const int mouseX = g_mouse.GetX(), mouseY = g_mouse.GetY();
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"));
        static const char kName[] = "Brannock";
        const auto whisper = [&map] {
            g_windowMgr.m_lastChatText = "again";
            map.mode.SendMsg(11, reinterpret_cast<intptr_t>(kName));
        };
        whisper();
        whisper();
        EXPECT_EQ(sent.size(), 2u);
        map.mode.ResetMapState();
        whisper();
        EXPECT_EQ(sent.size(), 3u) << "the first line of the map is no repeat";
        whisper();
        whisper();
        EXPECT_EQ(sent.size(), 4u) << "the third in a row on the map is refused";

        g_mouse.SetX(120);
        g_mouse.SetY(90);
        CGameMode& mode = map.mode;
        mode.m_tradingFlag = 1;
        mode.m_vendingFlag = 1;
        mode.m_input.rightPressX = mode.m_input.prevX = 5;
        mode.m_input.rightPressY = mode.m_input.prevY = 6;
        mode.m_input.lastWalkTime = mode.m_input.lastRefreshTime = 500000;
        clock.Advance(100);
        mode.ResetMapState();
        EXPECT_EQ(mode.m_tradingFlag, 0);
        EXPECT_EQ(mode.m_vendingFlag, 0);
        EXPECT_EQ((std::array<int, 4>{mode.m_input.prevX, mode.m_input.prevY, mode.m_input.rightPressX,
                                      mode.m_input.rightPressY}),
                  (std::array<int, 4>{120, 90, 120, 90}));
        EXPECT_EQ(mode.m_input.lastWalkTime, 500100u - 2000u);
        EXPECT_EQ(mode.m_input.lastRefreshTime, 500100u - 2000u);
    }
    g_mouse.SetX(mouseX);
    g_mouse.SetY(mouseY);
}

// The tip box opens on the run's first map while the tips-at-start-up setting is on; a
// later map, or a run with the setting off, starts without it.
TEST(GameModeMapEntry, TheRunsFirstMapOpensTheTipBoxWhileTheTipsSettingIsOn)
{
    for (const bool setting : {true, false})
    {
        SCOPED_TRACE(setting);
        ScopedRestore<bool> firstOfRun(g_mapEnteredThisRun, false);
        int asked = 0;
        ScopedRestore<std::function<bool()>> tips(g_gameModeHooks.tipsAtStartup, [&asked, setting] {
            ++asked;
            return setting;
        });
        {
            GameModeOnMap map(std::vector<std::string>(8, "........"));
            EXPECT_EQ(g_windowMgr.GetWindow(WID_TIPBOX) != nullptr, setting);
            EXPECT_TRUE(g_mapEnteredThisRun);
            map.mode.ResetMapState();
            EXPECT_EQ(g_windowMgr.GetWindow(WID_TIPBOX), nullptr) << "the same map entered again";
        }
        {
            GameModeOnMap map(std::vector<std::string>(8, "........"));
            EXPECT_EQ(g_windowMgr.GetWindow(WID_TIPBOX), nullptr) << "the next map";
        }
        EXPECT_EQ(asked, 1);
    }
}

// A map entered again starts without the last map's names, marks, member places, drag and
// shop lists (the player's own name stays), and a playback held across the change plays on.
TEST(GameModeMapEntry, TheResetForgetsTheLastMapsNamesMarksDragAndShopLists)
{
    ScopedRestore<int> account(g_sessionMgr.m_accountId, 2000001);
    const std::string oldName = g_sessionMgr.GetCharName();
    g_sessionMgr.SetCharName("Rowan");
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"));
        CGameMode& mode = map.mode;
        mode.GetNameCards().SetNameInfo(5001, "Stranger", "", "", "", "", "", 0);
        mode.m_markedActors = {5001};
        mode.m_partyMemberCells[5001] = {3, 4};
        mode.m_guildMemberCells[5002] = {5, 6};
        mode.m_drag.sourceKind = 1;
        mode.m_drag.itemNumber = 7;
        g_sessionMgr.m_shopMakeItems.resize(2);
        g_sessionMgr.m_myShopItems.resize(1);

        mode.ResetMapState();
        std::string name;
        mode.GetNameCardName(name, 5001);
        EXPECT_EQ(name, "");
        mode.GetNameCardName(name, 2000001);
        EXPECT_EQ(name, "Rowan");
        EXPECT_FALSE(mode.IsMarkedActor(5001));
        EXPECT_TRUE(mode.m_partyMemberCells.empty());
        EXPECT_TRUE(mode.m_guildMemberCells.empty());
        EXPECT_EQ(mode.m_drag.sourceKind, 0);
        EXPECT_EQ(mode.m_drag.itemNumber, 0);
        EXPECT_TRUE(g_sessionMgr.m_shopMakeItems.empty());
        EXPECT_TRUE(g_sessionMgr.m_myShopItems.empty());

        // A playback held across the change whose playback view is off plays on.
        CReplayStream& replay = *CReplayStream::GetInstance();
        replay.SetMode(CReplayStream::MODE_PLAYING_HELD);
        g_replayPlaying = 0;
        mode.ResetMapState();
        EXPECT_EQ(replay.GetMode(), CReplayStream::MODE_PLAYING);
        replay.SetMode(CReplayStream::MODE_IDLE);
    }
    g_sessionMgr.SetCharName(oldName.c_str());
}

// The storage, the NPC deal lists, the shop set-up, the own shop and the items offered for
// a shop belong to the map they were filled on: the next map starts with all of them empty.
TEST(GameModeMapEntry, EveryMapStartsWithoutTheLastMapsStorageAndShopLists)
{
    using List = CSessionMgr::ItemList;
    ITEM_RECORD kept;
    kept.index = 4;
    kept.SetItemId(501);
    kept.count = 2;
    CSessionMgr& s = g_sessionMgr;
    const struct
    {
        const char* name;
        List* list;
    } lists[] = {
        {"storage", &s.m_storage},         {"NPC offer", &s.m_npcShopItems}, {"buy list", &s.m_buyList},
        {"sell list", &s.m_sellList},      {"shop set-up", &s.m_shopMakeItems},
        {"own shop", &s.m_myShopItems},    {"offered for a shop", &s.m_mirrorItems},
    };
    std::vector<std::unique_ptr<ScopedRestore<List>>> restore;
    for (const auto& l : lists)
        restore.push_back(std::make_unique<ScopedRestore<List>>(*l.list, List{kept}));
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"));
        for (const auto& l : lists)
            EXPECT_TRUE(l.list->empty()) << l.name;
    }
}
