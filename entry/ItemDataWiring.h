#pragma once

// Connects the item description table and the player names to the item records, the
// session's view numbers, the tagged texts, the common controls and the ground items.
void WireItemData();
