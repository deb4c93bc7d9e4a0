#include "tests/support/MessageBoxRecorder.h"

namespace testsupport
{

MessageBoxRecorder::MessageBoxRecorder()
{
    m_previous = platform::MessageBox::SetHook([this](const platform::MessageBox::Shown& box) {
        m_boxes.push_back(box);
        return 0;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    platform::MessageBox::SetHook(m_previous);
}

} // namespace testsupport
