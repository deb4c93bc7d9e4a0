#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

// The item-obtain notice (58): a strip without a title bar that names an item the player
// picked up or received, with its icon and amount, and closes itself five seconds after
// the last item it was told of. The mouse passes through it. The pickup handlers send, in
// order: message 76 (identified flag), 36 (amount, item id text) and 34 (the record).
class UINotifyItemObtainWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgIdentified = 76;
    static constexpr int kMsgItem = 36;
    static constexpr int kMsgRecord = 34;
    static constexpr uint32_t kShowMs = 5000;

    bool CanHitTest() override { return false; }
    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnProcess() override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The strip's width for a line of the text width: text + 54, rounded up by a further
    // 28 unless a multiple of 28, at least 34.
    static int WidthForText(int textWidth);
    const std::string& LineText() const { return m_lineText; }

private:
    std::string m_iconName;
    std::string m_lineText;
    uint32_t m_displayTime = 0;
    ITEM_RECORD m_item;
    int m_identified = 0;
};
