#pragma once

#include "controls/text/UIItemTagCtrl.h"

#include <string>
#include <vector>

// The item links of a mail body: the buttons are children of the mail composer window
// (264) and follow the body's wrapped lines.
class UIItemTagOnMail : public UIItemTagCtrl
{
public:
    static constexpr int kComposer = 264;
    static constexpr int kBodyEdit = 486;

    ~UIItemTagOnMail() override;

    bool CanInsertTag(const std::string& name, int width) override;
    void ShowTagButton(UIItemTagButton* button) override;
    void RemoveTagButton(UIItemTagButton* button) override;
    void PlaceTagButton(UIItemTagButton* button, const std::string& before, int* x) override;

    void SetBodyLines(const std::vector<std::string>& lines) { m_bodyLines = lines; }

    std::vector<std::string> m_bodyLines;

private:
    static UIEditCtrl* BodyEdit();
    static int FirstVisibleLine(UIEditCtrl& body);
};
