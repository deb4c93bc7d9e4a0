// The tip box over the tip manager: the tips a small tip script adds show in the box,
// page by page, in its search and with the manager's picture layout.
#include "windows/events/CTipBoxMgrSource.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIListBoxID.h"
#include "controls/text/UIEditCtrl4.h"
#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "tests/windows/SocialDialogFixture.h"
#include "ui/CTipBoxMgr.h"
#include "windows/events/UITipboxWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class CTipBoxMgrSourceTest : public SocialDialogFixture
{
protected:
    CTipBoxMgrSourceTest() : source(&mgr)
    {
        mgr.SetErrorBox([this](const std::string& text, const std::string&) { errors.push_back(text); });
        mgr.SetPictureSize(
            [](const std::string& path, bool sprite, int* w, int* h)
            {
                if (sprite || path.find("guide") == std::string::npos)
                    return false;
                *w = 300;
                *h = 100;
                return true;
            });
        const std::string script = "AddTip(1, 'Walking#move', 1, '')\n"
                                   "AddPage(1, 'Click the ground\\\\nto walk.')\n"
                                   "AddPage(1, 'Hold to keep walking.')\n"
                                   "AddPageEx(1, 6, 0, 0, 0, 40, 0, 4)\n"
                                   "AddPageEx(1, 2, 1, 10, 10, 10, 10, 0)\n"
                                   "AddTip(2, 'Trading#swap goods', 1, '')\n"
                                   "AddPage(2, 'Drag goods in.')\n"
                                   "AddTip(1500, 'Walking far', 1, '')\n"
                                   "AddTip(7, 'Walking secret', 0, '')\n"
                                   "function main() return true, 'good' end\n";
        EXPECT_TRUE(mgr.LoadTipScript(std::vector<char>(script.begin(), script.end()), "tips", false));
        UITipboxWnd::SetSource(&source);
    }
    ~CTipBoxMgrSourceTest() override { UITipboxWnd::SetSource(nullptr); }
    UITipboxWnd* Open() { return dynamic_cast<UITipboxWnd*>(g_windowMgr.MakeWindow(WID_TIPBOX)); }
    static bool Enabled(const UIBitmapButton* b) { return !b->m_disabled && b->m_show; }

    CTipBoxMgr mgr;
    CTipBoxMgrSource source;
    std::vector<std::string> errors;
};

TEST_F(CTipBoxMgrSourceTest, TheBoxShowsTheScriptsTipsPageByPage)
{
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    // It opens at one of the listed tips below 1000, on its first page.
    EXPECT_TRUE(mgr.current.text == "Walking#move" || mgr.current.text == "Trading#swap goods");
    EXPECT_EQ(w->PageLabel()->m_fullText, "1");

    w->ShowTip(1);
    EXPECT_EQ(w->TitleLine(0)->m_fullText, "Walking");
    EXPECT_EQ(w->TotalLabel()->m_fullText, "/2");
    w->OnProcess();
    ASSERT_GE(w->Viewer()->m_lines.size(), 2u);
    EXPECT_EQ(w->Viewer()->m_lines[0], "Click the ground");
    EXPECT_EQ(w->Viewer()->m_lines[1], "to walk.");
    // The tip's markers: a path of four dots and a blinking icon.
    EXPECT_EQ(w->Dots().size(), 4u);
    ASSERT_EQ(w->Icons().size(), 1u);
    EXPECT_EQ(w->Icons()[0].kind, 2);
    EXPECT_EQ(w->Icons()[0].blink, 1);

    w->SendMsg(nullptr, 6, UITipboxWnd::kNextPage);
    EXPECT_EQ(mgr.pageIndex, 1);
    EXPECT_FALSE(Enabled(w->NextArrow()));
    EXPECT_TRUE(Enabled(w->PreviousArrow()));
    w->OnProcess();
    ASSERT_FALSE(w->Viewer()->m_lines.empty());
    EXPECT_EQ(w->Viewer()->m_lines[0], "Hold to keep walking.");
    w->SendMsg(nullptr, 6, UITipboxWnd::kPreviousPage);
    EXPECT_EQ(mgr.pageIndex, 0);
    EXPECT_FALSE(Enabled(w->PreviousArrow()));

    // An id the script never added keeps the tip and goes back to its first page.
    w->SendMsg(nullptr, 6, UITipboxWnd::kNextPage);
    w->ShowTip(99);
    EXPECT_EQ(w->TitleLine(0)->m_fullText, "Walking");
    EXPECT_EQ(mgr.pageIndex, 0);
}

TEST_F(CTipBoxMgrSourceTest, SearchFindsListedTipsOfAnyId)
{
    UITipboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SearchField()->SetText("Walking");
    w->SendMsg(nullptr, 0);
    const auto& found = w->ResultList()->m_entries;
    ASSERT_EQ(found.size(), 2u); // the unlisted tip is left out
    EXPECT_EQ(found.at(0).text, "Walking");
    EXPECT_EQ(found.at(1).text, "Walking far");
    EXPECT_TRUE(source.HasSearchResults());
    w->SendMsg(w->ResultList(), 6, UITipboxWnd::kResultList, 1500);
    EXPECT_EQ(mgr.current.text, "Walking far");
    // A tip without pages is never on its last page by the manager's count; the box
    // still shows its empty first page.
    EXPECT_EQ(source.PageText(0), "");

    w->SearchField()->SetText("nothing");
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(w->ResultList()->m_entries.empty());
    EXPECT_FALSE(source.HasSearchResults());
}

TEST_F(CTipBoxMgrSourceTest, PictureFollowsTheManagersLayout)
{
    mgr.AddTip(3, "Map", 1, "");
    source.SelectTip(3);
    EXPECT_EQ(source.Picture().kind, 2);
    // A bitmap under the interface folder, centred in the middle cell at its own size and
    // cut at the panel's left edge.
    mgr.AddTip(4, "Map", 1, UIPath("tipbox\\guide"));
    mgr.AddImgcoord(4, 4, 100);
    source.SelectTip(4);
    const TipboxPicture p = source.Picture();
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.path, UIPath("tipbox\\guide.bmp"));
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.clipX, 111); // 40 - 150 left of the edge at 1
    EXPECT_EQ(p.width, 300);
    EXPECT_EQ(p.height, 100);
    // A picture that does not load shows none.
    mgr.AddTip(5, "Map", 1, UIPath("tipbox\\lost"));
    source.SelectTip(5);
    EXPECT_EQ(source.Picture().kind, 2);
}

TEST(CTipBoxMgrSourceAlone, WithoutAManagerItShowsNoTip)
{
    CTipBoxMgr* const saved = g_tipBoxMgr;
    g_tipBoxMgr = nullptr;
    CTipBoxMgrSource source;
    source.PickRandomTip();
    source.SelectTip(1);
    source.SetPageIndex(3);
    EXPECT_EQ(source.PageCount(), 0);
    EXPECT_EQ(source.PageIndex(), 0);
    EXPECT_TRUE(source.IsLastPage());
    EXPECT_TRUE(source.Search("a").empty());
    EXPECT_TRUE(source.Markers().empty());
    EXPECT_EQ(source.Picture().kind, 2);
    // Made without a manager, it reads the client's one when there is one.
    CTipBoxMgr mgr;
    mgr.AddTip(1, "Walking", 1, "");
    mgr.AddPage(1, "page");
    g_tipBoxMgr = &mgr;
    source.SelectTip(1);
    EXPECT_EQ(source.CurrentTitle(), "Walking");
    EXPECT_EQ(source.PageText(0), "page");
    g_tipBoxMgr = saved;
}

} // namespace
