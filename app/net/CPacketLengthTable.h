#pragma once

#include <map>

// Packet id to its length on the wire: a fixed length, or -1 for a variable-length packet
// that carries its total length in the 16 bits after the id, with the smallest valid length
// and the flag that tells the replay recorder whether to keep a received packet.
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

    CPacketLengthTable() { Fill(); }

    void Fill();
    // An id already present keeps its first entry.
    void Add(int packetId, int length, int minLength, int replayFlag);
    // Fixed: the length; variable: the minimum; unknown: 4.
    LookupResult Lookup(int packetId) const;
    int GetReplayFlag(int packetId) const;
    // The smallest valid total length: the fixed length, the variable minimum, or 4.
    int GetMinLength(int packetId) const;

    const std::map<int, Entry>& Entries() const { return m_entries; }

private:
    std::map<int, Entry> m_entries;
};

extern CPacketLengthTable g_packetLengthTable;
