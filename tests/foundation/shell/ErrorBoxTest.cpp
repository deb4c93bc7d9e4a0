#include "foundation/shell/ErrorBox.h"

#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <string>

TEST(ErrorBox, ShowsCodePageTextAsReadableText)
{
    std::string shown;
    auto previous = TestAccess<platform::MessageBox>::SetHook([&](const platform::MessageBox::Shown& box) {
        shown = box.text;
        return 0;
    });
    ScopeExit restoreHook([&previous] { TestAccess<platform::MessageBox>::SetHook(previous); });
    const std::string korean = platform::AcpLiteral("파일 없음");
    ShowErrorBox(korean.c_str(), platform::MB_OK);
    EXPECT_EQ(shown, "파일 없음");
}
