#include "contents/CCURLMgr.h"
#include "contents/twitter/CTwitterDataMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

namespace
{

using json = nlohmann::json;

class CTwitterDataMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CTwitterDataMgr::RegisterWorkClasses();
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        ASSERT_TRUE(CCURLMgr::CreateInstance());
        ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
        ASSERT_TRUE(CTwitterDataMgr::CreateInstance());
        mgr = CTwitterDataMgr::GetInstance();
        mgr->SetChatLine([this](const std::string& text, uint32_t colour) {
            EXPECT_EQ(colour, 255u);
            chat.push_back(text);
        });
        const unsigned char token[16] = {'p', 'o', 's', 't', '-', 't', 'o', 'k', 'e', 'n', '-', '0', '0', '0', '0', '1'};
        g_webSignIn.Set(token, sizeof token, false);
    }
    void TearDown() override
    {
        CAsyncWorkMgr::DestroyInstance();
        CTwitterDataMgr::DestroyInstance();
        CCURLMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        g_webSignIn.Clear();
    }

    CTwitterDataMgr* mgr = nullptr;
    std::vector<std::string> chat;
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
};

TEST_F(CTwitterDataMgrTest, AddressesAreTheBaseJoinedUnchanged)
{
    EXPECT_EQ(mgr->GetUploadUrl(), "");
    mgr->SetUrls("http://127.0.0.1:3000/");
    mgr->SetUrls("");
    EXPECT_EQ(mgr->GetUploadUrl(), "http://127.0.0.1:3000//twitter/upload");
    EXPECT_EQ(mgr->GetUserAuthUrl(), "http://127.0.0.1:3000//twitter/user-auth");
}

TEST_F(CTwitterDataMgrTest, APostSendsThePictureAndTextInOrderAndSaysItWasPosted)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("ScreenShot/shot0001.jpg", std::string("made-up-jpeg")));
    FakeWebService service(json::array({FakeWebService::Reply("/twitter/upload", {{"Type", 1}})}));
    ASSERT_TRUE(service.IsRunning());
    mgr->SetUrls(service.BaseAddress());
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    mgr->RequestSend("at the gate", folder / "ScreenShot/shot0001.jpg");
    ASSERT_TRUE(service.WaitForRequests(1));
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return !chat.empty();
    }));
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].FieldNames(), (std::vector<std::string>{"image", "tweet", "AID", "AuthToken", "submit"}));
    EXPECT_EQ(requests[0].Field("image"), "made-up-jpeg");
    EXPECT_EQ(requests[0].Field("tweet"), "at the gate");
    EXPECT_EQ(requests[0].Field("AID"), "2000001");
    EXPECT_EQ(requests[0].Field("AuthToken"), "post-token-00001");
    EXPECT_EQ(requests[0].Field("submit"), "submit");
    EXPECT_EQ(chat, std::vector<std::string>{MsgStr(3240)});
}

TEST_F(CTwitterDataMgrTest, OnlyStatus200WithTypeOneIsAPost)
{
    const struct
    {
        SAsyncWorkResult result;
        long status;
        const char* reply;
        int msg;
    } cases[] = {
        {{"success", true}, 200, R"({"Type":1})", 3240},
        {{"success", true}, 200, R"({"Type":2})", 3478},
        {{"success", true}, 200, R"({})", 3478},
        {{"success", true}, 200, "<html>", 3478},
        {{"success", true}, 500, R"({"Type":1})", 3478},
        {SAsyncWorkResult::Fail(), 200, R"({"Type":1})", 3478},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reply);
        chat.clear();
        mgr->OnSendComplete(c.result, c.status, c.reply);
        EXPECT_EQ(chat, std::vector<std::string>{MsgStr(c.msg)});
    }
}

// The first service's own texts tell how a post went, whatever the data's table holds.
TEST_F(CTwitterDataMgrTest, TheOutcomeLinesAreTheBuiltInTextsOfTheFirstService)
{
    const int savedService = g_serviceType;
    g_serviceType = 0;
    LoadMsgStringTable();
    const struct
    {
        SAsyncWorkResult result;
        const char* line;
    } cases[] = {
        {{"success", true}, "트윗을 성공했습니다."},
        {SAsyncWorkResult::Fail(), "트위터에 메세지 전송을 실패 했습니다."},
    };
    for (const auto& c : cases)
    {
        chat.clear();
        mgr->OnSendComplete(c.result, 200, R"({"Type":1})");
        EXPECT_EQ(chat, std::vector<std::string>{platform::CodePage::FromUtf8(c.line, 949)});
    }
    g_serviceType = savedService;
    LoadMsgStringTable();
}

TEST_F(CTwitterDataMgrTest, APictureThatCannotBeReadFailsThePost)
{
    ScopedTempFolder folder;
    FakeWebService service(json::array({FakeWebService::Reply("/twitter/upload", {{"Type", 1}})}));
    ASSERT_TRUE(service.IsRunning());
    mgr->SetUrls(service.BaseAddress());
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    mgr->RequestSend("lost", folder / "ScreenShot/none.jpg");
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return !chat.empty();
    }));
    EXPECT_EQ(chat, std::vector<std::string>{MsgStr(3478)});
}

} // namespace
