#include "tools/localserver/SampleEmblem.h"

#include "tools/sampledata/ArtCanvas.h"

std::vector<uint8_t> SampleEmblem::Picture()
{
    ArtCanvas mark(24, 24, 0xFF204060);
    mark.Rect(4, 3, 16, 12, 0xFFC0A040);
    mark.Rect(7, 15, 10, 4, 0xFFC0A040);
    mark.Rect(10, 19, 4, 2, 0xFFC0A040);
    mark.Rect(11, 5, 2, 12, 0xFF204060);
    mark.Frame(0, 0, 24, 24, 0xFFE0E0E0);
    return mark.Bmp();
}
