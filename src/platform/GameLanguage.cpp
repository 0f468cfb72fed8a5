// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

const QString SystemValue = QStringLiteral("System");
const QString EnglishValue = QStringLiteral("English");
const QString GermanValue = QStringLiteral("Deutsch");

// The translators installed now; the application holds pointers to them, so they live until the
// next InstallLanguage removes them or the program ends.
std::vector<std::unique_ptr<QTranslator>>& InstalledTranslators()
{
    // A function-local static, so it exists before its first use. Install appends to it, and
    // InstallLanguage empties it once the application has dropped each translator.
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool Install(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // A file that does not load leaves this translator to be destroyed uninstalled, and the caller
    // sees false.
    if (!translator->load(file, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The vector takes ownership only after installation, so the pointer the application holds
    // stays valid.
    InstalledTranslators().push_back(std::move(translator));
    return true;
}

} // namespace

QLocale::Language SystemTextLanguage()
{
    // The first language the system asks texts in (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG),
    // which may differ from the language of its numbers.
    const QStringList wanted = QLocale::system().uiLanguages();
    // An empty list falls back to the locale's own language; a list starting with "de-DE" gives
    // QLocale::German.
    return wanted.isEmpty() ? QLocale::system().language() : QLocale(wanted.first()).language();
}

LanguageChoice ChosenLanguage(const GameSettings& settings)
{
    const QString value = settings.value(SettingKey::Language, SystemValue);
    if (value == EnglishValue)
        return LanguageChoice::English;
    if (value == GermanValue)
        return LanguageChoice::German;
    // Any other stored text, an unknown word as much as "System", maps to System.
    return LanguageChoice::System;
}

void ChooseLanguage(GameSettings& settings, LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::System: settings.setValue(SettingKey::Language, SystemValue); return;
    case LanguageChoice::English: settings.setValue(SettingKey::Language, EnglishValue); return;
    case LanguageChoice::German: settings.setValue(SettingKey::Language, GermanValue); return;
    }
}

TextLanguage ResolveLanguage(LanguageChoice choice, QLocale::Language systemLanguage)
{
    switch (choice) {
    case LanguageChoice::English: return TextLanguage::English;
    case LanguageChoice::German: return TextLanguage::German;
    case LanguageChoice::System: break;
    }
    // Only a German system gives German; QLocale::French, for one, resolves to English.
    return systemLanguage == QLocale::German ? TextLanguage::German : TextLanguage::English;
}

bool InstallLanguage(TextLanguage language, const std::filesystem::path& translationsDir)
{
    // Each translator is removed from the application before the clear destroys it, so no freed
    // pointer stays installed.
    for (const auto& translator : InstalledTranslators())
        QCoreApplication::removeTranslator(translator.get());
    InstalledTranslators().clear();

    const QString folder = QString::fromStdString(translationsDir.string());
    if (language == TextLanguage::English) {
        QLocale::setDefault(QLocale::c());
        return Install(QStringLiteral("corvexis_en.qm"), folder);
    }
    // German numbers follow from this default locale. The result of loading Qt's own file is
    // ignored: only the game's file decides the return value.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own texts (the line edits' context menu and the like), where the system has them.
    Install(QStringLiteral("qtbase_de.qm"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Install(QStringLiteral("corvexis_de.qm"), folder);
}

AppliedLanguage ApplyLanguage(const GameSettings& settings, const std::filesystem::path& translationsDir)
{
    AppliedLanguage applied;
    // The stored choice is resolved against the system's text language, and the install result
    // becomes translated.
    applied.language = ResolveLanguage(ChosenLanguage(settings), SystemTextLanguage());
    applied.translated = InstallLanguage(applied.language, translationsDir);
    return applied;
}

QString LanguageName(TextLanguage language)
{
    // Anything but German is named "English".
    return language == TextLanguage::German ? GermanValue : EnglishValue;
}
