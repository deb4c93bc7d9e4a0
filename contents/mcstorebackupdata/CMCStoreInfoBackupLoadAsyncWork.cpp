#include "contents/mcstorebackupdata/CMCStoreInfoBackupLoadAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/CCURLPostHander.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"
#include "platform/time/Clock.h"

CMCStoreInfoBackupLoadAsyncWork::CMCStoreInfoBackupLoadAsyncWork() : NAsyncWork(CMCStoreInfoBackup::kLoadPool) {}

void CMCStoreInfoBackupLoadAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_authToken);
    m_accountId = 0;
    m_charId = 0;
    m_worldName.clear();
    m_url.clear();
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
    m_shopType = 0;
}

void CMCStoreInfoBackupLoadAsyncWork::SetRequest(const std::string& url, uint32_t accountId, uint32_t charId,
                                                 const std::string& worldName, const std::string& authToken,
                                                 int shopType)
{
    m_accountId = accountId;
    m_charId = charId;
    m_worldName = worldName;
    m_url = url;
    m_authToken = authToken;
    m_shopType = shopType;
    m_reply.clear();
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
    m_result = SAsyncWorkResult::Unknown();
}

bool CMCStoreInfoBackupLoadAsyncWork::Run()
{
    const int result = CCURLPostHander::Post(m_url,
                                             {{"AID", CCURLMgr::IdText(m_accountId)},
                                              {"GID", CCURLMgr::IdText(m_charId)},
                                              {"AuthToken", m_authToken},
                                              {"Type", std::to_string(m_shopType)},
                                              {"WorldName", CCURLMgr::ToUtf8(m_worldName)}},
                                             &m_reply);
    CCURLMgr::WipeSecret(m_authToken);
    if (result == 0)
        m_result = SAsyncWorkResult::Good();
    else
        m_reply.clear();
    return false;
}

void CMCStoreInfoBackupLoadAsyncWork::OnComplete()
{
    if (CMCStoreInfoBackup* backup = CMCStoreInfoBackup::GetInstance())
        backup->OnLoadComplete(m_result, m_accountId, m_charId, m_shopType, m_worldName, m_reply);
}
