// A hostile map server floods the client with guild emblems (0x0152, one new guild each),
// through the connection and the frame's network poll as the map-server fuzz target
// feeds it: the frames take the whole stream, and the emblem folder ends bounded with the
// newest pictures in it.
#include "app/net/CVelConnection.h"
#include "data/social/CGuildEmblemStore.h"
#include "data/social/CGuildMgr.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"

#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

TEST(HostileEmblemStream, SixThousandNewGuildsLeaveABoundedFolderWithTheNewestPictures)
{
    namespace fs = std::filesystem;
    LoginTestEnvironment env;
    ScopedTempFolder work;
    ScopedRestore<std::string> working{g_sessionMgr.m_workingFolder, work.Path()};
    ScopedRestore<std::string> emblems{g_sessionMgr.m_emblemFolder, std::string()};
    ScopedRestore<std::string> server{g_sessionMgr.m_serverName, "Rivet"};
    CGameMode mode;
    mode.CreateWorld();

    constexpr uint32_t kGuilds = 6000;
    std::vector<uint8_t> stream;
    const auto put = [&stream](uint32_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            stream.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    for (uint32_t guild = 1; guild <= kGuilds; ++guild)
    {
        put(0x0152, 2);
        put(12, 2);
        put(guild, 4);
        put(1, 4);
    }
    CVelConnection* conn = InstanceCVelConnection();
    conn->PushFrontRecv(static_cast<int>(stream.size()), stream.data());
    for (int frame = 0; frame < 64 && conn->GetRecvSize() > 0; ++frame)
        mode.PollNetwork();
    EXPECT_EQ(conn->GetRecvSize(), 0);

    const fs::path folder = fs::path(work.Path()) / "_tmpEmblem";
    size_t files = 0;
    uintmax_t bytes = 0;
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        ++files;
        bytes += entry.file_size();
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(files, CGuildEmblemStore::kMaxFiles);
    EXPECT_LE(bytes, CGuildEmblemStore::kMaxBytes);
    EXPECT_EQ(names.count(CGuildMgr::MakeEmblemFileName(kGuilds, 1)), 1u);
    EXPECT_EQ(names.count(CGuildMgr::MakeEmblemFileName(kGuilds - CGuildEmblemStore::kMaxFiles + 1, 1)), 1u);
    EXPECT_EQ(names.count(CGuildMgr::MakeEmblemFileName(kGuilds - CGuildEmblemStore::kMaxFiles, 1)), 0u);
}
