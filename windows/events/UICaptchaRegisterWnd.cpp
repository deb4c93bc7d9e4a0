#include "windows/events/UICaptchaRegisterWnd.h"

#include "app/net/CVelConnection.h"
#include "contents/CCaptchaPicture.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/pictures/UICaptchaImage.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/file/CFile.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/FolderUtil.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/fs/Path.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>

namespace UICaptchaRegisterWndLayout
{

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0x00000000;
// Chat lines of this window: red, as COLORREF.
constexpr uint32_t kChatRed = 0x000000FF;
constexpr int kYes = 182;

void ChatLine(const char* text)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text), kChatRed, 0, 0);
}

int Box(const std::string& text, int kind)
{
    return g_windowMgr.ErrorMsg(text.c_str(), kind, 0, 0, 0, platform::AcpLiteral("메시지").c_str(), 280,
                                120);
}

bool LessIgnoringCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) {
                                            return std::tolower(static_cast<unsigned char>(x)) <
                                                   std::tolower(static_cast<unsigned char>(y));
                                        });
}

} // namespace UICaptchaRegisterWndLayout

UICaptchaRegisterWnd::~UICaptchaRegisterWnd()
{
    // The data goes with the window; an upload already running keeps its own copy.
    g_captchaRegisterPicture.Reset();
}

void UICaptchaRegisterWnd::OnCreate(int cx, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton(nullptr, cx);

    m_folderLabel = new UIStaticText;
    m_folderLabel->Create(240, 16);
    m_folderLabel->Move(25, 27);
    AddChild(m_folderLabel);
    const std::string folder = platform::Path::CurrentDirectory() + "\\" + kFolder;
    m_folderLabel->SetTextEllipsis(folder.c_str());

    m_picture = new UICaptchaImage;
    m_picture->Create(kPictureWidth, kPictureHeight);
    m_picture->Move(35, 81);
    AddChild(m_picture);

    m_fileList = new UIComboBoxDefWnd;
    m_fileList->m_listHeight = 80;
    m_fileList->m_edgeRed = m_fileList->m_edgeGreen = m_fileList->m_edgeBlue = 100;
    m_fileList->m_fillRed = m_fileList->m_fillGreen = m_fileList->m_fillBlue = 232;
    m_fileList->Create(240, 18);
    m_fileList->Move(25, 53);
    AddChild(m_fileList);
    for (const std::string& name : ListPictures(kFolder))
        m_fileList->AddItem(name, 0);

    m_answer = new UIEditCtrl;
    m_answer->Create(200, 16);
    m_answer->Move(30, 183);
    m_answer->m_maxLength = static_cast<int32_t>(kAnswerBytes);
    m_answer->SetBackColor(255, 255, 255);
    m_answer->SetBorderColor(0, 0, 0);
    m_answer->m_plainBackground = 0;
    m_answer->SetTextColor(0, 0, 0, 0);
    AddChild(m_answer);

    m_ok = UIDialogParts::AddButton(this, kOkId, 238, 181, "btn_ok", "OK");
    m_ok->SetBitmapName(UIPath("btn_ok_dis.bmp").c_str(), UIBitmapButton::DISABLED, false);
}

void UICaptchaRegisterWnd::OnDraw()
{
    using namespace UICaptchaRegisterWndLayout;
    ClearDC(0xFFFF00FF);
    FillRoundRect(0, 0, m_width, m_height, kWhite);
    DrawTitleBar(true, "", m_width);
    DrawRectFrame(34, 80, kPictureWidth + 2, kPictureHeight + 2, kBlack);
}

std::vector<std::string> UICaptchaRegisterWnd::ListPictures(const char* folder)
{
    std::vector<std::string> names;
    ListFilesToVector(names, folder, "*.bmp");
    // A folder's listing comes in no set order: the names are shown sorted without regard
    // to case, so that the list keeps one order from run to run.
    std::stable_sort(names.begin(), names.end(), UICaptchaRegisterWndLayout::LessIgnoringCase);
    return names;
}

