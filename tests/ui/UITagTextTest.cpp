// Tagged text: runs, lines and positions of the layout with fixed metrics (a single-byte
// character is half the font height wide, a double-byte one the whole height), and the
// viewer's placement, scrolling and link dispatch.
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "platform/system/Shell.h"
#include "tests/support/ShellAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/CCreateLineInfo.h"
#include "ui/LineCutterUIText.h"
#include "ui/UITagTextHooks.h"
#include "ui/UITagTextViewer.h"

#include "tests/support/ScopeExit.h"
#include "tests/ui/ModalAnswerMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The controls' link button as the hook makes it: the caption's width plus one.
class FakeLinkButton : public UIWindow
{
public:
    explicit FakeLinkButton(const UILinkButtonSpec& s) : spec(s)
    {
        Create(s.width, s.fontHeight + 2);
        SetId(s.kind);
    }
    void Click()
    {
        if (m_parent)
            m_parent->SendMsg(this, 98, m_id);
    }
    UILinkButtonSpec spec;
};

// The scroll bar as the hook makes it, remembering what it was told.
class FakeScrollBar : public UIWindow
{
public:
    int maxPos = -1, page = -1, total = -1, pos = -1;
};

struct Piece
{
    std::string text;
    int x, y;
    bool operator==(const Piece&) const = default;
};

std::string TextOf(const UIWindow* w)
{
    if (auto* t = dynamic_cast<const LineCutter::UIText*>(w))
        return t->m_text;
    if (auto* b = dynamic_cast<const FakeLinkButton*>(w))
        return "[" + b->spec.text + "]";
    return "?";
}

class UITagTextTest : public UIManagerFixture
{
protected:
    UITagTextTest() : m_savedCodePage(g_codePage)
    {
        g_codePage = 949;
        parent.Create(400, 300);
        g_uiTagTextHooks.makeLinkButton = [](const UILinkButtonSpec& s) { return new FakeLinkButton(s); };
        g_uiTagTextHooks.linkFields = [](UIWindow* w) { return static_cast<FakeLinkButton*>(w)->spec.fields; };
        g_uiTagTextHooks.makeScrollBar = [this](int x, int y, int length)
        {
            bar = new FakeScrollBar;
            bar->Create(13, length);
            bar->Move(x, y);
            return bar;
        };
        g_uiTagTextHooks.setScrollRange = [](UIWindow* b, int maxPos, int page, int total)
        {
            auto* fake = static_cast<FakeScrollBar*>(b);
            fake->maxPos = maxPos;
            fake->page = page;
            fake->total = total;
        };
        g_uiTagTextHooks.setScrollPos = [](UIWindow* b, int pos) { static_cast<FakeScrollBar*>(b)->pos = pos; };
    }
    ~UITagTextTest() override
    {
        g_codePage = m_savedCodePage;
        g_uiTagTextHooks = UITagTextHooks{};
        for (UIWindow* w : made)
            delete w;
    }

    // Lays the text out and keeps the windows to delete them; answers the lines.
    std::vector<std::vector<Piece>> Lay(const char* text, int width, uint8_t align = 0, uint16_t style = 0)
    {
        info = std::make_unique<CCreateLineInfo>(&parent, text, width, 6, 0, 12, style, false, 0xFFFFFF, align);
        std::vector<std::vector<Piece>> lines;
        for (const auto& line : info->Lines())
        {
            lines.emplace_back();
            for (UIWindow* w : line)
            {
                made.push_back(w);
                lines.back().push_back({TextOf(w), w->m_x, w->m_y});
            }
        }
        return lines;
    }

    ProbeWindow parent;
    std::unique_ptr<CCreateLineInfo> info;
    std::vector<UIWindow*> made;
    FakeScrollBar* bar = nullptr;
    int m_savedCodePage;
};

using Lines = std::vector<std::vector<Piece>>;

} // namespace

