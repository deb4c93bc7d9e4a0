#include "tools/dpak/DPakTool.h"

#include "foundation/file/CDPak.h"
#include "foundation/file/CMemMapFile.h"
#include "foundation/file/DPakFormat.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

struct Outcome
{
    int code = 0;
    std::string out;
    std::string err;
};

Outcome RunTool(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    DPakTool tool(out, err);
    Outcome o;
    o.code = tool.Run(args);
    o.out = out.str();
    o.err = err.str();
    return o;
}

TEST(DPakTool, StoredEntriesAreNeverEnciphered)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("in/note.txt", std::string("plain words")));
    const std::string archive = folder / "out.dpk";
    for (const std::vector<std::string>& flags : std::vector<std::vector<std::string>>{
             {"-s", "-m"}, {"-s", "-h"}, {"-h", "-s"}, {"-m", "-s"}})
    {
        std::vector<std::string> args = {"add"};
        args.insert(args.end(), flags.begin(), flags.end());
        args.insert(args.end(), {archive, folder / "in/note.txt"});
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.code, 2) << flags[0] << flags[1];
        EXPECT_NE(o.err.find("-s cannot be combined with -m or -h"), std::string::npos) << o.err;
        EXPECT_FALSE(folder.Exists("out.dpk")) << "nothing is written when refused";
    }
}

TEST(DPakTool, EveryAcceptedFlagSetReadsBackAsWritten)
{
    ScopedTempFolder folder;
    const std::vector<uint8_t> data = DPakFixture::Pattern(3000, 7);
    ASSERT_TRUE(folder.Write("in/data.bin", data));
    const std::string archive = folder / "out.dpk";
    struct Case
    {
        std::vector<std::string> flags;
        const char* name;
        uint8_t stored;
    };
    const Case cases[] = {
        {{"-s"}, "stored.bin", 0},
        {{}, "packed.bin", dpak::kFlagCompressed},
        {{"-m"}, "mixed.bin", dpak::kFlagCompressed | dpak::kFlagMixedCipher},
        {{"-h"}, "header.bin", dpak::kFlagCompressed | dpak::kFlagHeaderCipher},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> args = {"add"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        args.insert(args.end(), {archive, folder / "in/data.bin", c.name});
        EXPECT_EQ(RunTool(args).code, 0) << c.name;
    }

    CMemMapFile file;
    CDPak pak;
    ASSERT_TRUE(file.OpenHost(archive));
    ASSERT_TRUE(pak.Open(&file)) << pak.GetError();
    for (const Case& c : cases)
    {
        DPakEntry entry;
        ASSERT_TRUE(pak.Find(CHashName(c.name), &entry)) << c.name;
        EXPECT_EQ(entry.flags, c.stored) << c.name;
        std::vector<uint8_t> read(size_t{entry.realSize} + 8, 0);
        ASSERT_TRUE(pak.Extract(entry, read.data())) << c.name;
        read.resize(entry.realSize);
        EXPECT_EQ(read, data) << c.name;
    }
}

} // namespace
