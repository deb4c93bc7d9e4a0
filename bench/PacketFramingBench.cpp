#include "app/net/CPacketLengthTable.h"
#include "app/net/CVelConnection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <time.h>
#include <vector>

namespace
{

// A connection whose received bytes come from the benchmark instead of a socket.
class FeedConnection : public CVelConnection
{
public:
    void Feed(const std::vector<uint8_t>& bytes)
    {
        m_recvQueue.Append(static_cast<int>(bytes.size()), bytes.data());
    }
};

// The yardstick: the least a framer of this stream must do. One flat table by id gives
// the fixed size or where the length sits and the smallest valid length; the packets are
// cut from one contiguous buffer and copied out, with the same checks as the client's.
class FlatFramer
{
public:
    FlatFramer()
    {
        for (const auto& [id, e] : g_packetLengthTable.Entries())
        {
            if (id < 0 || id > 0xFFFF || e.length < -1) // unknown ids frame as variable ones
                continue;
            Slot& slot = m_slots[static_cast<size_t>(id)];
            if (e.length == -1)
            {
                slot.offset = static_cast<uint16_t>(CPacketLengthTable::LengthOffset(id));
                slot.size = static_cast<uint16_t>(e.minLength);
            }
            else
            {
                slot.size = static_cast<uint16_t>(CVelConnection::GetPacketSize(id));
                slot.offset = 0;
            }
        }
    }

    // Frames the whole buffer; the number of packets cut, or -1 when the stream breaks.
    int64_t FrameAll(const std::vector<uint8_t>& bytes, uint8_t* dst) const
    {
        const uint8_t* at = bytes.data();
        size_t left = bytes.size();
        int64_t count = 0;
        while (left >= 2)
        {
            const Slot slot = m_slots[static_cast<size_t>(at[0] | at[1] << 8)];
            size_t size = slot.size;
            if (slot.offset != 0)
            {
                if (left < slot.offset + 2u)
                    break;
                size = static_cast<size_t>(at[slot.offset] | at[slot.offset + 1] << 8);
                if (size < slot.offset + 2u || size < std::max<size_t>(slot.size, 4))
                    return -1;
            }
            if (left < size)
                break;
            std::memcpy(dst, at, size);
            at += size;
            left -= size;
            ++count;
        }
        return count;
    }

private:
    struct Slot
    {
        uint16_t size = 4;   // fixed: the size; variable: the smallest length
        uint16_t offset = 2; // where a variable length sits; 0 for a fixed size
    };
    std::array<Slot, 0x10000> m_slots{};
};

double ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// A stream of packets of every id in the table, in a random order that repeats: fixed
// ones at their length, variable ones at their minimum plus up to 60 bytes.
std::vector<uint8_t> MakeStream(int packets, int& count)
{
    std::vector<std::pair<int, CPacketLengthTable::Entry>> entries(g_packetLengthTable.Entries().begin(),
                                                                   g_packetLengthTable.Entries().end());
    std::mt19937 random(7);
    std::vector<uint8_t> bytes;
    count = 0;
    for (int i = 0; i < packets; ++i)
    {
        const auto& [id, e] = entries[random() % entries.size()];
        int size = e.length == -1 ? e.minLength + static_cast<int>(random() % 61) : CVelConnection::GetPacketSize(id);
        if (size < 4 && e.length == -1)
            size = 4;
        const size_t at = bytes.size();
        bytes.resize(at + static_cast<size_t>(size), 0x5A);
        bytes[at] = static_cast<uint8_t>(id & 0xFF);
        bytes[at + 1] = static_cast<uint8_t>(id >> 8);
        if (e.length == -1)
        {
            bytes[at + 2] = static_cast<uint8_t>(size & 0xFF);
            bytes[at + 3] = static_cast<uint8_t>(size >> 8);
        }
        ++count;
    }
    return bytes;
}

// Frames received packets one by one, as the session's receive loop does; packets a
// second on one core are reported as the "packets" rate.
void FrameReceivedPackets(benchmark::State& state)
{
    int count = 0;
    const std::vector<uint8_t> stream = MakeStream(20000, count);
    FeedConnection connection;
    std::vector<uint8_t> packet(CVelConnection::kMaxPacketSize);
    int64_t framed = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        connection.Feed(stream);
        state.ResumeTiming();
        uint16_t length = 0;
        while (connection.RecvPacket(packet.data(), &length))
            ++framed;
        benchmark::DoNotOptimize(length);
    }
    if (framed != static_cast<int64_t>(count) * state.iterations())
        state.SkipWithError("the stream did not frame whole");
    state.counters["packets"] = benchmark::Counter(static_cast<double>(framed), benchmark::Counter::kIsRate);
}

// RecvPacket and the flat framer on the same stream in each iteration, one after the
// other, each on the thread's processor time. RecvPacket's share includes the next poll
// (closed here), which wipes the consumed bytes; putting the bytes into the queue is left
// out, as the flat framer reads them where they lie. "vs_flat" is the flat framer's time
// over RecvPacket's: RecvPacket's speed as a share of the yardstick's (goal: 0.8 or more).
void FrameBesideFlatTable(benchmark::State& state)
{
    int count = 0;
    const std::vector<uint8_t> stream = MakeStream(20000, count);
    FeedConnection connection;
    const FlatFramer flat;
    std::vector<uint8_t> packet(CVelConnection::kMaxPacketSize);
    double recvNs = 0;
    double flatNs = 0;
    int64_t framed = 0;
    int64_t flatFramed = 0;
    for (auto _ : state)
    {
        connection.Feed(stream);
        uint16_t length = 0;
        double start = ThreadCpuNs();
        while (connection.RecvPacket(packet.data(), &length))
            ++framed;
        connection.Poll();
        recvNs += ThreadCpuNs() - start;
        benchmark::DoNotOptimize(length);
        start = ThreadCpuNs();
        flatFramed += flat.FrameAll(stream, packet.data());
        flatNs += ThreadCpuNs() - start;
        benchmark::DoNotOptimize(packet.data());
    }
    const int64_t expected = static_cast<int64_t>(count) * state.iterations();
    if (framed != expected || flatFramed != expected)
        state.SkipWithError("the stream did not frame whole");
    const double packets = expected > 0 ? static_cast<double>(expected) : 1.0;
    state.counters["recv_ns"] = recvNs / packets;
    state.counters["flat_ns"] = flatNs / packets;
    state.counters["vs_flat"] = recvNs > 0 ? flatNs / recvNs : 0.0;
}

} // namespace

BENCHMARK(FrameReceivedPackets)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameBesideFlatTable)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
