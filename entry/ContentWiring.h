#pragma once

// Wires the mail, roulette, quest and achievement stores and the balloons of their packets
// into the running program.
void WireContentPackets();
