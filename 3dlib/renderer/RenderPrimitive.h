#pragma once

#include <cstdint>

class CTexture;

// A pre-transformed screen vertex (vertex format 0x1C4). The alpha byte of specular
// carries the fog factor: 255 no fog, 0 full fog colour.
struct TLVertex
{
    float x, y;
    float z;   // depth-buffer value 0..1
    float rhw; // 1 / view depth
    uint32_t diffuse;
    uint32_t specular;
    float u, v;
};
static_assert(sizeof(TLVertex) == 32);

// The same with a second texture coordinate set (vertex format 0x2C4).
struct LmTLVertex
{
    float x, y, z, rhw;
    uint32_t diffuse;
    uint32_t specular;
    float u0, v0;
    float u1, v1;
};
static_assert(sizeof(LmTLVertex) == 40);

enum RenderPrimitiveFlags : uint32_t
{
    RPF_ALPHA = 0x0001,
    RPF_ADDITIVE = 0x0002,
    RPF_CUSTOMBLEND = 0x0004,
    RPF_EARLY = 0x0008,
    RPF_ALPHATEST = 0x0010,
    RPF_WRAP = 0x0020,
    RPF_ZWRITE = 0x0100,
    RPF_NOZTEST = 0x0200,
    RPF_GROUND = 0x0800,
    RPF_LIGHTMAP = 0x1000,
};

// A one-texture primitive queued with CRenderer::AddRP. It never owns its vertices or
// indices, except through AllocTriangles / FreeVertices.
struct RenderPrimitive
{
    TLVertex* vertices = nullptr;
    int32_t vertexCount = 0;
    CTexture* texture = nullptr;
    uint16_t* indices = nullptr;
    int32_t indexCount = 0;
    uint8_t twoPassEligible = 1;
    uint8_t cutout = 0;
    uint32_t srcBlend = 0;
    uint32_t destBlend = 0;
    uint32_t textureBlendMode = 0;
    uint32_t primitiveType = 4;

    // count x 3 vertices at position 0, rhw 0, diffuse 0, specular 0xFF000000; null on
    // failure. The caller sets vertexCount.
    void AllocTriangles(int32_t count);
    void FreeVertices();
    void SetVertexPosition(int32_t index, float x, float y, float z, float rhw);
    // Copies the four vertices of another quad record.
    void CopyQuadVertices(const RenderPrimitive& other);
};

// A two-texture primitive (ground with lightmap, multi-texture effects).
struct LmRenderPrimitive
{
    LmTLVertex* vertices = nullptr;
    int32_t vertexCount = 0;
    uint16_t* indices = nullptr;
    int32_t indexCount = 0;
    CTexture* texture0 = nullptr;
    CTexture* texture1 = nullptr;
    uint32_t primitiveType = 5;

    // Frees arrays allocated with new[] by effects that build their own.
    void Release();
};

// One textured triangle with its own blend factors.
struct RPFace
{
    TLVertex vertices[3];
    CTexture* texture = nullptr;
    uint32_t srcBlend = 0;
    uint32_t destBlend = 0;
};
