#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform
{

// Turns the window layer's text-input events (the composition being edited and the
// text committed, both UTF-8) into the input-method messages the language object takes,
// filling the main window's InputContext on the way. Candidate lists are not offered by
// the layer, so no candidate notifications come from here.
class ImeEventTranslator
{
public:
    struct Message
    {
        uint32_t message;
        uintptr_t wParam;
        intptr_t lParam;
    };

    // The composition changed (an empty text ends it); cursor in characters.
    std::vector<Message> OnTextEditing(const std::string& utf8, int cursor);
    // Text was committed: the result of a composition, or typed without one.
    std::vector<Message> OnTextInput(const std::string& utf8);
    bool IsComposing() const { return m_composing; }

private:
    bool m_composing = false;
};

} // namespace platform
