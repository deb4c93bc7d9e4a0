#pragma once

#include "platform/fs/Path.h"

#include <string>
#include <string_view>

// Makes every missing folder of a program path (see platform::Path) and creates the file
// empty under the first free name: the name itself, else with "(1)", "(2)", ... before
// its extension. Answers the program path of the file created, empty when no folder or
// file could be made (after kMaxUniqueFileTries names).
inline constexpr int kMaxUniqueFileTries = 1000;
std::string MakeUniqueFilePath(std::string_view path, const platform::PathOptions& where = {});

// Makes every missing folder of a program path's folder part; false when one cannot be
// made.
bool MakeFolders(std::string_view folder, const platform::PathOptions& where = {});
