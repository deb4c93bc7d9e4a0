#include "windows/login/UILoginWnd.h"

#include "app/CClientConfig.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "app/login/CLoginSession.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/lists/UIComboBoxDef2Wnd.h"
#include "controls/text/UIEditCtrl_Custom.h"
#include "controls/text/UIStaticText.h"
#include "foundation/crypto/SecureWipe.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/registry/RegKey.h"
#include "platform/system/Shell.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"
#include "windows/login/UIRPImageWnd2.h"
#include "windows/login/UIVideoWnd.h"

#include <cstring>
#include <string>
#include <tuple>

namespace
{

constexpr const char* kLoginIdPlaceholder = "ID";
constexpr const char* kLoginPasswordPlaceholder = "PASSWORD";
constexpr int kLoginIdBytes = 51;
// The session keeps the account name in 24 bytes.
constexpr size_t kSessionAccountChars = 23;

std::string LoginPicture(const char* name)
{
    return platform::AcpLiteral("유저인터페이스\\login_interface\\") + name;
}

// A bitmap button of the login folder, shown from its pictures only when all three load.
template <class Button>
Button* LoginButton(UIWindow* parent, int id, int x, int y, const char* base, int w, int h, int extraHeight)
{
    auto* button = new Button;
    const std::string name(base);
    UIDialogParts::PlaceButton(parent, button, id, x, y,
                               {LoginPicture((name + "_normal.bmp").c_str()), LoginPicture((name + "_over.bmp").c_str()),
                                LoginPicture((name + "_press.bmp").c_str())},
                               w, h, true, extraHeight);
    return button;
}

CMode* LoginMode()
{
    return g_modeMgr.GetCurMode();
}

void LoginModeMsg(int msg, intptr_t a = 0)
{
    if (CMode* mode = LoginMode())
        mode->SendMsg(msg, a);
}

void LoginButtonSound()
{
    if (g_soundMgr)
        g_soundMgr->PlayWave(platform::AcpLiteral("버튼소리.wav").c_str(), 0, 0, 0);
}

int LoginAsk(int msgId)
{
    return g_windowMgr.ErrorMsg(MsgStr(msgId), 2, 1, 0, 0, nullptr, 280, 120);
}

} // namespace

UILoginWnd::UILoginWnd() = default;

UILoginWnd::~UILoginWnd()
{
    WipePassword();
}

void UILoginWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    if (auto* picture = dynamic_cast<UIRPImageWnd2*>(g_windowMgr.MakeWindow(WID_RP_IMAGE2)))
        picture->SetImage(LoginPicture("bg_login.tga"), 5);
    auto* label = new UIStaticText;
    label->Create(72, 22);
    label->Move(73, 87);
    label->SetFont(0, 11, false, false);
    label->SetTextColor(51, 51, 51);
    label->SetText(MsgStr(3411), 0);
    AddChild(label);

    for (auto [id, x, base, caption] : {std::tuple{kIntroButton, 13, "bt_close", 3431},
                                        std::tuple{kJoinButton, 87, "bt_join", 3414}})
    {
        auto* button = LoginButton<UIBmpTextButton>(this, id, x, 104, base, 72, 20, 2);
        button->m_text = MsgStr(caption);
        button->m_caption = button->m_text;
        for (int state = 0; state < 4; ++state)
            button->SetStateTextStyle(state, 12, 0x313131, true, true, UIBmpTextButton::kCentred,
                                      UIBmpTextButton::kCentred);
    }
    LoginButton<UIBitmapButton>(this, kLoginButton, 192, 32, "bt_start", 96, 40, 0)->m_caption = "Login";
    LoginButton<UIBitmapButton>(this, kCloseButton, 273, 15, "bt_close2", 16, 16, 0)->m_caption = "X";
    m_defaultButtonId = kLoginButton;

    for (UIEditCtrl_Custom** edit : {&m_passwordEdit, &m_idEdit})
    {
        *edit = new UIEditCtrl_Custom;
        (*edit)->Create(153, 16);
        (*edit)->Move(15, edit == &m_idEdit ? 40 : 64);
        (*edit)->m_alignment = UIEditCtrl_Custom::CENTRED;
        (*edit)->SetBackColor(255, 255, 255);
        (*edit)->SetTextColor(156, 156, 156, -1);
        AddChild(*edit);
    }
    m_passwordEdit->SetText(kLoginPasswordPlaceholder);
    m_passwordEdit->m_maskChar = 0;
    LoadSavedAccount();

    m_saveIdBox = new UICheckBox;
    m_saveIdBox->Create(13, 13);
    m_saveIdBox->SetBitmaps(LoginPicture("checkbox_on.bmp").c_str(), LoginPicture("checkbox_off.bmp").c_str());
    m_saveIdBox->Move(56, 85);
    m_saveIdBox->SetCheckNoNotify(m_saveId);
    AddChild(m_saveIdBox);

    // One account class is offered; choosing it (the window's own message 39) sets it.
    m_classCombo = new UIComboBoxDef2Wnd;
    m_classCombo->m_skinSet = 1;
    m_classCombo->m_listHeight = 18;
    m_classCombo->Create(160, 22);
    m_classCombo->Move(13, 10);
    AddChild(m_classCombo);
    m_classCombo->AddItem(MsgStr(3250), 0);
    m_classCombo->SetCurSel(0);
    SendMsg(m_classCombo, 39, 0);
    m_idEdit->m_maxLength = kMaxText;
    m_passwordEdit->m_maxLength = kMaxText;
    const std::string& id = m_idEdit->GetText();
    g_windowMgr.SetFocusEdit(!id.empty() && id != kLoginIdPlaceholder ? m_passwordEdit : m_idEdit);
}

