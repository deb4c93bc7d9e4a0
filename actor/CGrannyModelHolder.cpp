#include "actor/CGrannyModelHolder.h"

#include "resource/C3dGrannyModelRes.h"
#include "resource/CResMgr.h"

CGrannyModelHolder::~CGrannyModelHolder()
{
    if (m_model)
        m_model->Unlock();
}

bool CGrannyModelHolder::Load(const std::string& modelName)
{
    m_name = modelName;
    if (m_model)
    {
        m_model->Unlock();
        m_model = nullptr;
    }
    if (modelName.empty() || !C3dGrannyModelRes::IsRuntimeAvailable())
        return false;
    m_model = dynamic_cast<C3dGrannyModelRes*>(CResMgr::GetInstance()->Get(modelName.c_str()));
    if (m_model)
        m_model->Lock();
    return m_model != nullptr;
}
