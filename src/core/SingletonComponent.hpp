#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/log/Log.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"

namespace madobe {

// The one live controller of type T, reached from anywhere as T::Instance(). The lookup is
// lazy, so a caller may reach the controller before its own Awake has run.
template <class T>
class SingletonComponent : public Component {
public:
    // kept alive across scene loads when set by the scene
    bool dontDestroyOnLoad = false;

    static T* Instance() {
        if (T* live = instance_.Get();
            live && !live->destroyPending() && !live->gameObject().destroyPending())
            return live;
        instance_ = Ref<T>(World::Current().FindFirst<T>());
        if (T* found = instance_.Get()) return found;
        Log::Error(TypeName() + ": no scene object carries this component");
        return nullptr;
    }

protected:
    void Awake() final {
        T* existing = Instance();
        if (existing != static_cast<T*>(this)) {
            const std::string holder = existing ? existing->gameObject().name : std::string("(none)");
            Log::Error(TypeName() + " is already attached to another scene object; this one on \"" +
                       gameObject().name + "\" was destroyed (the instance is on \"" + holder + "\")");
            World::Current().Destroy(*this);
            return;
        }
        if (dontDestroyOnLoad) World::Current().DontDestroyOnLoad(gameObject());
    }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string text = status == 0 && name ? name.get() : typeid(T).name();
        const auto colon = text.rfind("::");
        return colon == std::string::npos ? text : text.substr(colon + 2);
    }

    static inline Ref<T> instance_;
};

}  // namespace madobe
