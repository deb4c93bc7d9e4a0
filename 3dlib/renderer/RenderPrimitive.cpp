#include "3dlib/renderer/RenderPrimitive.h"

#include <cstddef>
#include <new>

void RenderPrimitive::AllocTriangles(int32_t count)
{
    FreeVertices();
    if (count <= 0)
        return;
    const int32_t n = count * 3;
    vertices = new (std::nothrow) TLVertex[static_cast<std::size_t>(n)];
    if (!vertices)
        return;
    for (int32_t i = 0; i < n; ++i)
        vertices[i] = TLVertex{0, 0, 0, 0, 0, 0xFF000000, 0, 0};
}

void RenderPrimitive::FreeVertices()
{
    delete[] vertices;
    vertices = nullptr;
}

void RenderPrimitive::SetVertexPosition(int32_t index, float x, float y, float z, float rhw)
{
    if (!vertices || index < 0)
        return;
    vertices[index].x = x;
    vertices[index].y = y;
    vertices[index].z = z;
    vertices[index].rhw = rhw;
}

void RenderPrimitive::CopyQuadVertices(const RenderPrimitive& other)
{
    if (!vertices || !other.vertices)
        return;
    for (int i = 0; i < 4; ++i)
        vertices[i] = other.vertices[i];
}

void LmRenderPrimitive::Release()
{
    delete[] vertices;
    delete[] indices;
    vertices = nullptr;
    indices = nullptr;
}
