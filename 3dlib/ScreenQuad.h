#pragma once

#include <cstdint>

class CTexture;

// Simple 2D shapes queued as screen quads on the renderer's overlay lists, drawn after
// the scene in queue order. Colours are 0xAARRGGBB; the functions that check alpha
// queue nothing for a colour with alpha 0.
void DrawColorRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb);
void DrawColorRectBlended(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb);
void DrawTexturedRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb, CTexture* texture);
void DrawTexturedRectUV(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb, float u0, float v0,
                        float u1, float v1, CTexture* texture);
void DrawTextureImage(float x, float y, float width, float height, uint32_t argb, CTexture* texture);
void DrawQuad4(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, CTexture* texture,
               uint32_t argb);
// A band 2 x halfWidth wide along the line.
void DrawLine(float x1, float y1, float x2, float y2, int32_t halfWidth, CTexture* texture, uint32_t argb);
