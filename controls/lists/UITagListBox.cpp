#include "controls/lists/UITagListBox.h"

UITagListBox::UITagListBox()
{
    m_selectable = 0;
    m_selected = -1;
}
