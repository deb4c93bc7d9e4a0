#pragma once

#include "foundation/math/Ray.h"
#include "platform/system/TestAccess.h"
#include "session/CSessionHost.h"
#include "world/CGameObject.h"
#include "world/CModelLoader.h"
#include "world/CPickTree.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class C3dActor;
class C3dAttr;
class C3dBoxTree;
class C3dGround;
class C3dModelRes;
class C3dWorldRes;
class CGndRes;
class CGameActor;
class CMode;
class IWorldVideoList;
class Matrix;

// The world of the game mode: the loaded map and every object on it. It owns the
// objects of its game-object list (everything processed and drawn, in insertion
// order); the actor, ground-item and skill-unit lists and the pending list of
// lingering units are views into it. Objects leave every list at once when they are
// removed, but are destroyed only when no caller can be inside one: after the per-tick
// pass, and after the renderer has drawn the primitives queued in a frame.
class CWorld
{
public:
    static constexpr int kCellSize = 5;
    // The length of one world tick in milliseconds, as the placed models' animation
    // counts it.
    static constexpr float kTickMs = 16.0f; // 1000 / 60 in whole milliseconds, as the frame clock counts

    explicit CWorld(CMode* owner = nullptr);
    ~CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    CMode* GetOwner() const { return m_owner; }

    // Filing. The world owns an object from the moment it is in the game-object list.
    // An object already filed is not filed twice; the player never joins the actor list.
    bool AddGameObject(CGameObject* object);
    // Actor list; the object joins the game-object list too when it is not there yet.
    bool AddActor(CGameObject* actor);
    bool AddItem(CGameObject* item);
    // Actor, skill-unit and game-object lists.
    bool AddSkill(CGameObject* unit);

    // Lookups. The player is never in the actor list.
    CGameActor* GetActorByAID(int aid) const;
    // The player when the id is the player's, else as GetActorByAID.
    CGameActor* GetGameActorByAID(int aid) const;
    // The first actor not being removed with that character id.
    CGameActor* GetPcByGID(int gid) const;
    CGameObject* GetItem(int id) const;
    CGameActor* GetSkill(int id) const;
    // The same lookups answering the object itself.
    CGameObject* FindActor(int aid) const;
    CGameObject* FindGameActor(int aid) const;
    CGameObject* FindPcByGID(int gid) const;
    CGameObject* FindSkill(int id) const;

    // The local player, null before CreatePlayer.
    CGameObject* GetPlayer() const { return m_player; }
    CGameObject* CreatePlayer();
    void SetupPlayer();

    // Removal: false when there is no such object. A skill unit that must linger leaves
    // the lookups at once but stays until its own step answers false; DeleteSkill is
    // then false.
    bool DeleteActor(int id);
    bool DeleteItem(int id);
    bool DeleteSkill(int id);
    // Frees every object, forgets the player, empties every list and tells the owner
    // (its mouse pointer was one of the objects).
    void ClearObjects();
    // The clearing at a map change and when the game mode ends: the objects, every
    // running effect and the map flags.
    void Clear();
    void SetObjectsClearedHandler(std::function<void()> handler) { m_onObjectsCleared = std::move(handler); }

    // The player position index: one entry per player id, replaced on each update.
    void IndexPlayerCell(int id, int cellX, int cellY);
    void IndexPlayerPos(int id, float x, float z);

    // Map loading. The world file of that name (".rsw" added when missing), its attribute
    // map and its ground load on this thread; the models it names load on the loader
    // thread while the loading window shows the progress and keeps being drawn. Once the
    // thread has ended the models are placed, filed in the box tree and their video
    // textures listed, the renderer gets the world's light and two-pass flag, and the
    // map's effects start. Whatever was loaded before goes first. False, with the error
    // shown and nothing kept, when the map cannot be loaded; false too when Unload cut
    // the load short.
    bool LoadWorld(const char* mapName);
    // Stops the loader between two models and joins it, frees the placed models, the
    // ground and every object, then has the resource manager and the texture manager
    // drop what nothing uses any more. Safe at any point of a load, twice, and from
    // the destructor.
    void Unload();
    // Starts the world file's effect emitters: registered ids through the effect
    // manager, any other through a launcher object; then the effect tool data.
    void SetupMapEffects();
    bool IsLoading() const { return m_loader != nullptr; }
    // The loaded world file and its box tree; null without a loaded map.
    const C3dWorldRes* GetWorldRes() const { return m_worldRes.get(); }
    const C3dBoxTree* GetBoxTree() const { return m_boxTree.get(); }
    // Where the loader thread gets its models (the resource manager when empty).
    void SetModelSource(CModelLoader::Source source) { m_modelSource = std::move(source); }

