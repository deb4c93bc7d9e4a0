#pragma once

#include "actor/CRenderObject.h"

#include <string>

// An animated sprite standing over a map cell: its first action played round and round,
// drawn at the size of its depth like any sprite.
class CIcon : public CRenderObject
{
public:
    CIcon();

    // The frame of the moment: the time since the action began over its frame delay,
    // wrapping round the action's frames.
    bool OnProcess() override;
    void Render(const Matrix& view) override;
    // Only the screen point: the icon is picked by nothing.
    void ComputeBounds() override;
    void ResetColourWord() override;

    // The sprite and action named by the path cut at its first '.', action 0.
    void SetSprite(const std::string& path);

    static constexpr uint32_t kColourWord = 0xFFFFFF00u;
};
