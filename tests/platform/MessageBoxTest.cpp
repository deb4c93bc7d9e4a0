#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxWindow.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(MessageBox, HookSeesEveryBoxAndChoosesTheAnswer)
{
    std::vector<platform::MessageBox::Shown> seen;
    auto previous = TestAccess<platform::MessageBox>::SetHook(
        [&](const platform::MessageBox::Shown& box)
        {
            seen.push_back(box);
            return box.flags == platform::MB_YESNO ? platform::IDNO : 0;
        });
    ScopeExit restoreHook([&previous] { TestAccess<platform::MessageBox>::SetHook(previous); });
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

TEST(MessageBox, EveryBoxIsReportedOnOneLine)
{
    EXPECT_EQ(platform::MessageBox::ReportLine("Resource File Loading fail\r\n\xEC\x9C\xA0\\a.bmp\n", "Error"),
              "[message box] Error: Resource File Loading fail\\n\xEC\x9C\xA0\\a.bmp\\n");
    EXPECT_EQ(platform::MessageBox::ReportLine("", "ERROR"), "[message box] ERROR: ");
}

TEST(MessageBoxWindow, ButtonsAnswersAndWhereTheyAre)
{
    using platform::MessageBoxWindow;
    struct Case
    {
        uint32_t flags;
        std::vector<int> ids;
        int escape;
    } cases[] = {{platform::MB_OK | platform::MB_ICONERROR, {platform::IDOK}, platform::IDOK},
                 {platform::MB_OKCANCEL, {platform::IDOK, platform::IDCANCEL}, platform::IDCANCEL},
                 {platform::MB_YESNO, {platform::IDYES, platform::IDNO}, platform::IDNO},
                 {platform::MB_YESNOCANCEL, {platform::IDYES, platform::IDNO, platform::IDCANCEL}, platform::IDCANCEL}};
    for (const Case& c : cases)
    {
        const auto buttons = MessageBoxWindow::ButtonsOf(c.flags);
        std::vector<int> ids;
        for (const auto& b : buttons)
            ids.push_back(b.id);
        EXPECT_EQ(ids, c.ids) << c.flags;
        EXPECT_EQ(MessageBoxWindow::EscapeAnswer(c.flags), c.escape) << c.flags;

        // Two lines of text: the buttons stand side by side below them, inside the box,
        // and a point answers the button it is on.
        const auto layout = MessageBoxWindow::Arrange({500, 120}, 15, buttons.size());
        ASSERT_EQ(layout.buttons.size(), buttons.size());
        EXPECT_GE(layout.width, 500 + 2 * layout.textX);
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            const auto& r = layout.buttons[i];
            EXPECT_GE(r.y, layout.textY + 2 * layout.lineHeight);
            EXPECT_LE(r.x + r.w, layout.width);
            EXPECT_LE(r.y + r.h, layout.height);
            if (i > 0)
            {
                EXPECT_GT(r.x, layout.buttons[i - 1].x + layout.buttons[i - 1].w);
            }
            EXPECT_EQ(MessageBoxWindow::ButtonAt(layout, buttons, r.x + r.w / 2, r.y + r.h / 2), c.ids[i]);
        }
        EXPECT_EQ(MessageBoxWindow::ButtonAt(layout, buttons, layout.textX, layout.textY), 0);
    }
}

namespace
{

// The pixels of a box's first text row, from the text's top-left, that many pixels wide.
std::vector<uint32_t> BoxTextInk(const std::string& text, int width)
{
    using platform::MessageBoxWindow;
    MessageBoxWindow::Layout layout;
    const std::vector<uint32_t> pixels = MessageBoxWindow::Render(text, platform::MB_OK, layout);
    std::vector<uint32_t> ink;
    if (pixels.empty())
        return ink;
    for (int y = layout.textY; y < layout.textY + layout.lineHeight; ++y)
        for (int x = layout.textX; x < layout.textX + width; ++x)
            ink.push_back(pixels.at(static_cast<size_t>(y) * static_cast<size_t>(layout.width) + static_cast<size_t>(x)));
    return ink;
}

} // namespace

// The box draws Korean file names with a font that has them: two different syllables
// draw differently (a font without them would draw the same empty box for both).
TEST(MessageBoxWindow, KoreanTextIsDrawnInKorean)
{
    const std::vector<uint32_t> yu = BoxTextInk("\xEC\x9C\xA0", 40); // the syllable YU
    const std::vector<uint32_t> jeo = BoxTextInk("\xEC\xA0\x80", 40); // the syllable JEO
    ASSERT_FALSE(yu.empty()) << "no font for the box";
    const auto black = [](const std::vector<uint32_t>& p) { return std::count(p.begin(), p.end(), 0u); };
    EXPECT_GT(black(yu), 10);
    EXPECT_GT(black(jeo), 10);
    EXPECT_NE(yu, jeo);
}

// A line too long for the box is broken between its words: the box stays within its
// widest size, no text is drawn past the text area's right edge, and it takes more rows.
TEST(MessageBoxWindow, ALongLineIsBrokenBetweenWordsWithinTheBox)
{
    using platform::MessageBoxWindow;
    const std::string shortText = "The archive cannot be read.";
    std::string longText;
    for (int i = 0; i < 12; ++i)
        longText += "The game data archive cannot be read. ";
    MessageBoxWindow::Layout one, many;
    const std::vector<uint32_t> shortPixels = MessageBoxWindow::Render(shortText, platform::MB_OK, one);
    const std::vector<uint32_t> pixels = MessageBoxWindow::Render(longText, platform::MB_OK, many);
    ASSERT_FALSE(pixels.empty()) << "no font for the box";
    EXPECT_LE(many.width, 900);
    EXPECT_GE(many.height - one.height, 3 * many.lineHeight);
    // The margin right of the text area stays the face's colour on every text row.
    const int rows = many.buttons.front().y;
    for (int y = many.textY; y < rows; ++y)
        for (int x = many.width - many.textX; x < many.width; ++x)
            ASSERT_EQ(pixels[static_cast<size_t>(y) * static_cast<size_t>(many.width) + static_cast<size_t>(x)],
                      pixels[0])
                << x << "," << y;
    EXPECT_FALSE(shortPixels.empty());
}

// The folder separator of a file name is drawn as a backslash, not as the won sign that a
// Korean face draws for it, while the Hangul beside it is drawn in Korean.
TEST(MessageBoxWindow, AFileNameKeepsItsBackslashesBesideHangul)
{
    const std::vector<uint32_t> backslash = BoxTextInk("\\\xEC\x9C\xA0", 12);
    const std::vector<uint32_t> won = BoxTextInk("\xE2\x82\xA9\xEC\x9C\xA0", 12);
    ASSERT_FALSE(backslash.empty()) << "no font for the box";
    EXPECT_GT(std::count(backslash.begin(), backslash.end(), 0u), 3);
    EXPECT_NE(backslash, won);
}
