// The tip box (315) over a tip source of the test's own: paging and its arrows, the
// search and its list, the titles cut at "#", and the markers on the fake clock.
#include "windows/events/UITipboxWnd.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/lists/UIListBoxID.h"
#include "controls/text/UIEditCtrl4.h"
#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/ActWriter.h"
#include "tests/support/SprWriter.h"
#include "tests/windows/SocialDialogFixture.h"
#include "windows/events/ITipboxSource.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

class FakeTipSource : public ITipboxSource
{
public:
    struct Tip
    {
        std::string title;
        std::vector<std::string> pages;
        std::vector<TipboxMarker> markers;
    };
    void PickRandomTip() override { SelectTip(tips.empty() ? 0 : tips.begin()->first); }
    void SelectTip(int id) override
    {
        current = id;
        page = 0;
    }
    std::string TipTitle(int id) const override { return tips.count(id) ? tips.at(id).title : ""; }
    std::string CurrentTitle() const override { return TipTitle(current); }
    int PageCount() const override
    {
        return tips.count(current) ? static_cast<int>(tips.at(current).pages.size()) : 0;
    }
    int PageIndex() const override { return page; }
    void SetPageIndex(int index) override { page = index; }
    bool IsLastPage() const override { return page + 1 >= PageCount(); }
    std::string PageText(int index) const override
    {
        if (!tips.count(current) || index < 0 || index >= PageCount())
            return "";
        return tips.at(current).pages[static_cast<size_t>(index)];
    }
    std::vector<int> Search(const std::string& text) override
    {
        found.clear();
        for (const auto& [id, tip] : tips)
            if (tip.title.find(text) != std::string::npos)
                found.push_back(id);
        return found;
    }
    bool HasSearchResults() const override { return !found.empty(); }
    std::vector<TipboxMarker> Markers() const override
    {
        return tips.count(current) ? tips.at(current).markers : std::vector<TipboxMarker>{};
    }
    TipboxPicture Picture() const override { return picture; }

    std::map<int, Tip> tips;
    std::vector<int> found;
    TipboxPicture picture;
    int current = 0;
    int page = 0;
};

class UITipboxWndTest : public SocialDialogFixture
{
protected:
    UITipboxWndTest()
    {
        source.tips[1] = {"Walking#walk", {"page one", "page two", "page three"}, {}};
        source.tips[2] = {"Trading#trade", {"only page"}, {}};
        source.tips[3] = {"#hidden", {"x"}, {}};
        UITipboxWnd::SetSource(&source);
    }
    ~UITipboxWndTest() override { UITipboxWnd::SetSource(nullptr); }
    UITipboxWnd* Open()
    {
        auto* w = dynamic_cast<UITipboxWnd*>(g_windowMgr.MakeWindow(WID_TIPBOX));
        return w;
    }
    static bool Enabled(UIBitmapButton* b) { return !b->m_disabled && b->m_show; }

    FakeTipSource source;
};

TEST_F(UITipboxWndTest, ArrowsFollowThePagesOfTheTip)
{
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 480);
    EXPECT_EQ(w->m_height, 365);
    w->ShowTip(1);
    EXPECT_FALSE(Enabled(w->PreviousArrow()));
    EXPECT_TRUE(Enabled(w->NextArrow()));
    EXPECT_EQ(w->TitleLine(0)->m_fullText, "Walking");
    EXPECT_EQ(w->PageLabel()->m_fullText, "1");
    EXPECT_EQ(w->TotalLabel()->m_fullText, "/3");
    w->OnProcess();
    ASSERT_FALSE(w->Viewer()->m_lines.empty());
    EXPECT_EQ(w->Viewer()->m_lines[0], "page one");

    w->SendMsg(nullptr, 6, UITipboxWnd::kNextPage);
    EXPECT_TRUE(Enabled(w->PreviousArrow()));
    EXPECT_TRUE(Enabled(w->NextArrow()));
    w->SendMsg(nullptr, 6, UITipboxWnd::kNextPage); // onto the last page
    EXPECT_FALSE(Enabled(w->NextArrow()));
    EXPECT_EQ(w->PageLabel()->m_fullText, "3");
    w->SendMsg(nullptr, 6, UITipboxWnd::kPreviousPage);
    w->SendMsg(nullptr, 6, UITipboxWnd::kPreviousPage); // back to the first
    EXPECT_FALSE(Enabled(w->PreviousArrow()));
    EXPECT_TRUE(Enabled(w->NextArrow()));

    // A tip of one page keeps both arrows off.
    w->ShowTip(2);
    EXPECT_FALSE(Enabled(w->PreviousArrow()));
    EXPECT_FALSE(Enabled(w->NextArrow()));
}

