// The water column (142): a lower and an upper wall panel, a cap on top and a bubble
// panel in front at the foot, each playing its own picture sequence by frame.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

namespace
{

// The texture slots of the four sequences.
constexpr int kLowerWall = 0;
constexpr int kUpperWall = 30;
constexpr int kBubbles = 60;
constexpr int kCap = 87;

struct PanelPoint
{
    float u, w, y; // along the wall, away from it, height (negative is up), in widths
};

} // namespace

void CEffectPrim::RenderPrim142(const Matrix& view)
{
    static const PanelPoint kPanels[4][4] = {
        {{0.5f, 0.0f, -2.0f}, {-0.5f, 0.0f, -2.0f}, {-0.5f, 1.0f, -2.0f}, {0.5f, 1.0f, -2.0f}},
        {{0.5f, 0.0f, 0.0f}, {-0.5f, 0.0f, 0.0f}, {-0.5f, 0.0f, -1.0f}, {0.5f, 0.0f, -1.0f}},
        {{0.5f, 0.0f, -1.0f}, {-0.5f, 0.0f, -1.0f}, {-0.5f, 0.0f, -2.0f}, {0.5f, 0.0f, -2.0f}},
        {{0.47f, 0.0f, 0.0f}, {-0.47f, 0.0f, 0.0f}, {-0.47f, 0.0f, -0.6f}, {0.47f, 0.0f, -0.6f}},
    };
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const float c = CosDeg(s.angleStep);
        const float sn = SinDeg(s.angleStep);
        const float l = s.scale;
        // A frame before the start shows no picture.
        const bool started = s.frameCounter >= 0;
        const int f = s.frameCounter % 30;
        const int slots[4] = {started ? kCap + f : -1, started ? kLowerWall + f : -1,
                              started ? kUpperWall + f : -1, started ? kBubbles + s.frameCounter % 27 : -1};
        for (int panel = 0; panel < 4; ++panel)
        {
            // The bubble panel stands one unit in front of the wall.
            const float front = panel == 3 ? -1.0f : 0.0f;
            Vec3f quad[4];
            for (int i = 0; i < 4; ++i)
            {
                const PanelPoint& p = kPanels[panel][i];
                const float u = p.u * l;
                const float w = p.w * l + front;
                quad[i] = {u * c - w * sn, p.y * l, u * sn + w * c};
            }
            PushWholeQuad(&count, s.alpha, quad, view, 1, slots[panel], false, 255, 255, 255);
        }
    }
}
