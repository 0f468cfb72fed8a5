// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/FileTexts.h"

#include <QCoreApplication>

#include "persist/AgentPaths.h"

namespace {

// The context of these texts in the translation files.
struct FileTexts {
    // This gives the struct a static tr, so these texts are translated under the "FileTexts"
    // context without needing a QObject.
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

} // namespace

// Turns a file result into the sentence the player sees, with the result's subject in %1 and its
// reason in %2.
QString FileResultText(const FileResult& result)
{
    const QString subject = QString::fromStdString(result.subject);
    const QString reason = QString::fromStdString(result.reason);
    switch (result.kind) {
    // None leaves the switch and ends at the final return with the raw error text.
    case FileFailure::None: break;
    // The two-argument arg fills %1 and %2 in one pass, so a percent sign inside the path or
    // reason is not taken as a placeholder.
    case FileFailure::CreateFolder: return FileTexts::tr("Could not create the folder %1: %2").arg(subject, reason);
    case FileFailure::Write: return FileTexts::tr("Could not write %1: %2").arg(subject, reason);
    case FileFailure::Read: return FileTexts::tr("Could not read %1: %2").arg(subject, reason);
    case FileFailure::Link: return FileTexts::tr("Could not link %1: %2").arg(subject, reason);
    case FileFailure::Replace: return FileTexts::tr("Could not replace %1: %2").arg(subject, reason);
    case FileFailure::FlushFolder: return FileTexts::tr("Could not flush the folder %1: %2").arg(subject, reason);
    case FileFailure::AgentFileUnopened: return FileTexts::tr("The agent file %1 could not be opened.").arg(subject);
    case FileFailure::CodenameTooLong:
        return FileTexts::tr("The agent file %1 names a codename longer than %2 bytes, which cannot name its files.")
            .arg(subject)
            .arg(MaxCodenameBytes);
    case FileFailure::CodenameControlCharacter:
        return FileTexts::tr("The agent file %1 is damaged: its codename holds a control character.").arg(subject);
    case FileFailure::CodenameUnusable:
        return FileTexts::tr("The agent file %1 is damaged: its codename is missing or holds a character that cannot "
                             "be used in a file name.")
            .arg(subject);
    case FileFailure::CodenameCannotNameFile: return FileTexts::tr("The codename \"%1\" cannot name a file.").arg(subject);
    // This message has no placeholder, so the subject is not used.
    case FileFailure::NoPreviousSave: return FileTexts::tr("There is no complete previous save to restore.");
    }
    // Only kinds that leave the switch without returning reach this line; it gives the result's
    // error text converted as it stands.
    return QString::fromStdString(result.error);
}
