#pragma once

#include "game/mode/CStubCallLog.h"
#include "game/packets/PacketCase.h"
#include "platform/system/TestAccess.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CGameMode;
class PacketReader;

// Chooses the case of a received game packet by its id in constant time: one entry per
// id from 0x0073 to 0x0BBE. Ids outside that range (the id read as a signed 16-bit
// value) and ids without a case are unknown. Receive operations install themselves by
// id; a case without one yet notes the call in the stub log, so that a run shows which
// traffic arrived with no work behind it.
class CPacketDispatch
{
public:
    static constexpr int kFirstId = 0x0073;
    static constexpr int kLastId = 0x0BBE;
    static constexpr int kEntries = kLastId - kFirstId + 1; // 2,892
    static constexpr uint16_t kReplyOffset = 0x2A;
    static constexpr size_t kStubLogSize = 256;

    using Handler = std::function<void(CGameMode& mode, const PacketReader& packet)>;

    struct StubCall
    {
        uint16_t id;
        PacketCase::Kind kind;
        const char* handler;
        size_t length;
    };

    // The dispatch of the program, with the receive operations built so far installed.
    static CPacketDispatch& Instance();

    CPacketDispatch();

    // The case of an id, null when the id is unknown.
    const PacketCase* Find(int id) const;
    // Installs (or, with an empty handler, removes) the work of a known id; false for an
    // id without a case.
    bool SetHandler(uint16_t id, Handler handler);

    // Runs the case of one whole packet (its id in the first two bytes); false when the
    // id is unknown.
    bool Dispatch(CGameMode& mode, const PacketReader& packet);

    // The latest calls of cases that have no work of their own yet (oldest first), and
    // how many there were in all.
    std::vector<StubCall> StubCalls() const { return m_stubs.Calls(); }
    uint64_t StubCallCount() const { return m_stubs.Count(); }
    void ClearStubCalls() { m_stubs.Clear(); }

private:
    template <class> friend struct ::TestAccess;

    std::array<int16_t, kEntries> m_caseIndex{};   // index into kPacketCases, -1 unknown
    std::vector<Handler> m_handlers;               // by case index
    CStubCallLog<StubCall, kStubLogSize> m_stubs;
};
