#pragma once

#include "engine/core/Error.h"
#include "engine/core/Shared.h"

#include <memory>

namespace chapter {
class ChapterService;
}

namespace data {
class CloudController;
class DataService;
class GameDataService;
class ProfileService;
class QuestService;
} // namespace data

namespace services {
class GameCenterManager;
class IAdsService;
class IIAPService;
class ILocalNotificationService;
class IRemoteConfigService;
} // namespace services

namespace foundation {
class AudioPlayer;
class MessageBus;
} // namespace foundation

/// The way to every service. The boot creates them (see app/) and hands each one in with `Provide`.
class G {
public:
    static services::GameCenterManager& GameCenterManager() { return get<services::GameCenterManager>(); }
    static foundation::MessageBus& MessageBus() { return get<foundation::MessageBus>(); }
    static data::DataService& DataService() { return get<data::DataService>(); }
    static data::GameDataService& GameDataService() { return get<data::GameDataService>(); }
    static data::ProfileService& ProfileService() { return get<data::ProfileService>(); }
    static chapter::ChapterService& ChapterService() { return get<chapter::ChapterService>(); }
    static data::QuestService& QuestService() { return get<data::QuestService>(); }
    static services::IIAPService& IAPService() { return get<services::IIAPService>(); }
    static services::IAdsService& AdsService() { return get<services::IAdsService>(); }
    static services::ILocalNotificationService& LocalNotificationService()
    {
        return get<services::ILocalNotificationService>();
    }
    static services::IRemoteConfigService& RemoteConfigService() { return get<services::IRemoteConfigService>(); }
    static foundation::AudioPlayer& AudioPlayer() { return get<foundation::AudioPlayer>(); }
    static data::CloudController& CloudController() { return get<data::CloudController>(); }

    static bool IsInitialized() { return engine::Shared<Progress>().initialized; }
    static void SetInitialized() { engine::Shared<Progress>().initialized = true; }

    /// The service, or null while it has not been created.
    template <class T>
    static T* Find()
    {
        return engine::Shared<Slot<T>>().service;
    }

    /// The service; throws `engine::InvalidOperation` while it has not been created.
    template <class T>
    static T& Get()
    {
        return get<T>();
    }

    /// Registers a service that lives on a kept object.
    template <class T>
    static T& Provide(T& service)
    {
        engine::Shared<Slot<T>>().service = &service;
        return service;
    }

    /// Registers a plain service and keeps it for as long as the engine runs.
    template <class T>
    static T& Provide(std::unique_ptr<T> service)
    {
        T& provided = Provide(*service);
        engine::Shared<std::unique_ptr<T>>() = std::move(service);
        return provided;
    }

private:
    template <class T>
    struct Slot {
        T* service = nullptr;
    };
    struct Progress {
        bool initialized = false;
    };

    template <class T>
    static T& get()
    {
        T* service = Find<T>();
        if (!service) {
            throw engine::InvalidOperation("A service was used before it was created");
        }
        return *service;
    }
};
