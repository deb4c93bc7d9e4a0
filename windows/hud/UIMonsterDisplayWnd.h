#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

// The monster display (201): a title bar with a close button over the standing picture of
// an NPC or monster sprite, named by whoever opens it (message 62), fitted into a 75 x 125
// box. A name that could reach outside the NPC sprite folder shows nothing.
class UIMonsterDisplayWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgSetSprite = 62;
    static constexpr int kMsgControl = 6;
    static constexpr int kBoxWidth = 75, kBoxHeight = 125;

    // One clip's offset and image size, and where it lands with the size it keeps.
    struct ClipBox
    {
        int x = 0, y = 0, width = 0, height = 0;
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // True for a plain file name: not empty, no path separators, no "..", no drive prefix
    // and no control bytes.
    static bool IsSafeSpriteName(const std::string& name);
    // The clips moved so the leftmost and topmost ones start at the box's edge, centred by
    // that clip's size, and cut at the box's right and bottom edges.
    static std::vector<ClipBox> PlaceClips(const std::vector<ClipBox>& clips);

    const std::string& SpriteName() const { return m_picture; }

private:
    std::string m_picture;
};
