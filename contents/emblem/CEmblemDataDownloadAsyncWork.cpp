#include "contents/emblem/CEmblemDataDownloadAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/CCURLPostHander.h"
#include "contents/emblem/CEmblemDataMgr.h"
#include "platform/time/Clock.h"

CEmblemDataDownloadAsyncWork::CEmblemDataDownloadAsyncWork() : NAsyncWork(CEmblemDataMgr::kDownloadPool) {}

void CEmblemDataDownloadAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_authToken);
    m_url.clear();
    m_accountId = 0;
    m_worldName.clear();
    m_guildId = 0;
    m_version = 0;
    m_body.clear();
    m_statusCode = kNoStatus;
    m_result = SAsyncWorkResult::Unknown();
}

void CEmblemDataDownloadAsyncWork::SetRequest(const std::string& url, uint32_t accountId,
                                              const std::string& authToken, const std::string& worldName,
                                              uint32_t guildId, uint32_t version)
{
    m_url = url;
    m_accountId = accountId;
    m_authToken = authToken;
    m_worldName = worldName;
    m_guildId = guildId;
    m_version = version;
    m_body.clear();
    m_statusCode = kNoStatus;
    m_result = SAsyncWorkResult::Unknown();
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
}

namespace
{

// What an emblem reply may hold beyond the largest picture.
constexpr size_t kReplySlack = 1024;

} // namespace

bool CEmblemDataDownloadAsyncWork::Run()
{
    // Every number goes as its whole decimal text: a version cut short would name another
    // emblem.
    CCURLPostHander post(m_url);
    post.AddFormField("AID", CCURLMgr::IdText(m_accountId));
    post.AddFormField("AuthToken", m_authToken);
    post.AddFormField("WorldName", CCURLMgr::ToUtf8(m_worldName));
    post.AddFormField("GDID", CCURLMgr::IdText(m_guildId));
    post.AddFormField("Version", CCURLMgr::IdText(m_version));
    // A picture is at most kMaxEmblemBytes: a little more still arrives, to be refused
    // whole by the manager; a server that sends on ends the transfer there.
    post.SetReplyLimit(CEmblemDataMgr::kMaxEmblemBytes + kReplySlack);
    const int result = post.Perform();
    CCURLMgr::WipeSecret(m_authToken);
    if (result != 0)
    {
        m_result = SAsyncWorkResult::Fail();
        return false;
    }
    m_statusCode = static_cast<int>(post.GetResponseCode());
    m_body = post.GetResponse();
    m_result = SAsyncWorkResult::Good();
    return false;
}

void CEmblemDataDownloadAsyncWork::OnComplete()
{
    // At teardown the manager goes before the last works complete.
    if (CEmblemDataMgr* mgr = CEmblemDataMgr::GetInstance())
        mgr->OnDownloadComplete(m_result, m_statusCode, m_body, m_guildId, m_version);
}
