#pragma once

#include "app/login/CHARACTER_INFO2.h"
#include "ui/UIFrameWnd.h"

#include <functional>
#include <string>
#include <vector>

class UIBitmapButton;
class UIBmpRadioBtn;
class UIDescriptRace;
class UIEditCtrl2;
class UIHairStyleButton;

// The character creation window (278): race (human, or Doram while the service lets it be
// made), sex, 23 hair styles (6 for Doram), 9 hair colours, a preview
// that turns through eight directions, and the name. Make checks the name in order and
// only then copies the new character into the shared record and asks the login mode for
// the creation request (10005); every attempt hands the name (10015) and the template
// (10017) back. Cancel returns to the selection (0 with 10004). The buttons shown
// selected are those of the template the window starts from.
class UINewMakeCharWnd : public UIFrameWnd
{
public:
    // The name field holds as much as the login mode keeps of a typed name.
    static constexpr int kNameFieldLength = 63;
    enum Control
    {
        kMake = 179,
        kCancel = 180,
        kColour = 210,
        kTurnRight = 221,
        kTurnLeft = 222,
        kRace = 199,
        kHairStyle = 519,
        kSex = 520,
    };
    static constexpr int kDoramJob = 4218;
    static constexpr int kHairStyles = 24;
    static constexpr int kColours = 9;
    static constexpr int kColourGroup = 490;

    // What the preview is drawn from: the new character and the direction it faces.
    struct Preview
    {
        int x = 500, y = 228;
        int action = 0;
        int frame = 0;
    };
    // Draws the preview; the world's character drawing fills it at start-up.
    static std::function<void(UIWindow* window, const CHARACTER_INFO2& record, const Preview& preview)> s_drawPreview;

    UINewMakeCharWnd();

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const CHARACTER_INFO2& NewCharacter() const { return m_record; }
    const Preview& GetPreview() const { return m_preview; }
    UIEditCtrl2* NameEdit() const { return m_name; }
    int SelectedHairStyleButton() const { return m_hairSelected; }
    int SelectedColourButton() const { return m_colourSelected; }
    UIBitmapButton* HairStyleButton(int j) const { return m_hairButtons[static_cast<size_t>(j)]; }
    UIBmpRadioBtn* ColourButton(int k) const { return m_colourButtons[static_cast<size_t>(k)]; }
    UIBitmapButton* SexButton(int sex) const { return sex ? m_male : m_female; }
    UIDescriptRace* RaceButton(int race) const { return m_races[race]; }
    int Race() const { return m_race; }

    // The new character as a creation window starts it: the login mode's template (six
    // values, hair colour and style), 100 for the four gauges, level 1, the selected slot
    // and the account's sex.
    static CHARACTER_INFO2 NewTemplate();
    // The checks after the length and link tests: word filter and control bytes, ASCII
    // (service type 1), blanks, the 24-byte limit (the name kept to be shortened) and the reserved
    // names (refused without a word). A name that passes them all becomes the record's
    // and the shared record's, the login mode is asked to make it (10005) and the window
    // goes. Answers whether the attempt is handed back to the mode (HandBack).
    static bool MakeIfNameFits(UIWindow* window, const std::string& name, CHARACTER_INFO2& record);
    // Turns the preview one direction right or left of the eight.
    static void Turn(Preview& preview, bool right);
    // The typed name (10015) and the template (10017) back to the login mode.
    static void HandBack(const std::string& typed, const CHARACTER_INFO2& record);

private:
    void Make();
    void SelectColour(int index);
    void HandBack();
    void ChooseRace(UIWindow* sender);
    void SelectHairStyle(int index);

    void ReloadHairPictures();

    CHARACTER_INFO2 m_record;
    Preview m_preview;
    UIEditCtrl2* m_name = nullptr;
    UIBitmapButton* m_male = nullptr;
    UIBitmapButton* m_female = nullptr;
    UIDescriptRace* m_races[2] = {};
    int m_race = 0;
    std::vector<UIBitmapButton*> m_hairButtons;
    std::vector<UIBmpRadioBtn*> m_colourButtons;
    std::string m_typed;
    int m_hairSelected = -1;
    int m_colourSelected = -1;
};
