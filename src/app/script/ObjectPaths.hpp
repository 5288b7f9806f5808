#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace madobe {

class GameObject;
class World;

// Names for the objects of the open scenes, as a script writes them. A path is names joined
// by '/': the object's own name last, before it names of objects it lies under, from the
// scene's root down. Objects whose path ends in exactly these names, parent by parent, come
// first ("menuboad/shop", "Canvas/pot"); only where there is none may levels between the names
// be left out ("tanemaki/close" for tanemaki/board/close). Where nothing tells objects apart
// (siblings of one name) "#N" after the last name picks the N-th of them in scene order.
// Every live object counts, active or not, so a path names the same object whichever panels
// are open.
class ObjectPaths {
public:
    explicit ObjectPaths(const World& world);

    // false for objects on their way out, and those under them
    bool Contains(const GameObject& object) const { return index_.count(&object) != 0; }
    // the objects the path names, in scene order
    std::vector<GameObject*> Find(std::string_view path) const;
    // the shortest path that names this object alone
    std::string PathOf(const GameObject& object) const;
    // paths of objects with names like the path's last name, active ones first, for a
    // message about a path that names nothing
    std::vector<std::string> Near(std::string_view path, std::size_t most) const;

private:
    struct Entry {
        GameObject* object = nullptr;
        std::vector<std::string_view> chain;  // names from the scene's root to the object
    };
    static bool Matches(const std::vector<std::string_view>& pattern, const std::vector<std::string_view>& chain);
    static bool EndsWith(const std::vector<std::string_view>& pattern, const std::vector<std::string_view>& chain);
    std::vector<GameObject*> FindNames(const std::vector<std::string_view>& pattern) const;
    std::vector<const Entry*> Named(std::string_view name) const;
    // how many objects carry the name
    std::size_t Count(std::string_view name) const;

    std::vector<Entry> entries_;
    std::unordered_map<const GameObject*, std::size_t> index_;
    std::unordered_map<std::string_view, std::size_t> counts_;
};

}  // namespace madobe
