#pragma once

#include "platform/ui/MessageBox.h"

#include <string>
#include <vector>

namespace testsupport
{

// Records every message box shown while it lives; boxes get their default answer.
class MessageBoxRecorder
{
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<platform::MessageBox::Shown>& Boxes() const { return m_boxes; }
    void Clear() { m_boxes.clear(); }

private:
    std::vector<platform::MessageBox::Shown> m_boxes;
    platform::MessageBox::Hook m_previous;
};

} // namespace testsupport
