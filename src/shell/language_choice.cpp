/*
 * Offers the languages by name and turns the picked name back into a language. Names depend on the
 * display language, so a selection must be matched before gLanguage changes.
 */
#include "shell/language_choice.h"

#include "shell/dialog_captions.h"

namespace tmk {

std::vector<std::string> LanguageItems(const AppState& state) {
    std::vector<std::string> items{cap::LanguageName(state.gLanguage, Language::English)};
    if (state.gStartLanguage != Language::English)
        items.emplace_back(cap::LanguageName(state.gLanguage, Language::Chinese));
    return items;
}

std::string CurrentLanguageItem(const AppState& state) {
    return cap::LanguageName(state.gLanguage, state.gLanguage);
}

void ChooseLanguage(AppState& state, const std::string& selected) {
    Language chosen;
    if (selected == cap::LanguageName(state.gLanguage, Language::English))
        chosen = Language::English;
    else if (selected == cap::LanguageName(state.gLanguage, Language::Chinese))
        chosen = Language::Chinese;
    else
        return;
    // Without this return, picking the current language again would overwrite gShowLanguage and
    // lose a change still to be applied.
    if (chosen == state.gLanguage) return;
    state.gShowLanguage = state.gLanguage;
    state.setLanguage(chosen);
}

}  // namespace tmk
