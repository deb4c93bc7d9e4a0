#include "tests/game/ContentPacketsFixture.h"

#include "game/handlers/ContentPackets.h"
#include "game/mode/CTimeScheduler.h"
#include "game/mode/WindowPacketHooks.h"
#include "platform/time/CalendarClock.h"
#include "tests/support/ManualCalendar.h"
#include "ui/UIWindowId.h"

#include "tests/support/CompressedBytes.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScriptedMapServer.h"

#include <zlib.h>

#include <string>
#include <vector>

namespace
{

class CaptchaPackets : public ContentPacketsFixture
{
protected:
    CaptchaPackets()
        : ContentPacketsFixture({WID_CAPTCHA_REGISTER, WID_MACRO_DETECTOR, WID_MACRO_REPORTER, WID_CAPTCHA_PREVIEW})
    {
    }

    static Bytes Picture(size_t size)
    {
        Bytes picture(size);
        for (size_t i = 0; i < size; ++i)
            picture[i] = static_cast<uint8_t>((i * 31) ^ (i >> 7));
        return picture;
    }
    static Bytes Compressed(const Bytes& picture) { return fixtures::Compressed(picture); }
    static Bytes Chunk(uint16_t id, uint32_t key, const Bytes& bytes, size_t from, size_t n)
    {
        PacketWriter w(id);
        w.LengthField().U32(key).Bytes(bytes.data() + from, n);
        return w.Done();
    }
    // The bytes as the server sends them: chunks of at most 1,024 bytes.
    void RunChunks(uint16_t id, uint32_t key, const Bytes& bytes, size_t from, size_t n)
    {
        for (size_t at = from; at < from + n; at += CCaptchaPicture::kChunkSize)
            Run(Chunk(id, key, bytes, at, std::min(CCaptchaPicture::kChunkSize, from + n - at)));
    }
    static UIWindow* Window(int id) { return g_windowMgr.GetWindow(id); }
};

} // namespace

TEST_F(CaptchaPackets, TheDetectorShowsAPictureOnlyWhenItsChunksExpandToAWholePicture)
{
    const Bytes picture = Picture(CCaptchaPicture::kPictureSize);
    Bytes stream = Compressed(picture);
    const size_t half = stream.size() / 2;
    Run(PacketWriter(0x0A58).U16(static_cast<uint32_t>(stream.size())).U32(0xC0FFEE).Done());
    ASSERT_NE(Window(WID_MACRO_DETECTOR), nullptr);
    EXPECT_EQ(Window(WID_MACRO_DETECTOR)->m_show, 0);

    // A chunk of another picture is dropped; a chunk running past the stated length
    // breaks the transfer until the next header.
    RunChunks(0x0A59, 0xBADBAD, stream, 0, half);
    EXPECT_TRUE(g_macroDetectorPicture.Stream().empty());
    RunChunks(0x0A59, 0xC0FFEE, stream, 0, half);
    EXPECT_EQ(Window(WID_MACRO_DETECTOR)->m_show, 0);
    Bytes longer = stream;
    longer.insert(longer.end(), 40, 0xEE);
    RunChunks(0x0A59, 0xC0FFEE, longer, half, longer.size() - half);
    EXPECT_TRUE(g_macroDetectorPicture.Picture().empty());
    RunChunks(0x0A59, 0xC0FFEE, stream, half, stream.size() - half);
    EXPECT_TRUE(g_macroDetectorPicture.Picture().empty());
    Run(PacketWriter(0x0A58).U16(static_cast<uint32_t>(stream.size())).U32(0xC0FFEE).Done());
    RunChunks(0x0A59, 0xC0FFEE, stream, 0, half);
    RunChunks(0x0A59, 0xC0FFEE, stream, half, stream.size() - half);
    // Whole, but still hidden: the server's first try shows the detector.
    EXPECT_EQ(Window(WID_MACRO_DETECTOR)->m_show, 0);
    EXPECT_EQ(g_macroDetectorPicture.Picture(), picture);

    // The same key again starts afresh with the new length.
    Run(PacketWriter(0x0A58).U16(10).U32(0xC0FFEE).Done());
    EXPECT_TRUE(g_macroDetectorPicture.Stream().empty());
    EXPECT_EQ(Window(WID_MACRO_DETECTOR)->m_show, 0);

    // A stream that expands past the largest picture shows nothing.
    const Bytes small = Compressed(Picture(CCaptchaPicture::kPictureSize + 400));
    Run(PacketWriter(0x0A58).U16(static_cast<uint32_t>(small.size())).U32(7).Done());
    RunChunks(0x0A59, 7, small, 0, small.size());
    EXPECT_EQ(Window(WID_MACRO_DETECTOR)->m_show, 0);
    EXPECT_TRUE(g_macroDetectorPicture.Picture().empty());
    const Bytes garbage(64, 0x5A);
    Run(PacketWriter(0x0A58).U16(64).U32(8).Done());
    RunChunks(0x0A59, 8, garbage, 0, garbage.size());
    EXPECT_EQ(Window(WID_MACRO_DETECTOR)->m_show, 0);

    // The verdict "blocked from trying again" closes the detector.
    Run(PacketWriter(0x0A5D).U32(2).Done());
    EXPECT_EQ(Window(WID_MACRO_DETECTOR), nullptr);
    EXPECT_EQ(BoxText(), "m2871");
}

