#pragma once

#include "contents/SAsyncWorkResult.h"
#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <string>

// The load of the account's settings: posts "AID", "AuthToken" and "WorldName" to
// "/userconfig/load" and hands the reply (UTF-8) to the manager on completion.
class CAccountLinkedUserDataLoadAsyncWork : public NAsyncWork
{
public:
    CAccountLinkedUserDataLoadAsyncWork();

    // Forgets the last request, its reply or document and its token.
    void Reset() override;
    void SetRequest(uint32_t accountId, const std::string& worldName, const std::string& url,
                    const std::string& authToken);
    bool Run() override;
    void OnComplete() override;

    const SAsyncWorkResult& GetResult() const { return m_result; }
    const std::string& GetReply() const { return m_reply; }

private:
    uint32_t m_accountId = 0;
    std::string m_worldName;
    std::string m_url;
    std::string m_authToken;
    std::string m_reply;
    SAsyncWorkResult m_result;
};
