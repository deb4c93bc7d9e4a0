#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The picture gauge of HP over SP: a background, the HP fill (its damage look at a
// quarter or less, with an end strip above 4 %) and the SP fill with its highlight
// strip. Its owner hands it the four value getters and the places of the fills; the
// gauge draws nothing until all four getters are set. Mouse presses, moves and
// releases go on to the parent, so a press on the gauge drags the window it sits in.
class UIHpSpGage : public UIWindow
{
public:
    using Getter = std::function<int64_t()>;

    // One fill of a draw: a bitmap of the gauge stretched to width at (x, y).
    enum class Part
    {
        HpNormal,
        HpDamage,
        HpDamageDeco,
        SpNormal,
        SpHighlight,
    };
    struct Fill
    {
        Part part;
        int x;
        int y;
        int width;
    };

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;

    void SetBackground(const std::string& path) { m_background = path; }
    void SetHpBitmaps(const std::string& normal, const std::string& damage, const std::string& damageDeco);
    void SetSpBitmaps(const std::string& normal, const std::string& highlight);

    // current / maximum clamped to 0..1; 0 with an empty getter or a maximum not above 0.
    double GetHpRatio() const;
    double GetSpRatio() const;
    // The getter's value as "%lld", "0" when the getter is empty.
    std::string* GetHpText(std::string* out) const;
    std::string* GetMaxHpText(std::string* out) const;
    std::string* GetSpText(std::string* out) const;
    std::string* GetMaxSpText(std::string* out) const;

    // The HP fills of ratio r with bitmaps of these widths (-1: the bitmap is missing).
    static std::vector<Fill> PlanHp(double r, int x, int y, int normalWidth, int damageWidth, int decoWidth);
    // The SP fills of ratio s.
    static std::vector<Fill> PlanSp(double s, int x, int y, int normalWidth, int highlightWidth);

    Getter m_hp;
    Getter m_maxHp;
    Getter m_sp;
    Getter m_maxSp;
    std::string m_background;
    std::string m_hpNormal;
    std::string m_hpDamage;
    std::string m_hpDamageDeco;
    int32_t m_hpX = 0;
    int32_t m_hpY = 0;
    std::string m_spNormal;
    std::string m_spHighlight;
    int32_t m_spX = 0;
    int32_t m_spY = 0;

private:
    const std::string& PathOf(Part part) const;
};
