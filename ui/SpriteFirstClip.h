#pragma once

class CActRes;
class CSprRes;
struct CSprClip;
struct SprImg;

// The image a motion's first clip shows: the clip's picture of the sprite, true-colour or
// palette as the clip says, with the clip itself in *clip. Null (and *clip untouched) for
// an action or motion the file does not have, a motion without clips, a clip without a
// picture or a picture the sprite lacks.
const SprImg* FirstClipImage(const CSprRes& sprite, const CActRes& act, int action, int motion,
                             const CSprClip** clip);
