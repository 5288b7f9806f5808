/*
 * Keeps objects in numbered slots and drives them through waking, starting, updating and
 * destruction. Work lists name an object by index and generation, and a component by its object's
 * id and a serial, so an entry whose target has gone resolves to null. New components wake at once
 * or when the outermost build scope closes; Wake feeds the start queue, which RunStarts works
 * through before updates run. Destruction has two steps: MarkDestroy flags a tree and sends
 * OnDisable, then FlushDestroys sends OnDestroy and frees it. Scene records list only roots;
 * deeper objects hang from their parents' child lists.
 */
#include "platform/object/World.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/thread/MainThread.hpp"

namespace madobe {

namespace {
World* g_current = nullptr;
std::uint32_t g_nextWorldUid = 1;
std::vector<World*> g_live;  // seldom more than one: a test may keep two
constexpr int kSurvivorScene = 0;
}  // namespace

// The newest world becomes current and remembers the one before it, which the destructor puts
// back.
World::World() : previous_(g_current), uid_(g_nextWorldUid++), loader_(std::make_unique<SceneLoader>(*this)) {
    slots_.resize(1);
    scenes_.push_back({kSurvivorScene, "DontDestroyOnLoad", {}});
    scenes_.push_back({1, activeSceneName_, {}});
    g_current = this;
    g_live.push_back(this);
}

World::~World() {
    // Objects first, while the services they call from OnDestroy still exist.
    for (auto& scene : scenes_) {
        for (ObjectId id : scene.roots) {
            // Marking is enough here: FlushDestroys finds marked roots by itself, and their
            // children are freed with them.
            if (GameObject* obj = Resolve(id)) MarkDestroy(*obj);
        }
    }
    FlushDestroys();
    // systemOrder_ holds raw pointers into systems_, so it is emptied before the owners go.
    systemOrder_.clear();
    systems_.clear();
    if (store_) store_->Close();
    store_.reset();
    g_live.erase(std::find(g_live.begin(), g_live.end(), this));
    if (g_current == this) g_current = previous_;
}

World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

World* World::Find(std::uint32_t uid) {
    for (World* world : g_live) {
        if (world->uid_ == uid) return world;
    }
    return nullptr;
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, Transform* parent, bool rect) {
    std::uint32_t index;
    // A freed slot is reused before the table grows. FreeObject has raised its generation, so once
    // {5, 1} is freed the next object there is {5, 2} and the old id no longer resolves.
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    const ObjectId id{index, slot.generation};
    slot.object.reset(new GameObject(*this, id, std::move(name), rect));
    ++liveObjects_;
    // Bound to the heap object, not the slot: an Awake run from ComponentAdded may create objects
    // and make slots_ reallocate.
    GameObject& obj = *slot.object;
    if (parent) {
        obj.sceneHandle_ = parent->gameObject().sceneHandle_;
        parent->children_.push_back(id);
        obj.transform_->parent_ = parent->objectId();
    } else {
        obj.sceneHandle_ = activeScene_;
        RootsOf(activeScene_).push_back(id);
    }
    ComponentAdded(obj, *obj.transform_);
    return obj;
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
    // Held until the return, so nothing in the prefab wakes before build has finished; inside an
    // outer scope, waking waits for that one to close.
    BuildScope scope(*this);
    GameObject& root = CreateObject(prefab.name, parent, prefab.rect);
    if (prefab.build) prefab.build(root);
    return root;
}

GameObject* World::Resolve(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.object) return nullptr;
    return slot.object.get();
}

// OnDisable goes out now for the whole tree, while the memory stays until a flush. An object
// already marked, directly or through an ancestor, is not queued again.
void World::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    MarkDestroy(object);
    pendingDestroy_.push_back(object.id());
}

void World::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // Nothing is marked yet, so the object plays on until then. The due time is in game time: at
    // 10 seconds with a delay of 2 it is 12. If the object is freed sooner, Step finds that the id
    // no longer resolves and skips it.
    delayedDestroys_.push_back({object.id(), clock_.time() + delaySeconds, delayedOrder_++});
    std::push_heap(delayedDestroys_.begin(), delayedDestroys_.end());
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) return;
    if (&component == &component.gameObject().transform()) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    if (component.enabledCalled_) Disable(component);
    component.destroyPending_ = true;
    pendingComponentDestroy_.push_back({component.objectId(), component.serial_});
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (Transform* p = root->transform().parent()) root = &p->gameObject();
    if (root->sceneHandle_ == kSurvivorScene) return;
    // Unroot picks the list by the object's present scene, so it must run before Reroot changes
    // the handle.
    Unroot(*root);
    Reroot(*root, kSurvivorScene);
}

