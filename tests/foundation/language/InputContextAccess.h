#pragma once

#include "platform/ime/InputContext.h"

template <>
struct TestAccess<platform::InputContext>
{
    // Turns the main window's input context on and off.
    static void SetAvailable(bool available) { platform::InputContext::s_available = available; }
};