TEST_F(CaptchaPackets, TheDetectorTellsTheServerEachTimeItsStreamIsCompleteEvenWhenItDoesNotExpand)
{
    ScriptedMapServer server;
    server.server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server.server));
    const auto receipts = [&server] {
        size_t n = 0;
        for (const LoopbackServer::Packet& p : server.server.Received())
            n += p.id == 0x0A5A && p.bytes.size() == 2;
        return n;
    };
    const Bytes stream = Compressed(Picture(CCaptchaPicture::kPictureSize));
    Run(PacketWriter(0x0A58).U16(static_cast<uint32_t>(stream.size())).U32(5).Done());
    RunChunks(0x0A59, 5, stream, 0, 10);
    RunChunks(0x0A59, 5, stream, 10, stream.size() - 10);
    ASSERT_TRUE(mapclient::PumpUntil([&] { return receipts() == 1; }));
    const Bytes garbage(64, 0x5A);
    Run(PacketWriter(0x0A58).U16(64).U32(6).Done());
    RunChunks(0x0A59, 6, garbage, 0, garbage.size());
    ASSERT_TRUE(mapclient::PumpUntil([&] { return receipts() == 2; }));
    EXPECT_EQ(Window(WID_MACRO_DETECTOR)->m_show, 0);
    // A picture announced empty is received with its first chunk, though nothing expands.
    Run(PacketWriter(0x0A58).U16(0).U32(9).Done());
    Run(Chunk(0x0A59, 9, garbage, 0, 0));
    ASSERT_TRUE(mapclient::PumpUntil([&] { return receipts() == 3; }));
    mapclient::Close();
}