// For "Canvas/Panel/Title" the head is "Canvas" and Find gets "Panel/Title". Only the first
// matching head is searched, so a second "Canvas" is not tried when the first lacks the rest.
GameObject* World::FindByName(std::string_view name) const {
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    GameObject* found = nullptr;
    VisitObjects([&](GameObject& obj) {
        if (!found && obj.name == head && obj.activeInHierarchy() && !obj.destroyPending_) found = &obj;
    });
    if (found && slash != std::string_view::npos) return found->Find(name.substr(slash + 1));
    return found;
}

void World::VisitObjects(const std::function<void(GameObject&)>& visit) const {
    // the loaded scenes in load order, then the survivors
    for (std::size_t s = 1; s <= scenes_.size(); ++s) {
        const SceneRecord& scene = scenes_[s % scenes_.size()];
        for (std::size_t i = 0; i < scene.roots.size(); ++i) {
            if (GameObject* obj = Resolve(scene.roots[i])) Walk(*obj, visit);
        }
    }
}

void World::Walk(GameObject& obj, const std::function<void(GameObject&)>& visit) const {
    visit(obj);
    const Transform& t = obj.transform();
    for (std::size_t i = 0; i < t.children_.size(); ++i) {
        if (GameObject* child = Resolve(t.children_[i])) Walk(*child, visit);
    }
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (std::size_t s = 1; s <= scenes_.size(); ++s) {
        for (ObjectId id : scenes_[s % scenes_.size()].roots) {
            if (GameObject* obj = Resolve(id)) out.push_back(obj);
        }
    }
    return out;
}

// Collected from the object upwards, then reversed. The third child of the second root in
// scenes_[1] gives {1, 1, 2}; its parent is {1, 1} and so sorts ahead of it.
std::vector<std::size_t> World::TreePosition(const GameObject& object) const {
    std::vector<std::size_t> place;
    const GameObject* o = &object;
    while (Transform* p = o->transform().parent()) {
        const auto& list = p->children_;
        place.push_back(static_cast<std::size_t>(std::find(list.begin(), list.end(), o->id()) - list.begin()));
        o = &p->gameObject();
    }
    for (std::size_t s = 0; s < scenes_.size(); ++s) {
        if (scenes_[s].handle != o->sceneHandle_) continue;
        const auto& roots = scenes_[s].roots;
        place.push_back(static_cast<std::size_t>(std::find(roots.begin(), roots.end(), o->id()) - roots.begin()));
        place.push_back(s == 0 ? scenes_.size() : s);  // the survivors come last
        break;
    }
    std::reverse(place.begin(), place.end());
    return place;
}

std::vector<ObjectId>& World::RootsOf(int sceneHandle) {
    if (SceneRecord* scene = FindScene(sceneHandle)) return scene->roots;
    return FindScene(activeScene_)->roots;
}

World::SceneRecord* World::FindScene(int handle) {
    for (auto& s : scenes_) {
        if (s.handle == handle) return &s;
    }
    return nullptr;
}

void World::Unroot(GameObject& object) {
    auto& roots = RootsOf(object.sceneHandle_);
    roots.erase(std::remove(roots.begin(), roots.end(), object.id()), roots.end());
}

void World::Reroot(GameObject& object, int sceneHandle) {
    RootsOf(sceneHandle).push_back(object.id());
    SetScene(object, sceneHandle);
}

// An object and everything below it belong to one scene.
void World::SetScene(GameObject& object, int sceneHandle) {
    object.sceneHandle_ = sceneHandle;
    for (ObjectId c : object.transform().children_) {
        if (GameObject* child = Resolve(c)) SetScene(*child, sceneHandle);
    }
}

// ---------------------------------------------------------------- lifecycle

