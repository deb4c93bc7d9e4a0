#include "app/login/CLoginSession.h"
#include "contents/CCURLMgr.h"
#include "contents/CSaveLogMgr.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "session/CSessionMgr.h"
#include "tests/entry/WiredChild.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/ScopedSessionScript.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// The wired client leaves from the character choice (the login mode): the report that
// reaches the web service carries the account that logged in, the chosen world, the
// screen size and interface option of the option file and the windowed device.
TEST(DisplayReport, LeavingFromTheCharacterChoiceReportsTheLoggedInAccountAndTheScreen)
{
    FakeWebService service(nlohmann::json::array({FakeWebService::Reply("/log/display", {{"Type", 1}})}));
    ASSERT_TRUE(service.IsRunning());
    const std::string base = service.BaseAddress();
    const std::string problems = InWiredChild(
        [&base]
        {
            std::ostringstream out;
            // The option file as the option module answers it; what it lacks answers -1.
            ScopedSessionScript script(R"(
                OptionInfoList = { ["WIDTH"] = 1024, ["HEIGHT"] = 768, ["NewUI_Quil"] = 1 }
                function l_GetOptionValue(key)
                    local v = OptionInfoList[key]
                    if v == nil then return -1 end
                    return v
                end
                function SetCmdOnOffList() end
            )");
            g_sessionMgr.LoadOptions();
            if (!g_sessionMgr.Options())
                return std::string("no options were loaded");
            g_shellHooks.render.isFullScreen = [] { return false; };
            // What the login left: the account accepted and the world chosen; the game's
            // own record of them is filled only when a map is entered.
            g_loginSession.accountId = 2000001;
            g_loginSession.selectedServerName = "Chaos";
            if (!NMessageMgr::CreateInstance() || !CCURLMgr::CreateInstance() || !CAsyncWorkMgr::CreateInstance(2) ||
                !g_asyncWorkMgr->Start())
                return std::string("the async work manager was not made");
            CSaveLogMgr::GetInstance()->Init(base);
            g_shellHooks.web.requestSaveAndClose(false);
            if (!WaitUntil([] {
                    g_shellHooks.web.processResponses(1000);
                    return g_shellHooks.web.pendingRequests() == 0;
                }))
                out << "the report did not complete\n";
            g_asyncWorkMgr->Stop();
            CAsyncWorkMgr::DestroyInstance();
            NMessageMgr::DestroyInstance();
            CCURLMgr::DestroyInstance();
            return out.str();
        });
    EXPECT_EQ(problems, "");
    ASSERT_TRUE(service.WaitForRequests(1));
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/log/display");
    EXPECT_EQ(requests[0].FieldNames(),
              (std::vector<std::string>{"AID", "AuthToken", "WorldName", "Width", "Height", "Full", "UIVer"}));
    EXPECT_EQ(requests[0].Field("AID"), "2000001");
    EXPECT_EQ(requests[0].Field("WorldName"), "Chaos");
    EXPECT_EQ(requests[0].Field("Width"), "1024");
    EXPECT_EQ(requests[0].Field("Height"), "768");
    EXPECT_EQ(requests[0].Field("Full"), "0");
    EXPECT_EQ(requests[0].Field("UIVer"), "1");
}

} // namespace
