#include "world/CModelLoader.h"

#include <chrono>
#include <utility>

CModelLoader::CModelLoader(std::vector<std::string> names, Source source)
    : NThread("model loader"), m_names(std::move(names)), m_source(std::move(source)),
      m_results(m_names.size(), nullptr)
{
}

CModelLoader::~CModelLoader()
{
    StopAndWait();
}

unsigned CModelLoader::Run()
{
    for (size_t i = 0; i < m_names.size() && !m_stop.load(); ++i)
    {
        if (m_source)
            m_results[i] = m_source(m_names[i]);
        m_loaded.fetch_add(1);
    }
    {
        std::lock_guard<std::mutex> lock(m_doneLock);
        m_done.store(true);
    }
    m_doneCv.notify_all();
    return 0;
}

void CModelLoader::Stop()
{
    m_stop.store(true);
}

bool CModelLoader::WaitDone(uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_doneLock);
    return m_doneCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_done.load(); });
}
