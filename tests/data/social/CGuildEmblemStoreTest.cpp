// The emblem cache folder: bounded in pictures and bytes with the oldest out first, one
// picture per guild found without listing the folder, a folder an earlier run left
// brought within bounds, and the pictures written on a worker while the emblem shows
// from memory.
#include "data/social/CGuildEmblemStore.h"
#include "data/social/CGuildMgr.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "resource/CEmblemRes.h"
#include "session/CEmblemCache.h"
#include "session/CSessionMgr.h"

#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/CEmblemResAccess.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

struct FolderTally
{
    size_t files = 0;
    uintmax_t bytes = 0;
    std::set<std::string> names;
};

FolderTally Tally(const std::string& folder)
{
    FolderTally t;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        ++t.files;
        t.bytes += entry.file_size();
        t.names.insert(entry.path().filename().string());
    }
    return t;
}

class GuildEmblemStoreTest : public ::testing::Test
{
protected:
    ScopedTempFolder temp;
    std::string folder = temp.Path() + "/emblems";
    ScopedRestore<std::string> emblemFolder{g_sessionMgr.m_emblemFolder, folder};
    ScopedRestore<std::string> server{g_sessionMgr.m_serverName, "Rivet"};
};

} // namespace

// However many guilds a server names, the folder keeps the newest pictures within its
// count and its bytes; the guild's own older picture goes first, and the emblem stored
// last is the one on the disk.
TEST_F(GuildEmblemStoreTest, TheFolderKeepsTheNewestPicturesWithinItsCountAndBytes)
{
    CGuildMgr guilds;
    const std::vector<uint8_t> small{'B', 'M', 1, 2};
    const size_t many = CGuildEmblemStore::kMaxFiles + 300;
    for (uint32_t guild = 1; guild <= many; ++guild)
        ASSERT_TRUE(guilds.SaveEmblem(small.data(), small.size(), guild, 1));
    FolderTally t = Tally(folder);
    EXPECT_EQ(t.files, CGuildEmblemStore::kMaxFiles);
    EXPECT_EQ(guilds.EmblemStore().FileCount(), t.files);
    EXPECT_EQ(guilds.EmblemStore().ByteCount(), t.bytes);
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(300, 1)), 0u) << "among the oldest";
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(301, 1)), 1u) << "the oldest kept";
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(static_cast<uint32_t>(many), 1)), 1u);

    // A new version of a kept guild takes its place and drops nobody else.
    ASSERT_TRUE(guilds.SaveEmblem(small.data(), small.size(), 301, 2));
    t = Tally(folder);
    EXPECT_EQ(t.files, CGuildEmblemStore::kMaxFiles);
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(301, 1)), 0u);
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(301, 2)), 1u);
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(302, 1)), 1u);

    // Large pictures meet the byte bound before the count.
    CGuildEmblemStore store;
    const std::string big = temp.Path() + "/big";
    const size_t pictureBytes = CGuildMgr::kMaxPackedSize;
    const size_t fit = CGuildEmblemStore::kMaxBytes / pictureBytes;
    for (uint32_t guild = 1; guild <= fit + 20; ++guild)
        ASSERT_TRUE(
            store.Store(big, CGuildMgr::MakeEmblemFileName(guild, 1), std::vector<uint8_t>(pictureBytes, 7)));
    t = Tally(big);
    EXPECT_EQ(t.files, fit);
    EXPECT_LE(t.bytes, CGuildEmblemStore::kMaxBytes);
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(20, 1)), 0u);
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(21, 1)), 1u);
}

// The folder stays from one run to the next: the first picture stored in a run brings
// what an earlier run left within bounds, oldest out first, with one picture per guild;
// other files there stay.
TEST_F(GuildEmblemStoreTest, AFolderAnEarlierRunLeftIsBroughtWithinBounds)
{
    fs::create_directories(folder);
    const auto plant = [&](const std::string& name, int age)
    {
        ASSERT_TRUE(temp.Write("emblems/" + name, "xx"));
        fs::last_write_time(fs::path(folder) / name,
                            fs::file_time_type::clock::now() - std::chrono::hours(age));
    };
    const size_t left = CGuildEmblemStore::kMaxFiles + 5;
    for (uint32_t guild = 1; guild <= left; ++guild)
        plant(CGuildMgr::MakeEmblemFileName(guild, 1), static_cast<int>(10000 - guild));
    // Guild 2000 has an older picture too, older than every other.
    plant(CGuildMgr::MakeEmblemFileName(2000, 0), 20000);
    ASSERT_TRUE(temp.Write("emblems/keep.txt", "mine"));
    ASSERT_TRUE(temp.Write("emblems/Other_1_2147483648.ebm.part", "mine"));

    CGuildMgr guilds;
    const std::vector<uint8_t> picture{'B', 'M'};
    ASSERT_TRUE(guilds.SaveEmblem(picture.data(), picture.size(), 90000, 1));
    const FolderTally t = Tally(folder);
    EXPECT_EQ(t.files, CGuildEmblemStore::kMaxFiles + 2);
    EXPECT_TRUE(t.names.count("keep.txt") && t.names.count("Other_1_2147483648.ebm.part"));
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(2000, 0)), 0u);
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(2000, 1)), 1u);
    for (uint32_t guild = 1; guild <= 6; ++guild)
        EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(guild, 1)), 0u) << guild;
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(7, 1)), 1u);
    EXPECT_EQ(t.names.count(CGuildMgr::MakeEmblemFileName(90000, 1)), 1u);
}

