#include "app/net/CPacketQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

std::vector<uint8_t> Pattern(int n, int start)
{
    std::vector<uint8_t> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = static_cast<uint8_t>((start + i) * 7);
    return v;
}

} // namespace

TEST(PacketQueue, GrowsByDoublingAndKeepsEveryByteInOrder)
{
    CPacketQueue q(40960);
    auto first = Pattern(30000, 0);
    auto second = Pattern(60000, 30000);
    ASSERT_TRUE(q.Append(30000, first.data()));
    ASSERT_TRUE(q.Append(60000, second.data()));
    EXPECT_EQ(q.GetCapacity(), 163840);
    ASSERT_EQ(q.GetSize(), 90000);
    std::vector<uint8_t> out(90000);
    ASSERT_TRUE(q.Read(90000, out.data()));
    EXPECT_TRUE(std::equal(first.begin(), first.end(), out.begin()));
    EXPECT_TRUE(std::equal(second.begin(), second.end(), out.begin() + 30000));
}

TEST(PacketQueue, CompactsInsteadOfGrowingWhenTheUnreadBytesFit)
{
    CPacketQueue q(40960);
    auto big = Pattern(40000, 0);
    ASSERT_TRUE(q.Append(40000, big.data()));
    ASSERT_TRUE(q.Skip(39000));
    auto more = Pattern(5000, 1);
    ASSERT_TRUE(q.Append(5000, more.data()));
    EXPECT_EQ(q.GetCapacity(), 40960);
    std::vector<uint8_t> out(6000);
    ASSERT_TRUE(q.Read(6000, out.data()));
    EXPECT_TRUE(std::equal(big.begin() + 39000, big.end(), out.begin()));
    EXPECT_TRUE(std::equal(more.begin(), more.end(), out.begin() + 1000));
}

TEST(PacketQueue, ShortReadsFailWithoutConsuming)
{
    CPacketQueue q(16);
    uint8_t in[3] = {1, 2, 3};
    q.Append(3, in);
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_FALSE(q.Peek(4, out));
    EXPECT_FALSE(q.Read(4, out));
    EXPECT_FALSE(q.Skip(4));
    EXPECT_EQ(out[0], 9);
    EXPECT_EQ(q.GetSize(), 3);
    EXPECT_FALSE(q.Append(-1, in));
    EXPECT_FALSE(q.Skip(-1));
    EXPECT_TRUE(q.Peek(3, out));
    EXPECT_EQ(q.GetSize(), 3);
}

TEST(PacketQueue, PushFrontPutsBytesAheadAndStillAcceptsAppends)
{
    CPacketQueue q(40960);
    uint8_t tail[3] = {0xA, 0xB, 0xC};
    q.Append(3, tail);
    auto injected = Pattern(14, 50);
    ASSERT_TRUE(q.PushFront(14, injected.data()));
    EXPECT_EQ(q.GetSize(), 17);
    EXPECT_EQ(q.GetCapacity(), 40960);
    for (int i = 0; i < 40; ++i)
    {
        auto chunk = Pattern(2048, i);
        ASSERT_TRUE(q.Append(2048, chunk.data()));
    }
    std::vector<uint8_t> out(17);
    ASSERT_TRUE(q.Read(17, out.data()));
    EXPECT_TRUE(std::equal(injected.begin(), injected.end(), out.begin()));
    EXPECT_EQ(out[14], 0xA);
    EXPECT_EQ(out[16], 0xC);
    EXPECT_EQ(q.GetSize(), 40 * 2048);
}

