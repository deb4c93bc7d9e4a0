#pragma once

#include "contents/CCURLPostHander.h"
#include "contents/SAsyncWorkResult.h"
#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <string>

// What the party board's requests share: the player's ids, world and sign-in token, the
// request address, one POST of the form the request builds, and the reply text (UTF-8, as
// it came) that the manager's handler reads on completion. A completed
// exchange is a success whatever its status; the handler's reading of the reply decides.
// Numbers go as their whole decimal text: a level, purpose or page cut short would ask the
// service for another one.
class CPartyBoardAsyncWork : public NAsyncWork
{
public:
    // Forgets the last request, its reply and its token.
    void Reset() override;
    bool Run() override;

    const SAsyncWorkResult& GetResult() const { return m_result; }
    const std::string& GetReply() const { return m_reply; }
    // The form this request sends, in order (the token among them).
    virtual CCURLPostHander::Fields Form() const = 0;

protected:
    // failKeepsUnknown: a failed POST leaves the record as the request set it ("unknwon")
    // instead of "fail".
    CPartyBoardAsyncWork(const char* poolName, bool failKeepsUnknown);

    // Takes the values every request carries and stamps the work key.
    void SetCommon(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                   const std::string& authToken);

    uint32_t m_accountId = 0;
    uint32_t m_charId = 0;
    std::string m_worldName;
    std::string m_url;
    std::string m_authToken;
    std::string m_reply;
    SAsyncWorkResult m_result;

private:
    bool m_failKeepsUnknown;
};
