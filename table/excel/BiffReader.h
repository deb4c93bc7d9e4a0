#pragma once

#include "table/excel/Sheet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace WExcel
{

// Reads a BIFF8 workbook stream: the shared strings and sheet names of the globals, then
// one sheet per worksheet substream in stream order, each sized by its DIMENSIONS record
// and filled from its number, text and Boolean cells. Records it does not know are
// passed over; a record cut short by the end of the stream ends the reading. Every
// length is checked against the bytes present.
class BiffReader
{
public:
    static void Parse(const std::vector<uint8_t>& stream, std::vector<std::unique_ptr<Sheet>>& sheets);
};

} // namespace WExcel
