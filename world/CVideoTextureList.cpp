#include "world/CVideoTextureList.h"

void CVideoTextureList::Register(const std::string& textureName, const Vec3f& position)
{
    m_entries.push_back({textureName, position});
}
