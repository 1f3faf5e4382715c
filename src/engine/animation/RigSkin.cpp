/*
 * Resolves a rig's attachment names to pictures for one skin and remembers the result per rig and
 * skin. The first request looks up and preloads the pictures through FindAttachment; later ones
 * return the stored list.
 */
#include "engine/animation/RigSkin.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"

#include <fmt/core.h>

namespace engine::detail {

namespace {

// A std::map leaves its elements in place as it grows, so references handed out earlier stay valid
// when more skins are added.
struct SkinCache {
    std::map<std::pair<const RigData*, std::string>, std::vector<Picture>> skins;
};

} // namespace

Picture FindAttachment(const RigData& rig, std::string_view skin, std::string_view attachment)
{
    if (attachment.empty()) {
        return {};
    }
    const auto partOf = [&](const std::string& sheet) {
        return Picture::Find(fmt::format("{}#{}", sheet, attachment));
    };
    const bool isFullName = attachment.find('/') != std::string_view::npos;
    Picture picture = isFullName ? Picture::Find(attachment) : partOf(rig.SheetOf(skin));
    if (!picture && !isFullName) {
        picture = partOf(rig.art);
    }
    if (!picture) {
        throw ResourceError(fmt::format("rigs/{}.json: no picture for the attachment '{}'", rig.name, attachment));
    }
    return picture;
}

const std::vector<Picture>& SkinPictures(const RigData& rig, std::string_view skin)
{
    std::vector<Picture>& cached = Shared<SkinCache>().skins[{&rig, std::string(skin)}];
    if (!cached.empty()) {
        return cached;
    }
    if (const std::string& sheet = rig.SheetOf(skin); !skin.empty() && !Picture::Find(sheet)) {
        throw ResourceError(fmt::format("rigs/{}.json: skins.{}: no picture '{}'", rig.name, skin, sheet));
    }
    std::vector<Picture> pictures;
    // An empty name still adds an empty picture, so that the indices match those of the rig's
    // attachments.
    for (const std::string& attachment : rig.attachments) {
        if (const Picture picture = pictures.emplace_back(FindAttachment(rig, skin, attachment))) {
            Picture::Preload(picture.Name());
        }
    }
    // Stored only after every lookup has succeeded: a throw leaves the entry empty, and the next
    // call tries again.
    cached = std::move(pictures);
    return cached;
}

} // namespace engine::detail
