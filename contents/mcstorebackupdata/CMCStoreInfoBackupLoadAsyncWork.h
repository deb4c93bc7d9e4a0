#pragma once

#include "contents/SAsyncWorkResult.h"
#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <string>

// The load of the shop backup: posts "AID", "GID", "AuthToken", "Type" (the shop type) and
// "WorldName" to "/MerchantStore/load" and hands the reply (UTF-8) to the backup.
class CMCStoreInfoBackupLoadAsyncWork : public NAsyncWork
{
public:
    CMCStoreInfoBackupLoadAsyncWork();

    // Forgets the last request, its reply and its token.
    void Reset() override;
    void SetRequest(const std::string& url, uint32_t accountId, uint32_t charId, const std::string& worldName,
                    const std::string& authToken, int shopType);
    bool Run() override;
    void OnComplete() override;

    const SAsyncWorkResult& GetResult() const { return m_result; }
    const std::string& GetReply() const { return m_reply; }
    int GetShopType() const { return m_shopType; }

private:
    uint32_t m_accountId = 0;
    uint32_t m_charId = 0;
    std::string m_worldName;
    std::string m_url;
    std::string m_authToken;
    std::string m_reply;
    SAsyncWorkResult m_result;
    int m_shopType = 0;
};
