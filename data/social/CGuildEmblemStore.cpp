#include "data/social/CGuildEmblemStore.h"

#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/CAsyncWorkRecycleObjectPoolMgr.h"
#include "resource/CEmblemRes.h"
#include "session/CEmblemCache.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <tuple>
#include <utility>

namespace
{

std::string HostPathIn(const std::string& folder, const std::string& name)
{
    return (std::filesystem::path(folder) / name).string();
}

} // namespace

CGuildEmblemStore::CGuildEmblemStore() : m_self(std::make_shared<CGuildEmblemStore*>(this)) {}

CGuildEmblemStore::~CGuildEmblemStore()
{
    // Pictures that never reached the disk are downloaded again when drawn.
    *m_self = nullptr;
}

void CGuildEmblemStore::RegisterWorkClasses()
{
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CGuildEmblemWriteAsyncWork>(
        CGuildEmblemWriteAsyncWork::kPoolName);
}

std::string CGuildEmblemStore::GuildKey(const std::string& name)
{
    return name.substr(0, name.rfind('_') + 1);
}

void CGuildEmblemStore::Open(const std::string& folder)
{
    namespace fs = std::filesystem;
    if (folder == m_folder)
        return;
    // Another folder (another working folder): what was queued for the old one still
    // goes there, the index starts over.
    m_folder = folder;
    m_order.clear();
    m_byGuild.clear();
    m_bytes = 0;
    struct Found
    {
        fs::file_time_type time;
        std::string name;
        size_t bytes;
    };
    std::vector<Found> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        std::string name = it->path().filename().string();
        std::error_code entryError;
        if (!CEmblemCache::IsFileName(name) || !it->is_regular_file(entryError) || it->is_symlink(entryError))
            continue;
        const uintmax_t size = it->file_size(entryError);
        const fs::file_time_type time = it->last_write_time(entryError);
        if (entryError)
            continue;
        found.push_back({time, std::move(name), static_cast<size_t>(std::min<uintmax_t>(size, kMaxBytes))});
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b)
              { return std::tie(a.time, a.name) < std::tie(b.time, b.name); });
    // Oldest first: a guild's newer picture replaces its older ones; the store that
    // follows drops the oldest past the bounds.
    for (const Found& f : found)
    {
        if (const auto it = m_byGuild.find(GuildKey(f.name)); it != m_byGuild.end())
            Drop(it->second);
        Insert(f.name, f.bytes);
    }
}

void CGuildEmblemStore::Insert(const std::string& name, size_t bytes)
{
    m_order.push_back({name, bytes});
    m_byGuild[GuildKey(name)] = std::prev(m_order.end());
    m_bytes += bytes;
}

void CGuildEmblemStore::Drop(std::list<Entry>::iterator entry)
{
    const std::string name = entry->name;
    m_bytes -= entry->bytes;
    m_byGuild.erase(GuildKey(name));
    m_order.erase(entry);
    // The picture no longer shows from memory, whether or not its write already left.
    CEmblemRes::ReleaseFile(name, nullptr);
    // A picture still waiting for its write is simply not written.
    if (const auto waiting = m_waitingWrites.find(name); waiting != m_waitingWrites.end())
    {
        m_queue.erase(waiting->second);
        m_waitingWrites.erase(waiting);
        return;
    }
    m_queue.push_back({nullptr, HostPathIn(m_folder, name), name});
}

void CGuildEmblemStore::Trim(size_t roomFor)
{
    while (!m_order.empty() && (m_order.size() >= kMaxFiles || m_bytes + roomFor > kMaxBytes))
        Drop(m_order.begin());
}

bool CGuildEmblemStore::Store(const std::string& folder, const std::string& name, std::vector<uint8_t> packed)
{
    if (folder.empty() || packed.size() > kMaxBytes)
        return false;
    Open(folder);
    // The guild's earlier picture goes only once the new one is written.
    std::vector<Step> removal;
    if (const auto it = m_byGuild.find(GuildKey(name)); it != m_byGuild.end())
    {
        const size_t before = m_queue.size();
        Drop(it->second);
        if (m_queue.size() > before)
        {
            removal.push_back(std::move(m_queue.back()));
            m_queue.pop_back();
            removal.back().afterWrite = true;
        }
    }
    Trim(packed.size());
    Insert(name, packed.size());
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(packed));
    m_queue.push_back({bytes, HostPathIn(folder, name), name});
    m_waitingWrites[name] = std::prev(m_queue.end());
    for (Step& step : removal)
        m_queue.push_back(std::move(step));
    if (CAsyncWorkMgr::GetInstance())
        CEmblemRes::HoldFile(name, bytes);
    Flush();
    return m_byGuild.count(GuildKey(name)) != 0 && m_byGuild.at(GuildKey(name))->name == name;
}

void CGuildEmblemStore::Forget(const std::string& name)
{
    const auto it = m_byGuild.find(GuildKey(name));
    if (it == m_byGuild.end() || it->second->name != name)
        return;
    m_bytes -= it->second->bytes;
    m_order.erase(it->second);
    m_byGuild.erase(it);
}

void CGuildEmblemStore::Flush()
{
    if (m_writing || m_queue.empty())
        return;
    CAsyncWorkMgr* works = CAsyncWorkMgr::GetInstance();
    NAsyncWorkPtr work = works ? works->MakeWork(CGuildEmblemWriteAsyncWork::kPoolName) : NAsyncWorkPtr();
    auto* batch = dynamic_cast<CGuildEmblemWriteAsyncWork*>(work.Get());
    std::vector<Step> steps(std::make_move_iterator(m_queue.begin()), std::make_move_iterator(m_queue.end()));
    m_queue.clear();
    m_waitingWrites.clear();
    if (!batch)
    {
        // No worker to hand them to (a tool, a test): the steps run here.
        CGuildEmblemWriteAsyncWork::RunSteps(steps);
        OnWritten(steps);
        return;
    }
    m_writing = true;
    batch->SetSteps(std::move(steps),
                    [self = std::weak_ptr<CGuildEmblemStore*>(m_self)](const std::vector<Step>& done)
                    {
                        if (const auto store = self.lock(); store && *store)
                            (*store)->OnWritten(done);
                    });
    works->Request(std::move(work));
}

void CGuildEmblemStore::OnWritten(const std::vector<Step>& steps)
{
    m_writing = false;
    for (const Step& step : steps)
        if (step.bytes)
        {
            CEmblemRes::ReleaseFile(step.name, step.bytes);
            if (!step.written)
                Forget(step.name);
        }
    Flush();
}
