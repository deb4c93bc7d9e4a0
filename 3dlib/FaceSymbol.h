#pragma once

#include <string>
#include <string_view>

// A symbol the client writes itself (an arrow, a triangle), in the bytes the default
// face of the current language draws it from. The Korean face reads the Korean code
// page, which holds every such symbol; the faces of the Latin services read single-byte
// pages that hold none of them, and there the given Latin stand-in is used: the
// symbol's Korean bytes would draw as two unrelated accented letters.
const std::string& FaceSymbol(std::string_view utf8, std::string_view standIn);
