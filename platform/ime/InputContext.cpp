#include "platform/ime/InputContext.h"

namespace platform
{
namespace
{

InputContext g_context;
bool g_available = true;

} // namespace

InputContext* InputContext::Get()
{
    return g_available ? &g_context : nullptr;
}

void InputContext::SetAvailable(bool available)
{
    g_available = available;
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
