#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "controls/text/UIString.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class UIStringTest : public ControlFixture
{
protected:
    UIString* Label(const std::string& text)
    {
        auto* label = new UIString;
        label->SetText(100, 100, text.c_str());
        parent->AddChild(label);
        return label;
    }
    void SetUp() override { parent = Open(50, 0, 0, 300, 200); }
    ProbeWindow* parent = nullptr;
};

} // namespace

TEST_F(UIStringTest, ParsesTheLeadingAttributeTag)
{
    struct Case
    {
        const char* input;
        const char* text;
        const char* link;
        int r, g, b;
        const char* image;
    } cases[] = {
        {"   word", "word", "", 0, 0, 0, ""},
        {"a<b", "a<b", "", 0, 0, 0, ""}, // only a leading "<" starts a tag
        {"<link=\"a b\">go", "go", "a b", 10, 10, 255, ""},
        {"<color= 00FF80 >x", "x", "", 0, 255, 128, ""},
        {"<bold= link=\"t\">go", "go", "t", 10, 10, 255, ""},
        {"<bold=1 link=\"t\">go", "go", "", 0, 0, 0, ""}, // "1 link" names nothing
        {"<image=\"501\">a>b", "a>b", "", 0, 0, 0, "501"},
        {"<image=\"501\">two<three", "two", "", 0, 0, 0, "501"},
        {"<<color= FF0000 >x", "x", "", 255, 0, 0, ""},
        {"<color= FF0000", "", "", 255, 0, 0, ""}, // no ">": no text
        {"<link=\"unclosed>x", "x", "unclosed", 10, 10, 255, ""},
        {"<<<", "", "", 0, 0, 0, ""},
        {"<color= 1 >x", "x", "", 1, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        UIString label;
        label.ParseTag(c.input);
        EXPECT_EQ(label.m_text, c.text) << c.input;
        EXPECT_EQ(label.m_link, c.link) << c.input;
        EXPECT_EQ(label.m_colorR, c.r) << c.input;
        EXPECT_EQ(label.m_colorG, c.g) << c.input;
        EXPECT_EQ(label.m_colorB, c.b) << c.input;
        EXPECT_EQ(label.m_itemImage, c.image) << c.input;
    }
}

TEST_F(UIStringTest, FontAndSizeAreKeptAndEarlierValuesStay)
{
    UIString label;
    label.ParseTag("<font=\"Serif\" size= 14 >one");
    EXPECT_EQ(label.m_fontName, "Serif");
    EXPECT_EQ(label.m_fontSize, 14);
    label.ParseTag("<color= 0000FF >two");
    EXPECT_EQ(label.m_fontName, "Serif") << "a tag that leaves a field out keeps it";
    EXPECT_EQ(label.m_text, "two");
    EXPECT_EQ(label.Colour(), 0xFF0000u);
}

TEST_F(UIStringTest, SizesItselfToItsText)
{
    UIString* spacer = Label("\n");
    EXPECT_EQ(spacer->m_width, 5);
    EXPECT_EQ(spacer->m_height, 5);
    EXPECT_EQ(spacer->m_text, "\n");

    UIString* word = Label("abcd");
    EXPECT_EQ(word->m_width, 24);
    EXPECT_EQ(word->m_height, 12);

    UIString* pictured = Label("<image=\"501\">abcd");
    EXPECT_EQ(pictured->m_width, 48);
    EXPECT_EQ(pictured->m_height, 24);
}

TEST_F(UIStringTest, PictureNamesMustBePlainItemIds)
{
    for (const char* image : {"..\\..\\secret", "12/3", "a1", "", "12345678901"})
    {
        UIString label;
        label.m_itemImage = image;
        EXPECT_EQ(label.PicturePath(), "") << image;
    }
}

TEST_F(UIStringTest, ALabelWithoutTextOrWithAMissingPictureDrawsNothing)
{
    UIString* empty = new UIString;
    parent->AddChild(empty);
    empty->Create(20, 20);
    text.draws.clear();
    empty->OnDraw();
    Label("<image=\"..\\x\">text")->OnDraw();
    EXPECT_TRUE(text.draws.empty());
}

TEST_F(UIStringTest, ALinkOpensTheMonsterWindowBesideTheQuestWindow)
{
    ProbeWindow* monster = Open(UIString::kMonsterDisplayWindow);
    UIString* label = Label("<link=\"slime\" image=\"501\">go");
    label->Move(10, 20);
    parent->Move(30, 40);

    label->OnLBtnUp(1, 1); // no quest window: the monster window opens where it is
    ASSERT_EQ(monster->messages.size(), 1u);
    EXPECT_EQ(monster->messages[0].msg, UIString::kMonsterDisplayMsg);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(monster->messages[0].a)), "slime");
    EXPECT_EQ(monster->messages[0].b, 1);

    Open(UIString::kQuestWindow, 200, 100);
    label->OnLBtnUp(1, 1);
    EXPECT_EQ(monster->m_x, 200 + 30 + 10 + 100);
    EXPECT_EQ(monster->m_y, 100 + 40 + 20 - 60);
}

TEST_F(UIStringTest, APictureLabelOpensTheItemWindowAndPlainTextNothing)
{
    ProbeWindow* items = Open(UIString::kItemWindow);
    Label("plain")->OnLBtnUp(1, 1);
    EXPECT_TRUE(items->messages.empty());
    Label("<image=\"501\">sword")->OnLBtnUp(1, 1);
    ASSERT_EQ(items->messages.size(), 1u);
    EXPECT_EQ(items->messages[0].msg, UIString::kShowItemMsg);
    EXPECT_EQ(items->messages[0].sender, nullptr);
}

namespace
{

// Item 501's unidentified picture is "plain".
class PictureHost : public CSessionHost
{
public:
    bool GetItemResNames(int itemId, std::string* identified, std::string* unidentified) override
    {
        if (itemId != 501)
            return false;
        *identified = "named";
        *unidentified = "plain";
        return true;
    }
};

} // namespace

TEST_F(UIStringTest, APictureLabelStartsInTheColourOfItsLastCode)
{
    PictureHost host;
    struct HostGuard
    {
        CSessionHost* saved = &g_sessionMgr.Host();
        ~HostGuard() { g_sessionMgr.SetHost(saved); }
    } guard;
    g_sessionMgr.SetHost(&host);
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("유저인터페이스/item/plain.bmp", 24, 24, 0x00FF00));
    UIString* label = Label("<image=\"501\">a^FF0000b^0000FFc");
    text.draws.clear();
    label->OnDraw();
    std::vector<std::pair<std::string, uint32_t>> runs;
    for (const TextDraw& d : text.draws)
        runs.emplace_back(d.text, d.colour);
    const std::vector<std::pair<std::string, uint32_t>> expected = {{"a", 0xFF0000}, {"b", 0x0000FF}, {"c", 0xFF0000}};
    EXPECT_EQ(runs, expected) << "blue (the last code) first, then as the codes say";
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws[0].x, 24);
    EXPECT_EQ(text.draws[0].y, 7);
}
