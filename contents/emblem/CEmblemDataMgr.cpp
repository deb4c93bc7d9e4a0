#include "contents/emblem/CEmblemDataMgr.h"

#include "app/net/CVelConnection.h"
#include "contents/WebJsonReader.h"
#include "contents/WebWorkQueue.h"
#include "contents/emblem/CEmblemDataDownloadAsyncWork.h"
#include "contents/emblem/CEmblemDataUploadAsyncWork.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"

#include <nlohmann/json.hpp>

#include <new>
#include <optional>

namespace
{

CEmblemDataMgr* g_emblemDataMgr = nullptr;

void PutU16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutEmblemHead(std::vector<uint8_t>& out, int dataLength, uint16_t kind, uint32_t guildId, uint32_t version)
{
    PutU16(out, CEmblemDataMgr::kEmblemDataPacket);
    PutU16(out, static_cast<uint16_t>(CEmblemDataMgr::kPacketHead + dataLength));
    PutU16(out, kind);
    PutU32(out, guildId);
    PutU32(out, version);
}

} // namespace

bool CEmblemDataMgr::CreateInstance()
{
    if (g_emblemDataMgr)
        return false;
    g_emblemDataMgr = new (std::nothrow) CEmblemDataMgr();
    return g_emblemDataMgr != nullptr;
}

void CEmblemDataMgr::DestroyInstance()
{
    delete g_emblemDataMgr;
    g_emblemDataMgr = nullptr;
}

CEmblemDataMgr* CEmblemDataMgr::GetInstance() { return g_emblemDataMgr; }

void CEmblemDataMgr::RegisterWorkClasses()
{
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CEmblemDataDownloadAsyncWork>(kDownloadPool);
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CEmblemDataUploadAsyncWork>(kUploadPool);
}

void CEmblemDataMgr::SetUrls(const std::string& baseAddress)
{
    if (baseAddress.empty())
        return;
    m_uploadUrl = baseAddress + "/emblem/upload";
    m_downloadUrl = baseAddress + "/emblem/download";
}

void CEmblemDataMgr::RequestDownload(uint32_t guildId, uint32_t version)
{
    QueueWebWork<CEmblemDataDownloadAsyncWork>(kDownloadPool, m_downloadUrl,
                                               static_cast<uint32_t>(g_sessionMgr.m_accountId), g_webSignIn.Token(),
                                               g_sessionMgr.m_serverName, guildId, version);
}

bool CEmblemDataMgr::RequestUpload(uint32_t guildId, const std::string& imagePath)
{
    if (m_uploadPending)
        return false;
    // Pending only when a work is really queued: its completion is what clears the flag.
    // One that could not be queued asks the player to try again as well.
    m_uploadPending = QueueWebWork<CEmblemDataUploadAsyncWork>(
        kUploadPool, m_uploadUrl, static_cast<uint32_t>(g_sessionMgr.m_accountId), g_webSignIn.Token(),
        g_sessionMgr.m_serverName, guildId, imagePath);
    return m_uploadPending;
}

std::vector<uint8_t> CEmblemDataMgr::BuildEmblemPackets(const std::string& body, uint32_t guildId, uint32_t version)
{
    // Read in queue order the pieces are: the remainder of the size by 1010 first (1010
    // when it divides evenly), then whole pieces of 1010 bytes.
    const size_t size = body.size();
    const size_t pieces = (size + kMaxPiece - 1) / kMaxPiece;
    std::vector<uint8_t> out;
    out.reserve(size + (pieces + 2) * kPacketHead);
    PutEmblemHead(out, 0, 0, guildId, version);
    size_t offset = 0;
    if (size > 0)
    {
        size_t first = size % kMaxPiece;
        if (first == 0)
            first = kMaxPiece;
        for (size_t length = first; offset < size; offset += length, length = kMaxPiece)
        {
            PutEmblemHead(out, static_cast<int>(length), 1, guildId, version);
            out.insert(out.end(), body.begin() + static_cast<std::ptrdiff_t>(offset),
                       body.begin() + static_cast<std::ptrdiff_t>(offset + length));
        }
    }
    PutEmblemHead(out, 0, 2, guildId, version);
    return out;
}

void CEmblemDataMgr::OnDownloadComplete(const SAsyncWorkResult& result, int statusCode, const std::string& body,
                                        uint32_t guildId, uint32_t version)
{
    if (!result.succeeded || statusCode != 200 || body.size() > kMaxEmblemBytes)
        return;
    // One push of the whole run: the queue is moved once, and what the server had sent
    // follows the emblem's end packet.
    const std::vector<uint8_t> packets = BuildEmblemPackets(body, guildId, version);
    if (m_hooks.pushFrontRecv)
        m_hooks.pushFrontRecv(packets);
    else if (CVelConnection* connection = InstanceCVelConnection())
        connection->PushFrontRecv(static_cast<int>(packets.size()), packets.data());
}

void CEmblemDataMgr::OnUploadComplete(const SAsyncWorkResult& result, const std::string& replyText,
                                      uint32_t guildId)
{
    // Whatever the outcome, the next upload may start.
    m_uploadPending = false;
    if (!result.succeeded)
        return;
    const nlohmann::json root = WebJsonReader::ParseReply(replyText);
    const std::optional<int> type = WebJsonReader::ReplyType(root);
    if (!type)
        return;
    if (*type == 1)
    {
        const auto found = root.find("version");
        if (found == root.end() || !found->is_number_integer())
            return;
        const int64_t version = found->get<int64_t>();
        if (version < INT32_MIN || version > UINT32_MAX)
            return;
        std::vector<uint8_t> packet;
        PutU16(packet, kEmblemVersionPacket);
        PutU32(packet, guildId);
        PutU32(packet, static_cast<uint32_t>(version));
        if (m_hooks.sendPacket)
            m_hooks.sendPacket(packet);
        else if (CVelConnection* connection = InstanceCVelConnection())
            connection->SendPacket(static_cast<int>(packet.size()), packet.data());
    }
    else if (*type >= 2 && *type <= 4)
    {
        if (m_hooks.showMessage)
            m_hooks.showMessage(kMsgTryAgainLater);
    }
}
