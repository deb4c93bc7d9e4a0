#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform
{

// The OLE2 compound file (structured storage) that workbooks are kept in. The container
// itself is read and written by libgsf; this class checks a file's own structure first,
// so that a damaged file is refused in bounded time whatever the library makes of it:
// every allocation chain, the directory and the mini stream are walked once with a
// visited set, and every sector number is checked against the file.
class CompoundFile
{
public:
    enum class Result
    {
        Ok,
        NotCompound, // no compound-file signature in the first eight bytes
        Damaged,     // a table, chain or directory entry that does not hold together
        NoStream,    // no stream of that name directly under the root storage
    };

    // The eight bytes every compound file begins with.
    static constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

    // Copies into out the stream named name (compared exactly, case included) among the
    // entries directly under the root storage of the compound file held in file.
    static Result ReadRootStream(const std::vector<uint8_t>& file, std::u16string_view name,
                                 std::vector<uint8_t>& out);

    // A compound file whose root storage, "Root Entry", holds the one stream name with
    // the bytes of stream (512-byte sectors, a stream under 4,096 bytes in the mini
    // stream). False when the library fails.
    static bool Build(std::string_view name, const std::vector<uint8_t>& stream, std::vector<uint8_t>& file);

    // The structure check alone; on Ok, *streamSize holds the named stream's size.
    static Result Check(const std::vector<uint8_t>& file, std::u16string_view name, uint64_t* streamSize = nullptr);
};

} // namespace platform
