#pragma once

#include "session/CompanionRecords.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>

class UIEditCtrl;
class UINormalMB;
struct UIRectInfo;

// What the homunculus, mercenary and pet information windows share: the saved rectangle
// they are given with message 34 (checked, reset when it does not fit, written back when
// they close), the feeding question they own while it is open (every other sender is
// ignored meanwhile), the rename rule of their name fields and the column of combat
// values. Enter does nothing in them.
class UICompanionInfoWnd : public UIFrameWnd
{
public:
    static constexpr int kLayoutMsg = 34;
    static constexpr int kRefreshMsg = 23;
    static constexpr int kRefusalColour = 255;

    // The messages of one rename: too long, the question, and the game-mode message
    // that carries the name to the server.
    struct RenameTexts
    {
        int tooLong;
        int question;
        int modeMsg;
    };

    UICompanionInfoWnd();
    ~UICompanionInfoWnd() override;

    void SaveInfo() override;
    bool ReplaysRecordedPresses() const override { return true; }
    // The shared messages first, then a control's message 6 to OnControl (written to a
    // recording replay first when RecordsControl says so), 23 to Refresh and the rest to
    // OnMessage.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) final;

    UINormalMB* FeedBox() const { return m_feedBox; }
    UIEditCtrl* NameField() const { return m_nameField; }
    // The place a window of the id would take for a saved record.
    const UIRectInfo* SavedRect() const { return m_saved; }

protected:
    virtual void OnControl(UIWindow* sender, intptr_t id, intptr_t value) = 0;
    virtual bool RecordsControl(intptr_t /*id*/) const { return true; }
    virtual void Refresh() { InvalidateAll(); }
    virtual int64_t OnMessage(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
    {
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }

    // A bar of the given class at (x, y) reading a value and its maximum of a session
    // record each time it draws.
    template <typename Bar>
    Bar* AddValueBar(int w, int x, int y, const CompanionStatus& record, int CompanionStatus::*value,
                     int CompanionStatus::*maximum)
    {
        auto* bar = new Bar;
        bar->Create(w, 9);
        bar->Move(x, y);
        const CompanionStatus* source = &record;
        bar->SetSource([source, value] { return static_cast<int64_t>(source->*value); },
                       [source, maximum] { return static_cast<int64_t>(source->*maximum); });
        AddChild(bar);
        return bar;
    }
    // The release question; on OK the game mode gets the command (a = 2), the skill list
    // and this window close and the companion's record is emptied by reset.
    void ConfirmRelease(int question, int modeMsg, int skillList, void (*reset)());
    // Closes the window of the id, or makes it when none was open.
    static void ToggleWindow(int id);
    void OpenFeedBox();
    // The feeding question's answer: when the sender is the open question it is removed
    // and forgotten, and an OK feeds (game-mode message modeMsg with 1) unless an
    // exchange is open, which is told with the refusal instead.
    void TakeFeedAnswer(UIWindow* sender, intptr_t answer, int refusal, int modeMsg);
    // The surface cleared and the homunculus window's background drawn.
    void DrawInfoBackground();
    // The name field at (x, y) holding the name, or the job's name when that is empty.
    void AddNameField(int x, int y, const std::string& name, int job);
    // The rename rule on the name field. The shown name stays until the server's status
    // answer brings the new one: a refused rename never looks accepted.
    void Rename(const RenameTexts& texts, const std::string& currentName);
    void DrawCombatValues(const std::array<int, 8>& stats);
    void Text(int x, int y, const std::string& text, uint32_t colour = 0);
    void TextRight(int x, int y, const std::string& text);
    // A chat line in the refusal colour.
    static void ChatRefusal(int msgId);
    static void SendModeMsg(int msg, intptr_t a);

    UIEditCtrl* m_nameField = nullptr;

private:
    UIRectInfo* m_saved = nullptr;
    UINormalMB* m_feedBox = nullptr;
};
