#pragma once

#include "platform/gfx/NRasterDevice.h"

#include <algorithm>
#include <mutex>

template <>
struct TestAccess<platform::NRasterDevice>
{
    using NRasterDevice = platform::NRasterDevice;

    // Threads that draw the device's tiles, the caller included; 0 goes back to the
    // processors the process may run on.
    static void SetThreads(NRasterDevice& device, int threads)
    {
        std::lock_guard<std::recursive_mutex> lock(device.m_mutex);
        device.Flush();
        device.m_workers.Resize(threads);
    }
    static void SetPath(NRasterDevice& device, NRasterDevice::Path path)
    {
        std::lock_guard<std::recursive_mutex> lock(device.m_mutex);
        device.Flush();
        device.m_path = path;
    }
    // States whose prepared pipelines the device keeps.
    static size_t PreparedStates(NRasterDevice& device)
    {
        std::lock_guard<std::recursive_mutex> lock(device.m_mutex);
        return device.m_prepared.size();
    }
    // What new devices take.
    static void SetDefaultThreads(int threads)
    {
        NRasterDevice::s_defaultThreads = threads <= 0 ? 0 : std::min(threads, 64);
    }
    static void SetDefaultPath(NRasterDevice::Path path) { NRasterDevice::s_defaultPath = path; }
    // Every device also hands its clears and draws to this capture while it records
    // (null: none); the capture must outlive its use.
    static void SetCapture(platform::NDrawCapture* capture)
    {
        NRasterDevice::s_capture.store(capture, std::memory_order_release);
    }
};
