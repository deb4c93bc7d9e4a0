#pragma once

#include "controls/buttons/UIButton.h"

#include <cstdint>
#include <string>

class CActRes;
class CSprRes;
struct CSprClip;

// A button showing one frame of a sprite animation (a .spr sheet with its .act file, an
// optional .pal palette in place of the sprite's own). Its mouse input goes on to its
// top-level window as well, so a window made of sprite buttons still reacts as a whole.
class UISpriteButton : public UIButton
{
public:
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;

    // The name with its last three characters replaced by "spr" and "act", so a ".spr"
    // and an ".act" name give the same pair. Names outside 3 to 258 characters are
    // refused.
    void SetSprite(const char* name);
    void SetActName(const char* name) { m_actName = name ? name : ""; }
    void SetPaletteName(const char* name) { m_paletteName = name ? name : ""; }
    // The size of the first clip's palette image of that motion; 0 when it has none.
    int GetSpriteWidth(int action, int frame);
    int GetSpriteHeight(int action, int frame);

    // Where a clip lands in a button of width x height: clip 0 centred, every later one
    // keeping its offset from clip 0 (first* are clip 0's offset and image size, all 0
    // when clip 0 has no image).
    struct Placement
    {
        int x, y;
    };
    static Placement PlaceClip(int width, int height, bool first, int clipX, int clipY, int imageW,
                               int imageH, int firstX, int firstY, int firstW, int firstH);

    int32_t m_action = 0;
    int32_t m_frame = 0;
    int32_t m_animate = 0;
    std::string m_sprName;
    std::string m_actName;
    std::string m_paletteName;

protected:
    struct Loaded
    {
        CActRes* act = nullptr;
        CSprRes* spr = nullptr;
        const uint32_t* palette = nullptr;
    };
    // Both files loaded, and the palette to draw palette images with; false when either
    // file is missing.
    bool Load(Loaded& out) const;
    // Copies the clip's image into the surface at (x, y), clipped to the button.
    void DrawClip(const Loaded& res, const CSprClip& clip, int x, int y);

public:
    // One clip's image (palette images through the renderer's atlas, true-colour images
    // with their own texture) blitted into a window's surface at (x, y) in the clip's colour,
    // cut to the box from the window's corner (0: the window's own width or height).
    static void DrawSpriteClip(UIWindow& window, const CSprRes& spr, const uint32_t* palette, const CSprClip& clip,
                               int x, int y, int boxWidth = 0, int boxHeight = 0);

protected:
    // Moves the frame on once (action and frame back to 0 past the ends).
    void Advance(const CActRes& act);
    // The point moved into the top-level window's space.
    void ToRoot(int& x, int& y) const;

private:
    int FirstImageSize(int action, int frame, bool width);
};
