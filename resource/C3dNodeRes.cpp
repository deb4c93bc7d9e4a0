#include "resource/C3dNodeRes.h"

#include "3dlib/CTexMgr.h"

C3dNodeRes::C3dNodeRes() : mesh(std::make_unique<NodeMesh>()) {}

C3dNodeRes::~C3dNodeRes()
{
    for (CTexture* texture : textures)
    {
        if (!texture)
            continue;
        texture->Unpin();
        g_texMgr.ReleaseTexture(texture);
    }
    if (mesh)
        mesh->Clear();
    children.clear();
}

void C3dNodeRes::AddTexture(const char* textureName)
{
    CTexture* texture = g_texMgr.GetTexture(textureName, false, false, true, false);
    textures.push_back(texture);
    if (texture)
        texture->Pin();
}
