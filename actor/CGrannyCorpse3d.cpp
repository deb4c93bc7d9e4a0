#include "actor/CGrannyCorpse3d.h"

CGrannyCorpse3d::CGrannyCorpse3d(const std::string& modelName)
{
    m_model.Load(modelName);
}

void CGrannyCorpse3d::PlaceModel(const Vec3f& at, float facing)
{
    position = at;
    angle = facing;
    Restart();
}

void CGrannyCorpse3d::Render(const Matrix& view)
{
    if (isVisible && HasModel())
        ProjectScreenPoint(view);
}
