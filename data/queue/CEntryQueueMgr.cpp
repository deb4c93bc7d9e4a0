#include "data/queue/CEntryQueueMgr.h"

#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"
#include "foundation/lua/CLuaBridge.h"

#include <memory>

namespace
{

std::unique_ptr<CEntryQueueMgr> g_instance;

std::map<int, EntryQueueRecord>& QueueList()
{
    static std::map<int, EntryQueueRecord> list;
    return list;
}

std::string Cut(const std::string& text, size_t n)
{
    return text.size() > n ? text.substr(0, n) : text;
}

// A queue name in its 24-byte field: never more than 23 bytes, so the terminator stays.
PacketWriter& QueueNameField(PacketWriter& writer, const std::string& name)
{
    return writer.Text(Cut(name, CEntryQueueMgr::kNameField - 1), CEntryQueueMgr::kNameField);
}

void QueueSend(std::vector<uint8_t> packet)
{
    CVelConnection* connection = InstanceCVelConnection();
    if (!connection)
        return;
    // The length table names the size the server expects; a packet of another size is
    // never put on the wire.
    const int size = CVelConnection::GetPacketSize(packet[0] | packet[1] << 8);
    if (size == static_cast<int>(packet.size()))
        connection->SendPacket(size, packet.data());
}

} // namespace

bool CEntryQueueMgr::CreateInstance(CLuaBridge* lua)
{
    if (g_instance)
        return false;
    g_instance.reset(new CEntryQueueMgr);
    if (lua && lua->IsOpen())
        lua->CallFunc("ReadEntryQueueList", "");
    return true;
}

void CEntryQueueMgr::DestroyInstance()
{
    g_instance.reset();
    ClearQueues();
}

CEntryQueueMgr* CEntryQueueMgr::GetInstance()
{
    return g_instance.get();
}

bool CEntryQueueMgr::AddQueue(int id, const std::vector<std::string>& texts, const std::vector<int>& numbers)
{
    if (texts.size() < 7 || numbers.size() < 9 || QueueList().count(id))
        return false;
    EntryQueueRecord r;
    r.id = id;
    r.name = Cut(texts[0], kMaxText);
    r.displayName = Cut(texts[1], kMaxText);
    r.sizeA = numbers[0];
    r.sizeB = numbers[1];
    for (size_t i = 0; i < 4; ++i)
        r.flags[i] = static_cast<uint8_t>(numbers[2 + i]);
    r.entryRuleKind = static_cast<uint8_t>(numbers[6]);
    r.entryRuleValue1 = numbers[7];
    r.entryRuleValue2 = numbers[8];
    r.detailText1 = Cut(texts[2], kMaxText);
    r.detailText2 = Cut(texts[3], kMaxText);
    r.detailText3 = Cut(texts[4], kMaxText);
    r.infoText = Cut(texts[5], kMaxText);
    r.imageName = Cut(texts[6], kMaxText);
    QueueList().emplace(id, std::move(r));
    return true;
}

const std::map<int, EntryQueueRecord>& CEntryQueueMgr::Queues()
{
    return QueueList();
}

void CEntryQueueMgr::ClearQueues()
{
    // The records go with the manager; a manager made again starts with none current.
    if (g_instance)
        g_instance->m_current = nullptr;
    QueueList().clear();
}

bool CEntryQueueMgr::SetCurrent(int id)
{
    const auto it = QueueList().find(id);
    m_current = it != QueueList().end() ? &it->second : nullptr;
    return m_current != nullptr;
}

void CEntryQueueMgr::Reset()
{
    m_current = nullptr;
    m_waiting = false;
}

bool CEntryQueueMgr::SetCurrentByName(const std::string& name)
{
    for (const auto& [id, record] : QueueList())
        if (record.name == name)
        {
            m_current = &record;
            return true;
        }
    return false;
}

void CEntryQueueMgr::SetServerQueueName(const std::string& name)
{
    m_serverQueueName = Cut(name, kNameField - 1);
}

void CEntryQueueMgr::SetReadyName(const std::string& name)
{
    m_readyName = Cut(name, kNameField - 1);
}

std::vector<uint8_t> CEntryQueueMgr::ApplyRequest(uint16_t applyKind, const std::string& name)
{
    PacketWriter writer(kApplyRequest);
    writer.U16(applyKind);
    return QueueNameField(writer, name).Done();
}

std::vector<uint8_t> CEntryQueueMgr::CancelRequest(const std::string& name)
{
    PacketWriter writer(kCancelRequest);
    return QueueNameField(writer, name).Done();
}

std::vector<uint8_t> CEntryQueueMgr::ReadyAnswerRequest(uint8_t answer, const std::string& name,
                                                        const std::string& readyName)
{
    PacketWriter writer(kReadyAnswer);
    writer.U8(answer);
    QueueNameField(writer, name);
    return QueueNameField(writer, readyName).Done();
}

std::vector<uint8_t> CEntryQueueMgr::StatusRequest(const std::string& name)
{
    PacketWriter writer(kStatusRequest);
    return QueueNameField(writer, name).Done();
}

void CEntryQueueMgr::SendApply(uint16_t applyKind, const std::string& name) const
{
    QueueSend(ApplyRequest(applyKind, name));
}

bool CEntryQueueMgr::SendCancel() const
{
    if (!m_current)
        return false;
    QueueSend(CancelRequest(m_current->name));
    return true;
}

void CEntryQueueMgr::SendReadyAnswer(uint8_t answer)
{
    QueueSend(ReadyAnswerRequest(answer, m_current ? m_current->name : m_serverQueueName, m_readyName));
    if (answer == READY_DECLINE)
        m_waiting = false;
}

bool CEntryQueueMgr::SendStatusRequest() const
{
    if (!m_current)
        return false;
    QueueSend(StatusRequest(m_current->name));
    return true;
}
