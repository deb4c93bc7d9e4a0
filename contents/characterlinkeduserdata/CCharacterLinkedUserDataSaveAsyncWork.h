#pragma once

#include "contents/SAsyncWorkResult.h"
#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <string>

// The save of the character's record: posts "AID", "GID", "AuthToken", "WorldName" and
// "data" (the JSON document, UTF-8) to "/charconfig/save"; its completion only lowers the
// manager's pending count.
class CCharacterLinkedUserDataSaveAsyncWork : public NAsyncWork
{
public:
    CCharacterLinkedUserDataSaveAsyncWork();

    // Forgets the last request, its reply or document and its token.
    void Reset() override;
    void SetRequest(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                    const std::string& authToken, const std::string& dataUtf8);
    bool Run() override;
    void OnComplete() override;

    const SAsyncWorkResult& GetResult() const { return m_result; }
    const std::string& GetData() const { return m_data; }
    // Why the save was not stored, empty when it was.
    const std::string& GetFailure() const { return m_failure; }

private:
    uint32_t m_accountId = 0;
    uint32_t m_charId = 0;
    std::string m_worldName;
    std::string m_url;
    std::string m_authToken;
    std::string m_data;
    std::string m_failure;
    SAsyncWorkResult m_result;
};
