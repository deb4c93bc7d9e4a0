// The macro detector and captcha packets: pictures received in chunks for the detector
// and the preview windows, the registration answer that starts the chunked upload, the
// detector's verdict and the candidates of the macro reporter.
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "contents/CCaptchaPicture.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPackets.h"
#include "game/mode/CCaptchaUploadSchedule.h"
#include "game/mode/CGameMode.h"
#include "game/mode/CTimeScheduler.h"
#include "game/mode/WindowPacketHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/CalendarClock.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <vector>

namespace CaptchaPackets
{

constexpr uint32_t kCaptchaChatColour = 0x000000FF;
constexpr const char* kMessageTitle = nullptr; // the window manager's own "메시지" title
constexpr uint16_t kPictureReceived = 0x0A5A;

void Box(int msgId)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 0, 0, 0, kMessageTitle, 280, 120);
}

// A window that receives a picture starts afresh for another key, is hidden until the
// picture is whole, and waits for the stated number of bytes.
void BeginPicture(UIWindow* window, CCaptchaPicture& picture, const uint8_t key[4], int length)
{
    const CCaptchaPicture::Key k = CCaptchaPicture::MakeKey(key);
    if (!picture.HasKey(k))
        picture.Reset();
    window->SetShow(0);
    picture.Begin(k, length);
}

void SendPictureReceived()
{
    uint8_t received[2] = {kPictureReceived & 0xFF, kPictureReceived >> 8};
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->SendPacket(sizeof received, received);
}

// Whether the expanded bytes are a picture the windows can show.
bool LoadsAsPicture(const std::vector<uint8_t>& bytes)
{
    CBitmapRes bitmap;
    return !bytes.empty() && bitmap.LoadFromMemory("captcha.bmp", bytes.data(), bytes.size(), 0);
}

// A picture whose chunks are all in expands to a full picture; a stream that does not is
// dropped, and the window shows no picture. The preview shows itself once the last chunk
// is in, whether or not a picture came of it; the detector only redraws (the server's
// first try shows it) and tells the server every time the announced length is reached.
void AppendPicture(int windowId, CCaptchaPicture& picture, const uint8_t key[4], const uint8_t* chunk, size_t size)
{
    UIWindow* window = g_windowMgr.GetWindow(windowId);
    if (!window || !picture.HasKey(CCaptchaPicture::MakeKey(key)))
        return;
    if (!picture.Append(chunk, size))
    {
        // A transfer announced empty ends with its first chunk: nothing to expand, but the
        // detector still reports it received.
        if (windowId == WID_MACRO_DETECTOR && picture.ReachedLength())
            SendPictureReceived();
        return;
    }
    const bool whole = picture.Expand() && (windowId == WID_MACRO_DETECTOR || LoadsAsPicture(picture.Picture()));
    if (!whole)
        picture.Reset();
    if (windowId != WID_MACRO_DETECTOR)
    {
        window->SetShow(1);
        return;
    }
    window->Invalidate();
    SendPictureReceived();
}

} // namespace CaptchaPackets

