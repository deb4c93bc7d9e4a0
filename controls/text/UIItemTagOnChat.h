#pragma once

#include "controls/text/UIItemTagCtrl.h"

// The item links of the chat input line: the buttons are children of the focused control,
// and links go in only while a chat line has the focus or the chat input is on.
class UIItemTagOnChat : public UIItemTagCtrl
{
public:
    ~UIItemTagOnChat() override;

    bool CanInsertTag(const std::string& name, int width) override;
    void RemoveTagButton(UIItemTagButton* button) override;
    void PlaceTagButton(UIItemTagButton* button, const std::string& before, int* x) override;
};
