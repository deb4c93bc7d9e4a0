#include "windows/login/UINewMakeCharWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIDescriptRace.h"
#include "controls/text/UIEditCtrl2.h"
#include "controls/text/UIStaticText.h"
#include "session/CSessionMgr.h"
#include "windows/login/UIDialogParts.h"
#include "windows/login/UIHairStyleButton.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <utility>

std::function<void(UIWindow* window, const CHARACTER_INFO2& record, const UINewMakeCharWnd::Preview& preview)>
    UINewMakeCharWnd::s_drawPreview;

namespace
{

std::string MakeCharPicture(const std::string& name)
{
    return platform::AcpLiteral("유저인터페이스\\make_character_ver2\\") + name;
}

template <class Button>
Button* MakeCharButton(UIWindow* parent, int id, int x, int y, const std::string& base, const char* over,
                       const char* press, int w, int h, const char* normal = "_normal.bmp")
{
    auto* button = new Button;
    UIDialogParts::PlaceButton(parent, button, id, x, y,
                               {MakeCharPicture(base + normal), MakeCharPicture(base + over),
                                MakeCharPicture(base + press)},
                               w, h);
    return button;
}

// The sex buttons' normal pictures: lit for the sex chosen.
void MakeCharSexLook(UIBitmapButton* male, UIBitmapButton* female, int sex)
{
    male->SetBitmapName(MakeCharPicture(sex == 1 ? "bt_male_on.bmp" : "bt_male_off.bmp").c_str(),
                        UIBitmapButton::NORMAL, false);
    female->SetBitmapName(MakeCharPicture(sex == 0 ? "bt_female_on.bmp" : "bt_female_off.bmp").c_str(),
                          UIBitmapButton::NORMAL, false);
    male->Invalidate();
    female->Invalidate();
}

void MakeCharHeading(UIWindow* parent, int y, int msgId)
{
    auto* heading = new UIStaticText;
    heading->Create(100, 15);
    heading->Move(609, y);
    heading->SetFont(0, 11, true, false);
    heading->SetTextColor(64, 64, 64);
    heading->SetText(MsgStr(msgId), 0);
    parent->AddChild(heading);
}

void MakeCharModeMsg(int msg, intptr_t a = 0)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(msg, a);
}

void MakeCharBox(int msgId)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 1, 0, 0, nullptr, 280, 120);
}

std::string MakeCharLower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

UINewMakeCharWnd::UINewMakeCharWnd() : m_record(NewTemplate()) {}

void UINewMakeCharWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    MakeCharButton<UIBitmapButton>(this, kCancel, 768, 9, "bt_close", "_over.bmp", "_press.bmp", 16, 16);
    for (auto [id, x, caption] : {std::tuple{kMake, 616, 3345}, std::tuple{kCancel, 25, 3351}})
    {
        auto* button = MakeCharButton<UIBmpTextButton>(this, id, x, 379, "bt_make", "_over.bmp", "_press.bmp", 150, 30);
        button->m_text = button->m_caption = MsgStr(caption);
        for (int state = 0; state < 3; ++state)
            button->SetStateTextStyle(state, 14, 0x313131, true, true, UIBmpTextButton::kCentred,
                                      UIBmpTextButton::kCentred);
    }
    m_name = new UIEditCtrl2;
    m_name->Create(130, 20);
    m_name->Move(435, 268);
    // The field takes more than a name may hold, so that a name too long is refused with
    // its message rather than cut without a word.
    m_name->m_maxLength = kNameFieldLength;
    AddChild(m_name);
    g_windowMgr.SetFocusEdit(m_name);
    // Opened again after the server refused the name: the name typed is there to change,
    // selected, so that a new one typed takes its place.
    if (auto* mode = dynamic_cast<CLoginMode*>(g_modeMgr.GetCurMode()); mode && *mode->GetNewName())
    {
        m_name->SetText(mode->GetNewName());
        m_name->SelectAll();
    }
    m_male = MakeCharButton<UIBitmapButton>(this, kSex, 437, 59, "bt_male", "_over.bmp", "_press.bmp", 40, 20,
                                            "_off.bmp");
    m_female = MakeCharButton<UIBitmapButton>(this, kSex, 500, 59, "bt_female", "_over.bmp", "_press.bmp", 40, 20,
                                              "_off.bmp");
    MakeCharSexLook(m_male, m_female, m_record.sex);
    MakeCharButton<UIBitmapButton>(this, kTurnLeft, 426, 179, "bt_leftTurn", "_over.bmp", "_press.bmp", 20, 20)
        ->SetToolTip(MsgStr(2174));
    MakeCharButton<UIBitmapButton>(this, kTurnRight, 551, 179, "bt_rightTurn", "_over.bmp", "_press.bmp", 20, 20)
        ->SetToolTip(MsgStr(2175));
    // The race choices; the Doram one shows its "coming soon" picture while the service
    // does not let that race be made.
    for (int race = 0; race < 2; ++race)
    {
        auto* button = new UIDescriptRace(race);
        button->Create(390, 160);
        button->Move(21, race == 0 ? 36 : 202);
        AddChild(button);
        if (!button->Available())
            for (int state = 0; state < 3; ++state)
                button->SetBitmapName(MakeCharPicture("img_doram_comingSoon.bmp").c_str(), state, false);
        m_races[race] = button;
    }
    MakeCharHeading(this, 46, 3346);
    for (int j = 0; j < kHairStyles; ++j)
    {
        auto* button = new UIHairStyleButton(j, m_record.sex);
        button->Create(36, 37);
        button->Move(606 + 38 * (j % 4), 59 + 37 * (j / 4));
        button->m_id = kHairStyle;
        button->m_value = j;
        AddChild(button);
        m_hairButtons.push_back(button);
    }
    MakeCharHeading(this, 287, 3347);
    for (int k = 0; k < kColours; ++k)
    {
        const std::string base = std::string("color") + static_cast<char>('0' + (k + 1) / 10) +
                                 static_cast<char>('0' + (k + 1) % 10);
        // The nine chips are one group of radio buttons: the chosen one stays lit.
        auto* button = new UIBmpRadioBtn;
        button->SetBitmap(MakeCharPicture(base + "_off.bmp").c_str(), 0);
        button->SetBitmap(MakeCharPicture(base + "_over.bmp").c_str(), 1);
        button->SetBitmap(MakeCharPicture(base + "_on.bmp").c_str(), 2);
        if (button->m_width == 0)
            button->Create(24, 20);
        button->Move(619 + 27 * (k % 5), 306 + 24 * (k / 5));
        button->m_value = kColourGroup;
        AddChild(button);
        m_colourButtons.push_back(button);
    }
    // The buttons shown selected are those of the character as it starts.
    SelectHairStyle(std::clamp(m_record.hairStyle - 1, 0, kHairStyles - 2));
    SelectColour(std::clamp<int>(m_record.hairColor, 0, kColours - 1));
    m_defaultButtonId = kMake;
}

