#include "windows/posting/UIConnectTwitterWnd.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/renderer/CRenderer.h"
#include "contents/CCURLMgr.h"
#include "contents/twitter/CTwitterDataMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"
#include "ui/IUIWebBrowser.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"
#include "windows/posting/UIControlRectWnd.h"
#include "windows/posting/UITwitterEditCtrl3.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <list>
#include <vector>

namespace UIConnectTwitterWndParts
{

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kNoImageFill = 0xE7E0DF;
constexpr uint32_t kNoImageText = 0xB3ADAC;
constexpr uint32_t kNoticeText = 0x713C28;
constexpr int kCaptureFull = 2, kCapturePart = 1;
constexpr int kNoticeTextX = 23;

bool SaveScreenRect(const UIConnectTwitterWnd::SaveRect& save, const std::string& file,
                    const UIConnectTwitterWnd::Rect& rect)
{
    if (save)
        return save(file, rect);
    return g_renderer &&
           g_renderer->SaveScreenShotRect(file.c_str(), RECT{rect.left, rect.top, rect.right, rect.bottom}, nullptr, 0);
}

// The comment box's background: the skin's colour chip (6, 1) lightened per channel.
void BoxBackground(int& r, int& g, int& b)
{
    const uint32_t chip = UIFrameWnd::SkinColorChip(6, 1);
    r = std::min(255, static_cast<int>(chip & 0xFF) + 77);
    g = std::min(255, static_cast<int>((chip >> 8) & 0xFF) + 48);
    b = std::min(255, static_cast<int>((chip >> 16) & 0xFF) + 10);
}

// The notice's lines stand right of its caution sign, kNoticeTextX pixels in: they are
// wrapped so that they end inside the window's margin.
int NoticeWidth(int imageWidth)
{
    return imageWidth - UIConnectTwitterWnd::kNoticeIndent - kNoticeTextX;
}

std::string SnsPicture(const char* name)
{
    return UIPath((std::string("sns\\") + name).c_str());
}

} // namespace UIConnectTwitterWndParts

using namespace UIConnectTwitterWndParts;

UIConnectTwitterWnd::UIConnectTwitterWnd() = default;

UIConnectTwitterWnd::~UIConnectTwitterWnd() = default;

UIConnectTwitterWnd::SaveRect& UIConnectTwitterWnd::SaveRectHook()
{
    static SaveRect save;
    return save;
}

int UIConnectTwitterWnd::SendRefusal(bool signedIn, bool hasPicture, bool hasUploadAddress)
{
    if (!signedIn)
        return kNotSignedInMsg;
    if (!hasPicture)
        return kNoPictureMsg;
    if (!hasUploadAddress)
        return kNoAddressMsg;
    return 0;
}

std::filesystem::path UIConnectTwitterWnd::NextCaptureName(
    const std::filesystem::path& folder, int& counter, const std::function<bool(const std::filesystem::path&)>& taken)
{
    // A thousand names past the counter are tried; the counter keeps going past 999.
    for (int tries = 0; tries < 100000; ++tries)
    {
        char name[32];
        std::snprintf(name, sizeof name, "ForSnsscreen%03d.jpg", counter++);
        const std::filesystem::path path = folder / name;
        if (!taken(path))
            return path;
    }
    return {};
}

void UIConnectTwitterWnd::FitImageSize(int& w, int& h)
{
    if (w > kMaxImageW)
    {
        h = static_cast<int>(static_cast<double>(h) * kMaxImageW / w);
        w = kMaxImageW;
    }
    if (h > kMaxImageH)
    {
        w = static_cast<int>(static_cast<double>(w) * kMaxImageH / h);
        h = kMaxImageH;
    }
}

void UIConnectTwitterWnd::LimitMinSize(int& w, int& h)
{
    w = std::max(w, kMinImageW);
    h = std::max(h, kMinImageH);
}