std::vector<uint8_t> UICaptchaRegisterWnd::CompressPicture(const std::vector<uint8_t>& file)
{
    if (file.empty() || file.size() > CCaptchaPicture::kPictureSize)
        return {};
    uLongf size = compressBound(static_cast<uLong>(file.size()));
    std::vector<uint8_t> out(size);
    if (compress(out.data(), &size, file.data(), static_cast<uLong>(file.size())) != Z_OK || size == 0 ||
        size > kMaxCompressedSize)
        return {};
    out.resize(size);
    return out;
}

std::vector<uint8_t> UICaptchaRegisterWnd::RegisterPacket(const std::string& answer, size_t compressedSize)
{
    std::vector<uint8_t> packet(kRegisterPacketSize, 0);
    packet[0] = static_cast<uint8_t>(kRegisterPacket & 0xFF);
    packet[1] = static_cast<uint8_t>(kRegisterPacket >> 8);
    std::copy_n(answer.begin(), std::min(answer.size(), kAnswerBytes), packet.begin() + 2);
    packet[18] = static_cast<uint8_t>(compressedSize & 0xFF);
    packet[19] = static_cast<uint8_t>((compressedSize >> 8) & 0xFF);
    return packet;
}

size_t UICaptchaRegisterWnd::CompressedSize() const
{
    return g_captchaRegisterPicture.Stream().size();
}

void UICaptchaRegisterWnd::SetOkDisabled(bool disabled)
{
    if (!m_ok)
        return;
    m_ok->m_disabled = disabled;
    m_ok->Invalidate();
    Invalidate();
}

void UICaptchaRegisterWnd::PickFile(const std::string& name)
{
    using namespace UICaptchaRegisterWndLayout;
    m_pickedName = name;
    if (name.empty())
        return;
    const std::string path = std::string(kFolder) + name;
    CFile file;
    if (!file.Open(path.c_str(), 0, false, true))
        return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.GetBuffer());
    const std::vector<uint8_t> data(bytes, bytes + file.GetSize());
    CBitmapRes bitmap;
    if (data.empty() || !bitmap.LoadFromMemory(path.c_str(), data.data(), data.size(), 0))
        return;
    if (bitmap.GetWidth() != kPictureWidth || bitmap.GetHeight() != kPictureHeight)
    {
        ChatLine("image size error");
        return;
    }
    std::vector<uint8_t> compressed = CompressPicture(data);
    if (compressed.empty())
    {
        // Too large for the receivers, or it does not compress: the earlier picture stays.
        ChatLine("compress data size error");
        return;
    }
    g_captchaRegisterPicture.Reset();
    g_captchaRegisterPicture.SetStream(compressed);
    if (m_picture)
    {
        m_picture->LoadImage(data.data(), data.size());
        m_picture->Invalidate();
    }
    Invalidate();
}

void UICaptchaRegisterWnd::Register()
{
    using namespace UICaptchaRegisterWndLayout;
    const std::string answer = m_answer ? m_answer->GetText() : std::string();
    if (answer.size() < kMinAnswerBytes)
    {
        Box(MsgStr(2872), 0);
        return;
    }
    if (m_pickedName.empty())
    {
        Box(MsgStr(2874), 0);
        return;
    }
    const size_t compressedSize = CompressedSize();
    if (compressedSize == 0)
    {
        ChatLine("compress data size error");
        return;
    }
    if (Box(FormatMsgText(MsgStr(2873), {answer}), 2) != kYes)
        return;
    SetOkDisabled(true);
    std::vector<uint8_t> packet = RegisterPacket(answer, compressedSize);
    CVelConnection* connection = InstanceCVelConnection();
    if (connection && CVelConnection::GetPacketSize(kRegisterPacket) == static_cast<int>(packet.size()))
        connection->SendPacket(static_cast<int>(packet.size()), packet.data());
    if (g_language)
        g_language->ClearInput();
}

int64_t UICaptchaRegisterWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                      intptr_t d)
{
    if (msg == 6 && a == kCloseButtonId)
    {
        g_windowMgr.DeleteWindow(WID_CAPTCHA_REGISTER);
        return 0;
    }
    if (msg == 6 && a == kOkId)
        Register();
    else if (msg == UIComboBoxDefWnd::kChoiceMsg && sender && sender == m_fileList)
        PickFile(m_fileList->GetText());
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
