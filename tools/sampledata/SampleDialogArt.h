#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the sample's smaller windows and dialogs that no other part draws: the
// chat room's and the exchange's backs, the storage's tabs and search bar, the bank and
// its buttons, the basic window's button row, the item comparison frame, the mail and
// roulette icons, the login's extra screens (name change, second password, character
// merge, rebirth) and the sprites of the cart choice and the slot machine.
class SampleDialogArt
{
public:
    static std::vector<SampleData::File> Files();
};