void UIConnectTwitterWnd::OnCreate(int cx, int /*cy*/)
{
    m_close = AddCloseButton("", cx);

    m_comment = new UITwitterEditCtrl3;
    m_comment->Create(300 - 2 * kBoxInset, 88 - 2 * kBoxInset);
    m_comment->m_maxLength = UITwitterEditCtrl3::kLimit;
    int r = 0, g = 0, b = 0;
    BoxBackground(r, g, b);
    m_comment->SetBackColor(r, g, b);
    m_comment->SetTextColor(49, 49, 49, 0);
    AddChild(m_comment);
    g_windowMgr.SetFocusEdit(m_comment);

    const struct
    {
        UIBitmapButton** button;
        int id;
        const char* base;
        int tooltip;
    } buttons[] = {{&m_fullCapture, kFullCaptureId, "btn_capture", 2954},
                   {&m_partCapture, kPartCaptureId, "btn_capturePart", 2955},
                   {&m_send, kSendId, "btn_send", 2956}};
    for (const auto& made : buttons)
    {
        *made.button = UIDialogParts::AddLookButton(this, made.id);
        const std::string base = made.base;
        UIDialogParts::SetButtonLook(*made.button, "sns\\", (base + "_normal.bmp").c_str(), (base + "_over.bmp").c_str(),
                                     (base + "_press.bmp").c_str(), made.tooltip);
    }

    m_linkBox = new UICheckBox;
    m_linkBox->Create(90, 12);
    m_linkBox->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(), " ConnectSns");
    m_linkBox->Resize(90, 12);
    m_linkBox->m_id = kLinkBoxId;
    m_linkBox->SetCheckNoNotify(g_webSignIn.SocialSignIn() ? 1 : 0);
    AddChild(m_linkBox);
    PlaceControls();
}

void UIConnectTwitterWnd::PlaceControls()
{
    const int w = m_width - 2 * kOuter;
    std::list<std::string> lines;
    WrapText(MsgStr(kNoticeMsg), &lines, NoticeWidth(w));
    m_noticeLines = static_cast<int>(lines.size());
    if (m_close)
        m_close->Move(w + 4, 3);
    if (m_comment)
        m_comment->Move((m_width - m_comment->m_width) / 2,
                        m_height - m_comment->m_height - kBoxInset - kBottomArea - kOuter - NoticeHeight() - 1);
    if (m_fullCapture && m_partCapture && m_send)
    {
        m_fullCapture->Move(m_width - 3 * m_fullCapture->m_width - 13, m_height - m_fullCapture->m_height - 4);
        m_partCapture->Move(m_fullCapture->m_x + m_fullCapture->m_width + 4, m_fullCapture->m_y);
        m_send->Move(m_partCapture->m_x + m_partCapture->m_width + 4, m_fullCapture->m_y);
    }
    if (m_linkBox)
        m_linkBox->Move(GetTextWidth(MsgStr(kTitleMsg), 0, 0, 12, false, false) + 11, m_height - 20);
}

void UIConnectTwitterWnd::ResizeToImage(int w, int h)
{
    FitImageSize(w, h);
    LimitMinSize(w, h);
    if (m_comment)
        m_comment->Resize(w - 2 * kBoxInset, kBoxHeight);
    std::list<std::string> lines;
    WrapText(MsgStr(kNoticeMsg), &lines, NoticeWidth(w));
    const int notice = static_cast<int>(lines.size()) * kNoticeLineHeight;
    const int boxHeight = m_comment ? m_comment->m_height : kBoxHeight;
    Resize(w + 2 * kOuter, h + 27 + boxHeight + kBottomArea + notice + 17);
    PlaceControls();
    Move((g_windowMgr.m_screenWidth - m_width) / 2, (g_windowMgr.m_screenHeight - m_height) / 2);
}

void UIConnectTwitterWnd::Chat(int msg, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msg)), colour, 0, 0);
}

void UIConnectTwitterWnd::StartCapture(int mode)
{
    SetShow(0);
    auto* overlay = dynamic_cast<UIControlRectWnd*>(g_windowMgr.MakeWindow(WID_CONTROL_RECT));
    if (!overlay)
    {
        SetShow(1);
        return;
    }
    overlay->m_done = 0;
    overlay->m_mode = mode;
    overlay->Begin();
}

