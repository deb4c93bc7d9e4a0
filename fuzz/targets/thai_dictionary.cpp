// The Thai word-break dictionary file: any bytes under its name are read; a dictionary
// the reader takes is written out and read back to the same header and body.
#include "foundation/language/CThaiWordBreak.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>

VELKARIS_FUZZ_TARGET(thai_dictionary)
{
    static const std::string folder = FuzzWorkFolder("thai_dictionary");
    if (folder.empty())
        return 0;
    const std::string path = folder + "/ftwrk.lex";
    FuzzWriteFile(path, data, size);
    CThaiWordBreak::Dictionary read;
    if (!CThaiWordBreak::ReadDictionary(&read, path.c_str()))
        return 0;
    if (read.body.size() != read.bodyLength)
        __builtin_trap();
    const std::string again = folder + "/again.lex";
    if (!CThaiWordBreak::WriteDictionary(&read, again.c_str()))
        return 0;
    CThaiWordBreak::Dictionary back;
    if (!CThaiWordBreak::ReadDictionary(&back, again.c_str()) || back.body != read.body ||
        back.header != read.header)
        __builtin_trap();
    return 0;
}