// Injected bytes that fit reuse the storage: a long session of injections does not grow
// it. Bytes that do not fit make room for themselves.
TEST(PacketQueue, RepeatedPushFrontsKeepTheStorageWhileTheyFit)
{
    CPacketQueue q(64);
    uint8_t tail[2] = {0xA, 0xB};
    q.Append(2, tail);
    for (int i = 0; i < 10000; ++i)
    {
        auto packet = Pattern(30, i);
        ASSERT_TRUE(q.PushFront(30, packet.data()));
        std::vector<uint8_t> out(30);
        ASSERT_TRUE(q.Read(30, out.data()));
        ASSERT_EQ(out, packet);
    }
    EXPECT_EQ(q.GetCapacity(), 64);
    auto big = Pattern(100, 7);
    ASSERT_TRUE(q.PushFront(100, big.data()));
    EXPECT_EQ(q.GetCapacity(), 64 + 100);
    std::vector<uint8_t> out(102);
    ASSERT_TRUE(q.Read(102, out.data()));
    EXPECT_TRUE(std::equal(big.begin(), big.end(), out.begin()));
    EXPECT_EQ(out[100], 0xA);
    EXPECT_EQ(out[101], 0xB);
}

// The queue's own unread bytes pushed in front of themselves come out twice, intact.
TEST(PacketQueue, PushFrontOfItsOwnBytes)
{
    CPacketQueue q(16);
    uint8_t in[5] = {9, 1, 2, 3, 4};
    q.Append(5, in);
    ASSERT_TRUE(q.Skip(1));
    ASSERT_TRUE(q.PushFront(4, q.Front()));
    uint8_t out[8];
    ASSERT_TRUE(q.Read(8, out));
    const uint8_t expected[8] = {1, 2, 3, 4, 1, 2, 3, 4};
    EXPECT_TRUE(std::equal(out, out + 8, expected));
}

TEST(PacketQueue, SuccessivePushFrontsEndInReverseOrder)
{
    CPacketQueue q(8);
    uint8_t a = 1, b = 2;
    q.PushFront(1, &a);
    q.PushFront(1, &b);
    uint8_t out[2];
    ASSERT_TRUE(q.Read(2, out));
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 1);
}

TEST(PacketQueue, RefusesToGrowPastItsLimit)
{
    CPacketQueue q(16);
    std::vector<uint8_t> chunk(1024);
    EXPECT_FALSE(q.Append(CPacketQueue::kMaxCapacity + 1, chunk.data()));
    EXPECT_EQ(q.GetSize(), 0);
}

// A secret that went out leaves no copy in the storage, whichever way the queue moved
// it about: sent straight away, moved forward to make room, or moved back behind bytes
// pushed in front of it.
TEST(PacketQueue, TheStorageHoldsNoByteOfWhatWasSent)
{
    static constexpr uint8_t kSecret = 0xA5;
    static constexpr uint8_t kOther = 0x3C;
    auto holdsSecret = [](const CPacketQueue& q) {
        return std::count(q.Storage().begin(), q.Storage().end(), kSecret);
    };
    const std::vector<uint8_t> secret(64, kSecret);
    const std::vector<uint8_t> other(20, kOther);

    CPacketQueue sent(64);
    ASSERT_TRUE(sent.Append(40, secret.data()));
    ASSERT_TRUE(sent.Append(10, other.data()));
    ASSERT_TRUE(sent.Skip(40));
    EXPECT_EQ(holdsSecret(sent), 0);
    std::vector<uint8_t> out(10);
    ASSERT_TRUE(sent.Read(10, out.data()));
    EXPECT_EQ(std::count(sent.Storage().begin(), sent.Storage().end(), 0), 64);

    CPacketQueue compacted(64);
    ASSERT_TRUE(compacted.Append(60, secret.data()));
    ASSERT_TRUE(compacted.Skip(50));
    ASSERT_TRUE(compacted.Append(10, other.data())); // the ten unread move to the front
    EXPECT_EQ(compacted.GetCapacity(), 64);
    ASSERT_TRUE(compacted.Skip(10));
    EXPECT_EQ(holdsSecret(compacted), 0);

    CPacketQueue pushed(64);
    ASSERT_TRUE(pushed.Append(50, secret.data()));
    ASSERT_TRUE(pushed.Skip(45));
    ASSERT_TRUE(pushed.PushFront(2, other.data())); // the five unread move back
    ASSERT_TRUE(pushed.Skip(7));
    EXPECT_EQ(holdsSecret(pushed), 0);

    CPacketQueue grown(16);
    ASSERT_TRUE(grown.Append(12, secret.data()));
    ASSERT_TRUE(grown.Append(20, other.data())); // a new, larger storage
    ASSERT_TRUE(grown.Skip(12));
    EXPECT_EQ(holdsSecret(grown), 0);

    CPacketQueue reset(64);
    ASSERT_TRUE(reset.Append(30, secret.data()));
    ASSERT_TRUE(reset.PushFront(64, secret.data())); // too big: a new storage
    ASSERT_TRUE(reset.Skip(94));
    EXPECT_EQ(holdsSecret(reset), 0);
}

