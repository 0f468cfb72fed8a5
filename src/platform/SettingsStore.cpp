/*
 * Each call opens a new INI QSettings in user scope and reads or writes the key under "Settings/",
 * with nothing cached between calls.
 */
#include "platform/SettingsStore.h"

#include <QSettings>

namespace {

QSettings Store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Corvexis", "Corvexis");
}

} // namespace

QString GetSetting(const QString& key, const QString& fallback)
{
    QSettings store = Store();
    return store.value("Settings/" + key, fallback).toString();
}

void SaveSetting(const QString& key, const QString& value)
{
    QSettings store = Store();
    store.setValue("Settings/" + key, value);
}

bool IsSettingOn(const QString& key)
{
    // An absent key falls back to "1". " 1 " and "1.0" count as on, while "2", "yes" and an empty
    // value count as off.
    const QString value = GetSetting(key, "1").trimmed();
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber && number == 1.0;
}
