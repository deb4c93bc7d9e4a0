#include "platform/ime/ImeEventTranslator.h"

#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/text/CodePage.h"

#include <algorithm>

namespace platform
{

std::vector<ImeEventTranslator::Message> ImeEventTranslator::OnTextEditing(const std::string& utf8, int cursor)
{
    std::vector<Message> messages;
    InputContext* context = InputContext::Get();
    if (utf8.empty())
    {
        if (m_composing)
        {
            if (context)
                context->composition.clear();
            messages.push_back({WM_IME_COMPOSITION, 0, GCS_COMPSTR});
            messages.push_back({WM_IME_ENDCOMPOSITION, 0, 0});
            m_composing = false;
        }
        return messages;
    }
    if (!m_composing)
    {
        messages.push_back({WM_IME_STARTCOMPOSITION, 0, 0});
        m_composing = true;
    }
    if (context)
    {
        context->composition = CodePage::Utf8ToUtf16(utf8);
        context->cursor = std::clamp(cursor, 0, static_cast<int>(context->composition.size()));
    }
    messages.push_back({WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS});
    return messages;
}

std::vector<ImeEventTranslator::Message> ImeEventTranslator::OnTextInput(const std::string& utf8)
{
    std::vector<Message> messages;
    if (utf8.empty())
        return messages;
    InputContext* context = InputContext::Get();
    if (context)
    {
        context->result = CodePage::Utf8ToUtf16(utf8);
        context->composition.clear();
    }
    if (!m_composing)
        messages.push_back({WM_IME_STARTCOMPOSITION, 0, 0});
    messages.push_back({WM_IME_COMPOSITION, 0, GCS_RESULTSTR});
    messages.push_back({WM_IME_ENDCOMPOSITION, 0, 0});
    m_composing = false;
    return messages;
}

} // namespace platform
