#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the event windows: the roulette's board with its seven rows of cells,
// its start and prize buttons and the stage arrow; the attendance window's backgrounds
// (with and without the banner strip) with the day grid, its close button, today's slot
// in its three looks, the stamps of attended days, the banner indicators and two made-up
// banners; the macro reporter's buttons.
class SampleEventArt
{
public:
    static std::vector<SampleData::File> Files();
    // Two made-up captcha pictures in the client's captcha folder, for the captcha
    // register window to list.
    static std::vector<SampleData::File> CaptchaFiles();
};
