// JSON and BSON documents: the first byte chooses the reader, the rest is the document.
#include "foundation/data/JsonCppLoader.h"
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(json_bson)
{
    if (size < 1)
        return 0;
    const bool isBson = (data[0] & 1) != 0;
    std::vector<uint8_t> document(data + 1, data + size);
    JsonCppLoader loader;
    (void)loader.Load(document, isBson);
    return 0;
}
