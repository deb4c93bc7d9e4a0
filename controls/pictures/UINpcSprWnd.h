#pragma once

#include "ui/UIWindow.h"

#include <string>

class CActRes;
class CSprRes;

// The standing picture of an NPC (frame 0 of action 0 of its sprite in the "npc\" folder)
// inside another window; a click starts the walk to the NPC when a target is set. Without
// sprite files it keeps the size it was given and draws nothing.
class UINpcSprWnd : public UIWindow
{
public:
    static constexpr int kHandCursor = 2;

    void OnDraw() override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;

    // Loads "npc\<name>.act" and ".spr" where they exist and creates the window at the size
    // of the first layer of action 0, frame 0 that has an image, else width x height.
    void SetSprite(int width, int height, const std::string& name);
    void SetTarget(const std::string& name, int x, int y);
    // Loads the NPC's files as SetSprite does; the size of the picture they hold (first
    // layer with an image), false and 0 x 0 when there is none.
    bool LoadSprite(const std::string& name, int* width, int* height);

    std::string m_targetName;
    CActRes* m_act = nullptr;
    CSprRes* m_spr = nullptr;
    int m_targetX = 0;
    int m_targetY = 0;
};
