#include "contents/twitter/CTwitterDataMgr.h"

#include "contents/WebJsonReader.h"
#include "contents/WebWorkQueue.h"
#include "contents/twitter/CTwitterDataSendAsyncWork.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"

#include <nlohmann/json.hpp>

#include <new>

namespace
{

CTwitterDataMgr* g_twitterDataMgr = nullptr;

} // namespace

bool CTwitterDataMgr::CreateInstance()
{
    if (g_twitterDataMgr)
        return false;
    g_twitterDataMgr = new (std::nothrow) CTwitterDataMgr();
    return g_twitterDataMgr != nullptr;
}

void CTwitterDataMgr::DestroyInstance()
{
    delete g_twitterDataMgr;
    g_twitterDataMgr = nullptr;
}

CTwitterDataMgr* CTwitterDataMgr::GetInstance() { return g_twitterDataMgr; }

void CTwitterDataMgr::RegisterWorkClasses()
{
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CTwitterDataSendAsyncWork>(kSendPool);
}

void CTwitterDataMgr::SetUrls(const std::string& baseAddress)
{
    if (baseAddress.empty())
        return;
    m_uploadUrl = baseAddress + "/twitter/upload";
    m_userAuthUrl = baseAddress + "/twitter/user-auth";
}

void CTwitterDataMgr::RequestSend(const std::string& text, const std::string& imagePath)
{
    QueueWebWork<CTwitterDataSendAsyncWork>(kSendPool, static_cast<uint32_t>(g_sessionMgr.m_accountId),
                                            g_webSignIn.Token(), m_uploadUrl, text, imagePath);
}

void CTwitterDataMgr::OnSendComplete(const SAsyncWorkResult& result, long statusCode, const std::string& replyUtf8)
{
    bool posted = false;
    if (result.succeeded && statusCode == 200)
    {
        const std::optional<int> type = WebJsonReader::ReplyType(nlohmann::json::parse(replyUtf8, nullptr, false));
        posted = type && *type == 1;
    }
    if (m_chatLine)
        m_chatLine(MsgStr(posted ? kMsgPosted : kMsgPostFailed), kChatColour);
}
