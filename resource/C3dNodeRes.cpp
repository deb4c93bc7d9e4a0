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
    // Pinned by the manager before anyone else can release it: models load on the
    // world's thread too.
    textures.push_back(g_texMgr.GetPinnedTexture(textureName, false, false, true, false));
}
