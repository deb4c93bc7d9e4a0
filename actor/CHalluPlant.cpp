#include "actor/CHalluPlant.h"

CHalluPlant::CHalluPlant()
{
    m_fade.Colour(*this, 255, 255, 255);
}

bool CHalluPlant::OnProcess()
{
    if (!m_fade.Step(*this))
        return false;
    return CNpc::OnProcess();
}