TEST_F(UITipboxWndTest, ASearchListsTheTitlesCutAtTheHash)
{
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    // An empty field searches nothing.
    w->SendMsg(nullptr, 0);
    EXPECT_EQ(w->ResultList()->m_show, 0);

    w->SearchField()->SetText("a");
    w->SendMsg(nullptr, 0); // Enter searches
    EXPECT_EQ(w->ResultList()->m_show, 1);
    EXPECT_EQ(w->SearchField()->GetText(), "");
    ASSERT_EQ(w->ResultList()->m_entries.size(), 2u); // the third title is empty before its "#"
    EXPECT_EQ(w->ResultList()->m_entries.at(0).text, "Walking");
    EXPECT_EQ(w->ResultList()->m_entries.at(1).text, "Trading");
    EXPECT_EQ(w->PreviousArrow()->m_show, 0);

    // Choosing a line shows that tip from its first page.
    w->SendMsg(w->ResultList(), 6, UITipboxWnd::kResultList, 2);
    EXPECT_EQ(w->ResultList()->m_show, 0);
    EXPECT_EQ(source.current, 2);
    EXPECT_EQ(w->TitleLine(0)->m_fullText, "Trading");

    w->SearchField()->SetText("zzz");
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(w->ResultList()->m_entries.empty());
    EXPECT_FALSE(source.HasSearchResults());
}

TEST_F(UITipboxWndTest, PathDotsLightOneByOneThenStartOver)
{
    source.tips[4] = {"Path", {"p"}, {{6, 0, 0, 0, 30, 0, 3.0f}}};
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->ShowTip(4);
    ASSERT_EQ(w->Dots().size(), 3u);
    EXPECT_FLOAT_EQ(w->Dots()[1].x, 10.0f);
    const auto lit = [w]
    {
        int n = 0;
        for (const auto& d : w->Dots())
            n += d.lit;
        return n;
    };
    for (int expected : {1, 2, 3, 0, 1})
    {
        clock.Advance(300);
        w->OnProcess();
        EXPECT_EQ(lit(), expected);
    }
    // Less than the step leaves them.
    clock.Advance(299);
    w->OnProcess();
    EXPECT_EQ(lit(), 1);
}

TEST_F(UITipboxWndTest, IconsTravelAndBlinkOnTheClock)
{
    source.tips[5] = {"Icons",
                      {"p"},
                      {{1, 0, 0, 0, 100, 0, 2.0f}, {2, 1, 50, 50, 50, 50, 0.0f}, {3, 0, 0, 0, 40, 40, 0.0f}}};
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->ShowTip(5);
    ASSERT_EQ(w->Icons().size(), 3u);
    clock.Advance(500);
    w->OnProcess();
    EXPECT_FLOAT_EQ(w->Icons()[0].x, 25.0f); // a quarter of its two seconds
    EXPECT_TRUE(w->Icons()[1].visible);
    // A travel time of 0 never divides: the icon stands at its target.
    EXPECT_FLOAT_EQ(w->Icons()[2].x, 40.0f);
    clock.Advance(500);
    w->OnProcess();
    EXPECT_FALSE(w->Icons()[1].visible); // a blink cycle is one second
    clock.Advance(1000);
    w->OnProcess();
    EXPECT_FLOAT_EQ(w->Icons()[0].x, 0.0f + 100.0f * 1.0f / 2.0f); // back at its source, then on
}

// The box is drawn again only when a marker looks different: a travelling icon that moved
// by a whole pixel, a blinking one that went out or came back, a dot that lit; a standing
// icon, or time alone, asks for nothing.
TEST_F(UITipboxWndTest, TheBoxIsDrawnAgainOnlyWhenAMarkerLooksDifferent)
{
    source.tips[6] = {"Markers",
                      {"p"},
                      {{1, 0, 0, 0, 100, 0, 2.0f}, {2, 1, 50, 50, 50, 50, 0.0f}, {3, 0, 10, 10, 10, 10, 0.0f}}};
    source.tips[7] = {"Standing", {"p"}, {{3, 0, 10, 10, 10, 10, 0.0f}}};
    source.tips[8] = {"Path", {"p"}, {{6, 0, 0, 0, 30, 0, 3.0f}}};
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const auto redrawn = [w] {
        w->m_dirty = 0;
        w->OnProcess();
        return w->m_dirty != 0;
    };

    w->ShowTip(7);
    EXPECT_TRUE(redrawn()) << "a new tip";
    EXPECT_FALSE(redrawn()) << "nothing changed";
    clock.Advance(5000);
    EXPECT_FALSE(redrawn()) << "a standing icon in time alone";

    w->ShowTip(6);
    EXPECT_TRUE(redrawn()) << "another tip";
    clock.Advance(10); // the travelling icon half a pixel on
    EXPECT_FALSE(redrawn());
    clock.Advance(10);
    EXPECT_TRUE(redrawn()) << "the icon a pixel on";
    EXPECT_EQ(static_cast<int>(w->Icons()[0].x), 1);
    clock.Advance(10);
    EXPECT_FALSE(redrawn());

    w->ShowTip(8);
    EXPECT_TRUE(redrawn()) << "the path's tip";
    clock.Advance(299);
    EXPECT_FALSE(redrawn()) << "no dot lit yet";
    clock.Advance(1);
    EXPECT_TRUE(redrawn()) << "the first dot lit";
    EXPECT_FALSE(redrawn());
}

