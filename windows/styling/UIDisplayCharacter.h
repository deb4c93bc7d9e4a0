#pragma once

#include "ui/UIWindow.h"

#include <array>
#include <cstdint>
#include <string>

class UIBitmapButton;

// The preview of the styling shop: the player's own figure wearing one complete look
// (hair style and colour, cloth colour, body style, robe and the three headgear view ids,
// with the shop items behind the headgear), the arrows that step through the catalogue's
// hair styles and cloth colours, the turn buttons, the button that restores the look worn
// now and the one that keeps the look as a favourite. Previews inside saved-style slots
// have no buttons.
class UIDisplayCharacter : public UIWindow
{
public:
    static constexpr int kPrevHairStyle = 445;
    static constexpr int kNextHairStyle = 446;
    static constexpr int kPrevClothColour = 349;
    static constexpr int kNextClothColour = 350;
    static constexpr int kFavourite = 351;
    static constexpr int kRefresh = 180;
    static constexpr int kTurnLeft = 222;
    static constexpr int kTurnRight = 221;

    // Headgear positions, in the order of the catalogue's accessory tables.
    enum Position
    {
        TOP = 0,
        MID = 1,
        BOTTOM = 2,
    };

    struct Look
    {
        int robe = 0;
        int hairStyle = 0;
        int bodyStyle = 0;
        int hairColour = 0;
        int clothColour = 0;
        std::array<int, 3> headgear{}; // view ids by Position
        bool operator==(const Look&) const = default;
    };

    UIDisplayCharacter() = default;
    explicit UIDisplayCharacter(bool noArrows) : m_noArrows(noArrows) {}

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Slot, direction, the look and the accessory items of the other preview.
    void CopyStyle(const UIDisplayCharacter& other);
    // The look becomes the one worn now; direction and accessory items stay.
    void ResetToCurrentLook();
    // The look the session keeps for the player.
    static Look CurrentLook();

    // The next and the previous goods value of the table after value, as the step arrows
    // take them; value unchanged for an empty table.
    static int StepNext(const std::string& table, int value);
    static int StepPrev(const std::string& table, int value);

    // The goods value a style category prices: hair colour, hair style, cloth colour, the
    // accessory item of a headgear position, body style; 0 outside 1 to 7.
    int GetGoods(int category) const;

    void SetSelectedShadow(bool selected);
    void SetShadowPos(int x, int y)
    {
        m_shadowX = x;
        m_shadowY = y;
    }
    const std::string& GetShadowName() const { return m_shadowName; }
    UIBitmapButton* GetFavouriteButton() const { return m_favourite; }

    Look m_look;
    std::array<int, 3> m_accessoryItems{}; // shop item ids by Position, 0 none
    int m_slot = 0;
    int m_direction = 0;

private:
    void CreateButtons();
    void SaveAsFavourite();

    bool m_noArrows = false;
    std::string m_shadowName = "shadow_chr_off.bmp";
    int m_shadowX = 32;
    int m_shadowY = 76;
    uint32_t m_startTime = 0;
    UIBitmapButton* m_favourite = nullptr;
};
