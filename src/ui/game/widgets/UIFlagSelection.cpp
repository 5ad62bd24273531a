/*
 * Supplies the entries of the flag grid and the language grid through the three hooks of
 * UIGridSelectController. EntryNames lists the codes or names, SetupEntry fills a new entry and
 * keeps a reference to it, and CurrentEntry searches those references for the choice to centre on.
 * A tap on a flag ends in UIFlag::Select, which stores its code and dismisses the current popup.
 */
#include "ui/game/widgets/UIFlagSelection.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/game/popups/PlayerPersonalizationRules.h"
#include "ui/game/widgets/UIAtlasMain.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UILanguage.h"

namespace Pelmora {
namespace {

constexpr const char* fallbackLanguageCode = "en";

}  // namespace

void UIFlag::Bind(Fields& fields) {
    PELMORA_BIND(fields, buttonFlag, imageFlag, textCountryName);
}

void UIFlag::OnEnable() {
    Listen(buttonFlag->onClick, &UIFlag::Select);
}

// The label shows the code itself. Without the atlas the image keeps the sprite it had.
void UIFlag::Setup(const std::string& code) {
    twoLetterCountryCode = code;
    if (UIAtlasMain::instance) imageFlag->sprite = UIAtlasMain::instance->GetFlagByTwoLetterCode(code);
    textCountryName->SetText(code);
}

void UIFlag::Select() {
    PlayerPersonalizationRules::StoreFlag(twoLetterCountryCode);
    TamblinUi::PanelsManager::Instance().DismissCurrentPopup();
}

std::vector<std::string> UIFlagSelectController::EntryNames() const {
    return UIAtlasMain::instance ? UIAtlasMain::instance->Flags() : std::vector<std::string>{};
}

void UIFlagSelectController::SetupEntry(SceneObject& entry, const std::string& code) {
    entry.name = "Container - Flag - " + code;
    UIFlag& flag = entry.Get<UIFlag>();
    flag.Setup(code);
    // CurrentEntry searches this list, so an entry not added here could not be centred on.
    flags.emplace_back(&flag);
}

SceneObject* UIFlagSelectController::CurrentEntry() const {
    const auto find = [this](const std::string& code) -> SceneObject* {
        for (const Ref<UIFlag>& flag : flags)
            if (flag && flag->twoLetterCountryCode == code) return &flag->Object();
        return nullptr;
    };
    // The stored flag comes first and the neutral one second. If the grid has neither, the result
    // is null and the scroll position is left alone.
    if (SceneObject* stored = find(PlayerPersonalizationRules::StoredFlag())) return stored;
    return find(PlayerPersonalizationRules::neutralFlag);
}

std::vector<std::string> UILanguageSelectController::EntryNames() const {
    std::vector<std::string> names;
    for (const Localization::Language& language : Localization::Languages()) names.push_back(language.name);
    return names;
}

void UILanguageSelectController::SetupEntry(SceneObject& entry, const std::string& name) {
    entry.name = "Container - Language - " + name;
    auto& language = entry.Get<TamblinUi::UILanguage>();
    language.Setup(name);
    languages.emplace_back(&language);
}

SceneObject* UILanguageSelectController::CurrentEntry() const {
    const auto find = [this](const std::string& name) -> SceneObject* {
        for (const Ref<TamblinUi::UILanguage>& language : languages)
            if (language && language->languageName == name) return &language->Object();
        return nullptr;
    };
    if (SceneObject* current = find(Localization::CurrentLanguage())) return current;
    // Entries are matched by languageName, so the fallback code is turned into a name before the
    // search.
    return find(Localization::NameOf(fallbackLanguageCode));
}

}  // namespace Pelmora