    // The corner of a cell in world units: (cell - size / 2) x 5 with integer halves.
    void CellToWorld(int cellX, int cellY, float* x, float* z) const;
    // The centre of a cell in world units, (cell - size x 0.5) x 5 + 2.5 with float halves;
    // a fractional cell lies between centres, as walks pass them.
    void CellCentreToWorld(float cellX, float cellY, float* x, float* z) const;
    // The ground height at a world position; 0 outside the map or without one.
    float GetGroundHeight(float x, float z) const;

    // One tick: the video list, then OnProcess of every object in list order (objects
    // filed during the pass run in it; one answering false is taken out of every list
    // and deleted), then the placed models' animation.
    void ProcessGameObjects();
    // Draws every object in list order; until the renderer reports the frame drawn,
    // removed objects are kept alive. With a pick node, each object drawn files the box
    // it was drawn in.
    void RenderGameObjects(const Matrix& view, CActorPickNode* picks = nullptr);
    // The renderer has drawn (or dropped) the frame's primitives.
    void OnFrameFlushed();
    // The same for every world alive (the renderer's after-frame hook).
    static void FlushAllFrames();

    // Map data.
    C3dAttr* GetAttr() const { return m_attr; }
    void SetAttr(C3dAttr* attr);
    C3dGround* GetGround() const { return m_ground.get(); }
    void SetGround(std::unique_ptr<C3dGround> ground);
    // The ground height under a world position; 0 outside the map or without one.
    float GetHeight(float x, float z) const;

    // The placed models, owned by the world, in the order they were added. Clear them
    // between frames: queued primitives point into them until the frame is drawn.
    C3dActor* AddModel(std::unique_ptr<C3dActor> model);
    const std::vector<std::unique_ptr<C3dActor>>& GetModels() const { return m_models; }
    void ClearModels();

    // The scene of one frame: the ground with its water, then the placed models.
    void RenderScene(const Matrix& view);

    // Picking. The world's tree follows its attribute map and models; CollectPickBlocks
    // fills out with the blocks of tree that the ray crosses (bounds inclusive).
    const CPickTree& GetPickTree();
    void CollectPickBlocks(const Ray& ray, const CPickTree& tree,
                           std::vector<const CPickTree::lcBlock*>& out) const;
    void CollectPickBlocks(const Ray& ray, std::vector<const CPickTree::lcBlock*>& out);
    // Marks what stands between the camera and the player: first every mark goes, then
    // each model of the blocks the ray crosses that it meets within limit, and with
    // groundToo each of their cells whose surface it meets nearer than limit.
    void MarkOccluders(const Ray& ray, float limit, bool groundToo);
    void ClearOccluderMarks();
    IWorldVideoList* GetVideoList() const { return m_videoList.get(); }
    void SetVideoList(std::unique_ptr<IWorldVideoList> list);

    // What the session and the renderer ask of the world.
    bool HasActor(int aid) const { return FindActor(aid) != nullptr; }
    // Object-type byte of an actor; -1 when none.
    int GetActorKind(int aid) const;
    bool GetActorSpriteJob(int aid, int* job) const;
    // Found, character id, level and job; the name card's name is the game mode's.
    CSessionHost::ActorInfo GetActorInfo(int aid) const;
    bool GetLocalPlayerGuildId(int* guildId) const;
    int GetWorldMapFlag() const { return siegeFlag; }
    int GetWorldBattlefieldFlag() const { return battlefieldFlag; }
    bool IsBattlefieldMap() const { return battlefieldFlag != 0; }
    // The battle-map or siege flag lets party members' marks and effects show.
    bool AllowsPartyMarks() const { return pvpFlag != 0 || siegeFlag != 0; }

