#pragma once

#include "3dlib/renderer/RenderPrimitive.h"

// One screen vertex of a primitive's triangle: x, y, z, rhw, diffuse, specular, u, v.
using SPrimVertex = TLVertex;

// One triangle of a primitive, queued with the renderer by pointer (CRenderer::AddFaceRP).
// The primitive owns its faces; the renderer reads them when it draws the frame, so a face
// stays unchanged until the frame has been drawn.
using SPrimFace = RPFace;
