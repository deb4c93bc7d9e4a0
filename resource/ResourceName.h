#pragma once

#include <string>
#include <string_view>

// Resource names are relative to the data folder with '\' separators. Many come from
// packets (map, picture, sound and emblem names), so a name is checked before it can
// reach a file path.

// '/' becomes '\'. Code page 949 trail bytes never take either value, so a byte-wise
// pass is safe on double-byte names.
void NormaliseResourceSeparators(std::string& name);

// False for an empty name, an absolute name ("\..."), a drive-qualified name ("c:...")
// and a name with a ".." part: such names could leave the data folder.
bool IsSafeResourceName(std::string_view name);

// Only the letters A to Z become lower case; every other byte stays as it is.
void LowerAsciiBytes(std::string& name);

// Equal when they differ only in the case of the letters A to Z.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
