#include "windows/hud/UIPlayerHpSpGage.h"

#include "controls/common/ControlBitmaps.h"
#include "windows/hud/UIHpSpGage.h"

#include <string>

namespace
{

std::string GaugePath(const char* name)
{
    return UIPath((std::string("UIRenewal\\PlayerGage\\") + name).c_str());
}

} // namespace

void UIPlayerHpSpGage::OnCreate(int cx, int cy)
{
    m_gauge = new UIHpSpGage;
    m_gauge->Create(cx, cy);
    m_gauge->Move(0, 7);
    m_gauge->SetBackground(GaugePath("gze_bg_char.bmp"));
    m_gauge->SetHpBitmaps(GaugePath("gze_hp_normal_char.bmp"), GaugePath("gze_hp_damage_char.bmp"),
                          GaugePath("gze_hp_damage_deco_char.bmp"));
    m_gauge->m_hpX = 1;
    m_gauge->m_hpY = 1;
    m_gauge->SetSpBitmaps(GaugePath("gze_sp_normal_char.bmp"), GaugePath("gze_sp_highlight_char.bmp"));
    m_gauge->m_spX = 1;
    m_gauge->m_spY = 10;
    AddChild(m_gauge);
}

void UIPlayerHpSpGage::OnDraw()
{
    ClearDC(kTransparentKey);
}

void UIPlayerHpSpGage::SetHpGetters(Getter current, Getter maximum)
{
    m_gauge->m_hp = std::move(current);
    m_gauge->m_maxHp = std::move(maximum);
    m_gauge->Invalidate();
    SendMsg(this, kMsgRefresh);
}

void UIPlayerHpSpGage::SetSpGetters(Getter current, Getter maximum)
{
    m_gauge->m_sp = std::move(current);
    m_gauge->m_maxSp = std::move(maximum);
    m_gauge->Invalidate();
    SendMsg(this, kMsgRefresh);
}

int64_t UIPlayerHpSpGage::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kMsgRefresh)
    {
        if (m_gauge)
            m_gauge->Invalidate();
        Invalidate();
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