void UIConnectTwitterWnd::CaptureForSns()
{
    namespace fs = std::filesystem;
    if (m_capture.right > m_capture.left && m_capture.bottom > m_capture.top)
    {
        std::error_code ec;
        const fs::path folder = fs::path(g_currentDirectory.empty() ? "." : g_currentDirectory) / "ScreenShot";
        fs::create_directories(folder, ec);
        if (fs::is_directory(folder, ec))
        {
            static int s_counter = 0;
            const fs::path file = NextCaptureName(folder, s_counter, [](const fs::path& path) {
                std::error_code exists;
                return fs::exists(path, exists);
            });
            const bool saved = !file.empty() && SaveScreenRect(SaveRectHook(), file.string(), m_capture);
            // The chat shows text in the client's code page; the path on the disk is UTF-8.
            const std::string line =
                CCURLMgr::FromUtf8(file.string()) + (saved ? " is Saved." : " failed to save");
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kSavedColour, 0, 0);
            if (saved)
            {
                m_imageName = file.string();
                LoadPicture();
                ResizeToImage(m_capture.right - m_capture.left, m_capture.bottom - m_capture.top);
            }
            else
            {
                m_imageName.clear();
                m_picture.reset();
                ResizeToImage(kMinImageW, kMinImageH);
            }
        }
    }
    // The window comes back whatever came of the capture.
    SetShow(1);
    Invalidate();
}

void UIConnectTwitterWnd::LoadPicture()
{
    m_picture.reset();
    std::ifstream in(m_imageName, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = std::make_unique<CBitmapRes>();
    if (!bytes.empty() && picture->LoadFromMemory(m_imageName.c_str(), bytes.data(), bytes.size(), 0))
        m_picture = std::move(picture);
}

void UIConnectTwitterWnd::SetLinkCheck(int state)
{
    if (m_linkBox)
        m_linkBox->SetCheckNoNotify(state);
}

IUIWebBrowser* UIConnectTwitterWnd::OpenBrowser()
{
    int width = kSignInWidth, height = kSignInHeight;
    if (g_renderer)
    {
        width = std::min(width, static_cast<int>(g_renderer->GetWidth()));
        height = std::min(height, static_cast<int>(g_renderer->GetHeight()));
    }
    // Full screen leaves no room for a window inside the game's: the shared page window
    // shows the sign-in.
    if (CRenderSystem::GetInstance().IsFullScreen())
        return g_windowMgr.GetDedicatedWebBrowser(width, height);
    return g_windowMgr.OpenChildWebBrowser(width, height);
}

std::string UIConnectTwitterWnd::SignInAddress(const std::string& userAuthUrl, int accountId, const std::string& token)
{
    return userAuthUrl + "?AID=" + std::to_string(accountId) + "&AuthToken=" + token;
}

void UIConnectTwitterWnd::ToggleLink(int state)
{
    // The connection is forgotten first, whichever way the box went; the box follows the
    // browser's sign-in, which ticks it when the service says it is done.
    g_webSignIn.SetSocialSignIn(false);
    SetLinkCheck(0);
    const CTwitterDataMgr* posting = CTwitterDataMgr::GetInstance();
    const std::string userAuthUrl = posting ? posting->GetUserAuthUrl() : std::string();
    if (userAuthUrl.empty())
    {
        Chat(kNoAddressMsg, kRefusalColour);
        return;
    }
    IUIWebBrowser* browser = OpenBrowser();
    if (!browser)
        return;
    browser->Navigate(SignInAddress(userAuthUrl, g_sessionMgr.m_accountId, g_webSignIn.Token()));
    // Unticked, the service is asked once more and the window goes at once.
    if (state == 0)
    {
        browser->Show(false);
        g_windowMgr.DeleteNativeWindow(browser->Handle());
    }
}

void UIConnectTwitterWnd::Send()
{
    CTwitterDataMgr* posting = CTwitterDataMgr::GetInstance();
    const int refusal =
        SendRefusal(g_webSignIn.SocialSignIn(), !m_imageName.empty(), posting && !posting->GetUploadUrl().empty());
    if (refusal != 0)
    {
        Chat(refusal, refusal == kNoPictureMsg ? kNoPictureColour : kRefusalColour);
        return;
    }
    // The picture lies at a path of the disk (UTF-8); the post takes the client's texts in
    // its code page and turns them into UTF-8 for the service, so the path is handed over
    // in that page and comes back whole. (A folder name the page cannot write fails the
    // post, which then says so.)
    posting->RequestSend(m_comment ? m_comment->GetText() : std::string(), CCURLMgr::FromUtf8(m_imageName));
    SendMsg(this, 6, kCloseButtonId);
}

int64_t UIConnectTwitterWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIConnectSnsWnd::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kFullCaptureId: StartCapture(kCaptureFull); break;
    case kPartCaptureId: StartCapture(kCapturePart); break;
    case kCloseButtonId: g_windowMgr.DeleteWindow(WID_CONNECT_TWITTER); break;
    case kLinkBoxId: ToggleLink(static_cast<int>(b)); break;
    case kSendId: Send(); break;
    default: break;
    }
    return 0;
}

