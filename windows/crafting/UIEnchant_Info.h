#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIWindow.h"

#include <cstdint>
#include <map>
#include <vector>

class UIEnchant_Button;
class UIEnchant_Item;
class UIEnchant_List;
class UITagTextViewer;

// One page of the enchant window (general, confirmed, growth or reset): the target item
// with its four card sockets and their names, up to eight materials with held and needed
// counts, the cost, the result list and the request button. The window tells it what to
// show; the page tells the window of its button (6/179), a socket click (6/199, slot and
// item id) and a chosen row (6/331, the entry). The button enables only while every
// material is held in its count and the money covers the cost.
class UIEnchant_Info : public UIWindow
{
public:
    using Materials = std::map<int32_t, int32_t>;
    struct ResultRow
    {
        int32_t itemId = 0;
        bool available = false;
    };
    static constexpr int kRequestId = 179;
    static constexpr int kSocketId = 199;
    static constexpr int kChosenId = 331;
    static constexpr int kMaterialPictures = 8;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetTargetItem(const ITEM_RECORD& item);
    // The materials (the first eight in item id order are shown, all of them count for the
    // button) and the cost.
    void SetMaterials(const Materials& materials, uint32_t costLow, uint32_t costHigh);
    void SetResultList(const std::vector<ResultRow>& rows, bool locked);
    void ClearMaterials();
    void UpdateButton();
    void SetSocketsLocked(bool locked);
    void Lock();

    // The slot whose socket picture that is; -1 for another window.
    int SlotOf(const UIWindow* picture) const;
    // The item id in a slot's socket picture, 0 without a picture for the slot.
    int SocketItemId(int slot) const;
    uint64_t Cost() const { return m_cost; }
    const Materials& Required() const { return m_required; }

    UIEnchant_Item* m_target = nullptr;
    std::map<int, UIEnchant_Item*> m_sockets;
    std::map<int, UITagTextViewer*> m_labels;
    std::vector<UIEnchant_Item*> m_materials;
    UIEnchant_Button* m_button = nullptr;
    UIEnchant_List* m_list = nullptr;
    int32_t m_selectedSlot = -1;

private:
    uint64_t m_cost = 0;
    Materials m_required;
};