void UILoginWnd::OnDraw()
{
    ClearDC(kTransparentKey);
}

void UILoginWnd::LoadSavedAccount()
{
    platform::RegKey key;
    if (key.Open(platform::kHiveCurrentUser, g_clientConfig.registryKey) != platform::kRegSuccess)
    {
        m_idEdit->SetText("");
        m_passwordEdit->SetText("");
        return;
    }
    uint32_t check = 0;
    m_saveId = key.QueryDword("CHECKSAVE", check) && check == 1 ? 1 : 0;
    std::string saved;
    key.QueryString("ID", saved);
    if (saved.size() > kLoginIdBytes - 1)
        saved.resize(kLoginIdBytes - 1);
    if (!m_saveId)
        return;
    m_idPlaceholder = saved.empty() || saved == kLoginIdPlaceholder;
    if (m_idPlaceholder)
        m_idEdit->SetTextColor(156, 156, 156, -1);
    else
        m_idEdit->SetTextColor(0, 0, 0, -1);
    m_idEdit->SetText(saved == kLoginIdPlaceholder ? kLoginIdPlaceholder : saved.c_str());
    m_passwordEdit->SetText("");
    m_passwordPlaceholder = false;
    m_passwordEdit->m_maskChar = '*';
}

void UILoginWnd::SaveAccount()
{
    if (!m_idEdit)
        return;
    platform::RegKey key;
    if (key.Create(platform::kHiveCurrentUser, g_clientConfig.registryKey) != platform::kRegSuccess)
        return;
    if (m_saveId)
    {
        std::string id = m_idEdit->GetText();
        if (id.size() > kLoginIdBytes - 1)
            id.resize(kLoginIdBytes - 1);
        key.SetString("ID", id);
    }
    else
        key.DeleteValue("ID");
    key.SetDword("CHECKSAVE", m_saveId ? 1 : 0);
    key.SetDword("BITWISE", 1);
}

void UILoginWnd::OnProcess()
{
    if (!m_idEdit || !m_passwordEdit)
        return;
    if (m_idEdit->HasFocus())
    {
        m_idEdit->SetTextColor(0, 0, 0, -1);
        if (m_idPlaceholder)
        {
            if (m_idEdit->GetText() == kLoginIdPlaceholder)
                m_idEdit->SetText("");
            else
                m_idPlaceholder = false;
        }
    }
    else if (m_idEdit->GetText().empty())
    {
        m_idEdit->SetTextColor(156, 156, 156, -1);
        m_idEdit->SetText(kLoginIdPlaceholder);
        m_idPlaceholder = true;
    }
    else if (!m_idPlaceholder)
        m_idEdit->SetTextColor(0, 0, 0, -1);

    // The mask is off only while the edit shows the placeholder word itself, so nothing
    // typed is ever drawn in the clear.
    if (m_passwordEdit->HasFocus())
    {
        // The input method types plain letters here, also while the placeholder is
        // still shown unmasked.
        if (g_language)
            g_language->SetPasswordMode(true);
        m_passwordEdit->SetTextColor(0, 0, 0, -1);
        if (m_passwordPlaceholder && m_passwordEdit->GetText() == kLoginPasswordPlaceholder)
        {
            m_passwordEdit->SetText("");
            m_passwordEdit->m_maskChar = 0;
        }
        else
        {
            m_passwordPlaceholder = false;
            m_passwordEdit->m_maskChar = '*';
        }
    }
    else if (m_passwordEdit->GetText().empty())
    {
        m_passwordPlaceholder = true;
        m_passwordEdit->m_maskChar = 0;
        m_passwordEdit->SetTextColor(156, 156, 156, -1);
        m_passwordEdit->SetText(kLoginPasswordPlaceholder);
    }
    else if (m_passwordPlaceholder && m_passwordEdit->GetText() == kLoginPasswordPlaceholder)
        m_passwordEdit->m_maskChar = 0;
    else
    {
        m_passwordPlaceholder = false;
        m_passwordEdit->m_maskChar = '*';
        m_passwordEdit->SetTextColor(0, 0, 0, -1);
    }
}

