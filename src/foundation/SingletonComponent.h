#pragma once

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Object.h"

namespace foundation {

/// The base of a component `T` of which there is only one, reached as `T::Instance()`. A second one logs an error and
/// destroys its object.
template <class T>
class SingletonComponent : public engine::Component {
public:
    /// Null while there is none.
    static T* Instance() { return static_cast<T*>(instance().Get()); }

protected:
    explicit SingletonComponent(std::string_view typeName)
    {
        if (instance()) {
            engine::Log::Error("[Singleton] A {} already exists on '{}'; destroying '{}'", typeName,
                               instance()->GetObject().Name(), GetObject().Name());
            GetObject().Destroy();
        } else {
            instance() = this;
        }
    }

private:
    static engine::Ref<SingletonComponent>& instance() { return engine::Shared<engine::Ref<SingletonComponent>>(); }
};

} // namespace foundation
