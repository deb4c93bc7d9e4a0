#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>

struct EntryQueueRecord;
struct UIRectInfo;
class UIEntryQueueListBox;
class UIStaticText;

// The battle-field queue list (157): the queues the data lists on the left, the chosen
// queue's picture and seven information rows on the right, and the buttons that apply
// alone, with the party or with the guild, and open the help. Choosing a line makes its
// queue the manager's current queue; an apply button checks the player's situation in a
// fixed order (the first refusal shows its box and ends it), asks for confirmation and
// sends the application. Its place is kept in the "BATTLEFIELDWNDINFO" record. Enter and
// Escape do nothing here.
class UIEntryQueueWnd : public UIFrameWnd
{
public:
    static constexpr int kApplyAloneId = 0;
    static constexpr int kApplyPartyId = 1;
    static constexpr int kApplyGuildId = 2;
    static constexpr int kHelpId = 3;
    static constexpr int kCloseId = 4;
    static constexpr int kRows = 7;
    static constexpr int kSelectMsg = 135;
    static constexpr int kLayoutMsg = 34;
    // The status that holds a new application back for about a minute.
    static constexpr int kReapplyWaitStatus = 668;

    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    // 6: a control (a = its id); 34: the saved rectangle record (a); 135: a line chosen
    // (b = its index). Every message answers 0.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Makes the queue current and fills the value rows from it.
    void ShowQueue(const EntryQueueRecord& record);
    // A yes/no box of the current queue's shown name and the text: whether it was
    // answered yes. False without a current queue.
    bool Confirm(const std::string& text);
    // The list's selected line.
    int GetSelectedRow() const;

    UIEntryQueueListBox* List() const { return m_list; }
    const UIStaticText* RowLabel(int row) const { return m_rowLabels[static_cast<size_t>(row)]; }
    const UIStaticText* RowValue(int row) const { return m_rowValues[static_cast<size_t>(row)]; }

private:
    void Apply(int buttonId);
    // The message id of the first check that refuses the application, 0 when none does.
    int Refusal(int buttonId) const;

    std::array<UIStaticText*, kRows> m_rowLabels{};
    std::array<UIStaticText*, kRows> m_rowValues{};
    UIEntryQueueListBox* m_list = nullptr;
    UIRectInfo* m_windowInfo = nullptr;
};
