#pragma once

#include "contents/CCURLPostHander.h"
#include "contents/SAsyncWorkResult.h"
#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <string>

// One post: the picture file as the part "image", then "tweet", "AID", "AuthToken" and
// "submit", to "/twitter/upload". The reply's status and body go to the manager.
class CTwitterDataSendAsyncWork : public NAsyncWork
{
public:
    CTwitterDataSendAsyncWork();

    // Forgets the last request, its reply and its token.
    void Reset() override;
    void SetRequest(uint32_t accountId, const std::string& authToken, const std::string& url, const std::string& text,
                    const std::string& imagePath);
    bool Run() override;
    void OnComplete() override;

private:
    uint32_t m_accountId = 0;
    std::string m_url;
    std::string m_text;
    std::string m_imagePath;
    std::string m_authToken;
    long m_statusCode = 0;
    std::string m_reply;
    SAsyncWorkResult m_result;
};
