#pragma once

#include "contents/SAsyncWorkResult.h"
#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <string>

// The save of the shop backup: posts "AID", "GID", "AuthToken", "WorldName", "Type" and
// "data" (the JSON document, UTF-8) to "/MerchantStore/save" and hands the outcome to the
// backup.
class CMCStoreInfoBackupSaveAsyncWork : public NAsyncWork
{
public:
    CMCStoreInfoBackupSaveAsyncWork();

    // Forgets the last request, its document, its reply and its token.
    void Reset() override;
    void SetRequest(const std::string& url, uint32_t accountId, uint32_t charId, const std::string& worldName,
                    const std::string& authToken, const std::string& dataUtf8, int shopType);
    bool Run() override;
    void OnComplete() override;

    const SAsyncWorkResult& GetResult() const { return m_result; }
    const std::string& GetData() const { return m_data; }
    int GetShopType() const { return m_shopType; }

private:
    uint32_t m_accountId = 0;
    uint32_t m_charId = 0;
    std::string m_worldName;
    std::string m_url;
    std::string m_data;
    std::string m_authToken;
    SAsyncWorkResult m_result;
    std::string m_reply;
    int m_shopType = 0;
};