TEST_F(UITagTextTest, RunsArePlacedIntoLinesOfTheWidth)
{
    const std::string ga = "\xB0\xA1"; // one double-byte character, 12 pixels
    struct Case
    {
        const char* what;
        std::string text;
        int width;
        Lines lines;
    } cases[] = {
        {"two words, one fits", "ab cd", 20, {{{"ab ", 0, 0}}, {{"cd", 0, 18}}}},
        {"both fit", "ab cd", 40, {{{"ab ", 0, 0}, {"cd", 18, 0}}}},
        {"a word wider than the line is cut at whole characters",
         "ab abcdefgh",
         20,
         {{{"ab ", 0, 0}}, {{"abc", 0, 18}}, {{"def", 0, 36}}, {{"gh", 0, 54}}}},
        {"the first piece fills the rest of the line", "a abcdefgh", 30, {{{"a ", 0, 0}, {"abc", 12, 0}}, {{"defgh", 0, 18}}}},
        {"double-byte characters are never split", ga + ga + ga, 30, {{{ga + ga, 0, 0}}, {{ga, 0, 18}}}},
        {"a character wider than the line stands alone", "ab", 4, {{{"a", 0, 0}}, {{"b", 0, 18}}}},
        {"a leading line feed makes no empty line", "\nab", 40, {{{"ab", 0, 0}}}},
        {"two line feeds leave an empty line of no height", "a\n\nb", 40, {{{"a", 0, 0}}, {}, {{"b", 0, 24}}}},
        {"an escaped line feed breaks too", "a\\nb", 40, {{{"a", 0, 0}}, {{"b", 0, 18}}}},
        {"carriage returns are dropped", "a\r\nb", 40, {{{"a", 0, 0}}, {{"b", 0, 18}}}},
        {"an unknown tag is text", "<ZZ>", 40, {{{"<ZZ>", 0, 0}}}},
        {"pieces of two sizes share their bottom", "<FONT SIZE=20>A</FONT>b", 60, {{{"A", 0, 0}, {"b", 10, 8}}}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Lay(c.text.c_str(), c.width), c.lines) << c.what;
    }
    // Right and centred lines.
    EXPECT_EQ(Lay("ab", 40, 1), (Lines{{{"ab", 28, 0}}}));
    EXPECT_EQ(Lay("ab", 40, 2), (Lines{{{"ab", 14, 0}}}));
    EXPECT_EQ(Lay("abcdef", 20, 2), (Lines{{{"abc", 1, 0}}, {{"def", 1, 18}}}));
}

TEST_F(UITagTextTest, TheTotalHeight)
{
    EXPECT_EQ(CCreateLineInfo(&parent, nullptr, 40, 6, 0, 12, 0, false, 0, 0).TotalHeight(), 0);
    EXPECT_EQ(CCreateLineInfo(nullptr, "ab", 40, 6, 0, 12, 0, false, 0, 0).TotalHeight(), 0);
    EXPECT_EQ(CCreateLineInfo(&parent, "", 40, 6, 0, 12, 0, false, 0, 0).TotalHeight(), -6);
    EXPECT_EQ(CCreateLineInfo(&parent, "<B></B>", 40, 6, 0, 12, 0, false, 0, 0).TotalHeight(), -6);
    Lay("a\n\nb", 40);
    EXPECT_EQ(info->TotalHeight(), 36);
}

TEST_F(UITagTextTest, StyleTagsAndColourCodesMakeRuns)
{
    struct Expect
    {
        std::string text;
        uint32_t colour;
        int size;
        int bold;
    };
    struct Case
    {
        const char* what;
        const char* text;
        uint16_t style;
        std::vector<Expect> runs;
    } cases[] = {
        {"a bold tag inside a word opens a run", "ab<B>cd", 0, {{"ab", 0, 12, 0}, {"cd", 0, 12, 1}}},
        {"bold by default stays bold after a pair", "<B>x</B>y", 1, {{"xy", 0, 12, 1}}},
        {"font size and colour, then back", "<FONT SIZE=20 COLOR=FF0000>big</FONT>small", 0,
         {{"big", 0x0000FF, 20, 0}, {"small", 0, 12, 0}}},
        {"the same in lower case", "<font size=20 color=ff0000>big</font>small", 0,
         {{"big", 0x0000FF, 20, 0}, {"small", 0, 12, 0}}},
        {"a font tag without attributes pushes nothing", "<FONT SIZE=20><FONT FACE=x>a</FONT>b", 0,
         {{"a", 0, 20, 0}, {"b", 0, 12, 0}}},
        {"a colour code is the new default", "^FF0000<FONT SIZE=20>a</FONT>b", 0,
         {{"a", 0x0000FF, 20, 0}, {"b", 0x0000FF, 12, 0}}},
        {"a bad colour pushes nothing", "<FONT COLOR=FF00ZZ>a", 0, {{"a", 0, 12, 0}}},
        {"words keep their blanks", "ab  cd", 0, {{"ab  ", 0, 12, 0}, {"cd", 0, 12, 0}}},
    };
    for (const Case& c : cases)
    {
        CCreateLineInfo layout(&parent, c.text, 400, 6, 0, 12, c.style, false, 0, 0);
        std::vector<Expect> runs;
        for (const CCreateLineInfo::Run& r : layout.Runs())
            runs.push_back({r.text, r.colour, r.size, r.bold});
        ASSERT_EQ(runs.size(), c.runs.size()) << c.what;
        for (size_t i = 0; i < runs.size(); ++i)
        {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.what;
            EXPECT_EQ(runs[i].colour, c.runs[i].colour) << c.what << " " << runs[i].text;
            EXPECT_EQ(runs[i].size, c.runs[i].size) << c.what << " " << runs[i].text;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.what << " " << runs[i].text;
        }
        for (const auto& line : layout.Lines())
            for (UIWindow* w : line)
                delete w;
    }
}

