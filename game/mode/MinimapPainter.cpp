#include "game/mode/MinimapPainter.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/ScreenQuad.h"
#include "game/mode/SMinimapDraw.h"

namespace
{

constexpr int kPictureKind = -1;
constexpr int kDotKind = 1;
constexpr int kSquareKind = 2;
constexpr int kShadowedPictureKind = 4;
constexpr uint32_t kDotRim = 0xAAFFFFFF;
constexpr uint32_t kSquareRim = 0x99FFFFFF;
constexpr uint32_t kPictureShadow = 0x77333333;
constexpr uint32_t kUntinted = 0xFFFFFFFF;

// A filled square of the side centred on the point.
void CentredSquare(int x, int y, int side, uint32_t argb)
{
    DrawColorRectBlended(x - side / 2, y - side / 2, side, side, argb);
}

float Share(int32_t image, uint32_t texture)
{
    return static_cast<float>(image) / static_cast<float>(texture ? texture : 1);
}

} // namespace

void PaintMinimapDraw(const SMinimapDraw& draw)
{
    // A dot or a square pulled to the edge shows as the arrow picture of that edge.
    const bool pulledToEdge = draw.edge != 0 && !draw.picture.empty();
    if ((draw.kind == kDotKind || draw.kind == kSquareKind) && !pulledToEdge)
    {
        const int side = draw.size > 0 ? draw.size : 1;
        CentredSquare(draw.x, draw.y, side + (draw.kind == kDotKind ? 1 : 2),
                      draw.kind == kDotKind ? kDotRim : kSquareRim);
        CentredSquare(draw.x, draw.y, side, draw.colour);
        return;
    }
    if (draw.picture.empty())
        return;
    CTexture* texture = g_texMgr.GetTexture(draw.picture.c_str());
    if (!texture)
        return;
    // Only the image's part of a texture padded to a power of two is shown.
    const float su = Share(texture->imageWidth, texture->textureWidth);
    const float sv = Share(texture->imageHeight, texture->textureHeight);
    if (draw.kind == kPictureKind)
    {
        DrawTexturedRectUV(draw.x, draw.y, draw.size, draw.size, draw.colour, draw.u0 * su, draw.v0 * sv,
                           draw.u1 * su, draw.v1 * sv, texture);
        return;
    }
    const int width = texture->imageWidth, height = texture->imageHeight;
    const int left = draw.x - width / 2, top = draw.y - height / 2;
    if (draw.kind == kShadowedPictureKind)
        DrawColorRectBlended(left + 1, top + 1, width, height, kPictureShadow);
    DrawTexturedRectUV(left, top, width, height, kUntinted, 0.0f, 0.0f, su, sv, texture);
}
