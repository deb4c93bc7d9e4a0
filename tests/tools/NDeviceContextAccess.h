#pragma once

#include "platform/font/NDeviceContext.h"

#include <utility>

template <>
struct TestAccess<platform::NDeviceContext>
{
    // Sees every text any context draws, before it is drawn; an empty watch sees nothing.
    static void SetTextWatch(platform::NDeviceContext::TextWatch watch)
    {
        platform::NDeviceContext::s_textWatch = std::move(watch);
    }
};
