#pragma once

#include "windows/crafting/UIRefiningWnd.h"

#include <utility>

template <> struct TestAccess<UIRefiningWnd>
{
    // Where the window's sounds go; an empty sink puts back the sound manager.
    static void SetSoundSink(UIRefiningWnd::SoundSink sink) { UIRefiningWnd::SoundSlot() = std::move(sink); }
};
