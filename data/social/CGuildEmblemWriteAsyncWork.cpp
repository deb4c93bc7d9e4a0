#include "data/social/CGuildEmblemWriteAsyncWork.h"

#include "platform/fs/ReplacementFile.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

CGuildEmblemWriteAsyncWork::CGuildEmblemWriteAsyncWork() : NAsyncWork(kPoolName) {}

void CGuildEmblemWriteAsyncWork::Reset()
{
    m_steps.clear();
    m_completion = nullptr;
}

void CGuildEmblemWriteAsyncWork::SetSteps(std::vector<Step> steps, Completion completion)
{
    m_steps = std::move(steps);
    m_completion = std::move(completion);
}

bool CGuildEmblemWriteAsyncWork::Run()
{
    RunSteps(m_steps);
    return false;
}

void CGuildEmblemWriteAsyncWork::OnComplete()
{
    // The completion may start the next batch, which can hand out this very work again.
    Completion completion = std::move(m_completion);
    std::vector<Step> steps = std::move(m_steps);
    if (completion)
        completion(steps);
}

void CGuildEmblemWriteAsyncWork::RunSteps(std::vector<Step>& steps)
{
    namespace fs = std::filesystem;
    bool folderMade = false;
    bool lastWritten = true;
    for (Step& step : steps)
    {
        std::error_code ec;
        if (step.bytes)
        {
            if (!folderMade)
                fs::create_directories(fs::path(step.hostPath).parent_path(), ec);
            folderMade = true;
            step.written = platform::ReplacementFile::WriteWholeUnsynced(
                step.hostPath,
                std::string_view(reinterpret_cast<const char*>(step.bytes->data()), step.bytes->size()));
            lastWritten = step.written;
            continue;
        }
        if (step.afterWrite && !lastWritten)
            continue;
        // A picture made read-only goes all the same.
        fs::permissions(step.hostPath, fs::perms::owner_write,
                        fs::perm_options::add | fs::perm_options::nofollow, ec);
        fs::remove(step.hostPath, ec);
    }
}