namespace
{

// Holds the one worker until it is let go.
class BlockingWork : public NAsyncWork
{
public:
    static constexpr const char* kPool = "EmblemBlock_Test";
    BlockingWork() : NAsyncWork(kPool) {}
    void Reset() override {}
    bool Run() override
    {
        s_running = true;
        while (!s_released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    }
    static inline std::atomic<bool> s_running{false};
    static inline std::atomic<bool> s_released{false};
};

class GuildEmblemStoreThreads : public GuildEmblemStoreTest
{
protected:
    void SetUp() override
    {
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        TestAccess<CEmblemRes>::ClearBadEmblems();
        CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<BlockingWork>(BlockingWork::kPool);
        CGuildEmblemStore::RegisterWorkClasses();
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(1));
        ASSERT_TRUE(g_asyncWorkMgr->Start());
    }
    void TearDown() override
    {
        BlockingWork::s_released = true;
        CAsyncWorkMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        TestAccess<CEmblemRes>::ClearBadEmblems();
    }
};

} // namespace

// While the worker is busy no picture reaches the disk, yet each emblem draws from the
// bytes held in memory; once the worker is free the pictures are written, the older one
// of the guild is gone and nothing stays held.
TEST_F(GuildEmblemStoreThreads, PicturesAreWrittenOnAWorkerAndShowFromMemoryUntilThen)
{
    BlockingWork::s_running = false;
    BlockingWork::s_released = false;
    NAsyncWorkPtr block = g_asyncWorkMgr->MakeWork(BlockingWork::kPool);
    ASSERT_TRUE(block);
    g_asyncWorkMgr->Request(std::move(block));
    ASSERT_TRUE(WaitUntil([] { return BlockingWork::s_running.load(); }));

    CGuildMgr guilds;
    const std::vector<uint8_t> picture = fixtures::Bmp24(24, 24, std::vector<uint32_t>(24 * 24, 0xFF3060A0u));
    ASSERT_TRUE(guilds.SaveEmblem(picture.data(), picture.size(), 12, 1));
    ASSERT_TRUE(guilds.SaveEmblem(picture.data(), picture.size(), 12, 2));
    ASSERT_TRUE(guilds.SaveEmblem(picture.data(), picture.size(), 13, 1));
    EXPECT_FALSE(fs::exists(folder)) << "nothing written on the frame thread";
    for (const auto& [guild, version] : {std::pair{12u, 2}, std::pair{13u, 1}})
    {
        // The name as the resource manager hands it: lower-cased.
        CEmblemRes emblem;
        std::string name = "..\\_tmpEmblem\\" + CGuildMgr::MakeEmblemFileName(guild, version);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ASSERT_TRUE(emblem.Load(name.c_str())) << name;
        EXPECT_FALSE(emblem.IsBlank()) << name;
    }
    EXPECT_EQ(CEmblemRes::HeldFileCount(), 2u) << "the replaced picture is not held";
    // A replay recorded now keeps the picture too.
    std::vector<uint8_t> recorded;
    EXPECT_TRUE(CEmblemCache::Read(g_sessionMgr, CGuildMgr::MakeEmblemFileName(13, 1), &recorded));
    EXPECT_FALSE(recorded.empty());

    BlockingWork::s_released = true;
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            g_asyncWorkMgr->ProcessResponses(1000);
            return !guilds.EmblemStore().IsWriting();
        }));
    const FolderTally t = Tally(folder);
    EXPECT_EQ(t.names, (std::set<std::string>{CGuildMgr::MakeEmblemFileName(12, 2),
                                              CGuildMgr::MakeEmblemFileName(13, 1)}));
    EXPECT_EQ(CEmblemRes::HeldFileCount(), 0u);
    std::vector<uint8_t> packed;
    ASSERT_TRUE(CEmblemCache::Read(g_sessionMgr, CGuildMgr::MakeEmblemFileName(13, 1), &packed));
    std::vector<uint8_t> unpacked(picture.size() + 16);
    uLongf length = static_cast<uLongf>(unpacked.size());
    ASSERT_EQ(uncompress(unpacked.data(), &length, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
    unpacked.resize(length);
    EXPECT_EQ(unpacked, picture);
}
