// The reputation data reaches its window through the window manager: a change makes the
// window and selects the group, the completed list is sent only to an open window.
#include "entry/DataManagerWiring.h"
#include "data/repute/CReputeMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"

#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

class RecordingReputeWnd : public UIWindow
{
public:
    inline static std::vector<std::pair<int, std::string>> s_messages;
    inline static int s_redraws = 0;

    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t, intptr_t, intptr_t) override
    {
        if (msg == 22 || msg == 136)
            s_messages.emplace_back(msg, msg == 22 && a ? reinterpret_cast<const char*>(a) : "");
        return 0;
    }
    void Invalidate() override { ++s_redraws; }
};

} // namespace

TEST(DataManagerWiring, ReputationChangesReachTheReputationWindow)
{
    ScopedRestore<CReputeMgr::WindowHooks> hooks{CReputeMgr::s_window};
    CReputeMgr mgr;
    mgr.Groups()[4].Name = "Towns";
    mgr.Entries()[9] = {};
    RecordingReputeWnd::s_messages.clear();
    RecordingReputeWnd::s_redraws = 0;
    g_windowMgr.DeleteWindow(CReputeMgr::kWindowId);
    UIWindowFactory::Register(CReputeMgr::kWindowId, [](const UIWindowIdRow&) { return new RecordingReputeWnd; });
    ScopeExit unregister{[] {
        g_windowMgr.DeleteWindow(CReputeMgr::kWindowId);
        TestAccess<UIWindowFactory>::Remove(CReputeMgr::kWindowId);
    }};
    WireReputeWindow();

    mgr.SetReceived(1);
    EXPECT_EQ(g_windowMgr.GetWindow(CReputeMgr::kWindowId), nullptr) << "the list alone opens no window";
    mgr.NotifyChange(4, 77);
    ASSERT_NE(g_windowMgr.GetWindow(CReputeMgr::kWindowId), nullptr);
    RecordingReputeWnd::s_redraws = 0;
    mgr.NotifyChange(4, 9);
    mgr.SetReceived(1);
    EXPECT_EQ(RecordingReputeWnd::s_messages,
              (std::vector<std::pair<int, std::string>>{{22, "Towns"}, {22, "Towns"}, {136, ""}}));
    EXPECT_EQ(RecordingReputeWnd::s_redraws, 1) << "only a known entry is marked and redrawn";
    EXPECT_TRUE(mgr.Entries().at(9).highlight);
}
