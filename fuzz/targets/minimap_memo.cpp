// The minimap's memo file: any bytes read as the notes of a 516 x 559 window. Every note
// must lie inside the window, at most twenty of them.
#include "fuzz/FuzzTargets.h"
#include "windows/navigation/MinimapMemoFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

VELKARIS_FUZZ_TARGET(minimap_memo)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto notes = MinimapMemoFile::Parse(bytes, 516, 559);
    if (notes.size() > static_cast<size_t>(MinimapMemoFile::kMaxNotes))
        std::abort();
    for (const auto& note : notes)
        if (note.x <= 0 || note.x > 516 || note.y <= 0 || note.y > 559)
            std::abort();
    return 0;
}
