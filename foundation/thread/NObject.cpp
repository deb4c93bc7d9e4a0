#include "foundation/thread/NObject.h"

#include <atomic>

namespace
{

std::atomic<uint32_t> g_lastObjectId{0};

} // namespace

NObject::NObject() : m_id(g_lastObjectId.fetch_add(1) + 1) {}

NObject::~NObject() = default;