// A blinking icon asks for the box to be drawn when it goes out and when it comes back.
TEST_F(UITipboxWndTest, ABlinkingIconRedrawsTheBoxAtEachBlink)
{
    source.tips[9] = {"Blink", {"p"}, {{2, 1, 50, 50, 50, 50, 0.0f}}};
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const auto redrawn = [w] {
        w->m_dirty = 0;
        w->OnProcess();
        return w->m_dirty != 0;
    };
    w->ShowTip(9);
    redrawn();
    clock.Advance(999);
    EXPECT_FALSE(redrawn());
    clock.Advance(1);
    EXPECT_TRUE(redrawn()) << "out";
    EXPECT_FALSE(w->Icons()[0].visible);
    clock.Advance(499);
    EXPECT_FALSE(redrawn());
    clock.Advance(1);
    EXPECT_TRUE(redrawn()) << "back";
    EXPECT_TRUE(w->Icons()[0].visible);
}

TEST_F(UITipboxWndTest, ATipLinkOrPacketOpensTheBoxAtTheTip)
{
    SocialDialogWindows::InstallHooks();
    UIWindow* w = g_windowMgr.MakeWindow(WID_TIPBOX);
    ASSERT_TRUE(g_uiTagTextHooks.showTip);
    g_uiTagTextHooks.showTip(w, 2);
    EXPECT_EQ(source.current, 2);
    ASSERT_TRUE(g_windowPacketHooks.showTip);
    g_windowPacketHooks.showTip(w, 1);
    EXPECT_EQ(source.current, 1);
    g_uiTagTextHooks.showTip = nullptr;
    g_windowPacketHooks.showTip = nullptr;
}

// The page text is dark grey on the skin's colour, and the close button at the bottom
// carries its caption (message 1299) on its bitmap.
TEST_F(UITipboxWndTest, TheCloseButtonShowsItsCaptionAndTheViewerItsColours)
{
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Viewer()->m_highlightColor, 0x38302Eu);
    EXPECT_EQ(w->Viewer()->m_centerVertically, 1);
    UIBmpTextButton* close = nullptr;
    // Two buttons close the box: the title bar's and the captioned one at the bottom.
    for (UIWindow* child : w->m_children)
        if (child->m_id == UITipboxWnd::kClose && child->m_y > 17)
            close = dynamic_cast<UIBmpTextButton*>(child);
    ASSERT_NE(close, nullptr) << "a bitmap button that draws a caption";
    EXPECT_EQ(close->m_x, 415);
    EXPECT_EQ(close->m_y, 341);
    text.draws.clear();
    close->OnDraw();
    ASSERT_FALSE(text.Texts().empty());
    for (const std::string& drawn : text.Texts())
        EXPECT_EQ(drawn, "m1299");
}

// A sprite tip shows the first clip of the sprite's first motion as one quad at the
// media position, at its own size.
TEST_F(UITipboxWndTest, ASpriteTipIsDrawnAsAQuadAtTheMediaPosition)
{
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, 0);
    fixtures::SprWriter spr;
    fixtures::SprWriter::PaletteImage image;
    image.width = image.height = 4;
    image.indexes.assign(16, 1);
    spr.paletteImages.push_back(image);
    fixtures::ActWriter act;
    fixtures::ActWriter::Motion motion;
    motion.clips.resize(1);
    motion.clips[0].x = -2;
    motion.clips[0].y = -3;
    act.actions.assign(1, {motion, motion});
    act.delays.assign(1, 4.0f);
    const std::vector<uint8_t> sprBytes = spr.Bytes(), actBytes = act.Bytes();
    ASSERT_TRUE(data.Write("data\\sprite\\tipfigure.spr", std::string(sprBytes.begin(), sprBytes.end())));
    ASSERT_TRUE(data.Write("data\\sprite\\tipfigure.act", std::string(actBytes.begin(), actBytes.end())));
    source.picture.kind = 1;
    source.picture.path = "tipfigure";
    source.picture.x = 60;
    source.picture.y = 90;
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->ShowTip(1);
    w->m_spriteQuads.clear();
    w->OnDraw();
    ASSERT_EQ(w->m_spriteQuads.size(), 1u);
    const RenderPrimitive& quad = *w->m_spriteQuads[0];
    // From the clip's offset at the media position to its far corner, 4 pixels on.
    EXPECT_FLOAT_EQ(quad.vertices[0].x, static_cast<float>(w->m_x + 60 - 2) + 0.5f);
    EXPECT_FLOAT_EQ(quad.vertices[0].y, static_cast<float>(w->m_y + 90 - 3) + 0.5f);
    EXPECT_FLOAT_EQ(quad.vertices[3].x, static_cast<float>(w->m_x + 60 - 2 + 3) + 0.5f);
    EXPECT_FLOAT_EQ(quad.vertices[3].y, static_cast<float>(w->m_y + 90 - 3 + 3) + 0.5f);
    w->FlushSpriteQuads();
}

} // namespace
