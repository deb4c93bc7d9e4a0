#pragma once

#include "ui/UITextDC.h"

#include <utility>

template <> struct TestAccess<UITextDC>
{
    // The device every window routine opens; an empty factory restores the render
    // system's device.
    static void SetFactory(UITextDC::Factory factory) { UITextDC::InstalledFactory() = std::move(factory); }
};
