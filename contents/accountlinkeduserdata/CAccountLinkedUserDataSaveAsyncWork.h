#pragma once

#include "contents/SAsyncWorkResult.h"
#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <string>

// The save of the account's changed settings: posts "AID", "AuthToken", "WorldName" and
// "data" (the JSON document) to "/userconfig/save"; its completion only lowers the
// manager's pending count.
class CAccountLinkedUserDataSaveAsyncWork : public NAsyncWork
{
public:
    CAccountLinkedUserDataSaveAsyncWork();

    void Reset() override;
    // dataUtf8 is the JSON document, already UTF-8.
    void SetRequest(uint32_t accountId, const std::string& worldName, const std::string& url,
                    const std::string& authToken, const std::string& dataUtf8);
    bool Run() override;
    void OnComplete() override;

    const SAsyncWorkResult& GetResult() const { return m_result; }
    const std::string& GetData() const { return m_data; }
    // Why the save was not stored, empty when it was.
    const std::string& GetFailure() const { return m_failure; }

private:
    uint32_t m_accountId = 0;
    std::string m_worldName;
    std::string m_url;
    std::string m_data;
    std::string m_failure;
    std::string m_authToken;
    SAsyncWorkResult m_result;
};
