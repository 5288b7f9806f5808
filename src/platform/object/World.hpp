#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/object/Camera.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/ObjectId.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/SceneLoader.hpp"
#include "platform/object/WorldSystem.hpp"
#include "platform/time/FrameClock.hpp"

namespace madobe {

class KeyValueStore;
class Collider2D;


// Owns every object of the loaded scenes and runs the frame:
// Start, input, Update, overlap, tweens, deferred destroys, scene switch, render, store flush.
// One World is current at a time, the one made last; the singletons resolve through it. A
// Ref resolves through the world its target lived in.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();
    // the live world with this uid; nullptr once it is gone (a handle that outlived its world)
    static World* Find(std::uint32_t uid);
    std::uint32_t uid() const { return uid_; }

    // --- objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool rect = false);
    GameObject& CreateUIObject(std::string name, Transform* parent = nullptr) {
        return CreateObject(std::move(name), parent, true);
    }
    GameObject& Instantiate(const Prefab& prefab, Transform* parent);
    GameObject* Resolve(ObjectId id) const;
    void Destroy(GameObject& object);
    void Destroy(GameObject& object, float delaySeconds);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    // first component of type T that is enabled on an active object, across the loaded scenes
    template <class T>
    T* FindFirst() const {
        T* found = nullptr;
        VisitObjects([&](GameObject& obj) {
            if (found || obj.destroyPending() || !obj.activeInHierarchy()) return;
            for (const auto& c : obj.components()) {
                if (c->destroyPending() || !c->enabled()) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    return;
                }
            }
        });
        return found;
    }
    // first active object with this name (a path "a/b" walks down from it)
    GameObject* FindByName(std::string_view name) const;

    // depth first through every object of every loaded scene, in sibling order
    void VisitObjects(const std::function<void(GameObject&)>& visit) const;
    std::vector<GameObject*> Roots() const;
    // the object's place in VisitObjects' order: its scene, then its index in each list down
    // from the root; comparing two places orders the objects as a visit would
    std::vector<std::size_t> TreePosition(const GameObject& object) const;
    std::size_t objectCount() const { return liveObjects_; }

    // While a build scope is open (a scene or a template being built), new components wait
    // and wake together when the outermost scope closes, so wiring done after AddComponent is
    // in place before any Awake runs.
    class BuildScope {
    public:
        explicit BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
        ~BuildScope() { world_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // --- scenes
    // the registered scenes and the switch between them
    SceneLoader& scenes() { return *loader_; }
    // Replaces every open scene with an empty one of this name, which new objects then join;
    // the survivors stay. The scene loader builds it.
    void OpenScene(std::string name);
    const std::string& activeSceneName() const { return activeSceneName_; }
    // A scene that cannot be built as authored (a table or a sprite that will not load) says
    // why here and builds on as best it can; the front end stops with the first such message
    // before the next frame. Empty while every build has gone well.
    void ReportFault(std::string message);
    const std::string& fault() const { return fault_; }

    // --- frame
    void Step(double unscaledSeconds);
    // The game stops: every started component hears OnApplicationQuit, then the store commits.
    void Quit();
    // The game may be stopped next without a word (a browser tab hidden, then killed): every
    // started component hears OnApplicationQuit and the store commits now, and play goes on.
    void Persist();
    // Real seconds until the next timed destroy comes due; infinity when none is waiting or
    // time stands still.
    double NextTimedDestroy() const;
    // Asked from Update by work that runs on its own clock (an autosave, a growth step): the
    // next frame is wanted within this many real seconds. A loop with nothing on screen moving
    // sleeps until the soonest of these; each frame starts with none.
    void WakeWithin(double seconds);
    double wakeWithin() const { return wakeWithin_; }
    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    // maps the window onto the canvas; the app hands in the canvas, the renderer the window
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    KeyValueStore& store();
    void SetStore(std::unique_ptr<KeyValueStore> store);

    template <class S>
    S& System() {
        auto it = systems_.find(typeid(S));
        if (it == systems_.end()) {
            auto owned = std::make_unique<S>(*this);
            S& ref = *owned;
            systemOrder_.push_back(owned.get());
            systems_.emplace(typeid(S), std::move(owned));
            return ref;
        }
        return static_cast<S&>(*it->second);
    }
    template <class S>
    S* FindSystem() const {
        auto it = systems_.find(typeid(S));
        return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // the engine services deliver these calls through the world
    static void SendTriggerEnter(Component& to, Collider2D& other) { to.OnTriggerEnter2D(other); }
    static void SendTriggerExit(Component& to, Collider2D& other) { to.OnTriggerExit2D(other); }
    static void SendBecameInvisible(Component& to) { to.OnBecameInvisible(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<GameObject> object;
    };
    struct SceneRecord {
        int handle = 0;
        std::string name;
        std::vector<ObjectId> roots;
    };
    struct DelayedDestroy {
        ObjectId id;
        double at;
        std::uint64_t order;  // ties go first come, first served
        // a min-heap on (at, order)
        bool operator<(const DelayedDestroy& o) const { return at != o.at ? at > o.at : order > o.order; }
    };
    struct ComponentKey {
        ObjectId object;
        std::uint32_t serial;
    };

    void EndBuild();
    void Walk(GameObject& obj, const std::function<void(GameObject&)>& visit) const;
    void ComponentAdded(GameObject& object, Component& component);
    void Wake(GameObject& object);
    void ActivityChanged(GameObject& object, bool wasActive);
    void Enable(Component& c);
    void Disable(Component& c);
    std::vector<ObjectId>& RootsOf(int sceneHandle);
    SceneRecord* FindScene(int handle);
    void Unroot(GameObject& object);
    void Reroot(GameObject& object, int sceneHandle);
    void SetScene(GameObject& object, int sceneHandle);
    void MarkDestroy(GameObject& object);
    void FlushDestroys();
    void FreeObject(GameObject& object, bool parentGoing);
    void DropFreedFromLists();
    void TellQuit();  // OnApplicationQuit to every started component
    void RunStarts();
    void RunUpdates();
    void RunPhase(FramePhase phase);
    void CollectComponents(std::vector<ComponentKey>& out) const;
    Component* ResolveKey(const ComponentKey& key) const;

    World* previous_ = nullptr;
    std::uint32_t uid_;
    std::vector<Slot> slots_;  // slot 0 is never used, so index 0 means null
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveObjects_ = 0;
    std::vector<SceneRecord> scenes_;  // [0] holds the objects that survive scene loads
    int activeScene_ = 1;
    int nextSceneHandle_ = 2;
    std::string activeSceneName_ = "Untitled";
    std::string fault_;
    std::unique_ptr<SceneLoader> loader_;

    int buildDepth_ = 0;
    std::vector<ObjectId> pendingWake_;
    std::vector<ComponentKey> pendingStart_;
    std::vector<ObjectId> pendingDestroy_;
    std::vector<ComponentKey> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayedDestroys_;  // a heap, soonest on top
    std::uint64_t delayedOrder_ = 0;
    double wakeWithin_ = 0;
    // lists that still name objects freed in this flush, cleaned once at its end
    std::vector<ObjectId> staleParents_;
    std::vector<int> staleScenes_;
    std::vector<ComponentKey> frameComponents_;  // reused every frame
    std::uint32_t nextSerial_ = 1;

    FrameClock clock_;
    Camera camera_;
    std::unique_ptr<KeyValueStore> store_;
    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
};

}  // namespace madobe
