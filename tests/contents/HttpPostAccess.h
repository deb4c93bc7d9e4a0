#pragma once

#include "platform/net/HttpPost.h"

template <> struct TestAccess<platform::HttpPost>
{
    // Makes the next GlobalInit fail without calling the library.
    static void FailNextGlobalInit() { platform::HttpPost::s_failNextInit = true; }
};
