#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// Writes BIFF8 workbook streams record by record, so that tests and fuzz seeds can hold
// exactly the records they need: cells of every kind, shared strings split across
// CONTINUE records, several sheets, records the reader does not know.
class BiffStreamFixture
{
public:
    // A raw record.
    BiffStreamFixture& Record(uint16_t id, const std::vector<uint8_t>& body);
    BiffStreamFixture& Bof(uint16_t kind);
    BiffStreamFixture& Eof();
    // A sheet entry of the globals; Build points the n-th of them at the n-th worksheet BOF.
    BiffStreamFixture& BoundSheet(const std::string& name);
    BiffStreamFixture& Dimensions(uint32_t rows, uint16_t columns);
    BiffStreamFixture& Number(uint16_t row, uint16_t column, double value);
    BiffStreamFixture& Rk(uint16_t row, uint16_t column, uint32_t rk);
    BiffStreamFixture& MulRk(uint16_t row, uint16_t firstColumn, const std::vector<uint32_t>& rks);
    BiffStreamFixture& Label(uint16_t row, uint16_t column, const std::string& bytes);
    BiffStreamFixture& WideLabel(uint16_t row, uint16_t column, const std::u16string& text);
    BiffStreamFixture& LabelSst(uint16_t row, uint16_t column, uint32_t index);
    BiffStreamFixture& BoolErr(uint16_t row, uint16_t column, uint8_t value, bool isError);
    BiffStreamFixture& Blank(uint16_t row, uint16_t column);
    BiffStreamFixture& MulBlank(uint16_t row, uint16_t firstColumn, uint16_t lastColumn);
    BiffStreamFixture& Formula(uint16_t row, uint16_t column, double cached);
    // An SST record whose body is pieces[0], each further piece a CONTINUE record.
    BiffStreamFixture& Sst(const std::vector<std::vector<uint8_t>>& pieces);

    // RK values: an integer (30 bits), an integer read as a hundredth, the high 30 bits of
    // a double, and a double of those bits read as a hundredth.
    static uint32_t RkInteger(int32_t value, bool times100 = false);
    static uint32_t RkDouble(double value, bool times100 = false);

    // The start of an SST body: total and unique counts.
    static std::vector<uint8_t> SstHead(uint32_t count);
    // A shared string's header (count, flags with the 16-bit flag, optional runs and
    // phonetic size) without its characters.
    static std::vector<uint8_t> SstStringHead(uint16_t count, bool wide, uint16_t runs = 0, uint32_t phonetic = 0);
    // Characters as a record holds them: single bytes or 16-bit units.
    static std::vector<uint8_t> Narrow(const std::string& bytes);
    static std::vector<uint8_t> Wide(const std::u16string& text);

    std::vector<uint8_t> Build() const;

    // A globals substream with the sheet names, an SST of the given 8-bit strings, and
    // one worksheet per name that holds nothing but its DIMENSIONS; for tests that add
    // their own cell records, Open... leaves the last sheet open for more records.
    static BiffStreamFixture OpenWorkbook(const std::vector<std::string>& sheetNames,
                                          const std::vector<std::string>& sharedStrings, uint32_t rows,
                                          uint16_t columns);

private:
    std::vector<uint8_t> m_bytes;
    std::vector<size_t> m_sheetSlots;
    std::vector<size_t> m_worksheetStarts;
};

// Writes OLE2 compound files (version 3, 512-byte sectors, 64-byte mini sectors) with
// chosen streams under the root, small ones in the mini stream, and chosen damage.
class CompoundFixture
{
public:
    struct Stream
    {
        std::u16string name;
        std::vector<uint8_t> bytes;
    };
    enum class Damage
    {
        None,
        BadSignature,   // the first byte of the signature changed
        FatLoop,        // the directory's chain leads back to its own first sector
        SectorPastEnd,  // the first stream starts at a sector far past the end
        DirectoryCycle, // the first stream's entry names itself as its sibling
        Truncated,      // the file cut to half its length
    };

    static std::vector<uint8_t> Build(const std::vector<Stream>& streams, Damage damage = Damage::None);
    // A workbook file: the stream under "Workbook".
    static std::vector<uint8_t> Workbook(const std::vector<uint8_t>& stream, Damage damage = Damage::None);
};

} // namespace fixtures
