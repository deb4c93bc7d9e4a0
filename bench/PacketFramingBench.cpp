#include "app/net/CPacketLengthTable.h"
#include "app/net/CVelConnection.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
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

} // namespace

BENCHMARK(FrameReceivedPackets)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