TEST_F(UITagTextTest, LinksBecomeButtonsAndItemReferencesNames)
{
    EXPECT_EQ(Lay("go <NAVI>Marsh<INFO>target</INFO></NAVI>!", 400),
              (Lines{{{"go ", 0, 2}, {"[Marsh]", 18, 0}, {"!", 49, 2}}}));
    const auto* navi = dynamic_cast<FakeLinkButton*>(info->Lines()[0][1]);
    ASSERT_NE(navi, nullptr);
    EXPECT_EQ(navi->m_id, 433);
    EXPECT_EQ(navi->spec.normalColour, 0xF4934Au);
    EXPECT_EQ(navi->spec.hoverColour, 0xFF7864u);
    EXPECT_EQ(navi->spec.fields, (std::vector<std::string>{"target"}));

    Lay("<URL>^00FF00site<INFO>http://a.example/,,</INFO></URL>", 400);
    const auto* url = dynamic_cast<FakeLinkButton*>(info->Lines()[0][0]);
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->spec.text, "site") << "colour codes leave the caption";
    EXPECT_EQ(url->spec.normalColour, 0xE6A300u);
    EXPECT_EQ(url->spec.fields, (std::vector<std::string>{"http://a.example/", "", ""}));

    // Chat-line links, links without data or without their data part show nothing.
    for (const char* text : {"<ITEML>x<INFO>1</INFO></ITEML>", "<NAVIL>x<INFO>1</INFO></NAVIL>",
                             "<ITEM>x<INFO></INFO></ITEM>", "<QUEST>x</QUEST>"})
    {
        Lay(text, 400);
        EXPECT_TRUE(made.empty() || info->Lines().empty() || info->Lines()[0].empty()) << text;
    }
    // A link that does not fit starts a new line even when it shows nothing.
    EXPECT_EQ(Lay("abcdef<QUEST>xyzxyz</QUEST>g", 40), (Lines{{{"abcdef", 0, 0}}, {{"g", 0, 18}}}));

    // Item references show the item's name; without a name source a blank.
    EXPECT_EQ(Lay("^nItemID^512x", 400), (Lines{{{" ", 0, 0}, {"x", 6, 0}}}));
    g_uiTagTextHooks.itemName = [](int id) { return id == 512 ? std::string("Flask") : std::string(" "); };
    EXPECT_EQ(Lay("^nItemID^512x", 400), (Lines{{{"Flask", 0, 0}, {"x", 30, 0}}}));
    EXPECT_EQ(Lay("^nItemID^x", 400), (Lines{{{"^nItemID^x", 0, 0}}})) << "no digits: plain text";
    // Message references are expanded into text (without the tag manager they stay); a
    // manager another test left made is put aside for the check.
    CTagMgr* const madeElsewhere = std::exchange(g_tagMgr, nullptr);
    EXPECT_EQ(Lay("<MSG>5</MSG>", 400), (Lines{{{"<MSG>5</MSG>", 0, 0}}}));
    g_tagMgr = madeElsewhere;
}

