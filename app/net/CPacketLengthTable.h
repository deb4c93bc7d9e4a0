#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// Packet id to its length on the wire: a fixed length, or -1 for a variable-length packet
// that carries its total length in 16 bits (LengthOffset says where), with the smallest
// valid length and the flag that tells the replay recorder whether to keep a received
// packet.
class CPacketLengthTable
{
public:
    struct Entry
    {
        int length;
        int minLength;
        int replayFlag;
    };
    enum Kind
    {
        KIND_UNKNOWN = -1,
        KIND_VARIABLE = 0,
        KIND_FIXED = 1,
    };
    struct LookupResult
    {
        int kind;
        int length;
    };

    // The replay's interface event: id, event type, total length, event data.
    static constexpr int kUIEventPacket = 0x08AE;

    CPacketLengthTable() { Fill(); }

    void Fill();
    // An id already present keeps its first entry.
    void Add(int packetId, int length, int minLength, int replayFlag);
    // Fixed: the length; variable: the minimum; unknown: 4. One array index for the ids
    // a packet can carry (the framing of every received packet asks this).
    LookupResult Lookup(int packetId) const
    {
        if (static_cast<unsigned>(packetId) < m_slots.size())
        {
            const Slot& s = m_slots[static_cast<size_t>(packetId)];
            return {s.kind, s.length};
        }
        return LookupOutside(packetId);
    }
    int GetReplayFlag(int packetId) const;
    // Where a variable-length packet keeps its 16-bit total length: right after the id,
    // except for the replay's interface events, whose event type comes first.
    static size_t LengthOffset(int packetId) { return packetId == kUIEventPacket ? 4 : 2; }

    const std::map<int, Entry>& Entries() const { return m_entries; }

private:
    struct Slot
    {
        int32_t length;
        int16_t kind;
        int16_t replayFlag;
    };
    static LookupResult Resolve(const Entry& e);
    LookupResult LookupOutside(int packetId) const;

    std::map<int, Entry> m_entries;
    // Lookup results by id, up to the highest 16-bit id added; ids without an entry
    // are unknown.
    std::vector<Slot> m_slots;
};

extern CPacketLengthTable g_packetLengthTable;
