#pragma once

#include <string>

class CBitmapRes;

// The interface bitmaps the controls draw: a name under the interface folder is looked up
// through the skin path (ResolveUIPath) first. Null when the name is empty, when no
// resource manager exists or when the file does not load.
const CBitmapRes* GetUIBitmap(const std::string& name);
// The same without the skin path lookup.
const CBitmapRes* GetBitmapByName(const std::string& name);

// "유저인터페이스\" followed by the rest, in the client's code page.
std::string UIPath(const char* rest);