TEST_F(CaptchaPackets, ThePreviewTakesItsPictureAndAWrongIdIsReported)
{
    const Bytes picture = fixtures::Bmp8(220, 90, Bytes(220 * 90, 3), std::vector<uint32_t>(256, 0x808080), 256);
    const Bytes stream = Compressed(picture);
    Run(PacketWriter(0x0A6A).U32(0).U16(static_cast<uint32_t>(stream.size())).U32(42).Done());
    ASSERT_NE(Window(WID_CAPTCHA_PREVIEW), nullptr);
    EXPECT_EQ(Window(WID_CAPTCHA_PREVIEW)->m_show, 0);
    RunChunks(0x0A6B, 42, stream, 0, stream.size());
    EXPECT_EQ(Window(WID_CAPTCHA_PREVIEW)->m_show, 1);
    EXPECT_EQ(g_captchaPreviewPicture.Picture(), picture);

    // Bytes that expand but are no picture: hidden until the last chunk, then shown all
    // the same, with no picture to take.
    const Bytes noPicture = Compressed(Picture(CCaptchaPicture::kPictureSize));
    ASSERT_GT(noPicture.size(), CCaptchaPicture::kChunkSize);
    Run(PacketWriter(0x0A6A).U32(0).U16(static_cast<uint32_t>(noPicture.size())).U32(41).Done());
    EXPECT_EQ(Window(WID_CAPTCHA_PREVIEW)->m_show, 0);
    RunChunks(0x0A6B, 41, noPicture, 0, CCaptchaPicture::kChunkSize);
    EXPECT_EQ(Window(WID_CAPTCHA_PREVIEW)->m_show, 0);
    RunChunks(0x0A6B, 41, noPicture, CCaptchaPicture::kChunkSize, noPicture.size() - CCaptchaPicture::kChunkSize);
    EXPECT_EQ(Window(WID_CAPTCHA_PREVIEW)->m_show, 1);
    EXPECT_TRUE(g_captchaPreviewPicture.Picture().empty());

    // An announced length of 0 never shows the preview.
    Run(PacketWriter(0x0A6A).U32(0).U16(0).U32(43).Done());
    Run(Chunk(0x0A6B, 43, stream, 0, 0));
    EXPECT_EQ(Window(WID_CAPTCHA_PREVIEW)->m_show, 0);
    Run(PacketWriter(0x0A6A).U32(1).U16(0).U32(0).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"wrong captcha ID."}));

    // The reporter takes the listed actors only while it is open, each whole id in turn.
    ScopedRestore<WindowPacketHooks> hooks{g_windowPacketHooks, WindowPacketHooks()};
    std::vector<int> added;
    g_windowPacketHooks.addMacroReportActor = [&added](UIWindow*, int id) { added.push_back(id); };
    Run(PacketWriter(0x0A6D).LengthField().U32(11).U32(12).Done());
    EXPECT_TRUE(added.empty());
    g_windowMgr.MakeWindow(WID_MACRO_REPORTER);
    Run(PacketWriter(0x0A6D).LengthField().U32(11).U32(12).U16(9).Done());
    EXPECT_EQ(added, (std::vector<int>{11, 12}));
}

TEST_F(CaptchaPackets, ARegisteredPictureGoesToTheMapServerInChunksOneAFrame)
{
    ScriptedMapServer server;
    server.server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server.server));
    testsupport::ManualCalendar calendar(5000);
    const Bytes picture = Picture(2500);
    g_captchaRegisterPicture.SetStream(picture);

    // Without the register window open the answer only prints.
    const Bytes answer = PacketWriter(0x0A53).U32(0x01020304).U32(0).Done();
    server.Push(answer);
    ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(answer.size())));
    map.mode.PollNetwork();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2881"}));

    g_windowMgr.MakeWindow(WID_CAPTCHA_REGISTER);
    server.Push(answer);
    ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(answer.size())));
    map.mode.PollNetwork();
    const auto uploads = [&server] {
        std::vector<LoopbackServer::Packet> out;
        for (const LoopbackServer::Packet& p : server.server.Received())
            if (p.id == 0x0A54)
                out.push_back(p);
        return out;
    };
    CTimeScheduler* scheduler = CTimeScheduler::GetInstance();
    ASSERT_NE(scheduler, nullptr);
    calendar.Advance(2);
    for (size_t frame = 1; frame <= 3; ++frame)
    {
        scheduler->Process();
        ASSERT_TRUE(mapclient::PumpUntil([&] { return uploads().size() == frame; })) << frame;
    }
    scheduler->Process();
    mapclient::PumpUntil([] { return false; }, 100);
    const std::vector<LoopbackServer::Packet> sent = uploads();
    ASSERT_EQ(sent.size(), 3u);
    Bytes joined;
    for (const LoopbackServer::Packet& p : sent)
    {
        ASSERT_GE(p.bytes.size(), 8u);
        EXPECT_LE(p.bytes.size(), 8u + 1024u);
        EXPECT_EQ(static_cast<size_t>(p.bytes[2] | p.bytes[3] << 8), p.bytes.size());
        EXPECT_EQ(Bytes(p.bytes.begin() + 4, p.bytes.begin() + 8), (Bytes{4, 3, 2, 1}));
        joined.insert(joined.end(), p.bytes.begin() + 8, p.bytes.end());
    }
    EXPECT_EQ(joined, picture);
    mapclient::Close();
}
