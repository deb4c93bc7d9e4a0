#pragma once

#include "data/navigation/INavigationGround.h"

class C3dGround;
class Matrix;

// The route guidance's path drawn on a world's ground under the view the 3D scene is
// drawn with; textures come from the texture manager by their interface path.
class CRouteGroundDrawer : public INavigationGround
{
public:
    CRouteGroundDrawer(const C3dGround& ground, const Matrix& view) : m_ground(ground), m_view(view) {}

    void DrawCellQuad(int cellX, int cellY, uint32_t argb, const std::string& texture) override;
    void DrawTexturedCell(int cellX, int cellY, uint32_t argb, const std::string& texture) override;

private:
    const C3dGround& m_ground;
    const Matrix& m_view;
};
