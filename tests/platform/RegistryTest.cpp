#include "platform/registry/Registry.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/registry/RegKey.h"
#include "tests/support/RegistryAccess.h"

#include "platform/text/CodePage.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/LeftTemporaries.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using platform::Registry;
using platform::RegKey;

namespace
{

constexpr const char* kClientKey = "Software\\Velkaris\\Client";

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = dir / "velkaris/registry.json";
        ASSERT_TRUE(TestAccess<platform::Registry>::Load(Registry::Instance(), file));
    }
    void TearDown() override { TestAccess<platform::Registry>::Reset(Registry::Instance()); }

    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "velkaris"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string FileText() const
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempFolder dir;
    std::string file;
};

// A device name as the render setup stores it: 40 bytes, with leftovers after the zero.
std::string DeviceName()
{
    std::string bytes("Software Device\0\x7F\xFF\x01garbage-after-the-zero", 40);
    bytes.resize(40, '\xCC');
    return bytes;
}

} // namespace

TEST_F(RegistryTest, EveryValueKindRoundTripsThroughTheFile)
{
    const std::string hangulName = platform::AcpLiteral("해상도");
    const std::string rawName = "\x81\x20raw"; // a lead byte with no valid trail
    const uint8_t binary[] = {0x00, 0x01, 0xFE, 0xFF, 0x00, 0x80};
    const std::string device = DeviceName();
    {
        RegKey key;
        bool created = false;
        ASSERT_EQ(key.Create(platform::kHiveLocalMachine, kClientKey, &created), platform::kRegSuccess);
        EXPECT_TRUE(created);
        EXPECT_EQ(key.SetDword("WIDTH", 1024), platform::kRegSuccess);
        EXPECT_EQ(key.SetString("ID", "player"), platform::kRegSuccess);
        EXPECT_EQ(key.Set("DEVICENAME", platform::kRegSz, device.data(), 40), platform::kRegSuccess);
        EXPECT_EQ(key.Set("GUID", platform::kRegBinary, binary, sizeof binary), platform::kRegSuccess);
        EXPECT_EQ(key.Set("Empty", platform::kRegBinary, nullptr, 0), platform::kRegSuccess);
        EXPECT_EQ(key.SetDword(hangulName, 3), platform::kRegSuccess);
        EXPECT_EQ(key.SetDword(rawName, 4), platform::kRegSuccess);
        EXPECT_EQ(key.SetDword("", 5), platform::kRegSuccess); // the key's default value
    }                                                          // closing the key saves

    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(FileText().find(platform::CodePage::ToUtf8(hangulName, 949)), std::string::npos)
        << "names that convert are readable in the file";
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(Registry::Instance(), file));

    RegKey key;
    ASSERT_EQ(key.Open(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
    uint32_t number = 0;
    EXPECT_TRUE(key.QueryDword("WIDTH", number));
    EXPECT_EQ(number, 1024u);
    std::string text;
    EXPECT_TRUE(key.QueryString("ID", text));
    EXPECT_EQ(text, "player");

    char deviceBack[64] = {};
    uint32_t size = sizeof deviceBack;
    uint32_t type = 0;
    ASSERT_EQ(key.Query("DEVICENAME", &type, deviceBack, &size), platform::kRegSuccess);
    EXPECT_EQ(type, platform::kRegSz);
    ASSERT_EQ(size, 40u);
    EXPECT_EQ(std::string(deviceBack, 40), device);

    uint8_t binaryBack[16] = {};
    size = sizeof binaryBack;
    ASSERT_EQ(key.Query("guid", &type, binaryBack, &size), platform::kRegSuccess);
    EXPECT_EQ(type, platform::kRegBinary);
    EXPECT_EQ(std::vector<uint8_t>(binaryBack, binaryBack + size), std::vector<uint8_t>(binary, binary + 6));
    EXPECT_TRUE(key.QuerySize("Empty", &size));
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(key.QueryDword(hangulName, number));
    EXPECT_EQ(number, 3u);
    EXPECT_TRUE(key.QueryDword(rawName, number));
    EXPECT_EQ(number, 4u);
    EXPECT_TRUE(key.QueryDword("", number));
    EXPECT_EQ(number, 5u);
}

TEST_F(RegistryTest, SavesAtomicallyAndPrivately)
{
    RegKey key;
    ASSERT_EQ(key.Create(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
    ASSERT_EQ(key.SetDword("A", 1), platform::kRegSuccess);
    ASSERT_TRUE(TestAccess<platform::Registry>::Save(Registry::Instance()));
    struct stat first;
    ASSERT_EQ(stat(file.c_str(), &first), 0);
    EXPECT_EQ(first.st_mode & 0777, 0600u);

    ASSERT_EQ(key.SetDword("A", 2), platform::kRegSuccess);
    key.Close();
    struct stat second;
    ASSERT_EQ(stat(file.c_str(), &second), 0);
    // A new file took the old one's place, and no temporary file is left behind.
    EXPECT_NE(first.st_ino, second.st_ino);
    EXPECT_EQ(second.st_mode & 0777, 0600u);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"registry.json"});

    ASSERT_TRUE(TestAccess<platform::Registry>::Load(Registry::Instance(), file));
    ASSERT_EQ(key.Open(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
    uint32_t value = 0;
    EXPECT_TRUE(key.QueryDword("a", value));
    EXPECT_EQ(value, 2u);
}

TEST_F(RegistryTest, HostileNamesStayNamesInsideTheOneFile)
{
    const std::string hostile[] = {"..\\..\\..\\etc", "/etc/passwd", "a/../../b", "C:\\Windows", ".", ".."};
    for (const auto& name : hostile)
    {
        SCOPED_TRACE(name);
        RegKey key;
        ASSERT_EQ(key.Create(platform::kHiveLocalMachine, "Software\\" + name), platform::kRegSuccess);
        EXPECT_EQ(key.SetString(name, name), platform::kRegSuccess);
    }
    ASSERT_TRUE(TestAccess<platform::Registry>::Save(Registry::Instance()));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"registry.json"});
    EXPECT_FALSE(std::filesystem::exists(dir / "etc"));

    ASSERT_TRUE(TestAccess<platform::Registry>::Load(Registry::Instance(), file));
    // "..\..\..\etc" is the key path ".." -> ".." -> ".." -> "etc" under Software.
    RegKey key;
    ASSERT_EQ(key.Open(platform::kHiveLocalMachine, "Software\\..\\..\\..\\etc"), platform::kRegSuccess);
    std::string text;
    EXPECT_TRUE(key.QueryString("..\\..\\..\\etc", text));
    EXPECT_EQ(text, "..\\..\\..\\etc");

    RegKey refused;
    EXPECT_EQ(refused.Create(platform::kHiveLocalMachine, "Software\\" + std::string(256, 'k')),
              platform::kRegInvalidParameter);
    EXPECT_EQ(refused.Create(platform::kHiveLocalMachine, std::string("Soft\0ware", 9)),
              platform::kRegInvalidParameter);
    ASSERT_EQ(refused.Create(platform::kHiveLocalMachine, "Software"), platform::kRegSuccess);
    EXPECT_EQ(refused.SetDword(std::string("na\0me", 5), 1), platform::kRegInvalidParameter);
    std::string deep;
    for (int i = 0; i < 600; ++i)
        deep += "k\\";
    EXPECT_EQ(refused.Create(platform::kHiveLocalMachine, deep), platform::kRegInvalidParameter);
}

TEST_F(RegistryTest, QueryFollowsTheSystemBufferRules)
{
    RegKey key;
    ASSERT_EQ(key.Create(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
    const std::string device = DeviceName();
    ASSERT_EQ(key.Set("DEVICENAME", platform::kRegSz, device.data(), 40), platform::kRegSuccess);

    uint32_t size = 0;
    uint32_t type = 0;
    EXPECT_EQ(key.Query("DEVICENAME", &type, nullptr, &size), platform::kRegSuccess);
    EXPECT_EQ(size, 40u);
    char small[16];
    size = sizeof small;
    EXPECT_EQ(key.Query("DEVICENAME", &type, small, &size), platform::kRegMoreData);
    EXPECT_EQ(size, 40u);
    EXPECT_EQ(key.Query("DEVICENAME", &type, small, nullptr), platform::kRegInvalidParameter);
    EXPECT_EQ(key.Query("missing", &type, nullptr, &size), platform::kRegFileNotFound);

    std::string name;
    EXPECT_TRUE(key.QueryString("devicename", name));
    EXPECT_EQ(name, "Software Device");
}

TEST_F(RegistryTest, TypedReadsFailOnATypeMismatch)
{
    RegKey key;
    ASSERT_EQ(key.Create(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
    ASSERT_EQ(key.SetString("Text", "1234"), platform::kRegSuccess);
    ASSERT_EQ(key.SetDword("Number", 7), platform::kRegSuccess);
    ASSERT_EQ(key.Set("Short", platform::kRegDword, "\x01\x02", 2), platform::kRegSuccess);

    uint32_t number = 0;
    char buffer[8] = {};
    EXPECT_FALSE(key.QueryDword("Text", number));
    EXPECT_FALSE(key.QueryTyped("Text", platform::kRegDword, buffer, sizeof buffer));
    EXPECT_TRUE(key.QueryTyped("Text", platform::kRegSz, buffer, sizeof buffer));
    EXPECT_FALSE(key.QueryTyped("Text", platform::kRegSz, buffer, 2)); // does not fit
    std::string text;
    EXPECT_FALSE(key.QueryString("Number", text));
    EXPECT_FALSE(key.QueryDword("Short", number)); // a DWORD must be four bytes
    EXPECT_TRUE(key.QueryDword("Number", number));
    EXPECT_EQ(number, 7u);
}

TEST_F(RegistryTest, KeysAndValuesIgnoreLetterCaseAndKeepTheirSpelling)
{
    RegKey key;
    ASSERT_EQ(key.Create(platform::kHiveLocalMachine, "Software\\Velkaris"), platform::kRegSuccess);
    ASSERT_EQ(key.SetDword("ViewIcon", 1), platform::kRegSuccess);
    RegKey child;
    ASSERT_EQ(child.Create(platform::kHiveLocalMachine, "Software\\Velkaris\\Navigation"),
              platform::kRegSuccess);
    ASSERT_EQ(child.SetDword("Depth", 2), platform::kRegSuccess);
    ASSERT_TRUE(TestAccess<platform::Registry>::Save(Registry::Instance()));

    RegKey again;
    ASSERT_EQ(again.Open(platform::kHiveLocalMachine, "SOFTWARE\\velkaris\\NAVIGATION"),
              platform::kRegSuccess);
    uint32_t value = 0;
    EXPECT_TRUE(again.QueryDword("depth", value));
    EXPECT_EQ(value, 2u);
    EXPECT_NE(FileText().find("\"Navigation\""), std::string::npos);
    EXPECT_NE(FileText().find("\"ViewIcon\""), std::string::npos);
}

TEST_F(RegistryTest, ErrorsOfKeysAndHandles)
{
    RegKey key;
    EXPECT_EQ(key.Open(platform::kHiveLocalMachine, "Software\\Missing"), platform::kRegFileNotFound);
    EXPECT_FALSE(key.IsOpen());
    EXPECT_EQ(key.Open(0x12345678u, "Software"), platform::kRegInvalidHandle);
    EXPECT_EQ(key.SetDword("x", 1), platform::kRegInvalidHandle);
    uint32_t size = 0;
    EXPECT_EQ(key.Query("x", nullptr, nullptr, &size), platform::kRegInvalidHandle);
    EXPECT_EQ(key.Close(), platform::kRegInvalidHandle);

    // A hive opens even when nothing was ever stored in it.
    EXPECT_EQ(key.Open(platform::kHiveCurrentUser, ""), platform::kRegSuccess);

    ASSERT_EQ(key.Create(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
    key.Close();
    ASSERT_EQ(key.Open(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess); // for reading
    EXPECT_EQ(key.SetDword("x", 1), platform::kRegAccessDenied);
    EXPECT_EQ(key.DeleteValue("x"), platform::kRegAccessDenied);
}

TEST_F(RegistryTest, ABrokenFileIsKeptAsideAndTheStoreStartsEmpty)
{
    const std::string broken[] = {
        "{ not json",
        R"({"velkaris-registry": 2, "root": {}})",
        R"({"velkaris-registry": "1", "root": {}})",
        R"([1, 2, 3])",
        R"({"velkaris-registry": 1, "root": {"keys": {"HKEY_LOCAL_MACHINE": {"values": {"x": {"type": 4, "data": "@@@@"}}}}}})",
        R"({"velkaris-registry": 1, "root": {"keys": {"HKEY_LOCAL_MACHINE": {"values": {"x": {"type": -1, "data": ""}}}}}})",
        R"({"velkaris-registry": 1, "root": {"keys": []}})",
    };
    std::filesystem::create_directories(dir / "velkaris");
    for (const auto& text : broken)
    {
        SCOPED_TRACE(text);
        std::filesystem::remove(file + ".broken");
        std::ofstream(file) << text;
        EXPECT_FALSE(TestAccess<platform::Registry>::Load(Registry::Instance(), file));
        EXPECT_FALSE(Registry::Instance().KeyExists(platform::kHiveLocalMachine, "Software"));
        std::ifstream kept(file + ".broken");
        std::stringstream keptText;
        keptText << kept.rdbuf();
        EXPECT_EQ(keptText.str(), text);
    }
    RegKey key;
    ASSERT_EQ(key.Create(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
    ASSERT_EQ(key.SetDword("A", 1), platform::kRegSuccess);
    key.Close();
    EXPECT_TRUE(TestAccess<platform::Registry>::Load(Registry::Instance(), file));
    EXPECT_TRUE(Registry::Instance().KeyExists(platform::kHiveLocalMachine, kClientKey));
}

TEST_F(RegistryTest, AMissingFileIsAnEmptyStoreThatIsWrittenOnlyOnChange)
{
    EXPECT_FALSE(std::filesystem::exists(file));
    RegKey key;
    EXPECT_EQ(key.Open(platform::kHiveLocalMachine, kClientKey), platform::kRegFileNotFound);
    EXPECT_EQ(key.Open(platform::kHiveLocalMachine, ""), platform::kRegSuccess);
    key.Close();
    EXPECT_TRUE(Registry::Instance().Flush());
    EXPECT_FALSE(std::filesystem::exists(file));
}

using RegistryThreads = RegistryTest;

TEST_F(RegistryThreads, ManyThreadsWriteAtOnce)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [t]
            {
                RegKey key;
                ASSERT_EQ(key.Create(platform::kHiveLocalMachine, "Software\\T" + std::to_string(t)),
                          platform::kRegSuccess);
                for (uint32_t i = 0; i < 200; ++i)
                    ASSERT_EQ(key.SetDword("v" + std::to_string(i), i), platform::kRegSuccess);
            });
    }
    for (auto& thread : threads)
        thread.join();
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(Registry::Instance(), file));
    RegKey key;
    ASSERT_EQ(key.Open(platform::kHiveLocalMachine, "Software\\T3"), platform::kRegSuccess);
    uint32_t value = 0;
    EXPECT_TRUE(key.QueryDword("v199", value));
    EXPECT_EQ(value, 199u);
}

TEST(RegistryPathTest, DefaultFileFollowsTheEnvironment)
{
    auto saved = [](const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    auto file = saved("VELKARIS_REGISTRY_FILE");
    auto config = saved("XDG_CONFIG_HOME");
    auto home = saved("HOME");

    unsetenv("VELKARIS_REGISTRY_FILE");
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(Registry::DefaultPath(), "/cfg/velkaris/registry.json");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(Registry::DefaultPath(), "/home/someone/.config/velkaris/registry.json");
    setenv("VELKARIS_REGISTRY_FILE", "/tmp/elsewhere.json", 1);
    EXPECT_EQ(Registry::DefaultPath(), "/tmp/elsewhere.json");

    restore("VELKARIS_REGISTRY_FILE", file);
    restore("XDG_CONFIG_HOME", config);
    restore("HOME", home);
}

// A test program never keeps its settings in the user's own file.
TEST(RegistryPathTest, ATestProgramsSettingsFileIsNotTheUsers)
{
    const std::string own = Registry::DefaultPath();
    const char* file = std::getenv("VELKARIS_REGISTRY_FILE");
    ASSERT_NE(file, nullptr);
    const std::string kept = file;
    unsetenv("VELKARIS_REGISTRY_FILE");
    const std::string users = Registry::DefaultPath();
    setenv("VELKARIS_REGISTRY_FILE", kept.c_str(), 1);
    EXPECT_NE(own, users);
    EXPECT_FALSE(own.empty());
}

// A store written when the program was killed leaves its whole temporary: the next load
// removes it once it is old and its writer gone, and keeps a fresh one.
TEST_F(RegistryTest, LoadingRemovesTheStoresStaleTemporaries)
{
    const std::string stale = fixtures::TemporaryOf(file, fixtures::kGoneProcessId, 0);
    const std::string fresh = fixtures::TemporaryOf(file, fixtures::kGoneProcessId, 1);
    ASSERT_TRUE(fixtures::LeaveFile(stale, platform::ReplacementFile::kStaleTemporaryAgeSeconds + 60));
    ASSERT_TRUE(fixtures::LeaveFile(fresh, 0));
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(Registry::Instance(), file));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{std::filesystem::path(fresh).filename().string()});
}
