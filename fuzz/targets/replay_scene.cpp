// The scene a replay starts from: the first byte chooses the block (odd: the name cards
// and guild emblems, even: the actors and their signs) and the rest is the block as a
// replay file holds it, restored into a game mode with an empty world. Emblem files may
// be written only into the emblem cache, each under a bare cache name and within the
// size cap; nothing else may appear in the target's folder.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "game/mode/CGameMode.h"
#include "session/CEmblemCache.h"
#include "session/CSessionMgr.h"
#include "tests/support/LoginTestEnvironment.h"
#include "world/CWorld.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(replay_scene)
{
    if (size < 1 || size > 262144)
        return 0;
    static const std::string folder = FuzzWorkFolder("replay_scene");
    if (folder.empty())
        return 0;
    const std::string cache = folder + "/emblems";
    std::error_code error;
    std::filesystem::remove_all(cache, error);
    LoginTestEnvironment env;
    g_sessionMgr.m_workingFolder = folder;
    g_sessionMgr.m_emblemFolder = cache;
    g_sessionMgr.m_serverName = "Thornvale";

    CGameMode mode;
    mode.CreateWorld();
    const std::vector<uint8_t> block(data + 1, data + size);
    const int used = (data[0] & 1) != 0 ? mode.RestoreReplayBlock22(block) : mode.RestoreReplayBlock15(block);
    if (used > static_cast<int>(block.size()))
        __builtin_trap();

    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path() != std::filesystem::path(cache))
            __builtin_trap();
    if (std::filesystem::is_directory(cache, error))
        for (const auto& entry : std::filesystem::directory_iterator(cache, error))
            if (!CEmblemCache::IsFileName(entry.path().filename().string()) ||
                entry.file_size(error) > CEmblemCache::kMaxFileBytes)
                __builtin_trap();
    g_sessionMgr.m_emblemFolder.clear();
    return 0;
}
