#pragma once

#include "engine/animation/RigData.h"
#include "engine/render/Picture.h"

namespace engine::detail {

/// A full picture name, or a part of the skin's sheet or else of the rig's own. Throws `ResourceError` for neither.
Picture FindAttachment(const RigData& rig, std::string_view skin, std::string_view attachment);

/// The picture for each of the rig's attachments. They are looked up once, and preloaded then.
const std::vector<Picture>& SkinPictures(const RigData& rig, std::string_view skin);

} // namespace engine::detail
