#include "platform/ui/AsyncMessageBox.h"
#include "platform/ui/MessageBox.h"

#include <atomic>
#include <thread>

namespace platform
{

// Shared with the thread that shows the window, which may outlive the box object.
struct AsyncMessageBox::State
{
    std::atomic<int> answer{0};
};

AsyncMessageBox::AsyncMessageBox(const std::string& text, const std::string& title, uint32_t flags)
    : m_state(std::make_shared<State>())
{
    const int answer = MessageBox::AnswerWithoutWindow(text, title, flags);
    if (answer != 0)
    {
        m_state->answer.store(answer);
        return;
    }
    std::thread(
        [state = m_state, text, title, flags]
        {
            const int shown = MessageBox::ShowWindow(text, title, flags);
            state->answer.store(shown != 0 ? shown : MessageBox::DefaultAnswer(flags));
        })
        .detach();
}

AsyncMessageBox::~AsyncMessageBox() = default;

int AsyncMessageBox::Answer() const
{
    return m_state->answer.load();
}

} // namespace platform
