#pragma once

#include "contents/SAsyncWorkResult.h"
#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <string>

// The download of one guild emblem: posts "AID", "AuthToken", "WorldName", "GDID" and
// "Version" to "/emblem/download" and hands the status code and the body (the image as it
// came) to the manager on completion.
class CEmblemDataDownloadAsyncWork : public NAsyncWork
{
public:
    static constexpr int kNoStatus = 500;

    CEmblemDataDownloadAsyncWork();

    // Forgets the last request, its reply and its token.
    void Reset() override;
    void SetRequest(const std::string& url, uint32_t accountId, const std::string& authToken,
                    const std::string& worldName, uint32_t guildId, uint32_t version);
    bool Run() override;
    void OnComplete() override;

private:
    std::string m_url;
    uint32_t m_accountId = 0;
    std::string m_authToken;
    std::string m_worldName;
    uint32_t m_guildId = 0;
    uint32_t m_version = 0;
    std::string m_body;
    int m_statusCode = kNoStatus;
    SAsyncWorkResult m_result;
};
