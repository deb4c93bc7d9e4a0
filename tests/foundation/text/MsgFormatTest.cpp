// Message texts filled with their values: conversions in order, widths and padding as the
// texts ask, and texts that only look like formats kept as they are.
#include "foundation/text/MsgFormat.h"

#include <gtest/gtest.h>

#include <string>

TEST(MsgFormat, ConversionsTakeTheirValuesWidthsAndPadding)
{
    const struct
    {
        const char* format;
        std::string expected;
    } cases[] = {
        {"%d:%02d:%02d", "1:07:42"},
        {"[%5d]", "[    1]"},
        {"[%-4d]", "[1   ]"},
        {"[%+d]", "[+1]"},
        {"%ld apples", "1 apples"},
        {"[%6s]", "[     1]"},
        {"[%-3s|%.1s]", "[1  |0]"},
        {"%s%%", "1%"},
        // Widths too large for a message are left out; the value still shows.
        {"[%99999d]", "[1]"},
        {"[%5.99999s]", "[1]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMsgText(c.format, {"1", "07", "42"}), c.expected) << c.format;
}

TEST(MsgFormat, FloatingConversionsPrintANumberAsADouble)
{
    const struct
    {
        const char* format;
        std::string value, expected;
    } cases[] = {
        {"%.1f", "3", "3.0"},
        {"%.1f", "12", "12.0"},
        {"[%6.2f]", "-2.5", "[ -2.50]"},
        {"%f", "1", "1.000000"},
        {"%g", "0.25", "0.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMsgText(c.format, {c.value}), c.expected) << c.format << " " << c.value;
}

TEST(MsgFormat, TextsInNumberConversionsAndMissingValues)
{
    // A value that is not a number keeps its text, padded to the width.
    EXPECT_EQ(FormatMsgText("[%03d]", {"ab"}), "[ ab]");
    EXPECT_EQ(FormatMsgText("%d and %d", {"5"}), "5 and ");
    EXPECT_EQ(FormatMsgText("%q %", {"5"}), "%q %");
    const std::string longName(5000, 'x');
    EXPECT_EQ(FormatMsgText("<%s>", {longName}), "<" + longName + ">");
    EXPECT_EQ(FormatMsgText("<%8s>", {longName}), "<" + longName + ">");
}
