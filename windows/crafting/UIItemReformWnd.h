#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class UIBasicButton;
class UIItemReformDetailBtn;
class UIItemReformDetailMsg;
class UIItemReformList;
class UIItemReformSlot;

// The item reform window (348), opened by the server when the player uses a tool item:
// the inventory items one of the tool's reforms accepts on the right; for the chosen one
// the result, the materials with how many the player has and needs, and the reform's
// information text behind an underlined link. The reform button sends the request once
// every material is there; closing the window, whatever closes it, tells the server.
class UIItemReformWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kWidth = 440;
    static constexpr int kHeight = 260;
    static constexpr int kReformId = 179;
    static constexpr int kCancelId = 196;
    static constexpr int kToolMsg = 23;
    static constexpr int kMaterialSlots = 6;
    static constexpr uint16_t kReformRequest = 0x0B91;
    static constexpr uint16_t kCloseRequest = 0x0B90;

    ~UIItemReformWnd() override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    // 6: a control (196 closes, 179 sends the reform, 331 with b = the chosen record);
    // 23: the tool item id (a); 167 and 168 from the detail link. The server's refusal
    // (message 29 with a text) is not taken up: the window stays as it is.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Shows the reform of the chosen item (null clears the choice).
    void SelectItem(const ITEM_RECORD* item);

    int ToolItemId() const { return m_toolItemId; }
    const ITEM_RECORD* Selected() const { return m_selected ? &*m_selected : nullptr; }
    const ITEM_RECORD& Result() const { return m_result; }
    const std::vector<ITEM_RECORD>& Materials() const { return m_materials; }
    const std::string& Notice() const { return m_notice; }
    const std::string& Information() const { return m_information; }
    bool ReformEnabled() const;
    UIItemReformList* List() const { return m_list; }
    UIItemReformDetailBtn* DetailButton() const { return m_detailButton; }
    const UIItemReformDetailMsg* DetailPopup() const { return m_detailPopup; }

private:
    void SendReform();
    void OpenDetail();
    void CloseDetail();
    void DrawMaterialCounts();

    UIBasicButton* m_reformButton = nullptr;
    UIItemReformList* m_list = nullptr;
    UIItemReformSlot* m_baseSlot = nullptr;
    UIItemReformSlot* m_resultSlot = nullptr;
    std::array<UIItemReformSlot*, kMaterialSlots> m_materialSlots{};
    UIItemReformDetailBtn* m_detailButton = nullptr;
    UIItemReformDetailMsg* m_detailPopup = nullptr;
    int m_toolItemId = 0;
    // A copy of the chosen row: the list rebuilds its rows whenever the tool comes again.
    std::optional<ITEM_RECORD> m_selected;
    ITEM_RECORD m_result;
    std::vector<ITEM_RECORD> m_materials;
    std::string m_information;
    std::string m_notice;
};
