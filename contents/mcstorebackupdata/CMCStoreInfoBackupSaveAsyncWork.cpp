#include "contents/mcstorebackupdata/CMCStoreInfoBackupSaveAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/CCURLPostHander.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"
#include "platform/time/Clock.h"

CMCStoreInfoBackupSaveAsyncWork::CMCStoreInfoBackupSaveAsyncWork() : NAsyncWork(CMCStoreInfoBackup::kSavePool) {}

void CMCStoreInfoBackupSaveAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_authToken);
    m_accountId = 0;
    m_charId = 0;
    m_worldName.clear();
    m_url.clear();
    m_data.clear();
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
    m_shopType = 0;
}

void CMCStoreInfoBackupSaveAsyncWork::SetRequest(const std::string& url, uint32_t accountId, uint32_t charId,
                                                 const std::string& worldName, const std::string& authToken,
                                                 const std::string& dataUtf8, int shopType)
{
    m_accountId = accountId;
    m_charId = charId;
    m_worldName = worldName;
    m_url = url;
    m_authToken = authToken;
    m_data = dataUtf8;
    m_shopType = shopType;
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
    m_result = SAsyncWorkResult::Unknown();
}

bool CMCStoreInfoBackupSaveAsyncWork::Run()
{
    const int result = CCURLPostHander::Post(m_url,
                                             {{"AID", CCURLMgr::IdText(m_accountId)},
                                              {"GID", CCURLMgr::IdText(m_charId)},
                                              {"AuthToken", m_authToken},
                                              {"WorldName", CCURLMgr::ToUtf8(m_worldName)},
                                              {"Type", std::to_string(m_shopType)},
                                              {"data", m_data}},
                                             &m_reply);
    CCURLMgr::WipeSecret(m_authToken);
    m_result = result == 0 ? SAsyncWorkResult::Good() : SAsyncWorkResult::Fail();
    return false;
}

void CMCStoreInfoBackupSaveAsyncWork::OnComplete()
{
    if (CMCStoreInfoBackup* backup = CMCStoreInfoBackup::GetInstance())
        backup->OnSaveComplete(m_result, m_reply);
}