void UINewMakeCharWnd::SelectColour(int index)
{
    m_colourSelected = index;
    for (size_t i = 0; i < m_colourButtons.size(); ++i)
        m_colourButtons[i]->SendMsg(this, 13, static_cast<int>(i) == index ? 1 : 0);
}

void UINewMakeCharWnd::SelectHairStyle(int index)
{
    m_hairSelected = index;
    for (size_t j = 0; j < m_hairButtons.size(); ++j)
        m_hairButtons[j]->SendMsg(this, UIHairStyleButton::kSelectMsg, static_cast<int>(j) == index ? 1 : 0);
}

void UINewMakeCharWnd::ReloadHairPictures()
{
    for (UIBitmapButton* button : m_hairButtons)
    {
        static_cast<UIHairStyleButton*>(button)->SetLook(m_race, m_record.sex);
        button->SendMsg(this, UIHairStyleButton::kReloadMsg);
    }
}

void UINewMakeCharWnd::ChooseRace(UIWindow* sender)
{
    const int race = sender == m_races[1] ? 1 : sender == m_races[0] ? 0 : -1;
    if (race < 0 || !m_races[race]->Available())
        return;
    for (UIDescriptRace* button : m_races)
    {
        button->SendMsg(this, UIDescriptRace::kSelectMsg, button == sender ? 1 : 0);
        button->Invalidate();
    }
    m_race = race;
    m_record.hairStyle = 1;
    SelectHairStyle(0);
    ReloadHairPictures();
    m_record.job = race == 0 ? 0 : kDoramJob;
    Invalidate();
}

void UINewMakeCharWnd::OnProcess()
{
    // The chosen race's figure walks through its motions.
    if (UIDescriptRace* chosen = m_races[m_race])
        chosen->Invalidate();
}

void UINewMakeCharWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!DrawBitmap(0, 0, GetUIBitmap(MakeCharPicture("bg_makeBg.bmp")), 0))
        DrawFrameSkin(0, 0, 0, 0);
    TextOutA(44, 17, MsgStr(3355), 0, 0, 12, 0x5F5F5F, true, false);
    if (s_drawPreview)
        s_drawPreview(this, m_record, m_preview);
}

void UINewMakeCharWnd::Make()
{
    const std::string name = m_name->GetText();
    m_typed = name;
    if (name.size() < 4)
    {
        MakeCharBox(21);
        return;
    }
    if (name.find("<ITEML>") != std::string::npos || name.find("</ITEML>") != std::string::npos)
    {
        MakeCharBox(2812);
        return;
    }
    if (MakeIfNameFits(this, name, m_record))
        HandBack();
}

