#pragma once

#include "windows/items/UIItemIdentifyWnd.h"

#include <cstdint>
#include <vector>

// The making list (94), titled "LIST": the item ids the player can make, each added by
// the address of its 32-bit id (message 31), with the making mode (message 34). OK asks
// the server to make the chosen item (the arrow request in mode 2, the general one with
// the mode otherwise), Cancel tells it none was chosen. Every other message, Enter and
// Escape included, answers 0.
class UIMakingArrowListWnd : public UIItemIdentifyWnd
{
public:
    static constexpr int kArrowMode = 2;
    static constexpr int kMakeArrowMsg = 153;
    static constexpr int kMakeItemMsg = 207;
    static constexpr uint16_t kStateBegin = 22100, kStateEnd = 22101, kStateMode = 22102, kStateItem = 22103;

    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    int Mode() const { return m_mode; }

protected:
    void OnOk(int selection) override;
    void OnCancel() override;
    std::string DrawnTitle() const override { return "LIST"; }
    ReplayForm Form() const override { return {kStateBegin, kStateEnd, 0, 0}; }
    bool RestoreBlock(uint16_t tag, const uint8_t* data, size_t size) override;
    // The entry of the selection goes in the fourth value of the recorded press.
    int SelectionSlot() const override { return 3; }

private:
    void Send(int itemId);

    int16_t m_mode = 0;
};
