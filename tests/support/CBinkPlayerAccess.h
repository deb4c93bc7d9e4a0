#pragma once

#include "ui/CBinkPlayer.h"

template <> struct TestAccess<CBinkPlayer>
{
    // The library every player opens its videos with; null puts back the build's own.
    static void SetLibrary(IVideoLibrary* library) { CBinkPlayer::s_library = library; }
};