bool UINewMakeCharWnd::MakeIfNameFits(UIWindow* window, const std::string& name, CHARACTER_INFO2& record)
{
    const bool ascii = g_serviceType != 1 || CSessionMgr::IsAsciiText(name.c_str());
    const bool clean = g_textFilter.IsCleanText(name.c_str()) && !CSessionMgr::ContainsControlChar(name);
    const bool spaced = CSessionMgr::IsBlankPadded(name.c_str());
    if (!clean || !ascii)
    {
        if (!clean)
            MakeCharBox(20);
        if (!ascii)
            MakeCharBox(190);
        if (spaced)
            MakeCharBox(199);
        return true;
    }
    if (spaced)
    {
        MakeCharBox(199);
        return true;
    }
    if (name.size() >= 24)
    {
        // The name stays in the field, to be shortened.
        MakeCharBox(531);
        return false;
    }
    const std::string lower = MakeCharLower(name);
    const size_t gm = lower.find("[gm");
    const bool refused = name.find(platform::AcpLiteral("오르바넷")) != std::string::npos ||
                         lower.find("orbanet") != std::string::npos || (gm != std::string::npos && gm < 3);
    if (refused)
        return false;
    // Every check passed: only now does the new character become the shared record.
    std::memset(record.name, 0, sizeof record.name);
    std::memcpy(record.name, name.data(), name.size());
    g_workCharInfo = record;
    MakeCharModeMsg(10005);
    g_windowMgr.RemoveWindow(window);
    return true;
}

void UINewMakeCharWnd::HandBack()
{
    HandBack(m_typed, m_record);
}

void UINewMakeCharWnd::HandBack(const std::string& typed, const CHARACTER_INFO2& record)
{
    MakeCharModeMsg(10015, reinterpret_cast<intptr_t>(typed.c_str()));
    int params[8];
    for (int i = 0; i < 6; ++i)
        params[i] = record.stats[i];
    params[6] = record.hairColor;
    params[7] = record.hairStyle;
    MakeCharModeMsg(10017, reinterpret_cast<intptr_t>(params));
}

void UINewMakeCharWnd::Turn(Preview& preview, bool right)
{
    preview.action = (preview.action + (right ? 7 : 1)) % 8;
}

CHARACTER_INFO2 UINewMakeCharWnd::NewTemplate()
{
    CHARACTER_INFO2 record;
    int params[8] = {5, 5, 5, 5, 5, 5, 0, 1};
    if (auto* mode = dynamic_cast<CLoginMode*>(g_modeMgr.GetCurMode()))
        std::memcpy(params, mode->GetNewParams(), sizeof params);
    record.hp = record.maxHp = record.sp = record.maxSp = 100;
    record.baseLevel = 1;
    record.value94 = 1;
    for (int i = 0; i < 6; ++i)
        record.stats[i] = static_cast<uint8_t>(params[i]);
    record.hairColor = static_cast<int16_t>(params[6]);
    record.hairStyle = static_cast<int16_t>(params[7]);
    record.slot = g_workCharInfo.slot;
    record.sex = static_cast<uint8_t>(g_loginSession.accountSex);
    if (record.sex == 1 && record.hairStyle == 13)
        record.hairStyle = 14;
    return record;
}

int64_t UINewMakeCharWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 13 && (a == 0 || a == 1))
        m_race = static_cast<int>(a);
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kMake:
        Make();
        break;
    case kCancel:
        g_windowMgr.RemoveWindow(this);
        MakeCharModeMsg(0, 10004);
        break;
    case kTurnRight:
    case kTurnLeft:
        Turn(m_preview, a == kTurnRight);
        Invalidate();
        break;
    case kRace:
        ChooseRace(sender);
        break;
    case kHairStyle:
    {
        // Doram characters have six styles, the others 23.
        const size_t styles = CSessionMgr::IsDoramJob(m_record.job) ? 6 : kHairStyles - 1;
        for (size_t j = 0; j < m_hairButtons.size(); ++j)
            if (m_hairButtons[j] == sender && j < styles)
            {
                SelectHairStyle(static_cast<int>(j));
                m_record.hairStyle = static_cast<int16_t>(j + 1);
                Invalidate();
            }
        break;
    }
    case kColour:
        for (size_t k = 0; k < m_colourButtons.size(); ++k)
            if (m_colourButtons[k] == sender)
            {
                SelectColour(static_cast<int>(k));
                m_record.hairColor = static_cast<int16_t>(k);
                Invalidate();
            }
        break;
    case kSex:
        if ((sender == m_male && m_record.sex == 1) || (sender == m_female && m_record.sex == 0))
            break;
        if (sender == m_male || sender == m_female)
        {
            m_record.sex = sender == m_male ? 1 : 0;
            MakeCharSexLook(m_male, m_female, m_record.sex);
            ReloadHairPictures();
            Invalidate();
        }
        break;
    default:
        break;
    }
    return 0;
}
