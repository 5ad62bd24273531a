#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/game/widgets/UIGridSelectController.h"

namespace Pelmora::TamblinUi {
class UILanguage;
}

namespace Pelmora {

class Button;
class Image;
class Text;

// One flag of the nationality grid. Tapping it makes it the player's flag and closes the grid.
class UIFlag : public Component {
public:
    Ref<Button> buttonFlag;
    Ref<Image> imageFlag;
    Ref<Text> textCountryName;
    std::string twoLetterCountryCode;

    void Bind(Fields& fields) override;

    void Setup(const std::string& code);
    void Select();

protected:
    void OnEnable() override;
};

// Every flag of the atlas, in code order, centred on the stored one, or the neutral one.
class UIFlagSelectController : public UIGridSelectController {
public:
    std::vector<Ref<UIFlag>> flags;

protected:
    std::vector<std::string> EntryNames() const override;
    void SetupEntry(SceneObject& entry, const std::string& code) override;
    SceneObject* CurrentEntry() const override;
};

// Every language the player may choose, in the list's order, centred on the current one, or English.
class UILanguageSelectController : public UIGridSelectController {
public:
    std::vector<Ref<TamblinUi::UILanguage>> languages;

protected:
    std::vector<std::string> EntryNames() const override;
    void SetupEntry(SceneObject& entry, const std::string& name) override;
    SceneObject* CurrentEntry() const override;
};

}  // namespace Pelmora
