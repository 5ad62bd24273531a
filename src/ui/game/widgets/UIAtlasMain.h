#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class SpriteAtlas;

// The interface's picture atlases, packed once when the interface scene starts, and the country flags by their
// lower-case two-letter codes. The code "xx" names the neutral flag, which stands in for any code without a flag of its
// own. Each atlas is a resource folder of pictures, named in the layout; an empty name leaves the atlas out.
class UIAtlasMain : public Component {
public:
    static inline Ref<UIAtlasMain> instance;

    static constexpr const char* neutralFlag = "xx";

    std::string folderUiCars;
    std::string folderUiLevelCovers;
    std::string folderFlags = "ui/flags";
    float flagScale = 0.5f;  // flags are shown small, so they are packed at half their size

    std::shared_ptr<SpriteAtlas> atlasUiCars, atlasUiLevelCovers, atlasFlags;

    // The codes of all flags, sorted.
    const std::vector<std::string>& Flags() const { return listFlags; }

    // The flag of `isoCode`, compared exactly ("DE" is no code); the neutral flag for an unknown or empty code; null
    // when the neutral flag is missing too.
    SharedSprite GetFlagByTwoLetterCode(const std::string& isoCode) const;
    // Any flag, each as likely; null when there are none.
    SharedSprite GetRandomFlag() const;
    // A picture of an atlas by name; null when the atlas or the picture is missing.
    static SharedSprite Find(const std::shared_ptr<SpriteAtlas>& atlas, const std::string& name);

    void TryToPrepareFlags();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::vector<std::string> listFlags;
};

}  // namespace Pelmora
