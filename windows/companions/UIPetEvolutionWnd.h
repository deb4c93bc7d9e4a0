#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <utility>
#include <vector>

class UITextButton;

// The pet evolution confirmation (261): both pets' pictures and names, the materials the
// recipe needs with their counts, and OK, which checks the inventory and the pet's
// accessory before sending the evolution request (0x09FB).
class UIPetEvolutionWnd : public UIFrameWnd
{
public:
    static constexpr int kWindowId = 261;
    static constexpr int kSetPetsMsg = 142;
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr uint16_t kRequest = 0x09FB;
    // The request carries 16-bit lengths: at most this many materials fit in one.
    static constexpr size_t kMaxMaterials = (0xFFFF - 8) / 4;

    ~UIPetEvolutionWnd() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The request for the materials as the inventory holds them; empty (with the chat
    // line said) when a material is short or the pet wears an accessory.
    std::vector<uint8_t> BuildRequest();
    void BuildControls();

    const std::vector<std::pair<int, int>>& Materials() const { return m_materials; }
    const std::vector<UITextButton*>& MaterialButtons() const { return m_materialButtons; }

private:
    void DrawPet(int eggItem, bool right);
    void RemoveButtons();

    std::vector<UITextButton*> m_materialButtons;
    std::vector<UITextButton*> m_petButtons;
    int m_petEgg = -1;
    int m_evolvedEgg = -1;
    std::vector<std::pair<int, int>> m_materials;
};
