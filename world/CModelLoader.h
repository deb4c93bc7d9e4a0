#pragma once

#include "foundation/thread/NThread.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class C3dModelRes;

// The map loader's worker: loads the model resources a world file names, one after the
// other, on its own thread at normal priority. It only asks the model source (the
// resource manager by default) for each name; placing the models is the main thread's
// work once the thread has ended. A stop request is seen between two models.
class CModelLoader final : public NThread
{
public:
    // Loads one model by file name with one lock taken (CResMgr::GetLocked), which the
    // world gives back when the map goes; null when it cannot be loaded. Runs on the
    // worker.
    using Source = std::function<C3dModelRes*(const std::string& name)>;

    CModelLoader(std::vector<std::string> names, Source source);
    ~CModelLoader() override;

    unsigned Run() override;
    void Stop() override;

    // Waits at most ms milliseconds for the body to end; true when it has.
    bool WaitDone(uint32_t ms);
    bool IsDone() const { return m_done.load(); }
    bool WasStopped() const { return m_stop.load(); }
    // Names handled so far, of GetTotal.
    size_t GetLoadedCount() const { return m_loaded.load(); }
    size_t GetTotal() const { return m_names.size(); }

    // The loaded models by name index (null for a name that did not load or was not
    // reached). Only once the thread was joined.
    const std::vector<C3dModelRes*>& GetResults() const { return m_results; }
    const std::vector<std::string>& GetNames() const { return m_names; }

private:
    const std::vector<std::string> m_names;
    const Source m_source;
    std::vector<C3dModelRes*> m_results; // written by the worker, read after the join
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::atomic<size_t> m_loaded{0};
    std::mutex m_doneLock;
    std::condition_variable m_doneCv;
};
