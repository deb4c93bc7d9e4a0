#pragma once

#include "table/excel/Sheet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace WExcel
{

// Writes a BIFF8 workbook stream: the globals of a new workbook (code page 1200, one
// window, 4 fonts, 21 cell formats, 6 styles), one BOUNDSHEET per sheet pointing at its
// substream, the shared strings; then per sheet its DIMENSIONS, cells and window.
// Integer cells go as RK integers, doubles as NUMBER, texts through the shared strings:
// 8-bit texts byte for byte as single-byte characters, wide texts in 16 bits.
class BiffWriter
{
public:
    static std::vector<uint8_t> Write(const std::vector<std::unique_ptr<Sheet>>& sheets);
};

} // namespace WExcel
