#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform
{

// A message box that does not hold up its caller, so the frame loop keeps running while
// it is open. A box the hook answers, or one shown without a display, has its answer at
// once; a window waits for the user on a thread of its own. Text and title are UTF-8.
class AsyncMessageBox
{
public:
    AsyncMessageBox(const std::string& text, const std::string& title, uint32_t flags);
    // A window still open when the box is dropped stays until the user closes it; its
    // answer is not wanted any more.
    ~AsyncMessageBox();
    AsyncMessageBox(const AsyncMessageBox&) = delete;
    AsyncMessageBox& operator=(const AsyncMessageBox&) = delete;

    // The answer (MessageBoxAnswer), or 0 while the box is open.
    int Answer() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform
