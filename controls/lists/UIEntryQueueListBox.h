#pragma once

#include "controls/lists/UIListBox.h"

#include <map>
#include <string>

// The queue list of the entry-queue window: each line is a queue's display name with the
// queue's id behind it. A name already listed is not listed twice. Releasing the button
// over a selected line tells the parent (135 with the box's id and the line).
class UIEntryQueueListBox : public UIListBox
{
public:
    static constexpr int kPickedMsg = 135;

    void OnLBtnUp(int x, int y) override;
    // Remembers the id under the text and lists the text when it is new.
    virtual void AddItemWithId(const char* text, int id);
    // The id behind a line, -1 when the line or its text is unknown.
    virtual int GetIdAt(int index) const;

    std::map<std::string, int> m_idByText;
};
