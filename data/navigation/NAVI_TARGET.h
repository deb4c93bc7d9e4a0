#pragma once

#include <string>

class CNavi_Map;
class CNavi_Object;

// One navigation target or search row. Type 0 a place (map and cell), 1 a map, 2 an NPC,
// 3 a monster, 6 a waypoint link; -1 none. A place or map row keeps its map in map, the
// others their object in object. For a monster the position pair holds its level and
// packed attributes; a monster row added because its map matched holds (-1000, -1000).
struct NAVI_TARGET
{
    int type = -1;
    CNavi_Map* map = nullptr;
    CNavi_Object* object = nullptr;
    int x = -1;
    int y = -1;
    std::string text;

    bool HasObject() const { return map != nullptr || object != nullptr; }
    void Reset() { *this = NAVI_TARGET(); }
};
