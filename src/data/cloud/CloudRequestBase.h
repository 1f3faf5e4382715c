#pragma once

#include "data/cloud/CloudController.h"
#include "data/cloud/CloudError.h"
#include "engine/core/Ref.h"

namespace data {

/// The part of a request that does not depend on its response: a JSON POST through a `CloudController`. A request is
/// used once, and need not outlive its sending.
class CloudRequestBase {
public:
    virtual ~CloudRequestBase() = default;

    void setController(CloudController& controller) { _controller = &controller; }

    const platform::HttpHeaders& headers() const { return _requestHeaders; }
    std::string requestJson() const;

protected:
    /// With `useCustomURI` the `uri` is a whole address; without, a path below the controller's.
    explicit CloudRequestBase(bool useCustomURI) : _useCustomURI(useCustomURI) {}

    void send(CloudController::SuccessHandler onReply, engine::Callback<const CloudError&> onFailure) const;

private:
    virtual std::string uri() const = 0;
    virtual CloudController::RequestType requestType() const = 0;
    virtual JsonValue::Map requestBody() const { return {}; }

    engine::Ref<CloudController> _controller;
    platform::HttpHeaders _requestHeaders{{"Content-Type", "application/json"}};
    bool _useCustomURI = false;
};

} // namespace data
