// The captcha preview window (288) as the server's packets drive it: opened hidden by the
// header, shown with the picture once its last chunk is in, shown empty when the chunks
// give no picture, and closed by its close button.
#include "windows/events/UICaptchaPreviewWnd.h"

#include "app/CModeMgr.h"
#include "app/net/PacketWriter.h"
#include "contents/CCaptchaPicture.h"
#include "controls/pictures/UICaptchaImage.h"
#include "ui/UIWindowId.h"
#include "windows/events/EventWindows.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/CompressedBytes.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/WindowClassTeardown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

using fixtures::Compressed;

class CaptchaPreviewWindow : public ::testing::Test
{
protected:
    CaptchaPreviewWindow()
    {
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        g_windowMgr.SetScreenSize(1024, 768);
        EventWindows::RegisterWindowClasses();
        EventWindows::InstallHooks();
        g_captchaPreviewPicture.Reset();
    }
    ~CaptchaPreviewWindow() override
    {
        g_windowMgr.RemoveAllWindows();
        UnregisterWindowClasses(EventWindows::RegisterWindowClasses);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_captchaPreviewPicture.Reset();
    }
    static UICaptchaPreviewWnd* Preview()
    {
        return dynamic_cast<UICaptchaPreviewWnd*>(g_windowMgr.GetWindow(WID_CAPTCHA_PREVIEW));
    }
    // The server sends the packet; the game mode reads it and the windows run a frame.
    void Arrive(const Bytes& bytes)
    {
        capture.server.Push(bytes);
        ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(bytes.size())));
        map.mode.PollNetwork();
        if (UICaptchaPreviewWnd* w = Preview())
            w->OnProcess();
    }
    void Header(uint32_t key, const Bytes& stream)
    {
        Arrive(PacketWriter(0x0A6A).U32(0).U16(static_cast<uint32_t>(stream.size())).U32(key).Done());
    }
    // The bytes from `from` on, in chunks of at most 1,024 bytes as the server sends them.
    void Chunks(uint32_t key, const Bytes& stream, size_t from, size_t to)
    {
        for (size_t at = from; at < to; at += CCaptchaPicture::kChunkSize)
        {
            PacketWriter w(0x0A6B);
            w.LengthField().U32(key).Bytes(stream.data() + at, std::min(CCaptchaPicture::kChunkSize, to - at));
            Arrive(w.Done());
        }
    }
    static int PictureWidth() { return Preview()->Image()->m_picture.GetWidth(); }

    GameModeOnMap map{{"....", "...."}};
    RequestCapture capture;
};

} // namespace

TEST_F(CaptchaPreviewWindow, ThePictureShowsOnceItsLastChunkIsInAndChunksOfNoPictureShowAnEmptyWindow)
{
    ASSERT_TRUE(capture.connected);
    const Bytes stream = Compressed(fixtures::Bmp8(220, 90, fixtures::Noise(220 * 90), std::vector<uint32_t>(256, 0xFF406080u), 256));
    ASSERT_GT(stream.size(), CCaptchaPicture::kChunkSize);

    Header(42, stream);
    UICaptchaPreviewWnd* w = Preview();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 220);
    EXPECT_EQ(w->m_x, (1024 - 220) / 2);
    EXPECT_EQ(w->m_show, 0);
    const size_t last = stream.size() - 1;
    Chunks(42, stream, 0, last);
    EXPECT_EQ(w->m_show, 0);
    // A chunk of another picture is dropped.
    Chunks(77, stream, last, stream.size());
    EXPECT_EQ(w->m_show, 0);
    Chunks(42, stream, last, stream.size());
    EXPECT_EQ(w->m_show, 1);
    EXPECT_EQ(PictureWidth(), 220);

    // Bytes that are no picture: hidden while they come, shown once they are all in, and
    // the earlier picture is not kept in it.
    const Bytes noPicture = Compressed(Bytes(3000, 0x5A));
    Header(43, noPicture);
    EXPECT_EQ(Preview(), w);
    EXPECT_EQ(w->m_show, 0);
    Chunks(43, noPicture, 0, noPicture.size());
    EXPECT_EQ(w->m_show, 1);
    EXPECT_FALSE(w->HasPicture());
    EXPECT_EQ(PictureWidth(), 0);

    w->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    EXPECT_EQ(Preview(), nullptr);
}
