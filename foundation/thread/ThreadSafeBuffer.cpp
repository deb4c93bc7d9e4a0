#include "foundation/thread/ThreadSafeBuffer.h"

#include "foundation/thread/NSyncObject.h"

char* ThreadSafeBuffer::GetBuffer()
{
    NSyncObject guard(m_lock);
    auto& buffer = m_buffers[std::this_thread::get_id()];
    if (!buffer)
        buffer = std::make_unique<char[]>(m_size); // value-initialised: all zero
    return buffer.get();
}