TEST_F(UITagTextTest, TheViewerPlacesScrollsAndFitsItsText)
{
    auto* viewer = new UITagTextViewer;
    parent.AddChild(viewer);
    viewer->Create(200, 100);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_x, 187);
    EXPECT_FALSE(bar->m_show);

    viewer->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>("A"));
    viewer->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>("B"));
    viewer->SendMsg(nullptr, 29, 0);
    EXPECT_EQ(viewer->m_lines, (std::vector<std::string>{"A\nB"}));
    EXPECT_EQ(viewer->m_wrapWidth, 184);
    std::vector<Piece> pieces;
    for (const auto& [w, place] : viewer->m_childPos)
        pieces.push_back({TextOf(w), w->m_x, w->m_y});
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.y < b.y; });
    EXPECT_EQ(pieces, (std::vector<Piece>{{"A", 3, 4}, {"B", 3, 22}}));
    EXPECT_EQ(viewer->GetContentHeight(), 34);

    // Bottom-aligned: the text's top at H - T - top margin.
    viewer->Clear();
    viewer->SetAlign(5);
    viewer->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>("A"));
    EXPECT_EQ(viewer->m_childPos.begin()->first->m_y, 100 - 12 - 4);

    // Content 300 pixels high in 100: range 200, steps of 10, a jump clamped.
    viewer->Clear();
    viewer->SetAlign(3);
    viewer->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>("<FONT SIZE=296>A</FONT>"));
    EXPECT_TRUE(bar->m_show);
    EXPECT_EQ(bar->maxPos, 200);
    EXPECT_EQ(bar->page, 100);
    EXPECT_EQ(bar->total, 300);
    for (int expected : {10, 20, 30})
    {
        EXPECT_EQ(viewer->SendMsg(nullptr, 10), 10);
        EXPECT_EQ(viewer->m_scrollPos, expected);
    }
    EXPECT_EQ(viewer->SendMsg(nullptr, 7, 1000), 170);
    EXPECT_EQ(viewer->m_scrollPos, 200);
    EXPECT_EQ(bar->pos, 200);
    EXPECT_EQ(viewer->m_childPos.begin()->first->m_y, 4 - 200);
    viewer->OnWheel(120);
    EXPECT_EQ(viewer->m_scrollPos, 190);

    // Fitting the height: the lowest piece's top plus the font and 5.
    EXPECT_TRUE(viewer->FitHeight(0));
    EXPECT_EQ(viewer->m_height, 20 + 12 + 5) << "the font height and 8 when the pieces start above it";
    EXPECT_FALSE(viewer->FitHeight(37));
    EXPECT_TRUE(viewer->FitHeight(50));
    EXPECT_EQ(viewer->m_height, 50);
    viewer->Clear();
    EXPECT_TRUE(viewer->FitHeight(0));
    EXPECT_EQ(viewer->m_height, 20);
}

TEST_F(UITagTextTest, AMagentaViewerLetsItsParentShowThrough)
{
    auto* viewer = new UITagTextViewer;
    parent.AddChild(viewer);
    viewer->Create(100, 50);
    viewer->m_bgColor = 0xFF00FF;
    parent.DoDraw(1);
    const int before = parent.draws;
    viewer->Invalidate();
    viewer->DoDraw(0);
    parent.DoDraw(0);
    EXPECT_GT(parent.draws, before);
}

