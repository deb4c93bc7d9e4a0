#include "world/CRouteGroundDrawer.h"

#include "3dlib/CTexMgr.h"
#include "world/C3dGround.h"

void CRouteGroundDrawer::DrawCellQuad(int cellX, int cellY, uint32_t argb, const std::string& texture)
{
    m_ground.DrawCellQuad(m_view, cellX, cellY, argb, g_texMgr.GetTexture(texture.c_str(), false, false, true, false));
}

void CRouteGroundDrawer::DrawTexturedCell(int cellX, int cellY, uint32_t argb, const std::string& texture)
{
    m_ground.DrawTexturedCell(m_view, cellX, cellY, argb, g_texMgr.GetTexture(texture.c_str()),
                              C3dGround::GetStandardCorners());
}
