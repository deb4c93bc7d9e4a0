#pragma once

#include "platform/ui/MessageBox.h"

#include <mutex>
#include <utility>

template <>
struct TestAccess<platform::MessageBox>
{
    // Replaces the hook that answers the boxes; an empty hook removes it. Returns the
    // previous one.
    static platform::MessageBox::Hook SetHook(platform::MessageBox::Hook hook)
    {
        std::lock_guard<std::mutex> lock(platform::MessageBox::s_hookLock);
        platform::MessageBox::Hook previous = std::move(platform::MessageBox::s_hook);
        platform::MessageBox::s_hook = std::move(hook);
        return previous;
    }
};
