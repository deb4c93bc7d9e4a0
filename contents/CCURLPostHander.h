#pragma once

#include "platform/net/HttpPost.h"

#include <string>
#include <utility>
#include <vector>

// One POST to the web service, made, filled, performed and read inside one work's Run on
// a worker thread. Fields go into the multipart form in the order they are added. Only
// the transfer's result decides success: a reply with any HTTP status is a completed
// transfer (0).
//
// A post that carries the "AuthToken" field goes only over https with the certificate
// checked, or as plain http to this machine; to any other address it is refused before a
// connection is made, so the token never travels in clear over the network.
class CCURLPostHander
{
public:
    static constexpr int kCopyContents = 4; // a text field, its value copied
    static constexpr int kFile = 10;        // a file part, its value the local path (\ or /)

    explicit CCURLPostHander(const std::string& address);

    int AddFormField(const std::string& name, const std::string& value, int valueOption = kCopyContents);
    // 0 on a completed transfer, 2 without an easy handle, else the transfer's failure.
    int Perform();
    std::string GetResponse() const { return m_post.Response(); }
    // The most reply body kept (platform::HttpPost::kDefaultReplyLimit unless set); a
    // longer reply fails the transfer.
    void SetReplyLimit(size_t bytes) { m_post.SetReplyLimit(bytes); }
    long GetResponseCode() const { return m_post.ResponseCode(); }

    using Fields = std::vector<std::pair<std::string, std::string>>;
    // One post of text fields in order: the transfer's result, and on 0 the reply body
    // (UTF-8, as it came) in *reply when reply is given.
    static int Post(const std::string& address, const Fields& fields, std::string* reply = nullptr);
    // One post of text fields that stores something the player made: it counts as stored
    // only when the transfer completed with status 200 and the reply is a JSON object with
    // "Type" 1. Empty when stored, else why not, in words for the player.
    static std::string PostStored(const std::string& address, const Fields& fields);

private:
    platform::HttpPost m_post;
};