namespace captcha_packets
{

void RecvMacroDetector(int length, const uint8_t key[4])
{
    if (UIWindow* window = g_windowMgr.MakeWindow(WID_MACRO_DETECTOR))
        CaptchaPackets::BeginPicture(window, g_macroDetectorPicture, key, length);
}

void RecvMacroDetector2(const uint8_t key[4], const uint8_t* chunk, size_t size)
{
    CaptchaPackets::AppendPicture(WID_MACRO_DETECTOR, g_macroDetectorPicture, key, chunk, size);
}

void RecvMacroDetectorResult(CGameMode& mode, int result)
{
    using namespace CaptchaPackets;
    if (result == 0 || result == 1)
    {
        Box(result == 0 ? 2869 : 2870);
        if (CVelConnection* connection = InstanceCVelConnection())
            connection->Disconnect();
        mode.SendMsg(CMode::MSG_QUIT_PROGRAM);
    }
    else if (result == 2)
    {
        g_windowMgr.DeleteWindow(WID_MACRO_DETECTOR);
        g_macroDetectorPicture.Reset();
        Box(2871);
    }
}

void RecvCaptchaRegister(const uint8_t key[4], int result)
{
    using namespace CaptchaPackets;
    if (result == 1)
        WriteChatLine(MsgStr(2882), kCaptchaChatColour, 0);
    if (result != 0)
        return;
    if (!g_windowMgr.GetWindow(WID_CAPTCHA_REGISTER))
    {
        WriteChatLine(MsgStr(2881), kCaptchaChatColour, 0);
        return;
    }
    CTimeScheduler* scheduler = CTimeScheduler::GetInstance();
    const std::vector<uint8_t>& stream = g_captchaRegisterPicture.Stream();
    if (scheduler && !stream.empty())
        scheduler->AddSchedule(new CCaptchaUploadSchedule(platform::CalendarClock::Seconds(), key,
                                                          static_cast<int32_t>(stream.size()), stream.data()));
}

void RecvCaptchaRegisterResult()
{
    UIWindow* window = g_windowMgr.GetWindow(WID_CAPTCHA_REGISTER);
    if (!window)
        return;
    // The register button may be pressed again.
    if (g_windowPacketHooks.captchaRegistered)
        g_windowPacketHooks.captchaRegistered(window);
    window->Invalidate();
    CaptchaPackets::Box(2880);
}

void RecvCaptchaPreview(int result, int length, const uint8_t key[4])
{
    using namespace CaptchaPackets;
    if (result == 1)
        WriteChatLine("wrong captcha ID.", kCaptchaChatColour, 0);
    if (result != 0)
        return;
    UIWindow* window = g_windowMgr.GetWindow(WID_CAPTCHA_PREVIEW);
    if (!window)
        window = g_windowMgr.MakeWindow(WID_CAPTCHA_PREVIEW);
    if (window)
        BeginPicture(window, g_captchaPreviewPicture, key, length);
}

void RecvCaptchaPreview2(const uint8_t key[4], const uint8_t* chunk, size_t size)
{
    CaptchaPackets::AppendPicture(WID_CAPTCHA_PREVIEW, g_captchaPreviewPicture, key, chunk, size);
}

void RecvMacroReporter(const PacketReader& p)
{
    UIWindow* window = g_windowMgr.GetWindow(WID_MACRO_REPORTER);
    if (!window)
        return;
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    for (size_t at = 4; at + 4 <= length; at += 4)
    {
        // Each id as if clicked; adding may not close the window, but look again anyway.
        window = g_windowMgr.GetWindow(WID_MACRO_REPORTER);
        if (!window || !g_windowPacketHooks.addMacroReportActor)
            return;
        g_windowPacketHooks.addMacroReportActor(window, p.I32(at));
    }
    window->Invalidate();
}

} // namespace captcha_packets

void InstallCaptchaPackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    using namespace captcha_packets;
    // The chunk packets: the key at 4, the chunk from 8 to the packet's end.
    const auto chunkOf = [](P p, void (*append)(const uint8_t*, const uint8_t*, size_t)) {
        const size_t length = std::min<size_t>(p.U16(2), p.Size());
        if (length >= 8)
            append(p.Data() + 4, p.Data() + 8, length - 8);
    };
    d.SetHandler(0x0A58, [](CGameMode&, P p) {
        if (p.Size() >= 8)
            RecvMacroDetector(static_cast<int>(p.U16(2)), p.Data() + 4);
    });
    d.SetHandler(0x0A59, [chunkOf](CGameMode&, P p) { chunkOf(p, RecvMacroDetector2); });
    d.SetHandler(0x0A5D, [](CGameMode& m, P p) { RecvMacroDetectorResult(m, p.I32(2)); });
    d.SetHandler(0x0A53, [](CGameMode&, P p) {
        if (p.Size() >= 10)
            RecvCaptchaRegister(p.Data() + 2, p.I32(6));
    });
    d.SetHandler(0x0A55, [](CGameMode&, P) { RecvCaptchaRegisterResult(); });
    d.SetHandler(0x0A6A, [](CGameMode&, P p) {
        if (p.Size() >= 12)
            RecvCaptchaPreview(p.I32(2), static_cast<int>(p.U16(6)), p.Data() + 8);
    });
    d.SetHandler(0x0A6B, [chunkOf](CGameMode&, P p) { chunkOf(p, RecvCaptchaPreview2); });
    d.SetHandler(0x0A6D, [](CGameMode&, P p) { RecvMacroReporter(p); });
}
