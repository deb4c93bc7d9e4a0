#pragma once

#include "maps/CPathFinder.h"
#include "maps/CPathMap.h"

#include <memory>
#include <string>

class C3dAttr;

// Walk grids taken from the altitude-file resource, so the path finder and the scene read
// a map's cells through one parser and one cached copy (and its error reports show once).
class CAttrPathMapLoader
{
public:
    // The walk grid of a loaded altitude file; null for an empty one.
    static std::shared_ptr<const CPathMap> FromAttr(const C3dAttr& attr);
    // The walk grid of "name.gat" through the resource manager; null when it does not load.
    static std::shared_ptr<const CPathMap> Load(const std::string& fileName);
    // Makes Load the loader of every path finder that has none of its own.
    static void Install();
};
