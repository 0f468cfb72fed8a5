// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameSettings.h"

#include <QSettings>

namespace {

QSettings Store()
{
    // A new QSettings on each call, in INI format at user scope. Every call opens the same store,
    // so all instances share their values.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Corvexis", "Corvexis");
}

QString StoreKey(SettingKey key)
{
    // SettingKey::DisplaySize, for one, is stored under "Settings/Display".
    return "Settings/" + GameSettings::keyName(key);
}

} // namespace

QString GameSettings::keyName(SettingKey key)
{
    switch (key) {
    case SettingKey::PlayMusic: return QStringLiteral("PlayMusic");
    case SettingKey::PlaySound: return QStringLiteral("PlaySound");
    case SettingKey::SaveOnExit: return QStringLiteral("SaveOnExit");
    case SettingKey::DisplayConf: return QStringLiteral("DisplayConf");
    case SettingKey::DisplaySize: return QStringLiteral("Display");
    case SettingKey::Debrief: return QStringLiteral("Debrief");
    case SettingKey::Language: return QStringLiteral("Language");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

QString GameSettings::value(SettingKey key, const QString& fallback) const
{
    return Store().value(StoreKey(key), fallback).toString();
}

void GameSettings::setValue(SettingKey key, const QString& value)
{
    QSettings store = Store();
    const QString name = StoreKey(key);
    // A value stored already is not stored again: the file is written only when a value changes
    // (the start screen stores its display flag at every start).
    if (store.contains(name) && store.value(name).toString() == value)
        return;
    store.setValue(name, value);
}

bool GameSettings::isOn(SettingKey key) const
{
    // An absent switch reads "1" and is on. " 1 " and "1.0" are on too, while "0", "2" or "yes"
    // are off, since the number must equal 1 exactly.
    const QString text = value(key, "1").trimmed();
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && number == 1.0;
}

void GameSettings::setOn(SettingKey key, bool on)
{
    // It goes through setValue, so writing a switch that already holds that value leaves the file
    // untouched.
    setValue(key, on ? "1" : "0");
}
