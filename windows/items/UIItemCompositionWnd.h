#pragma once

#include "windows/items/UIItemIdentifyWnd.h"

// The card list (74): the equipment a card can go into. Message 77 names the card (its
// inventory index), which the title then shows. OK asks the server to put the card into
// the chosen piece (-1 for both when the entry is gone), Cancel tells it none was chosen.
class UIItemCompositionWnd : public UIItemIdentifyWnd
{
public:
    static constexpr int kTitleMsg = 522;
    static constexpr int kMsgCard = 77;
    static constexpr int kComposeMsg = 124;

    void OnCreate(int cx, int cy) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int CardIndex() const { return m_cardIndex; }

protected:
    void OnOk(int selection) override;
    void OnCancel() override;
    ReplayForm Form() const override { return {22350, 22351, 22353, 0x017B}; }
    int WindowId() const override { return WID_ITEM_COMPOSITION; }
    // A replayed list is titled with the card the game mode is inserting, as the list
    // packet titles it.
    void FillFromIndexes(const std::vector<int>& indexes) override;

private:
    int m_cardIndex = 0;
};
