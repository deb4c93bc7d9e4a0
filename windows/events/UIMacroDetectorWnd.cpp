#include "windows/events/UIMacroDetectorWnd.h"

#include "app/net/CVelConnection.h"
#include "contents/CCaptchaPicture.h"
#include "controls/pictures/UICaptchaImage.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>

namespace UIMacroDetectorWndLayout
{

// Colours as the canvas and the text take them: red in the low byte.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | (g << 8) | (b << 16);
}

constexpr uint16_t kAnswerPacket = 0x0A5C;
constexpr int kEscapeMenu = 155;
constexpr int kWarpChoice = 39;
constexpr uint8_t kAlpha = 187;
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kGrey = Rgb(198, 198, 198);
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kNoticeRed = Rgb(255, 35, 35);
constexpr uint32_t kTimerRed = Rgb(255, 0, 0);
constexpr uint32_t kClockBlue = Rgb(35, 35, 255);

// The answer field while a detector window lives: pasting into it is refused.
UIEditCtrl* g_answerField = nullptr;

bool AnswerFieldHasFocus()
{
    return g_answerField && g_windowMgr.GetFocusEdit() == g_answerField;
}

} // namespace UIMacroDetectorWndLayout

UIMacroDetectorWnd::UIMacroDetectorWnd()
{
    // The test takes the screen: no escape menu or warp choice stays beside it.
    g_windowMgr.DeleteWindow(UIMacroDetectorWndLayout::kEscapeMenu);
    g_windowMgr.DeleteWindow(UIMacroDetectorWndLayout::kWarpChoice);
}

UIMacroDetectorWnd::~UIMacroDetectorWnd()
{
    using namespace UIMacroDetectorWndLayout;
    if (g_answerField == m_answer)
    {
        g_answerField = nullptr;
        CLanguage::SetPasteBlocker(nullptr);
    }
}

void UIMacroDetectorWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    using namespace UIMacroDetectorWndLayout;
    m_alphaTarget = kAlpha;
    m_alpha = kAlpha;

    m_image = new UICaptchaImage;
    m_image->Create(220, 90);
    m_image->Move(60, 159);
    AddChild(m_image);

    m_answer = new UIEditCtrl;
    m_answer->Create(200, 16);
    m_answer->Move(45, 262);
    m_answer->m_maxLength = static_cast<int32_t>(kAnswerBytes);
    m_answer->SetBackColor(255, 255, 255);
    m_answer->SetBorderColor(125, 125, 125);
    m_answer->SetTextColor(0, 0, 0, 0);
    AddChild(m_answer);
    g_answerField = m_answer;
    CLanguage::SetPasteBlocker(&AnswerFieldHasFocus);

    UIDialogParts::AddButton(this, kSendId, 253, 261, "btn_get", "OK");
}

void UIMacroDetectorWnd::SetAttempt(int chances, uint32_t limitMs)
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (m_attemptTime != 0)
        m_notice = FormatMsgText(MsgStr(2875), {std::to_string(chances)});
    m_chances = chances;
    m_start = now;
    m_attemptTime = now;
    if (m_firstLimit == 0)
        m_firstLimit = limitMs;
    m_limit = limitMs;
    Invalidate();
}

std::vector<uint8_t> UIMacroDetectorWnd::AnswerPacket(const std::string& answer)
{
    using namespace UIMacroDetectorWndLayout;
    std::vector<uint8_t> packet(2 + kAnswerBytes, 0);
    packet[0] = static_cast<uint8_t>(kAnswerPacket & 0xFF);
    packet[1] = static_cast<uint8_t>(kAnswerPacket >> 8);
    std::copy_n(answer.begin(), std::min(answer.size(), kAnswerBytes), packet.begin() + 2);
    return packet;
}

std::string UIMacroDetectorWnd::ClockText(int64_t remainingMs)
{
    const int64_t seconds = std::max<int64_t>(remainingMs, 0) / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%2lld : %2lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

int UIMacroDetectorWnd::TimerBarWidth(int64_t remainingMs, uint32_t firstLimitMs)
{
    if (remainingMs <= 0 || firstLimitMs == 0)
        return 0;
    const float share = static_cast<float>(remainingMs) / static_cast<float>(firstLimitMs);
    // A later try longer than the first still stays on the track.
    return std::min(kTimerWidth, static_cast<int>(share * static_cast<float>(kTimerWidth)));
}

int64_t UIMacroDetectorWnd::Remaining() const
{
    return static_cast<int64_t>(m_start) + m_limit - platform::Clock::Milliseconds();
}

void UIMacroDetectorWnd::TakePicture()
{
    const CCaptchaPicture& picture = g_macroDetectorPicture;
    if (picture.Picture().empty())
    {
        // A new transfer, or one that gave no picture, leaves none of an earlier one on show.
        if (m_pictureLoaded && m_image)
            m_image->LoadImage(nullptr, 0);
        m_pictureLoaded = false;
        return;
    }
    if (m_pictureLoaded && m_pictureKey == picture.GetKey())
        return;
    m_pictureKey = picture.GetKey();
    m_pictureLoaded = true;
    if (m_image)
        m_image->LoadImage(picture.Picture().data(), picture.Picture().size());
    Invalidate();
}

void UIMacroDetectorWnd::OnProcess()
{
    if (platform::Clock::Milliseconds() > m_start + kNoticeMs)
        m_notice.clear();
    TakePicture();
    // The clock counts every frame.
    Invalidate();
}

void UIMacroDetectorWnd::OnDraw()
{
    using namespace UIMacroDetectorWndLayout;
    ClearDC(kWhite);
    DrawTitleBar(false, "", m_width);
    DrawButtonBar(0, 0, 1);
    FillRect(0, 16, m_width, m_height - 36, kWhite);
    DrawRectFrame(0, 16, m_width, m_height - 36, kGrey);

    const int lines[] = {2883, 2884, 2885};
    for (int i = 0; i < 3; ++i)
        TextOutA(25, 28 + 17 * i, MsgStr(lines[i]), 0, 0, 12, kBlack, true, false);
    if (!m_notice.empty())
        TextOutA(25, 82, m_notice.c_str(), 0, 0, 12, kNoticeRed, true, false);

    FillRect(59, 158, 222, 92, kGrey);
    FillRect(kTimerX, 97, kTimerWidth, 30, kGrey);
    const int64_t remaining = Remaining();
    if (m_attemptTime == 0 || remaining <= 0)
        return;
    FillRect(kTimerX, 97, TimerBarWidth(remaining, m_firstLimit), 30, kTimerRed);
    const std::string clock = ClockText(remaining);
    TextOutRightAligned(280, 138, clock.c_str(), 0, 0, 13, kClockBlue, true);
    const std::string chances = FormatMsgText(MsgStr(2886), {std::to_string(m_chances)});
    TextOutA(60, 138, chances.c_str(), 0, 0, 13, kNoticeRed, true, false);
}

void UIMacroDetectorWnd::SendAnswer()
{
    if (!m_answer)
        return;
    const std::string answer = m_answer->GetText();
    if (answer.empty() || answer == m_lastAnswer)
        return;
    std::vector<uint8_t> packet = AnswerPacket(answer);
    CVelConnection* connection = InstanceCVelConnection();
    if (connection && CVelConnection::GetPacketSize(UIMacroDetectorWndLayout::kAnswerPacket) ==
                          static_cast<int>(packet.size()))
        connection->SendPacket(static_cast<int>(packet.size()), packet.data());
    m_lastAnswer = answer;
    if (g_language)
        g_language->ClearInput();
}

int64_t UIMacroDetectorWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kSendId)
        SendAnswer();
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
