#pragma once

#include "controls/buttons/UIBitmapButton.h"

#include <cstdint>
#include <functional>

struct CHARACTER_INFO2;
class UIStaticBitmap;

// One character slot of the character select window: the slot pictures of its kind, the
// animated frame while it is the selected slot, the job icon, add-on mark and deletion
// date of the character in it, and on the first slot of an account without characters a
// balloon asking for one. Presses tell the owning window; the owner marks the selection.
class UISlotBmpButton : public UIBitmapButton
{
public:
    static constexpr int kSelectMsg = 13;
    static constexpr int kSlotKindMsg = 426;
    static constexpr int kDoubleClickValue = 179;
    static constexpr int kRightClickValue = 221;
    static constexpr int kAnimFrames = 8;

    explicit UISlotBmpButton(int slot) : m_slotIndex(slot) {}
    // The second argument is not used.
    UISlotBmpButton(int slot, int /*unused*/) : m_slotIndex(slot) {}

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The character of that slot number (-1 none): its job icon shows while the login
    // mode knows it.
    void SetCharIndex(int index);
    // The animation frame shown while selected (0 to 7).
    int AnimFrame() const { return m_animPeriod > 0 ? m_animTick / m_animPeriod : 0; }

    // Where the characters come from: the login mode's list (by slot number) and its count.
    static std::function<const CHARACTER_INFO2*(int slot)> s_findCharacter;
    static std::function<int()> s_characterCount;

    int32_t m_slotIndex;
    uint8_t m_selected = 0;
    // 0 the empty-slot look, 1 the character-slot look.
    int32_t m_slotKind = 0;
    int32_t m_charIndex = -1;
    UIStaticBitmap* m_jobIcon = nullptr;
    int16_t m_animTick = 0;
    int16_t m_animPeriod = 5;

private:
    static const CHARACTER_INFO2* FindCharacter(int slot);
    void DrawFirstCharacterBalloon();
    void DrawCharacterMarks(const CHARACTER_INFO2& info);
    void Tell(int msg, int a, int b);
};
