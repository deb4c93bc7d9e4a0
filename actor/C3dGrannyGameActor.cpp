#include "actor/C3dGrannyGameActor.h"

C3dGrannyGameActor::C3dGrannyGameActor(const std::string& modelName)
{
    m_model.Load(modelName);
}

void C3dGrannyGameActor::Render(const Matrix& view)
{
    // The place on the screen is kept for what is shown over the actor; the model
    // itself is drawn by the runtime, which is not there.
    if (isVisible && HasModel())
        ProjectScreenPoint(view);
}
