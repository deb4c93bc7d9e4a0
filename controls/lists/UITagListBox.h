#pragma once

#include "controls/text/UITextViewer.h"

// A list of tagged lines read like a text viewer: 18-pixel lines on the skin's colour chip
// (18, 2), texts given with message 29 wrapped into lines with their colour codes, the
// links of a text made into link buttons that message 98 follows. No line can be picked:
// clicks on the text select nothing and tell the owner nothing.
class UITagListBox : public UITextViewer
{
public:
    UITagListBox();
};
