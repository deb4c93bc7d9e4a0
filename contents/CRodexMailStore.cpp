#include "contents/CRodexMailStore.h"

#include <utility>

namespace CRodexMailStoreGlobal
{
CRodexMailStore g_mailStore;
}

CRodexMailStore* g_rodexMailStore = &CRodexMailStoreGlobal::g_mailStore;

CRodexMailStore::Box* CRodexMailStore::GetBox(int kind)
{
    return const_cast<Box*>(std::as_const(*this).GetBox(kind));
}

const CRodexMailStore::Box* CRodexMailStore::GetBox(int kind) const
{
    return kind >= 0 && kind < kBoxCount ? &m_boxes[static_cast<size_t>(kind)] : nullptr;
}

CRodexMailStore::MailEntry* CRodexMailStore::Find(int kind, int64_t mailId)
{
    Box* box = GetBox(kind);
    if (!box)
        return nullptr;
    const auto it = box->find(mailId);
    return it == box->end() ? nullptr : &it->second;
}

bool CRodexMailStore::LowerUnread()
{
    // Letters listed by the box refreshes never raised the count: reading them must not
    // take it below none, or a later new letter would leave it at 0.
    if (m_unreadCount <= 0)
        return false;
    --m_unreadCount;
    return m_unreadCount == 0;
}

void CRodexMailStore::PurgeDeleted()
{
    for (Box& box : m_boxes)
        std::erase_if(box, [](const auto& entry) { return entry.second.confirmed != 0; });
}

void CRodexMailStore::Clear()
{
    for (Box& box : m_boxes)
        box.clear();
    m_currentMailId = 0;
    m_currentVodo = 0;
    m_currentBox = 0;
    m_unreadCount = 0;
    m_listComplete = 0;
    m_pendingReturnId = 0;
    m_receiverName.clear();
    m_receiverId = m_receiverJob = m_receiverLevel = 0;
}
