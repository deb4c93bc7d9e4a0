#pragma once

#include "data/signboard/SIGNBOARD_ENTRY.h"

#include <string>

class CGameMode;
class CRenderObject;

// Puts the world object of one signboard on the game mode's map: a board or a sign with
// its window and picture, or an icon with its sprite, standing at the centre of its cell
// above the ground there. The world owns the object from then on.
class SignBoardPlacer
{
public:
    // The object placed, null without a world.
    static CRenderObject* Place(CGameMode& mode, const SIGNBOARD_ENTRY& entry);
    // A board's picture path: under the interface folder unless it names that folder.
    static std::string PicturePath(const std::string& resourcePath);
};
