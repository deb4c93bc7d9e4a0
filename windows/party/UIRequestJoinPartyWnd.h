#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class UIBasicButton;
class UIBitmapButton;
class UICheckBox;
class UIStaticText;
class UITextViewer;
struct PartyJoinRequest;

// The party leader's join request (window 326): who asks, with job icon and level, and
// accept or refuse; refusing with the block box ticked blocks the applicant until the
// program ends. Closing the window refuses. Each answer brings up the next request.
class UIRequestJoinPartyWnd : public UIFrameWnd
{
public:
    static constexpr int kAccept = 536;
    static constexpr int kRefuse = 537;
    static constexpr int kBlockBox = 208;
    static constexpr int kMsgAnswer = 264;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const std::string& RequestText() const { return m_text; }
    int RequestTextY() const { return m_textY; }
    UICheckBox* BlockBox() const { return m_block; }
    UIStaticText* LevelLabel() const { return m_level; }
    UITextViewer* RequestViewer() const { return m_request; }
    UITextViewer* NoteViewer() const { return m_note; }

private:
    void Show(const PartyJoinRequest& request);
    void Answer(bool accept);

    int32_t m_firstId = 0;
    int32_t m_secondId = 0;
    int m_job = 0;
    int m_levelValue = 0;
    std::string m_text;
    int m_textY = 20;
    UITextViewer* m_request = nullptr;
    UITextViewer* m_note = nullptr;
    UIBitmapButton* m_icon = nullptr;
    UIStaticText* m_level = nullptr;
    UICheckBox* m_block = nullptr;
};
