// The whisper block list: its byte order and the changes it counts while tracking.
#include "data/social/CWhisperBlockMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct ResetAfter
{
    ~ResetAfter() { CWhisperBlockMgr::Instance().Reset(); }
};

} // namespace

TEST(WhisperBlockList, NamesKeepByteOrderAndEveryAskedChangeCountsOnlyWhileTracking)
{
    ResetAfter reset;
    CWhisperBlockMgr& list = CWhisperBlockMgr::Instance();
    ASSERT_TRUE(CWhisperBlockMgr::CreateInstance());

    // Before the stored settings arrive nothing is counted.
    list.Add("Wren");
    list.Remove("Nobody");
    EXPECT_EQ(list.ChangeCount(), 0u);

    list.SetTracking(true);
    struct Step
    {
        char op;
        const char* name;
        uint64_t count;
        std::vector<std::string> names;
    };
    const Step steps[] = {
        {'+', "brook", 1, {"Wren", "brook"}},
        {'+', "Brook", 2, {"Brook", "Wren", "brook"}}, // case makes another name
        {'+', "Brook", 3, {"Brook", "Wren", "brook"}}, // listed already: counted, kept once
        {'-', "Nobody", 4, {"Brook", "Wren", "brook"}},
        {'-', "Wren", 5, {"Brook", "brook"}},
        {'c', "", 6, {}},
        {'c', "", 7, {}},
    };
    for (const Step& s : steps)
    {
        if (s.op == '+')
            list.Add(s.name);
        else if (s.op == '-')
            list.Remove(s.name);
        else
            list.Clear();
        EXPECT_EQ(list.ChangeCount(), s.count) << s.op << s.name;
        EXPECT_EQ(list.Names(), s.names) << s.op << s.name;
    }
    EXPECT_FALSE(list.Contains("wren"));

    // A new login starts over: empty, untracked, nothing counted.
    list.Add("Ash");
    list.Reset();
    EXPECT_TRUE(list.Names().empty());
    EXPECT_FALSE(list.IsTracking());
    EXPECT_EQ(list.ChangeCount(), 0u);
    list.Add("Ash");
    EXPECT_EQ(list.ChangeCount(), 0u);
}
