#pragma once

#include "windows/crafting/UIItemOfferListWnd.h"

#include <array>
#include <cstdint>
#include <vector>

// The repair list (107): the server's repairable items by name. OK answers the chosen
// entry as it came (24 bytes: the inventory index, the item id and what follows), Cancel
// or an empty list the refusal; every press closes the window.
class UIItemRepairWnd : public UIItemOfferListWnd
{
public:
    static constexpr int kEntrySize = 24;
    using RepairEntry = std::array<uint8_t, kEntrySize>;
    static constexpr int kTitleMsg = 812;
    static constexpr int kModeRepair = 174;
    static constexpr uint16_t kStateTag = 22150, kEntryTag = 22152;

    UIItemRepairWnd();
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const std::vector<RepairEntry>& Entries() const { return m_entries; }

protected:
    void Answer(int line) override;
    void Refuse(bool fromCancel) override;
    std::vector<std::vector<uint8_t>> Records() const override;
    void TakeRecord(const uint8_t* record) override;

private:
    std::vector<int> m_indices;
    std::vector<RepairEntry> m_entries;
};
