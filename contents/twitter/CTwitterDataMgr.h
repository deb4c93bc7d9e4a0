#pragma once

#include "contents/SAsyncWorkResult.h"

#include <cstdint>
#include <functional>
#include <string>

// Posting a screenshot with a short text to the player's connected social network
// account, through the web service: keeps the service's two addresses (connecting the
// account, posting) and tells the player in the chat how a post went. Main thread only.
class CTwitterDataMgr
{
public:
    static constexpr const char* kSendPool = "TwitterData_Send";
    static constexpr int kMsgPosted = 3240;
    static constexpr int kMsgPostFailed = 3478;
    static constexpr uint32_t kChatColour = 255;

    // false when the instance exists already.
    static bool CreateInstance();
    static void DestroyInstance();
    static CTwitterDataMgr* GetInstance();
    static void RegisterWorkClasses();

    // A chat line (text, colour), filled at start-up.
    void SetChatLine(std::function<void(const std::string&, uint32_t)> chatLine) { m_chatLine = std::move(chatLine); }

    // Builds both addresses on the web service's base address, joined unchanged; an empty
    // base keeps the earlier ones (then empty, and the posting window says so).
    void SetUrls(const std::string& baseAddress);
    std::string GetUserAuthUrl() const { return m_userAuthUrl; }
    std::string GetUploadUrl() const { return m_uploadUrl; }

    // Queues one post of the text and the picture file at imagePath.
    void RequestSend(const std::string& text, const std::string& imagePath);
    // A post is done only when the service answered status 200 with {"Type": 1}; anything
    // else, a failed exchange included, is reported as failed. Taking any completed
    // exchange as done would tell the player that a post the service refused went out,
    // and the post would be lost without a word.
    void OnSendComplete(const SAsyncWorkResult& result, long statusCode, const std::string& replyUtf8);

private:
    CTwitterDataMgr() = default;

    std::function<void(const std::string&, uint32_t)> m_chatLine;
    std::string m_uploadUrl;
    std::string m_userAuthUrl;
};
