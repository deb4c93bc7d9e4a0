#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

class UITextViewer;

// The confirmation of a move to one of the guild's castles: the cost text, OK (182) sends
// the move request for the castle and closes, Cancel (183) closes. A top-level window of
// its own, not modal and not tied to the guild window; Enter and Escape do nothing here.
class UIAgitMessageBox : public UIFrameWnd
{
public:
    static constexpr int kOkId = 182;
    static constexpr int kCancelId = 183;
    static constexpr int kGameMsgMove = 315;

    // Creates the box at cx x cy with the text and its two buttons.
    void Build(const std::string& text, int cx, int cy);
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    uint16_t m_castleId = 0;

private:
    UITextViewer* m_viewer = nullptr;
    std::string m_text;
};
