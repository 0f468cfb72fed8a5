// The per-user settings store: application and organisation "Corvexis", group "Settings".
// Values are texts; booleans are "0" and "1", and an absent key counts as on.
#pragma once
#include <QString>

QString GetSetting(const QString& key, const QString& fallback = QString());
void SaveSetting(const QString& key, const QString& value);

// True when the key's numeric value is 1, or the key is absent (PlayMusic, PlaySound, SaveOnExit).
bool IsSettingOn(const QString& key);
