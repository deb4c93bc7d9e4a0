#pragma once

// The sprite animations that hang over actors, by kind number: the sprite and action
// files, the type that tells the effect how to behave and the action to play. A row
// with a damage-skin name (2 or 3) forms its file names from that name of the chosen
// skin ("%s.spr", "%s.act"). File names are UTF-8 here; the caller converts them.
struct MsgEffectKind
{
    int kind = -1; // -1: the row of every kind not listed
    const char* spr = "";
    const char* act = "";
    int type = 0;
    int action = 0;
    int skinName = 0; // 0: the files as named
};

// The row of a kind; a kind not in the table gets the plain message sprite's row.
const MsgEffectKind& FindMsgEffectKind(int kind);