TEST_F(UITagTextTest, ClickedLinksActByKind)
{
    struct Navigation
    {
        std::string text;
        int kind, flags;
        bool toggle;
        int x, y, target;
        bool operator==(const Navigation&) const = default;
    };
    std::vector<Navigation> routes;
    std::vector<std::string> searches, opened;
    std::vector<int> quests, tips;
    g_uiTagTextHooks.startNavigation = [&](const std::string& text, int kind, int flags, bool toggle, int x, int y,
                                           int target) { routes.push_back({text, kind, flags, toggle, x, y, target}); };
    g_uiTagTextHooks.setSearchRequest = [&](const std::string& text, int, int) { searches.push_back(text); };
    g_uiTagTextHooks.openQuest = [&](int id) { quests.push_back(id); };
    g_uiTagTextHooks.showTip = [&](UIWindow*, int id) { tips.push_back(id); };
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });

    // The player says yes to every web address asked about.
    ModalAnswerMode yes(182);
    auto* viewer = new UITagTextViewer;
    parent.AddChild(viewer);
    viewer->Create(400, 200);
    viewer->SendMsg(nullptr, 29,
                    reinterpret_cast<intptr_t>("<NAVI>Marsh<INFO>Marsh,150,180</INFO></NAVI>"
                                               "<URL>a<INFO>https://a.example/x</INFO></URL>"
                                               "<URL>b<INFO>file:///etc/passwd</INFO></URL>"
                                               "<QUEST>q<INFO>7001</INFO></QUEST>"
                                               "<TIPBOX>t<INFO>12</INFO></TIPBOX>"));
    for (auto& [w, place] : viewer->m_childPos)
        if (auto* button = dynamic_cast<FakeLinkButton*>(w))
            button->Click();
    EXPECT_EQ(routes, (std::vector<Navigation>{{"Marsh", 2, 5, false, 150, 180, 1002}}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://a.example/x"})) << "only web addresses open";
    ASSERT_EQ(yes.asked.size(), 1u) << "only a web address is asked about";
    EXPECT_NE(yes.asked[0].find("https://a.example/x"), std::string::npos) << "the player sees the address";
    EXPECT_EQ(quests, (std::vector<int>{7001}));
    EXPECT_EQ(tips, (std::vector<int>{12}));
    EXPECT_NE(g_windowMgr.GetWindow(WID_TIPBOX), nullptr);
    TestAccess<platform::Shell>::SetOpener({});

    // Navigation fields: the search marker, and the flags from field 4.
    routes.clear();
    viewer->FollowLink(433, {"Marsh", "1", "2", "3", "-222"});
    EXPECT_EQ(searches, (std::vector<std::string>{"$$DB Marsh"}));
    EXPECT_TRUE(routes.empty());
    struct Case
    {
        const char* v;
        int flags;
    } cases[] = {{"110", 3}, {"1", 4}, {"0", 0}, {"111", 7}};
    for (const Case& c : cases)
    {
        routes.clear();
        viewer->FollowLink(433, {"Marsh", "1", "2", "3", c.v, "0", "55"});
        ASSERT_EQ(routes.size(), 1u);
        EXPECT_EQ(routes[0], (Navigation{"Marsh", 3, c.flags, true, 1, 2, 55})) << c.v;
    }
    // A link without fields does nothing.
    routes.clear();
    viewer->FollowLink(433, {});
    EXPECT_TRUE(routes.empty());
}

// The item description window as a probe: keeps the item each record message shows.
class ItemDescriptionProbe : public ProbeWindow
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        if (msg == 24 && a)
            shown.push_back(*reinterpret_cast<const ITEM_RECORD*>(a));
        return ProbeWindow::SendMsg(sender, msg, a, b, c, d);
    }
    std::vector<ITEM_RECORD> shown;
};

TEST_F(UITagTextTest, AnItemLinkShowsItsItemWhateverFieldsItCarries)
{
    constexpr int kItemLink = 459;
    constexpr int kItemDescriptionWindow = 12;
    auto* description = new ItemDescriptionProbe;
    description->m_id = kItemDescriptionWindow;
    g_windowMgr.AddWindow(description);
    g_windowMgr.m_windowById[kItemDescriptionWindow] = description;
    if (UIWindowMgr::HasDedicated(kItemDescriptionWindow))
        g_windowMgr.Dedicated(kItemDescriptionWindow) = description;

    UITagTextViewer::FollowLink(kItemLink, {"1201", "4"});
    // A link that carries only the item's id shows it with type 0.
    UITagTextViewer::FollowLink(kItemLink, {"1202"});
    ASSERT_EQ(description->shown.size(), 2u);
    EXPECT_EQ(description->shown[0].itemIdText, "1201");
    EXPECT_EQ(description->shown[0].typeCode, 4);
    EXPECT_TRUE(description->shown[0].identified);
    EXPECT_EQ(description->shown[1].itemIdText, "1202");
    EXPECT_EQ(description->shown[1].typeCode, 0);
}

TEST_F(UITagTextTest, AWebLinkOpensOnlyWhenThePlayerSaysYes)
{
    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    ScopeExit restore([] { TestAccess<platform::Shell>::SetOpener({}); });
    constexpr int kWebLink = 432;
    const std::vector<std::string> link = {"https://a.example/offer"};
    struct Case
    {
        int answer;
        size_t opens;
    } cases[] = {{183, 0}, {179, 0}, {182, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        opened.clear();
        ModalAnswerMode mode(c.answer);
        UITagTextViewer::FollowLink(kWebLink, link);
        EXPECT_EQ(mode.asked.size(), 1u);
        EXPECT_EQ(opened.size(), c.opens);
    }
    // Without a mode to run the question (the program is ending) nothing opens.
    opened.clear();
    UITagTextViewer::FollowLink(kWebLink, link);
    EXPECT_TRUE(opened.empty());
}
