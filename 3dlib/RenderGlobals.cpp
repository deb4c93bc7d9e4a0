#include "3dlib/RenderGlobals.h"

float g_texelOffsetU = 0.5f;
float g_texelOffsetV = 0.5f;
DWORD g_textureMipDescFlags = 0;
DWORD g_textureMipCapsFlags = 0;
bool g_canModulateAlphaAddColor = true;
int32_t g_lightmapOn = 1;

float g_fogStart = 0.0f;
float g_fogEnd = 1.0f;
uint32_t g_fogColor = 0;
float g_fogDensity = 0.0f;
uint32_t g_fogMode = 3;
uint32_t g_fogRangeEnable = 1;

HRESULT g_lastReportedD3DError = 0;

RendererHooks g_rendererHooks;

int8_t g_gradeMarkState = 0;
int32_t g_gradeMarkAlpha = 0;
FrameOverlayHooks g_frameOverlayHooks;
MotionDrawHooks g_motionDrawHooks;
