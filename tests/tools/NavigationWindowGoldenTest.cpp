// The route finder (203) as the running client draws it on a virtual X display at
// 1024 x 768 with the sample data's navigation tables and pictures, in one run of five
// scenes, each compared with a golden picture:
//   - a typed map word and Enter: one "[n]name" line with its icon per result group and
//     the result count;
//   - the guide's group picked: its places in the road list and the preview, the guide's
//     look on the animation background with its map in the corner;
//   - guiding to the guide: the route map with its dots and the destination mark;
//   - the small layout titled for the new look;
//   - the share view of a map target after a click on the map: the link in the chat input.
// Skipped where no virtual X server can be started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "controls/lists/UIListBox_NaviSearch.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "data/navigation/CNavigationMgr.h"
#include "foundation/language/CLanguage.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/UINavigationV4Wnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace
{

constexpr const char* kNavigationReady = "navigation_golden_ready";
constexpr int kWindowX = 60;
constexpr int kWindowY = 60;

class NavigationGoldenMode : public GoldenScreenMode
{
public:
    NavigationGoldenMode() : GoldenScreenMode(kNavigationReady, 5) {}

protected:
    void Place() override
    {
        // The Korean client, so that the window's own texts are drawn in their characters.
        CLanguage::Select(0, 949, 0);
        InterfaceStyle::Set(1);
        // The player stands on the meadow, west of the guide.
        g_sessionMgr.m_currentMapName = "sampleton";
        g_navigationMgr.hooks.playerCell = [](int* x, int* y)
        {
            *x = 12;
            *y = 14;
            return true;
        };
        SearchFor("sampleton");
    }

    void PlaceScene(int scene) override
    {
        switch (scene)
        {
        case 1:
            SearchFor("Guide");
            PickGroup(0);
            break;
        case 2:
            if (UINavigationV4Wnd* window = SearchFor("Guide"))
            {
                PickGroup(0);
                window->SendMsg(nullptr, 6, UINavigationV4Wnd::kGuideId);
            }
            break;
        case 3:
            if (UINavigationV4Wnd* window = Open())
                window->SendMsg(nullptr, 6, 197);
            break;
        default:
            Share();
            break;
        }
    }

private:
    static UINavigationV4Wnd* Open()
    {
        auto* window = dynamic_cast<UINavigationV4Wnd*>(g_windowMgr.MakeWindow(WID_NAVIGATION_V4));
        if (window)
            window->Move(kWindowX, kWindowY);
        return window;
    }
    // Types the word into the search box and presses Enter.
    static UINavigationV4Wnd* SearchFor(const char* word)
    {
        UINavigationV4Wnd* window = Open();
        if (!window)
            return nullptr;
        window->SendMsg(nullptr, 6, 195);
        window->SearchBox()->SetText(word);
        window->SendMsg(window->SearchBox(), 0);
        return window;
    }
    // A click on a line of the search list.
    static void PickGroup(int line)
    {
        auto* window = dynamic_cast<UINavigationV4Wnd*>(g_windowMgr.GetWindow(WID_NAVIGATION_V4));
        if (!window)
            return;
        UIListBox_NaviSearch* list = window->SearchList();
        list->OnLBtnDown(5, line * list->m_lineHeight + 2);
    }
    // The chat window with its input line, then the meadow's map shared by a click on the
    // share view's map.
    static void Share()
    {
        g_windowMgr.CanSetChatMode() = 0;
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        g_windowMgr.SendMsg(3);
        if (UIWindow* chat = g_windowMgr.GetWindow(WID_NEW_CHAT))
            chat->Move(20, 480);
        UINavigationV4Wnd* window = SearchFor("sampleton");
        if (!window)
            return;
        PickGroup(0);
        window->SendMsg(nullptr, 6, UINavigationV4Wnd::kShareId);
        window->OnLBtnUp(136, 179);
    }
};

std::string NavigationGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(NavigationWindowGolden, SearchGroupGuideSmallAndShareMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    // The window's texts: the kinds of the filter, the result count, the share hint and
    // the destination's label.
    std::map<int, std::string> texts = fixtures::GoldenMessageTexts();
    texts[2206] = "ALL";
    texts[2207] = "Map";
    texts[2208] = "Npc";
    texts[2209] = "Mob";
    texts[2221] = "Navigation";
    texts[3210] = platform::AcpLiteral("검색결과[%d]");
    texts[3215] = platform::AcpLiteral("클릭한 위치가 채팅창에 공유 됩니다.");
    texts[3585] = platform::AcpLiteral("목적지");
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(texts), 0);
    ExpectClientScreensMatchGoldens(1024, 768, pak, []() -> CMode* { return new NavigationGoldenMode; },
                                    kNavigationReady,
                                    {NavigationGolden("navigation_search.png"), NavigationGolden("navigation_group.png"),
                                     NavigationGolden("navigation_guide.png"), NavigationGolden("navigation_small.png"),
                                     NavigationGolden("navigation_share.png")});
}