void World::ComponentAdded(GameObject& object, Component& component) {
    component.serial_ = nextSerial_++;
    if (buildDepth_ > 0) {
        // Stops repeats only for components added in a row. An id may still occur twice, which
        // does no harm because Wake skips what has already woken.
        if (pendingWake_.empty() || !(pendingWake_.back() == object.id()))
            pendingWake_.push_back(object.id());
        return;
    }
    if (object.activeInHierarchy()) Wake(object);
}

void World::EndBuild() {
    // Only the outermost scope gets further: a prefab instantiated inside a scene build goes from
    // depth 2 to 1 and wakes nothing.
    if (--buildDepth_ > 0) return;
    // Waking can create objects (and open new scopes), so take the list first.
    std::vector<ObjectId> wake;
    wake.swap(pendingWake_);
    for (ObjectId id : wake) {
        GameObject* obj = Resolve(id);
        if (obj && !obj->destroyPending_ && obj->activeInHierarchy()) Wake(*obj);
    }
}

// Awake then OnEnable for every component of the object that has not woken yet.
void World::Wake(GameObject& object) {
    // Indexed because Awake may add components and grow the vector; c stays valid, as each
    // component has its own heap allocation.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_ || c.destroyPending_) continue;
        // Set before the call: a component added within Awake can enter Wake again for this
        // object, which must not wake this one twice.
        c.awoken_ = true;
        // Queued ahead of Awake, so anything woken from inside that call lines up for Start behind
        // this component.
        pendingStart_.push_back({object.id(), c.serial_});
        c.Awake();
        // Awake may have destroyed the object, or this component.
        if (!Resolve(object.id()) || object.destroyPending_) return;
        if (!c.destroyPending_ && c.enabled_ && object.activeInHierarchy()) Enable(c);
    }
}

void World::Enable(Component& c) {
    // enabledCalled_ makes OnEnable and OnDisable alternate, so Wake and ActivityChanged can both
    // ask without sending either twice.
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
}

void World::Disable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

// Called after an object's own flag changed; wakes, enables or disables the subtree.
void World::ActivityChanged(GameObject& object, bool wasActive) {
    const bool nowActive = object.activeInHierarchy();
    if (nowActive == wasActive) return;
    std::vector<ObjectId> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        subtree.push_back(o.id());
        for (ObjectId c : o.transform().children_) {
            GameObject* child = Resolve(c);
            // Activation stops at a child whose own flag is off, as everything below it stays
            // inactive. Deactivation takes every child, and Disable passes over components that
            // were not enabled.
            if (child && (nowActive ? child->activeSelf_ : true)) collect(*child);
        }
    };
    collect(object);
    for (ObjectId id : subtree) {
        GameObject* o = Resolve(id);
        if (!o || o->destroyPending_) continue;
        if (nowActive) {
            if (buildDepth_ > 0) {
                pendingWake_.push_back(id);
                continue;
            }
            Wake(*o);
            // Wake covers components that have never woken; this loop brings back those switched
            // off along with the object. Enable ignores the ones Wake has just done.
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.awoken_ && c.enabled_ && !c.destroyPending_) Enable(c);
            }
        } else {
            for (std::size_t i = 0; i < o->components_.size(); ++i) Disable(*o->components_[i]);
        }
    }
}

// Goes from parent to child, sending OnDisable on the way. It queues nothing: Destroy queues the
// top object, while OpenScene and the destructor rely on the root search in FlushDestroys.
void World::MarkDestroy(GameObject& object) {
    if (object.destroyPending_) return;
    const bool wasActive = object.activeInHierarchy();
    object.destroyPending_ = true;
    for (auto& c : object.components_) {
        if (wasActive) Disable(*c);
    }
    for (ObjectId child : object.transform().children_) {
        if (GameObject* c = Resolve(child)) MarkDestroy(*c);
    }
}

