#pragma once

#include <string>

// "data\" in front of a relative name; a drive-qualified name keeps its drive, and runs
// of '/' shrink to one.
std::string MakeDataPath(std::string name);

// Whether the file manager finds the name after MakeDataPath.
bool IsDataFileExist(const char* name, bool diskOnly);
