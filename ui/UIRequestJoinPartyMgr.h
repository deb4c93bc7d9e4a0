#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>

// A player's request to join the leader's party, as window 326 shows it.
struct PartyJoinRequest
{
    std::string name; // at most 23 bytes
    int32_t firstId = 0;
    int32_t secondId = 0; // the block list's key
    int16_t job = 0;
    int16_t level = 0;
};

// The party leader's join requests: one is shown in window 326 (message 56 with the
// request), the others wait in order; applicants the leader blocked are dropped until the
// program ends. Main thread only.
class UIRequestJoinPartyMgr
{
public:
    static constexpr int kWindowId = 326;
    static constexpr size_t kMaxQueued = 32;
    static constexpr int kMsgShowRequest = 56;

    // Queues the request behind the one shown, or shows it when window 326 is not open;
    // a blocked applicant's request is dropped.
    void AddRequest(int secondId, int firstId, const char* name, int level, int job);
    // After an answer: the next request not blocked goes to the window, which closes when
    // none is left.
    void ShowNextRequest();
    void Block(int secondId) { m_blocked.insert(secondId); }
    bool IsBlocked(int secondId) const { return m_blocked.count(secondId) != 0; }

    const std::deque<PartyJoinRequest>& Queue() const { return m_queue; }
    // The request the window was last given.
    const PartyJoinRequest& Shown() const { return m_shown; }
    void Clear() { *this = UIRequestJoinPartyMgr(); }

private:
    void Show(const PartyJoinRequest& request);

    std::deque<PartyJoinRequest> m_queue;
    std::set<int> m_blocked;
    PartyJoinRequest m_shown;
};

extern UIRequestJoinPartyMgr g_requestJoinPartyMgr;
