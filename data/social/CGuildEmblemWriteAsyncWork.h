#pragma once

#include "foundation/thread/NAsyncWork.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One batch of the emblem cache's disk steps, run in order on a worker thread: pictures
// written (each by a rename, without waiting for the disk: a lost picture is downloaded
// again) and older pictures removed. The work owns everything it touches; its completion
// on the main thread hands the finished batch back.
class CGuildEmblemWriteAsyncWork : public NAsyncWork
{
public:
    static constexpr const char* kPoolName = "GuildEmblemWrite";

    struct Step
    {
        // A picture to write, or (when empty) a file to remove.
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        std::string hostPath;
        // The cache file's name, for the completion.
        std::string name;
        // A removal of the picture a write before it replaces: skipped when that write
        // failed, so that the guild keeps the picture it had.
        bool afterWrite = false;
        // Set by the run: the write went through.
        bool written = false;
    };
    using Completion = std::function<void(const std::vector<Step>& steps)>;

    CGuildEmblemWriteAsyncWork();

    void Reset() override;
    void SetSteps(std::vector<Step> steps, Completion completion);
    bool Run() override;
    void OnComplete() override;

    // Runs the steps on the calling thread, in order; the folder of the first write is
    // made when missing.
    static void RunSteps(std::vector<Step>& steps);

private:
    std::vector<Step> m_steps;
    Completion m_completion;
};
