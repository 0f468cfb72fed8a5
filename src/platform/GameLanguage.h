// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the game's texts. The player chooses it in the options: "System" (also when the
// setting is absent) follows the system's locale, German for a German locale and English for any
// other; "English" and "Deutsch" fix it. It is applied once at start, after the application exists
// and before the first window: the translators are installed and the default locale set. Choosing
// another language brings the game back to the menu, as choosing another display size does.
#pragma once
#include <QLocale>
#include <QString>
#include <filesystem>

#include "core/TextLanguage.h"
#include "platform/GameSettings.h"

enum class LanguageChoice {
    System,   // "System", or the setting absent (or not a choice the game knows)
    English,  // "English"
    German,   // "Deutsch"
};

LanguageChoice ChosenLanguage(const GameSettings& settings);
void ChooseLanguage(GameSettings& settings, LanguageChoice choice);

// The language the system asks texts in: the first of QLocale::system().uiLanguages().
QLocale::Language SystemTextLanguage();

// The language a choice gives on a system whose locale speaks `systemLanguage`.
TextLanguage ResolveLanguage(LanguageChoice choice, QLocale::Language systemLanguage);

// Installs the translations of `language` into the application: the game's own (corvexis_de.qm,
// or corvexis_en.qm with the English forms of texts that change with a count) from
// `translationsDir`, and for German Qt's own German texts where the system has them. Sets the
// default locale: German numbers for German, and the C locale for English, so English numbers read
// as they always have ("1234"). Any translators installed by an earlier call are removed first.
// Returns false when the game's own file could not be loaded (the texts then stay English).
bool InstallLanguage(TextLanguage language, const std::filesystem::path& translationsDir);

// Resolves the setting against the system's language and installs that language. Needs the
// application object.
struct AppliedLanguage {
    TextLanguage language = TextLanguage::English;
    bool translated = false;  // the game's own translation file was loaded
};
AppliedLanguage ApplyLanguage(const GameSettings& settings, const std::filesystem::path& translationsDir);

// "English" or "Deutsch", for the log.
QString LanguageName(TextLanguage language);

// The data folder's subfolder that holds the .qm files.
inline constexpr const char* TranslationsFolder = "i18n";
