#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CNavi_Map;

// An object of the navigation database: an NPC or a monster of a map, and the base of
// the links between maps. Each keeps the links reachable from it with the walking
// distance to each ("passes"). Maps own their objects; passes and maps are plain
// references, the whole database being built once and torn down together.
//
// Kinds: 100..104 NPCs (101 also a cleared object), 200..206 links, 300 and 301
// monsters, 400 scroll links. For monsters the position holds (level, packed attributes)
// and the id packs the monster id (low 16 bits) with a second number (high 16 bits).
class CNavi_Object
{
public:
    struct lcPass
    {
        CNavi_Object* object = nullptr;
        int distance = 0;
    };
    using PassList = std::vector<lcPass>;
    using PassIterator = PassList::iterator;
    using Position = std::pair<int, int>;

    static constexpr int kDefaultKind = 101;
    static constexpr int kMonster = 300;
    static constexpr int kBossMonster = 301;

    CNavi_Object() = default;
    CNavi_Object(int kind, int id, const char* name, const char* displayName, int x, int y, CNavi_Map* map);
    CNavi_Object(const CNavi_Object&) = default;
    CNavi_Object& operator=(const CNavi_Object&) = default;
    virtual ~CNavi_Object();

    int GetSerial() const { return m_serial; }
    int GetKind() const { return m_kind; }
    // For monsters (kinds 300 and 301) the low 16 bits of the id, otherwise the id.
    virtual int GetId() const;
    int GetIdHigh() const { return static_cast<int>((static_cast<uint32_t>(m_id) >> 16) & 0xFFFFu); }
    const char* GetName() const { return m_name.c_str(); }
    const char* GetDisplayName() const { return m_displayName.c_str(); }
    Position& GetPosition(Position& out) const;
    virtual CNavi_Map* GetMap() const { return m_map; }
    // Sets the serial once: true only while it is still -1.
    bool SetSerial(int serial);
    bool HasSerial(const int& serial) const { return m_serial == serial; }
    // A plain object is always of the default kind.
    virtual void SetKind(int kind);

    void PassBegin(PassIterator& out) { out = m_passes.begin(); }
    void PassEnd(PassIterator& out) { out = m_passes.end(); }
    int GetPassCount() const { return static_cast<int>(m_passes.size()); }
    void AddPass(const lcPass& pass) { m_passes.push_back(pass); }
    // Removes the entry; the iterator then designates the one that followed.
    void ErasePass(PassIterator& it) { it = m_passes.erase(it); }
    void ClearPasses() { m_passes.clear(); }
    const PassList& Passes() const { return m_passes; }
    PassList GetPassList() const { return m_passes; }
    CNavi_Object* FindPassAt(int x, int y) const;
    CNavi_Object* FindPassTo(int x, int y) const;

    void Clear();

    // The composed look of an NPC the route finder shows in its preview; a job of 0 means
    // none (the plain sprite is shown).
    struct Look
    {
        int job = 0;
        int sex = 0;
        int bodyPalette = 0;
        int hairStyle = 0;
        int hairPalette = 0;
        std::array<int, 3> accessories{};
        int robe = 0;

        bool operator==(const Look&) const = default;
    };
    Look look;

protected:
    int m_serial = -1;
    int m_kind = kDefaultKind;
    int m_id = 0;
    std::string m_name;
    std::string m_displayName;
    CNavi_Map* m_map = nullptr;
    int m_x = 0;
    int m_y = 0;
    PassList m_passes;
};