// A queue that wipes in batches keeps what was read until WipeConsumed, then holds no
// byte of it, however its bytes were moved in between; the unread bytes stay as they were.
TEST(PacketQueue, BatchedWipeClearsEverythingReadAtOnce)
{
    static constexpr uint8_t kSecret = 0xA5;
    const std::vector<uint8_t> secret(64, kSecret);
    const std::vector<uint8_t> other = Pattern(20, 1);
    auto holdsSecret = [](const CPacketQueue& q) {
        return std::count(q.Storage().begin(), q.Storage().end(), kSecret);
    };
    auto unread = [](CPacketQueue& q) {
        std::vector<uint8_t> out(static_cast<size_t>(q.GetSize()));
        q.Peek(q.GetSize(), out.data());
        return out;
    };
    struct Case
    {
        const char* what;
        // Runs between the first read and the wipe; the unread bytes it should leave.
        std::vector<uint8_t> (*move)(CPacketQueue& q, const std::vector<uint8_t>& other);
    };
    const Case cases[] = {
        {"nothing moved",
         [](CPacketQueue&, const std::vector<uint8_t>& o) { return std::vector<uint8_t>(o.begin(), o.begin() + 10); }},
        {"compacted by an append",
         [](CPacketQueue& q, const std::vector<uint8_t>& o) {
             q.Append(10, o.data() + 10); // the ten unread move to the front
             return o;
         }},
        {"grown by an append",
         [](CPacketQueue& q, const std::vector<uint8_t>& o) {
             std::vector<uint8_t> more(100, 7);
             q.Append(100, more.data());
             std::vector<uint8_t> expected(o.begin(), o.begin() + 10);
             expected.insert(expected.end(), more.begin(), more.end());
             return expected;
         }},
        {"pushed in front of",
         [](CPacketQueue& q, const std::vector<uint8_t>& o) {
             q.PushFront(2, o.data() + 18);
             std::vector<uint8_t> expected(o.begin() + 18, o.end());
             expected.insert(expected.end(), o.begin(), o.begin() + 10);
             return expected;
         }},
    };
    for (const Case& c : cases)
    {
        CPacketQueue q(64);
        q.SetBatchedWipe(true);
        ASSERT_TRUE(q.Append(50, secret.data()));
        ASSERT_TRUE(q.Append(10, other.data()));
        std::vector<uint8_t> out(50);
        ASSERT_TRUE(q.Read(30, out.data()));
        EXPECT_EQ(holdsSecret(q), 50) << c.what << ": read bytes wait for the wipe";
        q.WipeConsumed();
        EXPECT_EQ(holdsSecret(q), 20) << c.what;
        ASSERT_TRUE(q.Skip(20));
        const std::vector<uint8_t> expected = c.move(q, other);
        // The bytes read after the move go with the same wipe, and only they.
        ASSERT_TRUE(q.Skip(3));
        q.WipeConsumed();
        EXPECT_EQ(holdsSecret(q), 0) << c.what;
        EXPECT_EQ(unread(q), std::vector<uint8_t>(expected.begin() + 3, expected.end())) << c.what;
        EXPECT_EQ(std::count(q.Storage().begin(), q.Storage().end(), 0),
                  q.GetCapacity() - static_cast<int64_t>(std::count_if(expected.begin() + 3, expected.end(),
                                                                       [](uint8_t b) { return b != 0; })))
            << c.what;
    }
}
