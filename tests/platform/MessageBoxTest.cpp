#include "platform/ui/MessageBox.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MessageBox, HookSeesEveryBoxAndChoosesTheAnswer)
{
    std::vector<platform::MessageBox::Shown> seen;
    auto previous = platform::MessageBox::SetHook(
        [&](const platform::MessageBox::Shown& box)
        {
            seen.push_back(box);
            return box.flags == platform::MB_YESNO ? platform::IDNO : 0;
        });
    ScopeExit restoreHook([&previous] { platform::MessageBox::SetHook(previous); });
    EXPECT_EQ(platform::MessageBox::Show("Audio System Init Failed", "Error", platform::MB_OK),
              platform::IDOK);
    EXPECT_EQ(platform::MessageBox::Show("restart?", "Alert", platform::MB_YESNO), platform::IDNO);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Audio System Init Failed");
    EXPECT_EQ(seen[0].title, "Error");
    EXPECT_EQ(seen[1].flags, static_cast<uint32_t>(platform::MB_YESNO));
}

TEST(MessageBox, HeadlessBoxesAnswerTheirDefaultButton)
{
    struct Case
    {
        uint32_t flags;
        int answer;
    } cases[] = {{platform::MB_OK, platform::IDOK},
                 {platform::MB_OKCANCEL, platform::IDOK},
                 {platform::MB_YESNO, platform::IDYES},
                 {platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION, platform::IDYES}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::MessageBox::Show("text", "title", c.flags), c.answer) << c.flags;
}
