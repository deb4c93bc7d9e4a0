#pragma once

#include "actor/CAbleToMakeEffect.h"

#include <cstdint>
#include <string>

struct GROUND_ITEM_INFO;

// An item lying on the ground. Message 4 with its record places it at its cell and
// sub-cell on the ground, picks its identified or unidentified sprite and, when it was
// just dropped, lets it fall from above; its drop effect starts on it, owned by its id so
// the effect finds it among the world's ground items.
class CItem : public CAbleToMakeEffect
{
public:
    static constexpr int kMsgItemAppear = 4; // GROUND_ITEM_INFO
    // A dropped item falls this far (world units, up is negative) in this long.
    static constexpr float kFallHeight = 20.0f;
    static constexpr uint32_t kFallMs = 300;
    // The drop effects of kinds 1..5; 0 for any other kind.
    static int DropEffectId(int kind);

    CItem() = default;

    bool OnProcess() override;
    // The box of the item's sprite as drawn in this frame, picked as a ground item.
    bool GetPickEntry(CActorPickNode::lcPick& out) const override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    const std::string& GetIdText() const { return m_idText; }
    const std::string& GetName() const { return m_name; }
    int GetAmount() const { return m_amount; }
    bool IsIdentified() const { return m_identified; }
    bool IsFalling() const { return m_falling; }
    // The ground height the item lies or lands on.
    float GetGroundY() const { return m_groundY; }

private:
    void Appear(const GROUND_ITEM_INFO& info);
    void StepFall();
    // Starts the effect on the item unless it already shows it; 0 starts nothing.
    void LaunchOnce(int effectId, int& shown);

    std::string m_idText;
    std::string m_name;
    int32_t m_amount = 0;
    bool m_identified = false;
    bool m_falling = false;
    uint32_t m_fallStart = 0;
    float m_groundY = 0.0f;
    int m_dropEffectShown = 0; // the drop effect already started on the item
    int m_itemEffectShown = 0; // the item's own effect already started on it
};