void UIConnectTwitterWnd::OnDraw()
{
    ClearDC(kWhite);
    DrawTitleBar(true, MsgStr(kTitleMsg), m_width);
    DrawButtonBar(2, 0, 1);
    const int boxX = m_comment ? m_comment->m_x : kOuter;
    const int boxTop = m_comment ? m_comment->m_y : m_height;
    const int boxBottom = m_comment ? boxTop + m_comment->m_height : m_height;

    // The picture, fitted and centred above the comment box, or the empty picture area.
    int iw = m_capture.right - m_capture.left, ih = m_capture.bottom - m_capture.top;
    FitImageSize(iw, ih);
    if (!m_imageName.empty() && (iw < 1 || ih < 1))
        m_imageName.clear();
    if (!m_imageName.empty() && m_picture)
        DrawBitmapScaled(m_width / 2 - iw / 2, (boxTop + 17) / 2 - ih / 2 - 1, iw, ih, m_picture.get(), 0);
    else
    {
        FillRect(kOuter, 26, kMinImageW, boxTop - 35, kNoImageFill);
        TextOutCentered(kOuter, 26 + (boxTop - 35) / 2 - 7, MsgStr(kNoImageMsg), kMinImageW, 0, 14, kNoImageText, true);
    }

    // The notice under the comment box, with its pictures.
    const int t = boxBottom + 6;
    const int n = m_noticeLines;
    if (const CBitmapRes* ruroze2 = GetUIBitmap(SnsPicture("img_ruroze2.bmp")))
        DrawBitmap(boxX, t - ruroze2->GetHeight() + 16, ruroze2, 0);
    if (const CBitmapRes* ruroze1 = GetUIBitmap(SnsPicture("img_ruroze1.bmp")))
        DrawBitmap(m_width - ruroze1->GetWidth(), m_height - 21 - ruroze1->GetHeight(), ruroze1, 0);
    if (const CBitmapRes* caution = GetUIBitmap(SnsPicture("ico_caution.bmp")))
        DrawBitmap(boxX, t + n, caution, 0);
    std::list<std::string> lines;
    WrapText(MsgStr(kNoticeMsg), &lines, NoticeWidth(m_width - 2 * kOuter));
    int y = t + n;
    for (const std::string& line : lines)
    {
        TextOutA(boxX + kNoticeTextX, y, line.c_str(), 0, 0, 11, kNoticeText, false, false);
        y += kNoticeLineHeight;
    }

    // The band behind the comment box, in the box's colour.
    int r = 0, g = 0, b = 0;
    BoxBackground(r, g, b);
    FillRect(kOuter, boxTop - 1, m_width - 2 * kOuter, 88,
             static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16);

    if (m_comment)
    {
        if (m_firstDraw)
        {
            m_firstDraw = 0;
            const std::string first = std::string("   #") + MsgStr(kGameNameMsg) + "#Velkaris";
            m_comment->SetText(first.c_str());
            m_comment->SetCaretPos(0);
        }
        if (m_comment->GetTextLength() == 0)
            m_comment->SetText(MsgStr(kEmptyCommentMsg));
    }
    TextOutA(5, m_height - 20, MsgStr(kTitleMsg), 0, 0, 12, 0, false, false);
}
