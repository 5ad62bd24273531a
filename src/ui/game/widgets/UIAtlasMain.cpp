/*
 * Loads the interface's sprite atlases on creation and answers lookups in them by name. OnCreate
 * also publishes the shared instance, and a missing atlas stays null, which Find accepts, so
 * callers get a null sprite instead of a failure.
 */
#include "ui/game/widgets/UIAtlasMain.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"

namespace Pelmora {
namespace {

std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& folder, float scale = 1) {
    if (folder.empty()) return nullptr;
    SpriteAtlas::Options options;
    options.scale = scale;
    return SpriteAtlas::LoadFolder(folder, options);
}

}  // namespace

void UIAtlasMain::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, folderUiCars, folderUiLevelCovers, folderFlags, flagScale);
}

void UIAtlasMain::OnCreate() {
    instance = this;
    atlasUiCars = LoadAtlas(folderUiCars);
    atlasUiLevelCovers = LoadAtlas(folderUiLevelCovers);
    TryToPrepareFlags();
}

// Can be called again at no cost: a filled list returns at once, and an atlas already loaded is
// not loaded a second time.
void UIAtlasMain::TryToPrepareFlags() {
    if (!listFlags.empty()) return;
    if (!atlasFlags) atlasFlags = LoadAtlas(folderFlags, flagScale);
    if (atlasFlags) listFlags = atlasFlags->Names();
}

SharedSprite UIAtlasMain::Find(const std::shared_ptr<SpriteAtlas>& atlas, const std::string& name) {
    return atlas ? atlas->Find(name) : nullptr;
}

// An unknown code such as "zz" finds nothing in the first lookup and falls through to "xx".
SharedSprite UIAtlasMain::GetFlagByTwoLetterCode(const std::string& isoCode) const {
    if (SharedSprite flag = Find(atlasFlags, isoCode)) return flag;
    return Find(atlasFlags, neutralFlag);
}

SharedSprite UIAtlasMain::GetRandomFlag() const {
    if (listFlags.empty()) return nullptr;
    // A rival's flag changes nothing in a run, so it does not draw on the game's generator.
    const int index = CosmeticRandom().Range(0, int(listFlags.size()));
    return Find(atlasFlags, listFlags[std::size_t(index)]);
}

}  // namespace Pelmora
