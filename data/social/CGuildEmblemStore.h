#pragma once

#include "data/social/CGuildEmblemWriteAsyncWork.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The emblem cache folder as the guild manager keeps it: one picture per guild and
// server, at most kMaxFiles pictures and kMaxBytes bytes (the oldest stored go first),
// known from an index in memory so that no store lists the folder. The folder is listed
// once per run (it stays from one run to the next): older pictures of a guild and those
// past the bounds go then. The disk steps run in batches, one at a time, on a worker of
// the asynchronous-work manager when there is one (else at once); until its picture is
// written, the emblem loader takes the bytes from memory. Main thread only.
class CGuildEmblemStore
{
public:
    static constexpr size_t kMaxFiles = 2000;
    static constexpr size_t kMaxBytes = 16u << 20;

    CGuildEmblemStore();
    ~CGuildEmblemStore();
    // A copy holds the same index and waiting steps; a batch already handed to a worker
    // completes in the store that handed it out.
    CGuildEmblemStore(const CGuildEmblemStore& other)
        : m_folder(other.m_folder), m_order(other.m_order), m_bytes(other.m_bytes), m_queue(other.m_queue),
          m_self(std::make_shared<CGuildEmblemStore*>(this))
    {
        for (auto it = m_order.begin(); it != m_order.end(); ++it)
            m_byGuild[GuildKey(it->name)] = it;
        for (auto it = m_queue.begin(); it != m_queue.end(); ++it)
            if (it->bytes)
                m_waitingWrites[it->name] = it;
    }
    CGuildEmblemStore& operator=(const CGuildEmblemStore& other)
    {
        if (this == &other)
            return *this;
        m_folder = other.m_folder;
        m_order = other.m_order;
        m_byGuild.clear();
        for (auto it = m_order.begin(); it != m_order.end(); ++it)
            m_byGuild[GuildKey(it->name)] = it;
        m_bytes = other.m_bytes;
        m_queue = other.m_queue;
        m_waitingWrites.clear();
        for (auto it = m_queue.begin(); it != m_queue.end(); ++it)
            if (it->bytes)
                m_waitingWrites[it->name] = it;
        return *this;
    }

    // The work class of the disk steps; start-up registers it before the manager is made.
    static void RegisterWorkClasses();

    // Stores the packed picture as name (a cache name) in folder in place of the guild's
    // earlier picture on that server; a write that fails leaves the guild the picture it
    // had. False for an empty folder, a picture above kMaxBytes, or a write done at once
    // that failed.
    bool Store(const std::string& folder, const std::string& name, std::vector<uint8_t> packed);

    // What the folder holds once every step has run.
    size_t FileCount() const { return m_order.size(); }
    size_t ByteCount() const { return m_bytes; }
    // True while disk steps wait or run.
    bool IsWriting() const { return m_writing || !m_queue.empty(); }

private:
    using Step = CGuildEmblemWriteAsyncWork::Step;
    struct Entry
    {
        std::string name;
        size_t bytes = 0;
    };

    // "<server>_<guild>_" of a cache name: the pictures of one guild on one server.
    static std::string GuildKey(const std::string& name);
    void Open(const std::string& folder);
    // Forgets the entry and has its file removed.
    void Drop(std::list<Entry>::iterator entry);
    void Insert(const std::string& name, size_t bytes);
    void Trim(size_t roomFor);
    // Starts the next batch when none runs.
    void Flush();
    void OnWritten(const std::vector<Step>& steps);
    // Forgets the picture of that name (its write failed).
    void Forget(const std::string& name);

    std::string m_folder;
    std::list<Entry> m_order; // oldest first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_byGuild;
    size_t m_bytes = 0;
    // The steps not handed to a worker yet, and the writes among them by name (a picture
    // dropped before its write leaves is never written).
    std::list<Step> m_queue;
    std::unordered_map<std::string, std::list<Step>::iterator> m_waitingWrites;
    bool m_writing = false;
    // The batches in flight reach the store only while it lives.
    std::shared_ptr<CGuildEmblemStore*> m_self;
};
