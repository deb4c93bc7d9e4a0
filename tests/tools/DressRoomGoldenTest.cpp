// The dress room as the running client draws it on a virtual X display at 800 x 600 with
// the sample data's pictures and dress lists: the tall hair style and the festival coat
// chosen, the clothes styles listed and the figure turned one step; compared with a golden
// picture.
// Skipped where no virtual X server can be started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/lists/UIListBoxNavi.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowMgr.h"
#include "windows/styling/UISecondCostumeWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

constexpr const char* kDressRoomReady = "dress_room_golden_ready";

class DressRoomGoldenMode : public GoldenScreenMode
{
public:
    DressRoomGoldenMode() : GoldenScreenMode(kDressRoomReady) {}

protected:
    void Place() override
    {
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(0);
        auto* room = dynamic_cast<UISecondCostumeWnd*>(g_windowMgr.MakeWindow(UISecondCostumeWnd::kWindowId));
        if (!room)
            return;
        UIListBoxNavi* list = room->GetList();
        if (!list)
            return;
        // The tall hair style, then the festival coat, turned one step.
        // As a choice in the category box: its label shows the category, the window hears it.
        auto choose = [room](int category)
        {
            room->GetCategoryBox()->SetCurSel(category);
            room->SendMsg(room->GetCategoryBox(), UIComboBoxDefWnd::kChoiceMsg, category);
        };
        choose(UISecondCostumeWnd::HAIR_STYLE);
        list->OnLBtnDown(10, 2 * list->m_lineHeight + 2);
        choose(UISecondCostumeWnd::CLOTHES_STYLE);
        list->OnLBtnDown(10, list->m_lineHeight + 2);
        room->SendMsg(nullptr, 6, UISecondCostumeWnd::kTurnLeft);
    }
};

std::string DressRoomGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(DressRoomGolden, TheDressRoomMatchesTheGoldenPicture)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(800, 600, pak, []() -> CMode* { return new DressRoomGoldenMode; }, kDressRoomReady,
                                    {DressRoomGolden("dress_room.png")});
}
