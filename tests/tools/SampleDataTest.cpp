// The sample data folder: written the same twice, readable by the client's own readers,
// and its Lua data answering the calls the client makes at start-up.
#include "tools/sampledata/SampleData.h"

#include "foundation/file/CDPak.h"
#include "foundation/file/CHashName.h"
#include "foundation/file/CMemMapFile.h"
#include "foundation/lua/CLuaBridge.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Every file below a folder with its bytes, by relative path.
std::map<std::string, std::vector<uint8_t>> SampleDataFolderFiles(const std::string& root)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = ReadHostFile(entry.path().string());
    return files;
}

TEST(SampleData, TwoRunsWriteTheSameBytes)
{
    ScopedTempFolder first, second;
    std::ostringstream err;
    ASSERT_TRUE(SampleData::Write(first.Path(), err)) << err.str();
    ASSERT_TRUE(SampleData::Write(second.Path(), err)) << err.str();
    const auto a = SampleDataFolderFiles(first.Path());
    const auto b = SampleDataFolderFiles(second.Path());
    ASSERT_TRUE(a.count("data.dpk"));
    ASSERT_TRUE(a.count("sclientinfo.xml"));
    EXPECT_TRUE(a.count("System/Font/RixSquirrel_10.eot")) << "no installed font was wrapped";
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a)
    {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between runs";
    }
    // A second run over a written folder leaves no half-written file behind.
    ASSERT_TRUE(SampleData::Write(first.Path(), err)) << err.str();
    EXPECT_EQ(SampleDataFolderFiles(first.Path()).size(), a.size());
}

TEST(SampleData, TheArchiveHoldsEveryEntryAsTheClientReadsIt)
{
    ScopedTempFolder folder;
    std::ostringstream err;
    ASSERT_TRUE(SampleData::Write(folder.Path(), err)) << err.str();
    CMemMapFile file;
    CDPak pak;
    ASSERT_TRUE(file.OpenHost(folder / "data.dpk"));
    ASSERT_TRUE(pak.Open(&file)) << pak.GetError();
    const auto expected = SampleData::ArchiveFiles();
    EXPECT_EQ(pak.GetEntryCount(), expected.size());
    for (const SampleData::File& f : expected)
    {
        DPakEntry entry;
        ASSERT_TRUE(pak.Find(CHashName(f.name.c_str()), &entry)) << f.name;
        std::vector<uint8_t> read(size_t{entry.realSize} + 8, 0);
        ASSERT_TRUE(pak.Extract(entry, read.data())) << f.name;
        read.resize(entry.realSize);
        EXPECT_TRUE(read == f.bytes) << f.name;
    }
}

TEST(SampleData, TheLuaDataRunsAndAnswersTheClientsCalls)
{
    CLuaBridge lua;
    lua.Open();
    ASSERT_TRUE(lua.IsOpen());
    for (const SampleData::File& f : SampleData::ArchiveFiles())
    {
        if (f.name.size() > 4 && f.name.compare(f.name.size() - 4, 4, ".lua") == 0)
        {
            ASSERT_TRUE(lua.RunBuffer(reinterpret_cast<const char*>(f.bytes.data()), static_cast<int>(f.bytes.size())))
                << f.name;
        }
    }

    int value = 0;
    ASSERT_TRUE(lua.CallFunc("GetTableIntValueForC", "ss>d", "MaxLevelTable", "BaseLevel", &value));
    EXPECT_EQ(value, 99);
    ASSERT_TRUE(lua.CallFunc("GetTableIntValueForC", "ss>d", "MaxLevelTable", "NoSuchCap", &value));
    EXPECT_EQ(value, -1);
    ASSERT_TRUE(lua.CallFunc("l_GetOptionValue", "s>d", "WIDTH", &value));
    EXPECT_EQ(value, -1) << "an option nobody saved keeps the client's default";
    int item = 7, low = 7, high = 7, period = 7;
    ASSERT_TRUE(lua.CallFunc("querytransparentiteminfo", "d>dddd", 1, &item, &low, &high, &period));
    EXPECT_EQ(item, 0) << "the list of see-through items ends at once";
}

TEST(SampleData, TheClientInfoNamesTheLocalAccountServer)
{
    const std::string info = SampleData::ClientInfo(40123);
    EXPECT_NE(info.find("<address>127.0.0.1</address>"), std::string::npos);
    EXPECT_NE(info.find("<port>40123</port>"), std::string::npos);
}

} // namespace
