#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <vector>

class UIListBox;
struct UIRectInfo;

// Window 17: the menu an NPC offers. Each entry of the server's list is a line, except
// the ones carrying the hidden-choice marker (message 666), which keep their number; an
// entry "^nItemID^" and an item code shows the item's name. OK (or Enter, or a double
// click) answers the chosen line's 1-based number in the server's list, Cancel 255
// through the game mode. While the mail composer is open every message prints 2730 only.
class UIChooseWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;

    UIChooseWnd() = default;

    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    // The line an entry shows: the item's name for an item code, else the text itself.
    static std::string EntryLine(const char* text);

    int m_entryCounter = -1;
    std::vector<int> m_indexTable;
    UIListBox* m_list = nullptr;
    uint32_t m_npcId = 0;
    UIRectInfo* m_info = nullptr;

private:
    void AddEntry(const char* text);
    void Answer(int id, intptr_t b, intptr_t c, intptr_t d);
    void Restore(const uint8_t* state, size_t size);
};