    const std::vector<CGameObject*>& GetGameObjects() const { return m_objects; }
    const std::vector<CGameObject*>& GetActors() const { return m_actors; }
    const std::vector<CGameObject*>& GetItems() const { return m_items; }
    const std::vector<CGameObject*>& GetSkills() const { return m_skills; }
    const std::vector<CGameObject*>& GetLingeringUnits() const { return m_lingering; }

    // Map flags, all 0 when a map is entered; the map-rule packets set them.
    int32_t pvpFlag = 0;          // map types 1 and 5: the battle map
    int32_t type2Flag = 0;        // map type 2
    int32_t siegeFlag = 0;        // map type 3, or property 9: the world's map flag
    int32_t battlefieldFlag = 0;  // map type 19, or property 19
    int32_t numberEffectFlag = 0; // the number-change display runs on this map
    // The map's sky asks for a fog-tinted clear.
    uint8_t backgroundFog = 0;

private:
    friend class CGameObject;
    template <class> friend struct ::TestAccess;

    // Takes the object out of every list and side table; it is destroyed by
    // DestroyRetired.
    void Retire(CGameObject* object);
    void DestroyRetired();
    // Removes and, when no caller can be inside it, destroys; false for null.
    bool Delete(CGameObject* object);
    // Closes a pass over the object list: its holes go, retired objects are destroyed.
    void EndPass();
    bool CanDestroyNow() const { return m_passDepth == 0 && !m_frameOpen; }
    void ForgetDeleted(CGameObject* object);
    void Unlink(CGameObject* object);
    bool ContainsActor(const CGameObject* object) const;
    void DeleteEverything();
    // Map loading steps.
    bool LoadMapFiles(const std::string& rswName);
    bool WaitForModels();
    void PlaceModels();
    void FileInBoxTree(C3dActor* model);
    // Joins the loader and takes a lock on each model it loaded, so Unload lets go of
    // them whether or not they were placed.
    void JoinLoader();
    // Everything of the loaded map but the objects.
    void ReleaseMap();

    CMode* m_owner;
    std::vector<CGameObject*> m_objects;
    std::vector<CGameObject*> m_actors;
    std::vector<CGameObject*> m_items;
    std::vector<CGameObject*> m_skills;
    std::vector<CGameObject*> m_lingering;
    std::vector<CGameObject*> m_retired;
    std::unordered_map<int, std::pair<float, float>> m_playerIndex;
    CGameObject* m_player = nullptr;
    C3dAttr* m_attr = nullptr;
    std::unique_ptr<C3dGround> m_ground;
    std::vector<std::unique_ptr<C3dActor>> m_models;
    CPickTree m_pickTree;
    bool m_pickTreeStale = true;
    std::unique_ptr<IWorldVideoList> m_videoList;
    // The loaded map: the world file and its box tree are the world's own, the attribute
    // map, the ground file and the models are the resource manager's, locked while held.
    std::unique_ptr<C3dWorldRes> m_worldRes;
    std::unique_ptr<C3dBoxTree> m_boxTree;
    C3dAttr* m_heldAttr = nullptr;
    CGndRes* m_heldGround = nullptr;
    std::vector<std::pair<std::string, C3dModelRes*>> m_heldModels; // by model file name
    std::unique_ptr<CModelLoader> m_loader;
    CModelLoader::Source m_modelSource;
    // Counts the loads and unloads, so a load sees an Unload made while it waited.
    uint32_t m_loadSerial = 0;
    std::function<void()> m_onObjectsCleared;
    int m_passDepth = 0;
    bool m_frameOpen = false;
    bool m_destroying = false;
    // Nulls left in the object list by removals during a pass.
    bool m_hasHoles = false;
};