void UILoginWnd::WipePassword()
{
    if (m_passwordEdit)
    {
        std::string& text = m_passwordEdit->m_text;
        SecureWipe(text.data(), text.capacity());
        text.clear();
        if (g_windowMgr.GetFocusEdit() == m_passwordEdit && g_language)
            g_language->WipeInput();
    }
}

void UILoginWnd::Login()
{
    LoginButtonSound();
    const bool placeholder = m_passwordPlaceholder && m_passwordEdit->GetText() == kLoginPasswordPlaceholder;
    std::string password = placeholder ? std::string() : m_passwordEdit->GetText();
    std::string id = m_idPlaceholder ? std::string() : m_idEdit->GetText();
    if (password.size() < 6 || id.size() < 4)
    {
        const bool shortId = id.size() < 4;
        const std::string text = UIMessageBox::FillSeconds(MsgStr(shortId ? 3029 : 3030), shortId ? 4 : 6);
        SecureWipe(password.data(), password.size());
        g_windowMgr.ErrorMsg(text.c_str(), 0, 0, 0, 0, nullptr, 280, 120);
        return;
    }
    LoginModeMsg(10037, 38);
    g_loginSession.launcherUserId = id.substr(0, kSessionAccountChars);
    LoginModeMsg(10007, reinterpret_cast<intptr_t>(password.c_str()));
    LoginModeMsg(10008, reinterpret_cast<intptr_t>(id.c_str()));
    LoginModeMsg(10038, reinterpret_cast<intptr_t>(m_accountClass));
    SecureWipe(password.data(), password.size());
    // The edit and the language object held the password too: both are wiped now that the
    // mode has its copy.
    if (g_language)
        g_language->WipeInput();
    WipePassword();
    SaveAccount();
    g_windowMgr.DeleteWindow(m_id);
}

void UILoginWnd::Close()
{
    SaveAccount();
    if (LoginAsk(17) != 182)
        return;
    LoginModeMsg(2);
    g_windowMgr.RemoveWindow(this);
}

void UILoginWnd::Join()
{
    // Every address opens through the shell, which takes only web addresses. The home
    // service sends a player of the partner channel to the sign-up page at once, anyone
    // else to the portal's home page once asked.
    const CSessionOptions* options = g_sessionMgr.Options();
    const bool partner = options && options->channelCopId == 1;
    if (g_serviceType == 0 && !partner)
    {
        if (LoginAsk(3336) != 182)
            return;
        platform::Shell::OpenUrl(kServiceHomePage);
    }
    else
        platform::Shell::OpenUrl(g_clientConfig.registrationWeb);
    g_modeMgr.Quit();
}

int64_t UILoginWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kLoginButton:
            Login();
            break;
        case kSaveIdBox:
            m_saveId = b != 0 ? 1 : 0;
            SaveAccount();
            break;
        case kCloseButton:
            Close();
            break;
        case kJoinButton:
            Join();
            break;
        case kIntroButton:
            UIVideoWnd::PlayOpening();
            break;
        default:
            break;
        }
        return 0;
    case 39:
        if (a == 0 || a == 1)
            m_accountClass = a == 0 ? "G000" : "G007";
        else
        {
            g_windowMgr.ErrorMsg("unknown account class found!", 0, 0, 0, 0, nullptr, 280, 120);
            LoginModeMsg(2);
            g_windowMgr.RemoveWindow(this);
        }
        return 0;
    case 88:
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
