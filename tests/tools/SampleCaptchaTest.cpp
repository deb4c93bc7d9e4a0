// The sample server's captcha registration and macro report: every answer has the length
// the client expects, the upload is confirmed only once the announced size is in whole
// chunks of the right key, and the reporter opens with the made-up players listed.
#include "tools/localserver/SampleCaptcha.h"

#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

Bytes RegisterRequest(const char* word, uint32_t size)
{
    PacketWriter w(0x0A52);
    Bytes field(16, 0);
    for (size_t i = 0; word[i] && i < field.size(); ++i)
        field[i] = static_cast<uint8_t>(word[i]);
    return w.Bytes(field.data(), field.size()).U16(size).Done();
}

Bytes ChunkRequest(uint32_t key, size_t n)
{
    const Bytes data(n, 0x3C);
    return PacketWriter(0x0A54).LengthField().U32(key).Bytes(data.data(), data.size()).Done();
}

} // namespace

TEST(SampleCaptcha, AnUploadIsConfirmedOnceItsAnnouncedSizeIsInAndBrokenOnesAreDropped)
{
    ASSERT_EQ(RegisterRequest("abcd", 1).size(), static_cast<size_t>(CVelConnection::GetPacketSize(0x0A52)));
    SampleCaptcha captcha;
    const Bytes open = SampleCaptcha::OpenRegister();
    EXPECT_EQ(open.size(), static_cast<size_t>(CVelConnection::GetPacketSize(0x0AE2)));
    EXPECT_EQ(PacketReader(open).U8(2), 2u);

    // An empty word or size is refused (result 1).
    EXPECT_EQ(PacketReader(captcha.Register(RegisterRequest("", 100))).U32(6), 1u);
    EXPECT_EQ(PacketReader(captcha.Register(RegisterRequest("abcd", 0))).U32(6), 1u);
    EXPECT_TRUE(captcha.Chunk(ChunkRequest(SampleCaptcha::kUploadKey, 10)).empty());

    const Bytes go = captcha.Register(RegisterRequest("abcd", 2500));
    ASSERT_EQ(go.size(), static_cast<size_t>(CVelConnection::GetPacketSize(0x0A53)));
    EXPECT_EQ(PacketReader(go).U32(2), SampleCaptcha::kUploadKey);
    EXPECT_EQ(PacketReader(go).U32(6), 0u);
    EXPECT_TRUE(captcha.Chunk(ChunkRequest(SampleCaptcha::kUploadKey + 1, 1024)).empty()); // another key
    EXPECT_TRUE(captcha.Chunk(ChunkRequest(SampleCaptcha::kUploadKey, 1024)).empty());
    EXPECT_TRUE(captcha.Chunk(ChunkRequest(SampleCaptcha::kUploadKey, 1024)).empty());
    const Bytes done = captcha.Chunk(ChunkRequest(SampleCaptcha::kUploadKey, 452));
    ASSERT_EQ(done.size(), static_cast<size_t>(CVelConnection::GetPacketSize(0x0A55)));
    EXPECT_EQ(PacketReader(done).U16(0), 0x0A55u);
    // Nothing more is expected after the last chunk.
    EXPECT_TRUE(captcha.Chunk(ChunkRequest(SampleCaptcha::kUploadKey, 1)).empty());

    // A chunk past the size or over 1,024 bytes ends the upload unconfirmed.
    for (const size_t bad : {size_t{1025}, size_t{600}})
    {
        captcha.Register(RegisterRequest("abcd", 500));
        EXPECT_TRUE(captcha.Chunk(ChunkRequest(SampleCaptcha::kUploadKey, bad)).empty()) << bad;
        EXPECT_TRUE(captcha.Chunk(ChunkRequest(SampleCaptcha::kUploadKey, 500)).empty()) << bad;
    }
}

TEST(SampleCaptcha, TheReporterOpensWithTheSuspectsListed)
{
    const std::vector<Bytes> packets = SampleCaptcha::OpenReporter();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(PacketReader(packets[0]).U16(0), 0x0AE2u);
    EXPECT_EQ(PacketReader(packets[0]).U8(2), 3u);
    const PacketReader list(packets[1]);
    EXPECT_EQ(list.U16(0), 0x0A6Du);
    ASSERT_EQ(list.U16(2), packets[1].size());
    ASSERT_EQ(packets[1].size(), 4 + 4 * std::size(SampleCaptcha::kSuspects));
    for (size_t i = 0; i < std::size(SampleCaptcha::kSuspects); ++i)
        EXPECT_EQ(list.U32(4 + 4 * i), SampleCaptcha::kSuspects[i].id);
}
