#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

// The game's words in the player's language. A term's key is its category and its name joined by a slash
// ("Generic/Play"); a few terms have no category ("Language Native Name").
//
// The translations are data, below assets/localization/. "languages.json" lists the languages in the order the player
// sees them, each as {"name": "German", "code": "de"}, with "enabled": false to keep one out of the list. Each language
// has a file named by its code ("de.json"): an object whose members are categories, each an object of terms and their
// translations, or terms without a category, with their translation as text.
//
// A translation is returned as written: right-to-left text stays in reading order, and the text layout sets it. The
// language, once chosen, is remembered in the stored settings. For the main thread of a running engine.
namespace Pelmora::Localization {

struct Language {
    std::string name;  // in English, as the list and the stored choice know it
    std::string code;  // two letters, or a language tag
};

// Picks the language: the one chosen before; otherwise the device's, when it is one of ours (the platform gives its
// locale, such as "pt-BR"); otherwise the first. A mistake in the data is written to the console and leaves out what
// it spoils.
void Start(std::string_view deviceLocale);

// The languages the player may choose, in order.
const std::vector<Language>& Languages();

const std::string& CurrentLanguage();
std::string CurrentLanguageCode();
bool IsCurrentLanguageRightToLeft();

// Does nothing for a language that is not in the list, or that is current already. Otherwise remembers it and raises
// `Changed`.
void SetCurrentLanguage(std::string_view name);

// Empty when there is no such language.
std::string CodeOf(std::string_view name);
std::string NameOf(std::string_view code);

// The translation in the current language. A term that the language lacks reads as in the first language, and a term
// that no language has reads as empty; either is reported once.
std::string Get(std::string_view key);
std::string Get(std::string_view category, std::string_view term);

// The same in a language given by its name.
std::string GetIn(std::string_view key, std::string_view language);
bool Has(std::string_view key);

// Raised after the current language has changed.
Event<>& Changed();

}  // namespace Pelmora::Localization
