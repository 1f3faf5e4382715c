/*
 * Sends feedback as JSON and keeps one undelivered text in the preferences. Posting and the resend
 * at construction both go through `SendFeedback`, which tells them apart by comparing its text
 * with the stored one. That stored text is the only state they share, so it is read again after
 * the wait for the reply.
 */
#include "services/sdk/backend/FeedbackManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/HttpRequest.h"
#include "platform/Preferences.h"
#include "services/sdk/IMainAppService.h"
#include "services/sdk/device/NativeHelper.h"

namespace services::sdk {

using engine::Log;
using platform::Preferences;

namespace {
constexpr int HttpOk = 200;
}

FeedbackManager::FeedbackManager(std::string endPoint, IMainAppService& appService)
    : _feedbackEndPoint(std::move(endPoint)), _appService(appService)
{
    const std::string pending = Preferences::GetString(KEY_PENDING_FEEDBACK);
    if (!pending.empty()) {
        Log::Info("[FeedbackManager] Sending pending feedback...");
        _appService.StartRoutine(SendFeedback(pending));
    }
}

// The timestamp becomes part of the text, so the same message posted again in a later second is a
// different feedback to `SendFeedback`.
void FeedbackManager::PostFeedback(Text email, Text message, int rating, Text version, Text tracking)
{
    const engine::Json request = engine::Json::Object{
        {"email", email},
        {"feedback", message},
        {"rating", rating},
        {"os", "android"},
        {"device", platform::Device::Model()},
        {"osVersion", platform::Device::OperatingSystem()},
        {"packageName", platform::Application::Identifier},
        {"projectName", platform::Application::ProductName},
        {"country", NativeHelper::GetCountry()},
        {"version", version},
        {"timestamp", engine::DateTime::UnixNow()},
        {"tracking", tracking},
    };
    _appService.StartRoutine(SendFeedback(request.Dump()));
}

// The text is taken by value because the routine still needs it after the reply, when the caller's
// string may be gone.
engine::Task<> FeedbackManager::SendFeedback(std::string jsonString)
{
    // Must be read before the wait, as another feedback may be stored during it.
    const bool isResend = Preferences::GetString(KEY_PENDING_FEEDBACK) == jsonString;
    platform::HttpRequest::Options options{.url = _feedbackEndPoint, .body = jsonString};
    options.headers["Content-Type"] = "application/json";
    const platform::HttpRequest request(options);
    co_await request.Finished();

    const platform::HttpReply& reply = request.Reply();
    if (!reply.Succeeded()) {
        // A failed resend is not stored again. Suppose A is being resent, B is posted, fails and
        // is stored, and then A fails too: saving A would overwrite the newer B.
        if (!isResend) {
            SavePendingFeedback(jsonString);
        }
        co_return;
    }
    if (reply.status == HttpOk) {
        Log::Info("[FeedbackManager] Send feedback finished!");
    } else {
        Log::Info("[FeedbackManager] Send feedback error with response code: {}", reply.status);
    }
    // A newer feedback may have failed and taken the place meanwhile.
    if (Preferences::GetString(KEY_PENDING_FEEDBACK) == jsonString) {
        ClearPendingFeedback();
    }
}

// There is one place only, so a newer failed feedback replaces the older one.
void FeedbackManager::SavePendingFeedback(Text feedback)
{
    Preferences::SetString(KEY_PENDING_FEEDBACK, feedback);
    Preferences::Save();
}

void FeedbackManager::ClearPendingFeedback()
{
    Preferences::DeleteKey(KEY_PENDING_FEEDBACK);
    Preferences::Save();
}

} // namespace services::sdk
