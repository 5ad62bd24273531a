/*
 * Writes the words for `term` into the object's text on enabling and on each language change, and
 * does nothing where there is no text.
 */
#include "ui/game/widgets/LocalizedText.h"

#include "engine/scene/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace Pelmora {

void LocalizedText::Bind(Fields& fields) {
    PELMORA_BIND(fields, term);
}

void LocalizedText::OnEnable() {
    Show();
    Listen(Localization::Changed(), &LocalizedText::Show);
}

void LocalizedText::Show() {
    if (auto* text = Object().Find<Text>()) text->SetText(Localization::Get(term));
}

}  // namespace Pelmora
