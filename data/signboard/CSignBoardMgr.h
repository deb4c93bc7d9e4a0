#pragma once

#include "data/signboard/SIGNBOARD_ENTRY.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CLuaBridge;

// The marks that stand over map cells: picture boards, animated icons and small signs
// with a coloured line. The list is read once from the session's script table
// "SignBoardList", whose first row is no board but the defaults of the others; each
// map entry then places the boards of that map in the world, which owns them from
// there on and lets them go with the map.
class CSignBoardMgr
{
public:
    enum Kind : int32_t
    {
        KIND_PICTURE = 1,
        KIND_ICON = 2,
        KIND_SIGN = 3,
    };

    // The script's list, and the most rows read from it: a size that says more stops
    // there rather than calling the script for ever.
    static constexpr const char* kListTable = "SignBoardList";
    static constexpr int kMaxRows = 65535;
    // Each row the script fails on shows its error; after this many failures in a row the
    // rest of the list is left unread rather than answering box after box.
    static constexpr int kMaxFailedRows = 8;

    // What placing the boards needs of the game above this layer, filled at start-up.
    struct Hooks
    {
        // The world name of the game mode now running; empty without one.
        std::function<std::string()> worldName;
        // Makes the board's world object and hands it to the world.
        std::function<void(const SIGNBOARD_ENTRY& entry)> place;
    };
    static Hooks s_hooks;

    // Makes the one manager (ready, no entries) into g_signBoardMgr; false when one exists.
    static bool CreateInstance();
    static void DestroyInstance();

    // The list from the session's script state, then the boards of the map now shown
    // (none at start-up, before any map).
    void Init();
    // Reads the list through the script's "GetTableSizeForC" and "GetSignBoardListTable".
    // A row the script cannot deliver is left out; the rows around it are kept. Without the
    // row function there is no list.
    void LoadList(CLuaBridge* lua);
    // Places the boards of the game mode's current map, in list order.
    void CreateSignBoards() const;
    // The entries of a world name, matched as MapKey makes both names.
    std::vector<const SIGNBOARD_ENTRY*> EntriesOf(const std::string& worldName) const;
    // A map or world name as the list is matched: cut at its first ".rsw", ASCII letters
    // in small case.
    static std::string MapKey(const std::string& name);

    bool isReady = false;
    std::vector<SIGNBOARD_ENTRY> entries;
};

extern CSignBoardMgr* g_signBoardMgr;
