// Sound file: plain waves are kept, IMA ADPCM waves decoded.
#include "resource/CWave.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CWave wave;
    (void)wave.LoadFromMemory(data, size);
    return 0;
}
