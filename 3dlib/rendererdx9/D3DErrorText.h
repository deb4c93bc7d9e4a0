#pragma once

#include "3dlib/RenderTypes.h"

// The name and description of a Direct3D result, "Unknown error." for any other value.
const char* GetD3DErrorName(HRESULT result);
const char* GetD3DErrorDescription(HRESULT result);

// vsnprintf into a buffer of 1,024 characters (count -1: the whole buffer), truncating;
// returns the length written, or -1 on error.
int FormatDebugText(char* buffer, int count, const char* format, ...) __attribute__((format(printf, 3, 4)));
