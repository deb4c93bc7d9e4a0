#pragma once

#include <string>

// The temporaries that saves into the program's folders leave when the program is killed
// before a save commits (by the system, or kill -9): whole replays, chat exports, saved
// settings and emblems that nothing would ever remove. A start removes its own stale ones,
// by name and age.
class StaleSaveTemporaries
{
public:
    // Removes them from the replay, chat-export, saved-settings and emblem folders below
    // workingFolderHost (empty: the current folder); the count removed.
    static int Remove(const std::string& workingFolderHost);
};
