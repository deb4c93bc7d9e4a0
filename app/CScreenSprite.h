#pragma once

#include "app/CMode.h"

#include <string>
#include <vector>

class CActRes;
class CSprRes;

// A sprite drawn straight on the screen (the mouse cursor, the score digits): one action
// frame of an action file and its sprite sheet, turned into the textured layers the mode
// queues as screen quads. Palette images come from the renderer's atlas; true-colour
// images bring their own texture. Layers without an image or a texture are left out.
class CScreenSprite
{
public:
    CScreenSprite(std::string actName, std::string sprName);

    // Frames of an action; 0 when the files are missing (nothing is drawn then, and the
    // files are not asked for again).
    int MotionCount(int action) const;
    // Queues the frame's layers at (x, y); false when the files are missing.
    bool Draw(int x, int y, int action, int frame, float scale, float angle, uint32_t colour, int renderFlags) const;

    static std::vector<SpriteLayer> Layers(const CActRes& act, const CSprRes& spr, int action, int frame);

private:
    bool Load(const CActRes*& act, const CSprRes*& spr) const;

    std::string m_actName;
    std::string m_sprName;
    // Set once the files failed to load: they are not asked for again every frame (each
    // failed load reads the data files again and reports the failure). Main thread only.
    mutable bool m_missing = false;
};
