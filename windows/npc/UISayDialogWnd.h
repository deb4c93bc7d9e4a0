#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

class UIBitmapButton;
class UITagTextViewer;
struct UIRectInfo;

// Window 16: the NPC's talk during a scripted conversation. The server's texts go into a
// tagged text viewer; the next and close buttons it asks for line up from the right edge
// and answer through the game mode (22 continue, 89 close) with the NPC id. A next or
// close click within 300 ms of the last NPC answer click is dropped. While the mail
// composer is open the window answers every message with message 2730 only.
class UISayDialogWnd : public UIFrameWnd
{
public:
    static constexpr int kAnswerButtonId = 213;

    UISayDialogWnd() = default;
    ~UISayDialogWnd() override;

    void Resize(int cx, int cy) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    UITagTextViewer* m_viewer = nullptr;
    std::list<UIBitmapButton*> m_buttons;
    int m_answerMsg = 0;
    uint32_t m_npcId = 0;
    UIRectInfo* m_info = nullptr;
    int m_clearOnNextText = 0;
    // The texts the viewer holds, one per text added (the viewer joins them to lay them out).
    std::vector<std::string> m_texts;

private:
    std::vector<UIBitmapButton*> m_retired;

    void AddText(const char* text, uint32_t npcId, intptr_t viewerArg);
    void AddButton(int id, const char* base);
    void RemoveButton(int id);
    void Press(int id, intptr_t value, intptr_t c, intptr_t d);
    void Restore(const uint8_t* state, size_t size);
};