void World::FlushDestroys() {
    // Destroying can destroy more (OnDestroy handlers), so loop until quiet.
    for (int guard = 0; guard < 16; ++guard) {
        if (pendingDestroy_.empty() && pendingComponentDestroy_.empty()) {
            // roots marked through MarkDestroy alone (scene replacement) are found here
            bool any = false;
            for (auto& scene : scenes_) {
                for (ObjectId id : scene.roots) {
                    GameObject* obj = Resolve(id);
                    if (obj && obj->destroyPending_) {
                        pendingDestroy_.push_back(id);
                        any = true;
                    }
                }
            }
            if (!any) return;
        }
        std::vector<ComponentKey> components;
        // Swapped out, so a handler that destroys another component adds to the next round, not to
        // the list being walked.
        components.swap(pendingComponentDestroy_);
        for (const ComponentKey& key : components) {
            GameObject* obj = Resolve(key.object);
            if (!obj) continue;
            auto& list = obj->components_;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i]->serial_ != key.serial) continue;
                // Taken off the object before OnDestroy runs, so the handler no longer finds it
                // among the components.
                std::unique_ptr<Component> doomed = std::move(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                if (doomed->awoken_) doomed->OnDestroy();
                break;
            }
        }
        std::vector<ObjectId> objects;
        objects.swap(pendingDestroy_);
        for (ObjectId id : objects) {
            if (GameObject* obj = Resolve(id)) FreeObject(*obj, false);
        }
        DropFreedFromLists();
    }
    Log::Error("Destroy handlers kept destroying objects for 16 rounds; the rest waits a frame");
}

void World::FreeObject(GameObject& object, bool parentGoing) {
    // children first, so each OnDestroy still sees its parent; they leave with it, so no list
    // is edited for them
    const std::vector<ObjectId> children = object.transform().children_;
    for (ObjectId c : children) {
        if (GameObject* child = Resolve(c)) FreeObject(*child, true);
    }
    for (auto& c : object.components_) {
        if (c->awoken_) c->OnDestroy();
    }
    const ObjectId id = object.id();
    for (WorldSystem* s : systemOrder_) s->OnObjectDestroyed(id);
    // Erasing each one from its siblings at once would make destroying N siblings cost N * N;
    // the list is cleaned once when the flush ends, and skips the freed id until then.
    if (!parentGoing) {
        if (Transform* parent = object.transform().parent()) {
            // The flag keeps a parent from being listed twice, however many of its children go.
            if (!parent->childrenStale_) staleParents_.push_back(parent->objectId());
            parent->childrenStale_ = true;
        } else if (std::find(staleScenes_.begin(), staleScenes_.end(), object.sceneHandle_) == staleScenes_.end()) {
            staleScenes_.push_back(object.sceneHandle_);
        }
    }
    // Looked up only now, because the handlers above may have created objects and made slots_
    // reallocate.
    Slot& slot = slots_[id.index];
    // The object is taken out and the bookkeeping finished before its destructor runs, so code
    // called from there already finds that the id resolves to null.
    std::unique_ptr<GameObject> dying = std::move(slot.object);
    ++slot.generation;
    freeSlots_.push_back(id.index);
    --liveObjects_;
    dying.reset();
}

void World::DropFreedFromLists() {
    const auto gone = [this](ObjectId id) { return Resolve(id) == nullptr; };
    for (ObjectId p : staleParents_) {
        if (GameObject* parent = Resolve(p)) {
            auto& list = parent->transform().children_;
            list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
            parent->transform().childrenStale_ = false;
        }
    }
    staleParents_.clear();
    for (int handle : staleScenes_) {
        if (SceneRecord* scene = FindScene(handle)) {
            scene->roots.erase(std::remove_if(scene->roots.begin(), scene->roots.end(), gone), scene->roots.end());
        }
    }
    staleScenes_.clear();
}

// ---------------------------------------------------------------- scenes

void World::ReportFault(std::string message) {
    Log::Error(message);
    if (fault_.empty()) fault_ = std::move(message);
}

void World::OpenScene(std::string name) {
    for (auto& scene : scenes_) {
        if (scene.handle == kSurvivorScene) continue;
        for (ObjectId id : scene.roots) {
            if (GameObject* obj = Resolve(id)) MarkDestroy(*obj);
        }
    }
    // Must run before the records are erased: the flush reaches the marked roots through scenes_,
    // and without their records it would not find them.
    FlushDestroys();
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [](const SceneRecord& s) { return s.handle != kSurvivorScene; }),
                  scenes_.end());
    // Handles only count up, so one kept from a closed scene does not match a later scene.
    activeScene_ = nextSceneHandle_++;
    activeSceneName_ = name;
    scenes_.push_back({activeScene_, std::move(name), {}});
}

// ---------------------------------------------------------------- frame

