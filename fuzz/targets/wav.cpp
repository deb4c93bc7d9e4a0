// Sound file: plain waves are kept, IMA ADPCM waves decoded.
#include "fuzz/FuzzTargets.h"
#include "resource/CWave.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(wav)
{
    CWave wave;
    (void)wave.LoadFromMemory(data, size);
    return 0;
}
