#pragma once

#include "controls/buttons/UIBitmapButton.h"

class UIHairBitmap;

// A hair-style button of the creation window: the frame pictures, shown selected or not
// (message 13), and over them the picture of its style for the race and sex it has
// (message 40 reloads it). Human styles run 1 to 23 and Doram styles 1 to 6: the buttons
// beyond show the "no style" picture and take no press.
class UIHairStyleButton : public UIBitmapButton
{
public:
    static constexpr int kSelectMsg = 13;
    static constexpr int kReloadMsg = 40;

    UIHairStyleButton(int index, int sex) : m_index(index), m_sex(sex) {}

    void OnCreate(int cx, int cy) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The race and sex whose picture the next message 40 loads.
    void SetLook(int race, int sex)
    {
        m_race = race;
        m_sex = sex;
    }
    bool IsSelected() const { return m_selected; }
    UIHairBitmap* Picture() const { return m_picture; }
    // The picture's name for the style, race and sex; empty when the button shows none.
    static std::string PictureName(int index, int race, int sex);

private:
    void SetFrame();

    int m_index;
    int m_sex;
    int m_race = 0;
    UIHairBitmap* m_picture = nullptr;
    bool m_selected = false;
};
