#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <deque>
#include <string>

// "PingLog.txt": the map entries and the round trips of the server tick requests, while
// the option "PingLog" of the option file is on (off unless the player sets it to 1). A
// file that cannot be opened is skipped silently.
class CPingLog
{
public:
    static constexpr const char* kFileName = "PingLog.txt";

    static CPingLog& Instance();

    bool IsOn() const { return m_on; }
    void SetOn(bool on) { m_on = on; }

    // A tick request went out at that time.
    void NoteRequest(uint32_t sentAt);
    // The server's tick answered the oldest request: its line, and the request is dropped.
    void NoteAnswer(uint32_t now);
    // A map was entered: its block, and the pending requests are forgotten.
    void NoteMapEntry(const std::string& server, const std::string& ip, const std::string& map);

    size_t Pending() const { return m_pending.size(); }
    uint32_t FirstSendTime() const { return m_firstSend; }

private:
    template <class> friend struct ::TestAccess;

    bool m_on = false;
    std::deque<uint32_t> m_pending;
    uint32_t m_firstSend = 0;
};
