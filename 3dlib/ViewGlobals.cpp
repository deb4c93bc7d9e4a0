#include "3dlib/ViewGlobals.h"

float g_spriteHeightScale = 1.34f;
float g_spriteFactorBase = kSpriteFactorBase;
float g_spriteFactorX = kSpriteFactorBase;
float g_spriteFactorY = kSpriteFactorBase;
bool g_isFixedCamera = false;
float g_maxCameraDistance = kMaxCameraDistanceNormal;

void ResetSpriteGlobals(int screenHeight)
{
    if (screenHeight <= 0)
    {
        // No usable screen yet: keep the scale of the reference screen rather than divide by 0.
        screenHeight = 480;
    }
    g_spriteHeightScale = static_cast<float>(screenHeight) * 1.34f / 768.0f;
    const float yFactor = static_cast<float>(screenHeight) / 480.0f;
    g_spriteFactorX = g_spriteFactorBase / yFactor;
    g_spriteFactorY = g_spriteFactorX;
}

void SetCameraZoomOut(bool zoomOut)
{
    g_maxCameraDistance = zoomOut ? kMaxCameraDistanceZoomOut : kMaxCameraDistanceNormal;
}
