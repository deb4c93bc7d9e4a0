#pragma once

// Whether a program name ('\' or '/' separated) stays below the folder it is read from:
// not empty, not absolute, no drive letter and no ".." component. Names that scripts
// hand over pass this before any file is opened by them.
bool IsPlainRelativeName(const char* name);
