#pragma once

#include "engine/core/Owner.h"
#include "services/IService.h"

namespace services {

/// The base of a plain service that lives as long as the process. Its routine only lets the frame end. A service's
/// own interface derives from `IService` virtually, as this does.
class BaseService : public engine::Owner, public virtual IService {
public:
    engine::Task<> Initialize() override { co_await engine::EndOfFrame(); }

protected:
    BaseService() = default;
};

} // namespace services
