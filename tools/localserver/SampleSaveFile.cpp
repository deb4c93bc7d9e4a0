#include "tools/localserver/SampleSaveFile.h"

#include "tests/support/RecordWriters.h"
#include "tools/localserver/SampleCharacters.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <utility>

namespace
{

constexpr int kSaveVersion = 1;
// More stacks than any bag the client shows: a file with more is not one of ours.
constexpr size_t kMostStacks = 1000;

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS kept (key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS characters (slot INTEGER PRIMARY KEY, record BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS bag (idx INTEGER PRIMARY KEY, item INTEGER NOT NULL,"
    " type INTEGER NOT NULL, amount INTEGER NOT NULL, location INTEGER NOT NULL,"
    " worn INTEGER NOT NULL);";

// A prepared statement, finalised when it goes.
class SaveStatement
{
public:
    SaveStatement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~SaveStatement() { sqlite3_finalize(m_statement); }
    SaveStatement(const SaveStatement&) = delete;
    SaveStatement& operator=(const SaveStatement&) = delete;
    sqlite3_stmt* get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement = nullptr;
};

bool SaveInRange(int64_t value, int64_t low, int64_t high)
{
    return value >= low && value <= high;
}

} // namespace

SampleSaveFile::SampleSaveFile(std::string path) : m_path(std::move(path)) {}

SampleSaveFile::~SampleSaveFile()
{
    sqlite3_close(m_db);
}

bool SampleSaveFile::Open(bool create, std::string& error)
{
    if (m_db)
        return true;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
    {
        error = m_path + ": " + (m_db ? sqlite3_errmsg(m_db) : "cannot be opened");
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    // A busy file (another server run on the same folder) is waited for a little, not
    // taken as broken; every commit reaches the disk before the next save begins.
    sqlite3_busy_timeout(m_db, 2000);
    std::string ignored;
    Exec("PRAGMA synchronous=FULL;", ignored);
    return true;
}

bool SampleSaveFile::Exec(const char* sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = m_path + ": " + (message ? message : sqlite3_errmsg(m_db));
    sqlite3_free(message);
    return false;
}

SampleSaveFile::Loaded SampleSaveFile::Load(LocalServers::Kept& kept, std::string& error)
{
    std::error_code ec;
    if (!std::filesystem::exists(m_path, ec))
        return Loaded::Nothing;
    if (!Open(false, error))
        return Loaded::Broken;
    LocalServers::Kept read;
    if (!ReadAll(read, error))
        return Loaded::Broken;
    kept = std::move(read);
    return Loaded::Kept;
}

bool SampleSaveFile::ReadAll(LocalServers::Kept& kept, std::string& error)
{
    const auto broken = [&](const std::string& why)
    {
        error = m_path + ": " + why;
        return false;
    };
    int64_t version = -1;
    bool haveMoney = false;
    {
        SaveStatement q(m_db, "SELECT key, value FROM kept;");
        if (!q.get())
            return broken(sqlite3_errmsg(m_db));
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(q.get())) == SQLITE_ROW)
        {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 0));
            const int64_t value = sqlite3_column_int64(q.get(), 1);
            const std::string name = key ? key : "";
            if (name == "version")
                version = value;
            else if (name == "money")
            {
                if (!SaveInRange(value, 0, std::numeric_limits<int32_t>::max()))
                    return broken("the money " + std::to_string(value) + " is out of range");
                kept.money = value;
                haveMoney = true;
            }
        }
        if (step != SQLITE_DONE)
            return broken(sqlite3_errmsg(m_db));
    }
    if (version != kSaveVersion)
        return broken("saved in version " + std::to_string(version) + ", not " +
                      std::to_string(kSaveVersion));
    if (!haveMoney)
        return broken("the money is missing");
    {
        SaveStatement q(m_db, "SELECT slot, record FROM characters ORDER BY rowid;");
        if (!q.get())
            return broken(sqlite3_errmsg(m_db));
        std::set<int64_t> slots;
        std::set<uint32_t> ids;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(q.get())) == SQLITE_ROW)
        {
            const int64_t slot = sqlite3_column_int64(q.get(), 0);
            const void* blob = sqlite3_column_blob(q.get(), 1);
            const int size = sqlite3_column_bytes(q.get(), 1);
            if (!SaveInRange(slot, 0, SampleCharacters::kSlots - 1) || !slots.insert(slot).second)
                return broken("a character in slot " + std::to_string(slot));
            if (!blob || size != CHARACTER_INFO2::kSize)
                return broken("the character of slot " + std::to_string(slot) + " is " +
                              std::to_string(size) + " bytes, not " + std::to_string(CHARACTER_INFO2::kSize));
            CHARACTER_INFO2 c;
            c.Read(static_cast<const uint8_t*>(blob));
            if (c.slot != slot || c.name[0] == '\0' || !ids.insert(c.charId).second)
                return broken("the character of slot " + std::to_string(slot) + " is damaged");
            kept.characters.push_back(c);
        }
        if (step != SQLITE_DONE)
            return broken(sqlite3_errmsg(m_db));
    }
    {
        SaveStatement q(m_db, "SELECT idx, item, type, amount, location, worn FROM bag ORDER BY rowid;");
        if (!q.get())
            return broken(sqlite3_errmsg(m_db));
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(q.get())) == SQLITE_ROW)
        {
            int64_t v[6];
            for (int i = 0; i < 6; ++i)
                v[i] = sqlite3_column_int64(q.get(), i);
            constexpr int64_t kU32 = std::numeric_limits<uint32_t>::max();
            if (kept.bag.size() >= kMostStacks ||
                !SaveInRange(v[0], 0, std::numeric_limits<uint16_t>::max()) || !SaveInRange(v[1], 1, kU32) ||
                !SaveInRange(v[2], 0, std::numeric_limits<uint8_t>::max()) ||
                !SaveInRange(v[3], 1, std::numeric_limits<int32_t>::max()) || !SaveInRange(v[4], 0, kU32) ||
                !SaveInRange(v[5], 0, kU32))
                return broken("the bag's stack at index " + std::to_string(v[0]) + " is damaged");
            kept.bag.push_back({static_cast<uint16_t>(v[0]), static_cast<uint32_t>(v[1]),
                                static_cast<uint8_t>(v[2]), static_cast<int32_t>(v[3]),
                                static_cast<uint32_t>(v[4]), static_cast<uint32_t>(v[5])});
        }
        if (step != SQLITE_DONE)
            return broken(sqlite3_errmsg(m_db));
    }
    return true;
}

