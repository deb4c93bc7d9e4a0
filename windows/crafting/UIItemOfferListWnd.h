#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <vector>

class UIListBox;

// What the repair, manufacture and weapon-refine lists share: the list with OK and
// Cancel, the moves of the selection, the presses (OK on a selected line answers it, OK
// on an empty list or Cancel refuses, OK with lines but no selection does nothing; every
// answer closes the window) and the replay state of one record per line.
class UIItemOfferListWnd : public UIFrameWnd
{
public:
    UIItemOfferListWnd(int windowId, int titleMsg, uint16_t stateTag, uint16_t recordTag, size_t recordSize);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIListBox* List() const { return m_list; }

protected:
    // The chosen line's answer; the refusal (fromCancel: Cancel, else OK on an empty list).
    virtual void Answer(int line) = 0;
    virtual void Refuse(bool fromCancel) = 0;
    // The replay record of each line, and a line back from one (exactly recordSize bytes).
    virtual std::vector<std::vector<uint8_t>> Records() const = 0;
    virtual void TakeRecord(const uint8_t* record) = 0;

    UIListBox* m_list = nullptr;

private:
    void Press(int id, intptr_t selection);

    int m_windowId;
    int m_titleMsg;
    uint16_t m_stateTag;
    uint16_t m_recordTag;
    size_t m_recordSize;
};
