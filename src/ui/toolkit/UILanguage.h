#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Button;
class Image;
class Text;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

// One entry of the language list: the language's code and its own name for itself, gold while it is current.
// Choosing it switches the game to it and closes the list.
class UILanguage : public Component {
public:
    Ref<Button> buttonLanguage;
    Ref<Image> imageBorder;
    Ref<Text> textLanguageCode;
    Ref<Text> textLanguageNameNative;
    std::string languageName;  // in English, as the language list knows it

    void Bind(Fields& fields) override;

    void Setup(const std::string& languageName);
    void ChangeLanguage();
    void OnLocalizeEvent();

protected:
    void OnEnable() override;
};

}  // namespace Pelmora::TamblinUi
