/*
 * Reads the list of languages and their terms into one shared State, then answers every lookup
 * from it. Start picks a language by its code, from the stored choice, the device or the head of
 * the list; later changes go by name. Lookups try one language's table and then that of the first
 * language. A change of language sets the current name before it raises the event.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <map>
#include <set>

#include <unicode/uloc.h>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataNode.h"
#include "engine/io/StoredSettings.h"
#include "engine/text/Culture.h"

namespace Pelmora::Localization {
namespace {

constexpr std::string_view folder = "localization/";
const std::string storedLanguage = "localizationLanguage";  // the chosen language's code

using Terms = std::map<std::string, std::string, std::less<>>;

// The tables and the choice, read once for each run of the engine.
class State : public System {
public:
    State() { Load(); }

    std::vector<Language> languages;
    // Keyed by the code exactly as the list spells it. Translation compares case, unlike FindCode,
    // so callers pass the code of a Language entry and not one that came from outside.
    std::map<std::string, Terms, std::less<>> termsByCode;
    // A name, not a code. While it matches no language, as before Start, CurrentEntry answers with
    // the first one.
    std::string current;
    // Holds keys without their language: a term reported as lacking in one language is not
    // reported again for another.
    std::set<std::string, std::less<>> reported;
    Event<> changed;

    const Language* Find(std::string_view name) const {
        const auto found =
            std::find_if(languages.begin(), languages.end(), [&](const auto& l) { return l.name == name; });
        return found != languages.end() ? &*found : nullptr;
    }

    // Ignores case, so "pt-br" finds an entry written "pt-BR".
    const Language* FindCode(std::string_view code) const {
        const auto lower = Culture::ToLowerInvariant(code);
        const auto found = std::find_if(languages.begin(), languages.end(),
                                        [&](const auto& l) { return Culture::ToLowerInvariant(l.code) == lower; });
        return found != languages.end() ? &*found : nullptr;
    }

    const std::string* Translation(std::string_view code, std::string_view key) const {
        const auto terms = termsByCode.find(code);
        if (terms == termsByCode.end()) return nullptr;
        const auto term = terms->second.find(key);
        return term != terms->second.end() ? &term->second : nullptr;
    }

    // With no language given, as when GetIn is asked for an unknown name, the search goes straight
    // to the first language. The warning is written even when that fallback has the term, since
    // the wanted language still lacks it.
    std::string Lookup(std::string_view key, const Language* language) {
        if (language != nullptr) {
            if (const auto* found = Translation(language->code, key)) return *found;
        }
        const std::string* fallback = languages.empty() ? nullptr : Translation(languages.front().code, key);
        if (reported.emplace(key).second) {
            Console::Warning(Format("The term \"{}\" has no translation in {}", key,
                                    language != nullptr ? language->name : "any language"));
        }
        return fallback != nullptr ? *fallback : std::string();
    }

private:
    void Load() {
        // One try spans the whole list: a DataError ends the reading there, and the languages read
        // before it stay.
        try {
            const DataNode list = DataNode::Load(std::string(folder) + "languages.json");
            for (const DataNode& entry : list.Elements()) {
                entry.AllowOnly({"name", "code", "enabled"});
                if (!entry.Get("enabled", true)) continue;
                languages.push_back({entry["name"].As<std::string>(), entry["code"].As<std::string>()});
            }
        } catch (const DataError& error) {
            Console::Error(error.what());
        }
        for (const auto& language : languages) {
            // Each language has a try of its own, so a broken file costs only that language its
            // terms. It stays in the list and reads as the first language does.
            try {
                termsByCode[language.code] = LoadTerms(language.code);
            } catch (const DataError& error) {
                Console::Error(error.what());
            }
        }
    }

    static Terms LoadTerms(const std::string& code) {
        Terms terms;
        const DataNode file = DataNode::Load(std::string(folder) + code + ".json");
        for (const auto& category : file.Keys()) {
            const DataNode member = file[category];
            // A member that is text becomes a term under its bare name, such as "Language Native
            // Name"; the terms of an object get the category in front, so "Play" in "Generic"
            // becomes "Generic/Play".
            if (member.IsText()) {
                terms[category] = member.As<std::string>();
                continue;
            }
            if (!member.IsObject()) member.Fail("a category holds its terms, and a term its translation as text");
            for (const auto& term : member.Keys()) terms[category + "/" + term] = member[term].As<std::string>();
        }
        return terms;
    }
};

State& Current() {
    return Runtime::Get<State>();
}

const Language* CurrentEntry() {
    State& state = Current();
    if (const auto* language = state.Find(state.current)) return language;
    return state.languages.empty() ? nullptr : &state.languages.front();
}

}  // namespace

void Start(std::string_view deviceLocale) {
    State& state = Current();
    const std::string stored = StoredSettings::GetText(storedLanguage);
    const Language* chosen = state.FindCode(stored);
    if (chosen == nullptr && !deviceLocale.empty()) {
        // The whole locale is tried before its language alone, so that a "pt-BR" device gets
        // "pt-BR" even where the list also has "pt".
        chosen = state.FindCode(deviceLocale);
        if (chosen == nullptr) chosen = state.FindCode(Culture::LanguageOf(deviceLocale));
    }
    if (chosen == nullptr && !state.languages.empty()) chosen = &state.languages.front();
    if (chosen == nullptr) return;
    // A language found through the device or the head of the list is stored as well. The next
    // start then finds it as the stored choice, and a device locale that has changed since no
    // longer counts.
    if (chosen->code != stored) StoredSettings::SetText(storedLanguage, chosen->code);
    if (chosen->name == state.current) return;
    state.current = chosen->name;
    state.changed.Raise();
}

const std::vector<Language>& Languages() {
    return Current().languages;
}

const std::string& CurrentLanguage() {
    // Static, because the function returns a reference, which must stay valid when there is no
    // language to name.
    static const std::string none;
    const auto* language = CurrentEntry();
    return language != nullptr ? language->name : none;
}

std::string CurrentLanguageCode() {
    const auto* language = CurrentEntry();
    return language != nullptr ? language->code : std::string();
}

bool IsCurrentLanguageRightToLeft() {
    // ICU judges by the script, and works out the likely one when the code names none, so "ar" is
    // enough.
    return uloc_isRightToLeft(CurrentLanguageCode().c_str()) != 0;
}

void SetCurrentLanguage(std::string_view name) {
    State& state = Current();
    const Language* language = state.Find(name);
    if (language == nullptr) {
        Console::Warning(Format("There is no language \"{}\"", name));
        return;
    }
    if (state.current == language->name) return;
    // Set before the event is raised, so that a listener calling Get already reads the new
    // language.
    state.current = language->name;
    StoredSettings::SetText(storedLanguage, language->code);
    state.changed.Raise();
}

std::string CodeOf(std::string_view name) {
    const auto* language = Current().Find(name);
    return language != nullptr ? language->code : std::string();
}

std::string NameOf(std::string_view code) {
    const auto* language = Current().FindCode(code);
    return language != nullptr ? language->name : std::string();
}

std::string Get(std::string_view key) {
    return Current().Lookup(key, CurrentEntry());
}

std::string Get(std::string_view category, std::string_view term) {
    // Without a category the key is the bare term, with no leading slash, just as LoadTerms stores
    // it.
    return Get(category.empty() ? std::string(term) : std::string(category) + "/" + std::string(term));
}

std::string GetIn(std::string_view key, std::string_view language) {
    State& state = Current();
    return state.Lookup(key, state.Find(language));
}

bool Has(std::string_view key) {
    const auto* language = CurrentEntry();
    // Looks in the current language alone: no fallback to the first language, and no warning. Get
    // may therefore return words for a key that Has denies.
    return language != nullptr && Current().Translation(language->code, key) != nullptr;
}

Event<>& Changed() {
    return Current().changed;
}

}  // namespace Pelmora::Localization
