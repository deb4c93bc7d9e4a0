#include "contents/emblem/CEmblemDataUploadAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/CCURLPostHander.h"
#include "contents/emblem/CEmblemDataMgr.h"
#include "platform/time/Clock.h"

#include <cctype>

CEmblemDataUploadAsyncWork::CEmblemDataUploadAsyncWork() : NAsyncWork(CEmblemDataMgr::kUploadPool) {}

void CEmblemDataUploadAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_authToken);
    m_url.clear();
    m_accountId = 0;
    m_worldName.clear();
    m_guildId = 0;
    m_imagePath.clear();
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
}

void CEmblemDataUploadAsyncWork::SetRequest(const std::string& url, uint32_t accountId, const std::string& authToken,
                                            const std::string& worldName, uint32_t guildId,
                                            const std::string& imagePath)
{
    m_url = url;
    m_accountId = accountId;
    m_authToken = authToken;
    m_worldName = worldName;
    m_guildId = guildId;
    m_imagePath = imagePath;
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
}

std::string CEmblemDataUploadAsyncWork::ImageType(const std::string& imagePath)
{
    std::string type = imagePath.size() > 3 ? imagePath.substr(imagePath.size() - 3) : imagePath;
    for (char& c : type)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return type;
}

bool CEmblemDataUploadAsyncWork::Run()
{
    CCURLPostHander post(m_url);
    post.AddFormField("AID", CCURLMgr::IdText(m_accountId));
    post.AddFormField("AuthToken", m_authToken);
    post.AddFormField("WorldName", CCURLMgr::ToUtf8(m_worldName));
    post.AddFormField("GDID", CCURLMgr::IdText(m_guildId));
    post.AddFormField("ImgType", CCURLMgr::ToUtf8(ImageType(m_imagePath)));
    post.AddFormField("Img", CCURLMgr::ToUtf8(m_imagePath), CCURLPostHander::kFile);
    const int result = post.Perform();
    CCURLMgr::WipeSecret(m_authToken);
    if (result != 0)
    {
        m_result = SAsyncWorkResult::Fail();
        return false;
    }
    // The service's answer is read whatever its status: its "Type" says what happened. It
    // stays UTF-8 for the JSON reader.
    m_reply = post.GetResponse();
    m_result = SAsyncWorkResult::Good();
    return false;
}

void CEmblemDataUploadAsyncWork::OnComplete()
{
    // At teardown the manager goes before the last works complete.
    if (CEmblemDataMgr* mgr = CEmblemDataMgr::GetInstance())
        mgr->OnUploadComplete(m_result, m_reply, m_guildId);
}
