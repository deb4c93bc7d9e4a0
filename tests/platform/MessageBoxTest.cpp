#include "platform/ui/MessageBox.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

TEST(MessageBox, HookSeesEveryBoxAndChoosesTheAnswer)
{
    std::vector<MessageBox::Shown> seen;
    auto previous = MessageBox::SetHook([&](const MessageBox::Shown& box) {
        seen.push_back(box);
        return box.flags == MB_YESNO ? IDNO : 0;
    });
    ScopeExit restoreHook([&previous] { MessageBox::SetHook(previous); });
    EXPECT_EQ(MessageBox::Show("Audio System Init Failed", "Error", MB_OK), IDOK);
    EXPECT_EQ(MessageBox::Show("restart?", "Alert", MB_YESNO), IDNO);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Audio System Init Failed");
    EXPECT_EQ(seen[0].title, "Error");
    EXPECT_EQ(seen[1].flags, static_cast<uint32_t>(MB_YESNO));
}

TEST(MessageBox, HeadlessBoxesAnswerTheirDefaultButton)
{
    struct Case
    {
        uint32_t flags;
        int answer;
    } cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDOK}, {MB_YESNO, IDYES}, {MB_YESNOCANCEL | MB_ICONQUESTION, IDYES}};
    for (const Case& c : cases)
        EXPECT_EQ(MessageBox::Show("text", "title", c.flags), c.answer) << c.flags;
}
