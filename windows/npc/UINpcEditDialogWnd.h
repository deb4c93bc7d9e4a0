#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

class UIEditCtrl;

// Window 56: an NPC asks the player for a number. One edit field (at most 12 bytes,
// "0" selected at first) and OK, which is also Enter; there is no cancel, the window
// ends with its answer. OK with an empty field does nothing; otherwise the value of the
// leading digits (a minus sign allowed) goes to the game mode's message 99 and the window
// closes. While the mail composer is open the window takes no message at all.
class UINpcEditDialogWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* m_edit = nullptr;
    int32_t m_npcId = -1;

protected:
    // The edit field at (15, 22) of (width - 77) x 16 on light grey, focused and
    // selected, and the OK button; the NPC id is none yet.
    void CreateParts(int maxLength, const char* text, int editId);
    // Message 28 stores the NPC id; false for any other message.
    bool TakeNpcId(int msg, intptr_t a);

private:
    void Answer(int id, intptr_t b, intptr_t c, intptr_t d);
};
