#pragma once

#include "actor/CGameActor.h"
#include "actor/CGrannyModelHolder.h"

#include <string>

// A monster or NPC shown as a skinned 3D model instead of a sprite. It stands, walks and
// takes its messages like any actor; without a model (no runtime here) it draws nothing.
class C3dGrannyGameActor : public CGameActor
{
public:
    explicit C3dGrannyGameActor(const std::string& modelName);

    void Render(const Matrix& view) override;

    const std::string& GetModelName() const { return m_model.GetName(); }
    bool HasModel() const { return m_model.Get() != nullptr; }

private:
    CGrannyModelHolder m_model;
};
