#include "resource/CRmaRes.h"

#include "tests/support/CRmaResAccess.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CRmaResTest, ActionsTakeTheModelNamedBeforeThem)
{
    CRmaRes rma;
    ASSERT_TRUE(rma.LoadFromText("#rsxname a.rsx\n#action 2 4 0 10\n#rsxname b.rsx\r\n"
                                 "#action 0 6 3 7 1 2 3\n#shadowzoom 1.5 // comment\n#interiorframes 3 9\n"));
    EXPECT_EQ(rma.GetModelNames(), (std::vector<std::string>{"a.rsx", "b.rsx"}));
    ASSERT_EQ(rma.GetActions().size(), 3u);
    EXPECT_FALSE(TestAccess<CRmaRes>::IsActionDefined(rma, 1));
    EXPECT_EQ(rma.GetActions()[1].first, 4);
    EXPECT_EQ(rma.GetActionModels()[1], 0);
    EXPECT_EQ(TestAccess<CRmaRes>::GetActionModelName(rma, 2), "a.rsx");
    EXPECT_EQ(TestAccess<CRmaRes>::GetListFirst(rma, 2), -1);
    EXPECT_EQ(TestAccess<CRmaRes>::GetActionModelName(rma, 0), "b.rsx");
    EXPECT_EQ(rma.GetActions()[0].third, 7);
    EXPECT_TRUE(TestAccess<CRmaRes>::ListContains(rma, 0, 2));
    EXPECT_EQ(TestAccess<CRmaRes>::GetListFirst(rma, 0), 1);
    EXPECT_EQ(rma.GetShadowZoom(), 1.5f);
    EXPECT_EQ(rma.GetInteriorFrames()[1], 9);
}

TEST(CRmaResTest, BrokenLinesShowTheirBoxesAndAreLeftOut)
{
    const std::string past = "Error in CTokenizer :: operator []";
    struct Case
    {
        const char* text;
        std::vector<std::string> boxes;
    };
    // A value the line lacks shows the tokenizer's box and then each token of the line.
    const Case cases[] = {
        {"#Shadowzoom 2\n", {"Syntax Error in Rma"}},
        {"#action 2 4\n", {past, "#action", "2", "4", past, "#action", "2", "4"}},
        {"#action -1 4 0 1\n", {"Syntax Error in Rma"}},
        {"#action 99999999 4 0 1\n", {"Syntax Error in Rma"}},
        {"#shadowzoom\n", {past, "#shadowzoom"}},
        {"#interiorframes 3 // 4\n", {past, "#interiorframes", "3"}},
    };
    for (const Case& c : cases)
    {
        testsupport::MessageBoxRecorder boxes;
        CRmaRes rma;
        EXPECT_TRUE(rma.LoadFromText(c.text));
        EXPECT_TRUE(rma.GetActions().empty()) << c.text;
        EXPECT_EQ(rma.GetShadowZoom(), 1.0f) << c.text;
        EXPECT_EQ(rma.GetInteriorFrames()[0], 0) << c.text;
        std::vector<std::string> shown;
        for (const auto& box : boxes.Boxes())
            shown.push_back(box.text);
        EXPECT_EQ(shown, c.boxes) << c.text;
    }
}

TEST(CRmaResTest, DuplicateActionWarnsAndOverwrites)
{
    testsupport::MessageBoxRecorder boxes;
    CRmaRes rma;
    rma.LoadFromText("#action 2 4 0 10 5\n#action 2 8 1 11\n");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(rma.GetActions()[2].first, 8);
    EXPECT_EQ(TestAccess<CRmaRes>::GetListFirst(rma, 2), 5); // five tokens keep the list
    EXPECT_EQ(TestAccess<CRmaRes>::GetActionModelName(rma, 2), "");
}

TEST(CRmaResTest, AZeroByteEndsTheText)
{
    using namespace std::string_literals;
    struct Case
    {
        std::string text;
        float shadowZoom;
        int32_t secondFrame;
    };
    const Case cases[] = {
        {"#shadowzoom 2\n\0#interiorframes 3 9\n"s, 2.0f, 0},
        {"#shadowzoom 2\0 junk\n#interiorframes 3 9\n"s, 2.0f, 0},
        {"#shadowzoom 2\n#interiorframes 3 9\n\0#shadowzoom 5\n"s, 2.0f, 9},
    };
    for (const Case& c : cases)
    {
        CRmaRes rma;
        EXPECT_TRUE(rma.LoadFromText(c.text));
        EXPECT_EQ(rma.GetShadowZoom(), c.shadowZoom);
        EXPECT_EQ(rma.GetInteriorFrames()[1], c.secondFrame);
    }
}
