#pragma once

/// The codes that the server puts in a reply's "errorMessage".
namespace data::CloudCode {

inline constexpr int DATA_NOT_FOUND = 304;
inline constexpr int DATA_VERSION_INVALID = 400;
inline constexpr int AUTHENTICATION_INVALID_ACCESS_TOKEN = 401;
inline constexpr int DATA_NOTHING_CHANGED = 404;
inline constexpr int DATA_OUT_OF_DATED = 405;
inline constexpr int FB_ALREADY_LINKED = 601;
inline constexpr int FB_CREDENTIAL_EXPIRED = 602;
inline constexpr int FB_CREDENTIAL_INVALID = 603;

} // namespace data::CloudCode
