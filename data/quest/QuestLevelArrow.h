#pragma once

#include <string>

// The marks after a quest target's single level bound: an up-pointing triangle after a
// lowest level ("Lv.10▲", that level and above), a down-pointing one after a highest
// level ("Lv.20▼"). Where the default face has no triangles they read "+" and "-".
class QuestLevelArrow
{
public:
    static const std::string& Up();
    static const std::string& Down();
};
