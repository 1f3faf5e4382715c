#pragma once

#include "engine/core/Task.h"

namespace services {

/// What the boot asks of a service: a routine that it runs to its end before it creates the next service.
class IService {
public:
    virtual ~IService() = default;

    virtual engine::Task<> Initialize() = 0;
};

} // namespace services
