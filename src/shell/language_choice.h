#pragma once
// The language dialog's rules: which languages it offers, which it selects,
// and what OK changes.
#include <string>
#include <vector>

#include "shell/app_state.h"

namespace tmk {

// After an English start only English is offered; after a Chinese start
// English and then Chinese, each named in the current display language.
std::vector<std::string> LanguageItems(const AppState& state);
// The item naming the current language.
std::string CurrentLanguageItem(const AppState& state);
// OK with `selected` chosen: a different language becomes current and the
// language being left is remembered as the one the main window shows, so
// that the main window applies the change when it is active again.
void ChooseLanguage(AppState& state, const std::string& selected);

}  // namespace tmk
