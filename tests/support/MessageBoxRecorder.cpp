#include "tests/support/MessageBoxRecorder.h"

#include "tests/support/MessageBoxAccess.h"

namespace testsupport
{

MessageBoxRecorder::MessageBoxRecorder()
{
    m_previous = TestAccess<platform::MessageBox>::SetHook([this](const platform::MessageBox::Shown& box) {
        m_boxes.push_back(box);
        return 0;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    TestAccess<platform::MessageBox>::SetHook(m_previous);
}

} // namespace testsupport
