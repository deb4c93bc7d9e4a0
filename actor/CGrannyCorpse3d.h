#pragma once

#include "actor/CCorpse.h"
#include "actor/CGrannyModelHolder.h"

#include <string>

// The body of a 3D-model monster: its model at the place and facing, gone like any body.
// Without a model (no runtime here) it draws nothing.
class CGrannyCorpse3d : public CCorpse
{
public:
    explicit CGrannyCorpse3d(const std::string& modelName);

    void PlaceModel(const Vec3f& at, float facing);
    void Render(const Matrix& view) override;

    const std::string& GetModelName() const { return m_model.GetName(); }
    bool HasModel() const { return m_model.Get() != nullptr; }

private:
    CGrannyModelHolder m_model;
};
