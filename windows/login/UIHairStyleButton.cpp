#include "windows/login/UIHairStyleButton.h"

#include "platform/text/CodePage.h"
#include "windows/login/UIHairBitmap.h"

#include <cstdio>

namespace
{

std::string HairStylePicture(const std::string& name)
{
    return platform::AcpLiteral("유저인터페이스\\make_character_ver2\\") + name;
}

} // namespace

std::string UIHairStyleButton::PictureName(int index, int race, int sex)
{
    const char* pattern = nullptr;
    if (race == 0 && index < 23)
        pattern = sex != 0 ? "img_hairStyle%02d.bmp" : "img_hairStyle_girl%02d.bmp";
    else if (race == 1 && index < 6)
        pattern = sex != 0 ? "img_hairStyle_doramBoy%02d.bmp" : "img_hairStyle_doramGirl%02d.bmp";
    if (!pattern || index < 0)
        return "";
    char name[64];
    std::snprintf(name, sizeof name, pattern, index + 1);
    return HairStylePicture(name);
}

void UIHairStyleButton::OnCreate(int cx, int cy)
{
    UIBitmapButton::OnCreate(cx, cy);
    SetFrame();
    // A cell past the race's last style cannot be pressed; it shows the "no style" picture
    // in place of its blank frame, so that the player sees why.
    SetBitmapName(HairStylePicture("img_hairStyle_none.bmp").c_str(), DISABLED, true);
    m_picture = new UIHairBitmap;
    m_picture->Create(36, 37);
    AddChild(m_picture);
    SendMsg(this, kReloadMsg);
}

void UIHairStyleButton::SetFrame()
{
    const char* names[3] = {"bt_hairStyle_normal.bmp", "bt_hairStyle_over.bmp", "bt_hairStyle_select.bmp"};
    // Without its frame pictures the button draws nothing but still takes clicks.
    for (int state = 0; state < 3; ++state)
        SetBitmapName(HairStylePicture(m_selected ? names[2] : names[state]).c_str(), state, true);
    SetButtonState(m_selected ? 2 : 0);
}

int64_t UIHairStyleButton::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kSelectMsg:
        if (m_selected != (a != 0))
        {
            m_selected = a != 0;
            SetFrame();
            Invalidate();
        }
        return 0;
    case kReloadMsg:
    {
        if (!m_picture)
            return 0;
        const std::string name = PictureName(m_index, m_race, m_sex);
        m_picture->SetActive(!name.empty());
        // A style without a picture is no style to choose: its button cannot be pressed.
        m_disabled = name.empty();
        for (int state = 0; state < 3; ++state)
            m_picture->SetBitmapName(name.c_str(), state, true);
        m_picture->SetBitmapName(HairStylePicture("img_hairStyle_none.bmp").c_str(), 3, true);
        Invalidate();
        return 0;
    }
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}
