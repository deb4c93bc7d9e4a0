#pragma once

#include "app/login/CHARACTER_INFO2.h"
#include "ui/UIFrameWnd.h"

#include <string>

class UIBitmapEditCtrl;

// The rename window of the character selection (128): the character's name in an edit,
// checked on OK, confirmed by the player and sent to the character server as the rename
// request, the character and the new name kept as the login session's pending rename.
// Message 34 names the character (a = its record, copied at once). Only Enter, the two
// buttons and message 34 are taken; the frame's other messages are not.
class UIChangeNameWnd : public UIFrameWnd
{
public:
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr int kNameBytes = 24;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // True when the name is narrower than limit, a character of code page 949 counting 1
    // for a single byte and 2 for a double byte.
    static bool IsNameWidthBelow(const std::string& name, int limit);

    UIBitmapEditCtrl* NameField() const { return m_name; }
    const CHARACTER_INFO2& Character() const { return m_character; }

private:
    void Request();

    UIBitmapEditCtrl* m_name = nullptr;
    CHARACTER_INFO2 m_character;
    bool m_hasCharacter = false;
};
