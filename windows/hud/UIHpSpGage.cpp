#include "windows/hud/UIHpSpGage.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace
{

// At or below this share HP shows its damage look; SP above it gets its end strip.
constexpr double kLowShare = 0.04;
// At or below this share HP shows its damage look with the end strip.
constexpr double kDamageShare = 0.25;

double Ratio(const UIHpSpGage::Getter& current, const UIHpSpGage::Getter& maximum)
{
    if (!current || !maximum)
        return 0.0;
    const int64_t max = maximum();
    if (max <= 0)
        return 0.0;
    return std::clamp(static_cast<double>(current()) / static_cast<double>(max), 0.0, 1.0);
}

std::string* Text(const UIHpSpGage::Getter& getter, std::string* out)
{
    if (!getter)
    {
        *out = "0";
        return out;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%" PRId64, getter());
    *out = buffer;
    return out;
}

int Width(const CBitmapRes* bitmap)
{
    return bitmap ? bitmap->GetWidth() : -1;
}

int Trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

} // namespace

void UIHpSpGage::SetHpBitmaps(const std::string& normal, const std::string& damage, const std::string& damageDeco)
{
    m_hpNormal = normal;
    m_hpDamage = damage;
    m_hpDamageDeco = damageDeco;
}

void UIHpSpGage::SetSpBitmaps(const std::string& normal, const std::string& highlight)
{
    m_spNormal = normal;
    m_spHighlight = highlight;
}

double UIHpSpGage::GetHpRatio() const
{
    return Ratio(m_hp, m_maxHp);
}

double UIHpSpGage::GetSpRatio() const
{
    return Ratio(m_sp, m_maxSp);
}

std::string* UIHpSpGage::GetHpText(std::string* out) const
{
    return Text(m_hp, out);
}

std::string* UIHpSpGage::GetMaxHpText(std::string* out) const
{
    return Text(m_maxHp, out);
}

std::string* UIHpSpGage::GetSpText(std::string* out) const
{
    return Text(m_sp, out);
}

std::string* UIHpSpGage::GetMaxSpText(std::string* out) const
{
    return Text(m_maxSp, out);
}

std::vector<UIHpSpGage::Fill> UIHpSpGage::PlanHp(double r, int x, int y, int normalWidth, int damageWidth,
                                                 int decoWidth)
{
    std::vector<Fill> fills;
    // Without its damage picture the HP part is left out whatever the share.
    if (damageWidth < 0)
        return fills;
    if (r <= kDamageShare)
    {
        const int w = Trunc(damageWidth * r);
        if (w > 0)
            fills.push_back({Part::HpDamage, x, y, w});
        if (r > kLowShare && decoWidth >= 0)
        {
            const int d = Trunc(decoWidth * kLowShare);
            fills.push_back({Part::HpDamageDeco, x + w - d, y, d});
        }
        return fills;
    }
    if (normalWidth >= 0)
        fills.push_back({Part::HpNormal, x, y, Trunc(normalWidth * r)});
    return fills;
}

std::vector<UIHpSpGage::Fill> UIHpSpGage::PlanSp(double s, int x, int y, int normalWidth, int highlightWidth)
{
    std::vector<Fill> fills;
    if (normalWidth < 0)
        return fills;
    const int w = Trunc(normalWidth * s);
    fills.push_back({Part::SpNormal, x, y, w});
    if (s > kLowShare && highlightWidth >= 0)
    {
        const int d = Trunc(highlightWidth * kLowShare);
        fills.push_back({Part::SpHighlight, x + w - d, y, d});
    }
    return fills;
}

const std::string& UIHpSpGage::PathOf(Part part) const
{
    switch (part)
    {
    case Part::HpNormal: return m_hpNormal;
    case Part::HpDamage: return m_hpDamage;
    case Part::HpDamageDeco: return m_hpDamageDeco;
    case Part::SpNormal: return m_spNormal;
    case Part::SpHighlight: return m_spHighlight;
    }
    return m_spHighlight;
}

void UIHpSpGage::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!m_hp || !m_maxHp || !m_sp || !m_maxSp)
        return;
    DrawBitmap(0, 0, GetUIBitmap(m_background), 1);
    std::vector<Fill> fills = PlanHp(GetHpRatio(), m_hpX, m_hpY, Width(GetUIBitmap(m_hpNormal)),
                                     Width(GetUIBitmap(m_hpDamage)), Width(GetUIBitmap(m_hpDamageDeco)));
    const std::vector<Fill> sp =
        PlanSp(GetSpRatio(), m_spX, m_spY, Width(GetUIBitmap(m_spNormal)), Width(GetUIBitmap(m_spHighlight)));
    fills.insert(fills.end(), sp.begin(), sp.end());
    for (const Fill& fill : fills)
        if (const CBitmapRes* bitmap = GetUIBitmap(PathOf(fill.part)); bitmap && fill.width > 0)
            DrawBitmapScaled(fill.x, fill.y, fill.width, bitmap->GetHeight(), bitmap, 1);
}

void UIHpSpGage::OnLBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDown(x + m_x, y + m_y);
}

void UIHpSpGage::OnMouseMove(int x, int y)
{
    if (m_parent)
        m_parent->OnMouseMove(x + m_x, y + m_y);
}

void UIHpSpGage::OnLBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnUp(x + m_x, y + m_y);
}