double World::NextTimedDestroy() const {
    if (delayedDestroys_.empty() || clock_.timeScale() <= 0) return std::numeric_limits<double>::infinity();
    // Turns game seconds into real ones: due at 12, now 10, at half speed gives (12 - 10) / 0.5 =
    // 4. An overdue entry gives 0.
    return std::max(0.0, (delayedDestroys_.front().at - clock_.time()) / clock_.timeScale());
}

void World::WakeWithin(double seconds) { wakeWithin_ = std::min(wakeWithin_, std::max(0.0, seconds)); }

void World::Step(double unscaledSeconds) {
    wakeWithin_ = std::numeric_limits<double>::infinity();
    clock_.Advance(unscaledSeconds);
    MainThread::Drain();
    RunStarts();
    RunPhase(FramePhase::Input);
    RunUpdates();
    RunPhase(FramePhase::Overlap);
    RunPhase(FramePhase::Tween);
    while (!delayedDestroys_.empty() && delayedDestroys_.front().at <= clock_.time()) {
        // pop_heap moves the soonest entry to the back, where it is read and removed. Several can
        // fall due in one frame and leave in order of time, then of request.
        std::pop_heap(delayedDestroys_.begin(), delayedDestroys_.end());
        const ObjectId id = delayedDestroys_.back().id;
        delayedDestroys_.pop_back();
        if (GameObject* obj = Resolve(id)) Destroy(*obj);
    }
    FlushDestroys();
    loader_->Advance();
    RunStarts();  // objects built this frame are ready before they are drawn
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    store().Flush();
}

void World::Quit() {
    // Comes first so that values written by the handlers reach the store before it closes.
    TellQuit();
    store().Close();
}

void World::Persist() {
    TellQuit();
    store().Save();
    store().Flush();
}

void World::TellQuit() {
    CollectComponents(frameComponents_);
    for (const ComponentKey& key : frameComponents_) {
        Component* c = ResolveKey(key);
        if (c && c->started_ && c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
}

// Rounds are capped at 8, so Starts that keep creating objects cannot hold up the frame for ever;
// what is left stays queued for the next call.
void World::RunStarts() {
    // Start can create objects that need their own Start, so loop until the list is stable.
    for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
        std::vector<ComponentKey> pending;
        pending.swap(pendingStart_);
        std::vector<ComponentKey> waiting;
        for (const ComponentKey& key : pending) {
            Component* c = ResolveKey(key);
            if (!c || c->started_) continue;
            if (!c->isActiveAndEnabled()) {
                waiting.push_back(key);
                continue;
            }
            c->started_ = true;
            c->Start();
        }
        pendingStart_.insert(pendingStart_.begin(), waiting.begin(), waiting.end());
        // Only waiting components are left, so another round would change nothing. If A starts and
        // creates C while B is disabled, the queue is B, C against one waiting, and a second round
        // runs for C.
        if (pendingStart_.size() == waiting.size()) break;
    }
}

void World::RunUpdates() {
    // Works from a snapshot of keys, so components added by an Update are first called next frame.
    // Each key is resolved and checked again just before its turn, as an earlier Update may have
    // switched it off.
    CollectComponents(frameComponents_);
    for (const ComponentKey& key : frameComponents_) {
        Component* c = ResolveKey(key);
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void World::RunPhase(FramePhase phase) {
    // Systems run in the order they were first asked for; one created during a phase is appended
    // and still gets that phase.
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnPhase(phase);
}

void World::CollectComponents(std::vector<ComponentKey>& out) const {
    out.clear();
    VisitObjects([&](GameObject& obj) {
        if (obj.destroyPending_) return;
        for (const auto& c : obj.components_) out.push_back({obj.id(), c->serial_});
    });
}

Component* World::ResolveKey(const ComponentKey& key) const {
    GameObject* obj = Resolve(key.object);
    return obj ? obj->FindComponentBySerial(key.serial) : nullptr;
}

KeyValueStore& World::store() {
    // Callers get a store even if SetStore was not used: one in memory, made on first use.
    if (!store_) store_ = KeyValueStore::InMemory();
    return *store_;
}

void World::SetStore(std::unique_ptr<KeyValueStore> store) {
    if (store_) store_->Close();
    store_ = std::move(store);
}

}  // namespace madobe
