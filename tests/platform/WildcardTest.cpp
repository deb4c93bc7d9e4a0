#include "platform/fs/Wildcard.h"

#include <gtest/gtest.h>

using platform::Wildcard;

TEST(WildcardTest, FollowsTheWindowsPatternRules)
{
    struct Case
    {
        const char16_t* pattern;
        const char16_t* name;
        bool match;
    };
    const Case cases[] = {
        {u"*.*", u"readme", true},
        {u"*.*", u"a.b.c", true},
        {u"*", u"anything.at.all", true},
        {u"*.txt", u"NOTES.TXT", true},
        {u"*.txt", u"notes.txt.bak", false},
        {u"*.txt", u"txt", false},
        {u"data.*", u"data", true},
        {u"data.*", u"Data.dpk", true},
        {u"data.*", u"database", false},
        {u"*.", u"noext", true},
        {u"*.", u"has.ext", false},
        {u"name.", u"name", true},
        {u"?.bmp", u"a.bmp", true},
        {u"?.bmp", u"ab.bmp", false},
        {u"?.bmp", u"가.bmp", true}, // one double-byte character is one '?'
        {u"a*b*c", u"aXXbYYc", true},
        {u"a*b*c", u"aXXbYY", false},
        {u"*ab", u"aab", true},
        {u"save??.lua", u"Save01.LUA", true},
        {u"x", u"", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Wildcard::Match(c.pattern, c.name), c.match) << "pattern index " << (&c - cases);
    }
}
