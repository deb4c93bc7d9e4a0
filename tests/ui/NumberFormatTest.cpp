#include "ui/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>

TEST(NumberFormatTest, PaddedKeepsTheLastDigitsOfTheTenDigitText)
{
    struct Case
    {
        int value, width;
        const char* text;
    } cases[] = {
        {42, 0, "42"},
        {42, 5, "00042"},
        {-42, 3, "042"},
        {-42, 11, "-0000000042"},
        {7, 4, "0007"},
        {123456, 4, "3456"},
        {123456, 12, "0000123456"},
        {0, 0, "0"},
        {INT_MIN, 0, "-2147483648"},
        {INT_MIN, 11, "-2147483648"},
        {INT_MIN, 3, "648"},
        {INT_MAX, 0, "2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatIntPadded(c.value, c.width), c.text) << c.value << " width " << c.width;
}

TEST(NumberFormatTest, GroupedPutsCommasEveryThreeDigitsAndTheSigns)
{
    struct Case
    {
        int value;
        bool grouped, plus;
        const char* text;
    } cases[] = {
        {1234567, true, false, "1,234,567"}, {123, true, false, "123"},
        {-1234, true, true, "-1,234"},       {0, true, true, "0"},
        {1000, true, true, "+1,000"},        {1000, false, true, "1000"},
        {100000, true, false, "100,000"},    {INT_MIN, true, false, "-2,147,483,648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatIntGrouped(c.value, c.grouped, c.plus), c.text) << c.value;
}
