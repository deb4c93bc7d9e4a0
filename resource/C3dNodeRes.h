#pragma once

#include "foundation/math/NodeMesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C3dModelRes;
class CTexture;

// One named node of a model: its mesh, its textures and its place in the model's node
// tree. The model owns its nodes; parent and children point at other nodes of the same
// model. Every texture held counts as one use of it, handed back when the node goes.
class C3dNodeRes
{
public:
    C3dNodeRes();
    virtual ~C3dNodeRes();
    C3dNodeRes(const C3dNodeRes&) = delete;
    C3dNodeRes& operator=(const C3dNodeRes&) = delete;

    // Gets the texture of that name from the texture manager and keeps one use of it.
    // A name that cannot be loaded gives whatever stand-in the manager hands out.
    void AddTexture(const char* textureName);

    std::string name;
    std::string parentName;
    C3dModelRes* model = nullptr;
    C3dNodeRes* parent = nullptr;
    std::vector<C3dNodeRes*> children;
    std::vector<CTexture*> textures;
    std::unique_ptr<NodeMesh> mesh;
    uint8_t alpha = 255;
};
