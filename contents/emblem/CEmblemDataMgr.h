#pragma once

#include "contents/SAsyncWorkResult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Guild emblems on the web service. A download's reply is cut into emblem-data packets
// (begin, data, end) put at the head of the connection's receive queue, so that the emblem
// takes the same path as one the map server sends in pieces. An upload sends an image file
// and tells the map server the version the service gave it. Main thread only.
class CEmblemDataMgr
{
public:
    static constexpr const char* kDownloadPool = "Emblem_Download";
    static constexpr const char* kUploadPool = "Emblem_Upload";
    static constexpr uint16_t kEmblemDataPacket = 0x0B36;
    static constexpr uint16_t kEmblemVersionPacket = 0x0B46;
    static constexpr int kPacketHead = 14;
    static constexpr int kMaxPiece = 1010;
    // The largest emblem image taken from the service (and the largest the guild window
    // lets the player upload); a longer reply is refused whole.
    static constexpr size_t kMaxEmblemBytes = 51200;
    static constexpr int kMsgTryAgainLater = 3586;

    // What the manager needs above it, filled at start-up. An empty pushFrontRecv or
    // sendPacket uses the client's connection.
    struct Hooks
    {
        std::function<void(const std::vector<uint8_t>& packets)> pushFrontRecv;
        std::function<void(std::vector<uint8_t>& packet)> sendPacket;
        // A modal message box with the message table's text of this number.
        std::function<void(int msgId)> showMessage;
    };

    // false when the instance exists already.
    static bool CreateInstance();
    static void DestroyInstance();
    static CEmblemDataMgr* GetInstance();
    // The pools of the download and upload works, registered before the async work manager.
    static void RegisterWorkClasses();

    void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // Builds the two request addresses on the web service's base address; an empty base
    // keeps the earlier addresses.
    void SetUrls(const std::string& baseAddress);
    // Queues the download of a guild's emblem of this version.
    void RequestDownload(uint32_t guildId, uint32_t version);
    // Queues the upload of the image file at imagePath (relative to the working folder,
    // "emblem\name.bmp" as the guild window names it) as the guild's emblem. false, with
    // nothing started, while an earlier upload has not completed (or when no request can
    // be queued); the caller then shows message 3586.
    bool RequestUpload(uint32_t guildId, const std::string& imagePath);

    // A download's result: a completed exchange with status 200 and a body of at most
    // kMaxEmblemBytes is put at the head of the receive queue as emblem-data packets.
    void OnDownloadComplete(const SAsyncWorkResult& result, int statusCode, const std::string& body,
                            uint32_t guildId, uint32_t version);
    // An upload's result: {"Type":1,"version":n} sends the new version to the map server;
    // Type 2, 3 or 4 shows message 3586. The upload is no longer pending afterwards,
    // whatever the reply.
    void OnUploadComplete(const SAsyncWorkResult& result, const std::string& replyText, uint32_t guildId);

    // The emblem-data packets of one emblem, begin, data pieces in body order and end,
    // one after the other in one buffer.
    static std::vector<uint8_t> BuildEmblemPackets(const std::string& body, uint32_t guildId, uint32_t version);

    bool IsUploadPending() const { return m_uploadPending; }
    const std::string& GetUploadUrl() const { return m_uploadUrl; }
    const std::string& GetDownloadUrl() const { return m_downloadUrl; }

private:
    CEmblemDataMgr() = default;

    Hooks m_hooks;
    std::string m_uploadUrl;
    std::string m_downloadUrl;
    bool m_uploadPending = false;
};
