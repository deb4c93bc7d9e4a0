#include "platform/ime/InputContext.h"

namespace platform
{
namespace
{

InputContext g_context;

} // namespace

bool InputContext::s_available = true;

InputContext* InputContext::Get()
{
    return s_available ? &g_context : nullptr;
}

void InputContext::Cancel()
{
    composition.clear();
    cursor = 0;
    candidates.clear();
    candidateSelection = 0;
    candidatePageSize = 0;
    ++cancelCount;
}

} // namespace platform
