#include "resource/ScaleTrackV1.h"

void ScaleTrackV1::Evaluate(Matrix& out) const
{
    if (m_keys.empty())
        out.MakeIdentity();
    else if (m_keys.size() == 1)
        out.MakeScale(m_keys[0].sx, m_keys[0].sy, m_keys[0].sz);
}
