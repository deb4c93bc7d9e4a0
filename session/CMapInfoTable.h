#pragma once

#include <cstddef>

class CMapPropertyMgr;

// "MapInfoTable.scp": the default properties of every map property type, one row of 27
// integers per type for types 0 to 32. The text is a stream of decimal tokens between
// blanks, tabs and CR LF line ends, with "//" and "/* */" comments; line breaks do not
// delimit rows, values fill the grid in reading order.
class CMapInfoTable
{
public:
    static constexpr int kRows = 33;
    static constexpr int kColumns = 27;
    // Characters of a token that count; the rest of a longer token is skipped.
    static constexpr size_t kMaxTokenLength = 15;
    static constexpr const char* kFileName = "MapInfoTable.scp";

    // Stores the values of the text into the manager by (row, column); answers how many
    // were stored. Never reads outside [data, data + size).
    static int Parse(const char* data, size_t size, CMapPropertyMgr& properties);

    // Reads the file from the data folder. A missing file shows an error box under
    // service type 0 and leaves the manager as it is; other services empty the manager.
    static bool Load(CMapPropertyMgr& properties, int serviceType);
};
