#pragma once

#include <set>

// The processes still running that descend from a process (its children, theirs, ...),
// found through the parents /proc gives; zombies are none.
std::set<int> DescendantProcesses(int pid);
// True while the process runs (not a zombie).
bool ProcessAlive(int pid);
