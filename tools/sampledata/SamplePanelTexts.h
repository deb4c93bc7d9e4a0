#pragma once

#include "tools/sampledata/SampleTexts.h"

#include <vector>

// The sample's texts of the windows a player opens from the menus, the keys and the
// skills once on the map: party settings, monster information, chat filter and chat
// room, hotkey settings and guide, shop search, route guide help and the small prompts;
// made-up English wording, each at its message id, written into the same table as
// SampleTexts.
class SamplePanelTexts
{
public:
    static const std::vector<SampleTexts::Text>& Texts();
};
