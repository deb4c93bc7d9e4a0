#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UIComboBoxDefWnd;
class UIListBoxNavi;

// The dress room (259): the player's own figure tried on with other hair colours, hair
// styles, clothes colours and clothes styles, turned in eight directions. The choices come
// from the data scripts once, when the window is made; it is a preview only and sends
// nothing.
class UISecondCostumeWnd : public UIFrameWnd
{
public:
    static constexpr int kWindowId = 259;
    static constexpr int kChoiceList = 331;
    static constexpr int kTurnRight = 221;
    static constexpr int kTurnLeft = 222;
    static constexpr int kCategoryCount = 4;
    // A script that never answers nil stops here.
    static constexpr int kMaxChoices = 1000;

    enum Category
    {
        HAIR_COLOUR = 0,
        HAIR_STYLE = 1,
        CLOTHES_COLOUR = 2,
        CLOTHES_STYLE = 3,
    };

    struct Choice
    {
        std::string name;
        int id = 0;
    };

    // What the preview is drawn with, as the choices and the session give it.
    struct Preview
    {
        int sex = 0;
        int job = 0;
        int clothesStyle = 0;
        int hairStyle = 0;
        std::array<int, 3> headgear{}; // low, top, middle
        int garment = 0;
        int lookFlag = 0;
        int clothesColour = 0;
        int hairColour = 0;
        int direction = 0;
    };

    UISecondCostumeWnd();
    ~UISecondCostumeWnd() override;
    // Redrawn by the session's update pass, which keeps the figure's look current.
    bool WantsCharacterRefresh() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Asks the four script lists for the character's sex and job and selects the
    // character's current look in each.
    void LoadChoices();
    Preview GetPreview() const;

    int GetCategory() const { return m_category; }
    int GetDirection() const { return m_direction; }
    int GetSelection(int category) const { return m_selections[static_cast<size_t>(category)]; }
    const std::vector<Choice>& GetChoices(int category) const { return m_choices[static_cast<size_t>(category)]; }
    UIListBoxNavi* GetList() const { return m_list; }
    UIComboBoxDefWnd* GetCategoryBox() const { return m_categoryBox; }

private:
    void FillList();
    // The id of the category's chosen entry; 0 for an empty list or a selection past it.
    int ChosenId(int category) const;

    UIComboBoxDefWnd* m_categoryBox = nullptr;
    UIListBoxNavi* m_list = nullptr;
    int m_category = HAIR_COLOUR;
    std::array<int, kCategoryCount> m_selections{};
    std::array<std::vector<Choice>, kCategoryCount> m_choices;
    uint32_t m_startTime = 0;
    int m_direction = 0;
};
