#pragma once

#include "windows/crafting/UIItemOfferListWnd.h"

#include <cstdint>
#include <vector>

// The manufacture list (79): the products the server offers to make. OK makes the chosen
// product at once for the jobs that add nothing to it, else opens the manufacture window
// (80) on it; Cancel refuses. Every press closes the list.
class UIMakeTargetListWnd : public UIItemOfferListWnd
{
public:
    static constexpr int kTitleMsg = 425;
    static constexpr int kModeMake = 130;
    static constexpr int kProcessMsg = 40;
    static constexpr uint16_t kStateTag = 22050, kEntryTag = 22052;

    UIMakeTargetListWnd();
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The jobs whose products take no additives.
    static bool MakesWithoutAdditives(int job);

protected:
    void Answer(int line) override;
    void Refuse(bool fromCancel) override;
    std::vector<std::vector<uint8_t>> Records() const override;
    void TakeRecord(const uint8_t* record) override;

private:
    void Add(int itemId);

    std::vector<int> m_itemIds;
};