bool SampleSaveFile::Save(const LocalServers::Kept& kept, std::string& error)
{
    if (!Open(true, error) || !Exec(kSchema, error) || !Exec("BEGIN IMMEDIATE;", error))
        return false;
    bool ok = Exec("DELETE FROM kept; DELETE FROM characters; DELETE FROM bag;", error);
    const auto step = [&](sqlite3_stmt* q)
    {
        if (ok && sqlite3_step(q) != SQLITE_DONE)
        {
            error = m_path + ": " + sqlite3_errmsg(m_db);
            ok = false;
        }
        sqlite3_reset(q);
    };
    {
        SaveStatement q(m_db, "INSERT INTO kept (key, value) VALUES (?, ?);");
        ok = ok && q.get();
        for (const auto& [key, value] :
             {std::pair<const char*, int64_t>{"version", kSaveVersion}, {"money", kept.money}})
        {
            if (!ok)
                break;
            sqlite3_bind_text(q.get(), 1, key, -1, SQLITE_STATIC);
            sqlite3_bind_int64(q.get(), 2, value);
            step(q.get());
        }
    }
    {
        SaveStatement q(m_db, "INSERT INTO characters (slot, record) VALUES (?, ?);");
        ok = ok && q.get();
        for (const CHARACTER_INFO2& c : kept.characters)
        {
            if (!ok)
                break;
            uint8_t record[CHARACTER_INFO2::kSize];
            fixtures::WriteCharacterRecord(c, record);
            sqlite3_bind_int64(q.get(), 1, c.slot);
            sqlite3_bind_blob(q.get(), 2, record, sizeof record, SQLITE_TRANSIENT);
            step(q.get());
        }
    }
    {
        SaveStatement q(
            m_db, "INSERT INTO bag (idx, item, type, amount, location, worn) VALUES (?, ?, ?, ?, ?, ?);");
        ok = ok && q.get();
        for (const GuideShop::Held& h : kept.bag)
        {
            if (!ok)
                break;
            const int64_t v[6] = {h.index, h.item, h.type, h.amount, h.location, h.worn};
            for (int i = 0; i < 6; ++i)
                sqlite3_bind_int64(q.get(), i + 1, v[i]);
            step(q.get());
        }
    }
    if (ok && Exec("COMMIT;", error))
        return true;
    if (error.empty())
        error = m_path + ": " + sqlite3_errmsg(m_db);
    std::string ignored;
    Exec("ROLLBACK;", ignored);
    return false;
}

void SampleSaveFile::TakeUp(LocalServers& servers, std::ostream& err)
{
    LocalServers::Kept kept;
    std::string error;
    switch (Load(kept, error))
    {
    case Loaded::Kept:
        servers.Restore(kept);
        break;
    case Loaded::Nothing:
        break;
    case Loaded::Broken:
    {
        sqlite3_close(m_db);
        m_db = nullptr;
        const std::string aside = m_path + ".broken";
        std::error_code ec;
        std::filesystem::rename(m_path, aside, ec);
        err << "localserver: " << error << "; starting afresh"
            << (ec ? std::string() : ", the file is kept as " + aside) << "\n";
        break;
    }
    }
    m_written = servers.Keep();
}

void SampleSaveFile::KeepChanges(LocalServers& servers, std::ostream& err)
{
    LocalServers::Kept now = servers.Keep();
    if (now == m_written)
        return;
    std::string error;
    if (Save(now, error))
    {
        m_written = std::move(now);
        m_failed = false;
    }
    else if (!m_failed)
    {
        err << "localserver: cannot keep the player's characters and belongings: " << error << "\n";
        m_failed = true;
    }
}
