#pragma once

#include <vector>

namespace fixtures
{

// One bitmap of the chat window's plain look: its name below the UI folder (no
// extension) and the size the generated art gives it.
struct ChatWindowArtPart
{
    const char* name;
    int width;
    int height;
};

// The chat window's buttons, grips and icons in the plain look, shared by the sample data
// and the chat windows' golden pictures.
const std::vector<ChatWindowArtPart>& ChatWindowArtParts();

} // namespace fixtures
