// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/MenuTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "core/WorldSeed.h"
#include "persist/AgentPaths.h"

namespace {

// The context of these texts in the translation files.
struct MenuTexts {
    // This gives the struct a static `tr()`, so these free functions translate under the
    // `MenuTexts` context without a QObject.
    Q_DECLARE_TR_FUNCTIONS(MenuTexts)
};

// This is one line per failed check. `CodenameTaken` yields an empty string because
// `SignUpRejectionText` words that case on its own.
QString CheckLine(SignUpProblem problem)
{
    switch (problem) {
    case SignUpProblem::LocationEmpty: return MenuTexts::tr("Location field invalid or empty.");
    case SignUpProblem::CodenameEmpty: return MenuTexts::tr("Codename field invalid or empty.");
    case SignUpProblem::EmailEmpty: return MenuTexts::tr("Email contact field invalid or empty.");
    case SignUpProblem::CodenameInvalidCharacter: return MenuTexts::tr("Your codename contains an invalid character.");
    case SignUpProblem::CodenameTooLong:
        return MenuTexts::tr("Your codename is too long: at most %1 bytes.").arg(MaxCodenameBytes);
    case SignUpProblem::LocationInvalidCharacter: return MenuTexts::tr("Your location contains an invalid character.");
    case SignUpProblem::EmailInvalidCharacter: return MenuTexts::tr("Your email contact contains an invalid character.");
    case SignUpProblem::SeedNotDigits: return MenuTexts::tr("World seed invalid: digits only, or blank for a random world.");
    case SignUpProblem::SeedTooLarge:
        // The limit is printed as its full decimal value, so the text and the check cannot
        // disagree.
        return MenuTexts::tr("World seed too large: at most %1.").arg(QString::number(UINT64_MAX));
    case SignUpProblem::CodenameTaken: break;
    }
    return {};
}

} // namespace

QString SignUpResponseHeading()
{
    return MenuTexts::tr("Corvexis response...");
}

QString SignUpRejectionText(const SignUpRejection& rejection)
{
    // The taken codename fills both `%1` places, once in the refusal and once in the advice to
    // load it.
    if (rejection.problem == SignUpProblem::CodenameTaken)
        return MenuTexts::tr("An agent with the codename %1 already exists.\r\n\r\n"
                         "Choose Load Agent to carry on as %1, or choose another codename.")
            .arg(QString::fromStdString(rejection.takenCodename));
    // The parts are separated by `\r\n` pairs, the line breaks these boxes use throughout.
    return MenuTexts::tr("%1\r\n\r\nPlease make the necessary changes, and resubmit your signup request.")
        .arg(CheckLine(rejection.problem));
}

QString PlayedElsewhereText(std::string_view codename)
{
    // The size is passed explicitly because a `string_view` need not end in a null byte.
    return MenuTexts::tr("%1 is being played in another window")
        .arg(QString::fromUtf8(codename.data(), static_cast<qsizetype>(codename.size())));
}

QString SeedCaptionText(const AgentRecord& agent)
{
    if (!agent.worldSeed)
        return MenuTexts::tr("none yet");
    const QString seed = QString::number(*agent.worldSeed);
    // A `contractDate` of zero marks an agent without a daily contract, whose caption is the bare
    // seed number.
    if (agent.contractDate == 0)
        return seed;
    return MenuTexts::tr("%1 (daily contract %2)").arg(seed, QString::fromStdString(ContractDateText(agent.contractDate)));
}


namespace {

QString WholeFileProblem(const LoadProblem& problem)
{
    // `FileFault::None` falls through to the free text in `problem.what`.
    switch (problem.fault) {
    case FileFault::None: break;
    case FileFault::EndMissing: return MenuTexts::tr("ends before its save number: the end of the file is missing");
    case FileFault::MaskFileMissing: return MenuTexts::tr("the mask file is missing");
    case FileFault::ChecksumMismatch:
        return MenuTexts::tr("its lines do not match its checksum: the file was changed after the game wrote it");
    case FileFault::OtherSaveThanAgentFile:
        return MenuTexts::tr("is from save %1, the agent file from save %2").arg(problem.save).arg(problem.otherSave);
    case FileFault::OtherSaveThanMaskFile:
        return MenuTexts::tr("is from save %1, the mask file from save %2").arg(problem.save).arg(problem.otherSave);
    }
    return QString::fromStdString(problem.what);
}

} // namespace

QString DamagedSaveSummaryText(const LoadReport& report)
{
    QStringList lines;
    // Each file gets one line with its count, and `%n` lets the translation pick the plural form
    // from that count.
    for (const auto& [file, count] : report.linesPerFile)
        lines << MenuTexts::tr("%1: %n line(s) skipped or changed", nullptr, static_cast<int>(count))
                     .arg(QString::fromStdString(file));
    std::vector<std::string> fields;
    for (const LoadProblem& problem : report.problems) {
        if (problem.line == 0)
            lines << QStringLiteral("%1: %2").arg(QString::fromStdString(problem.file), WholeFileProblem(problem));
        else if (std::find(fields.begin(), fields.end(), problem.field) == fields.end())
            fields.push_back(problem.field);
    }
    if (!fields.empty()) {
        // A file can name any number of fields; the box names a few.
        constexpr std::size_t MaxNamedFields = 8;
        QStringList named;
        // For example, 11 distinct fields give the first 8 joined by commas, then "and 3 more".
        for (std::size_t i = 0; i < fields.size() && i < MaxNamedFields; ++i)
            named << QString::fromStdString(fields[i]);
        QString list = named.join(QStringLiteral(", "));
        if (fields.size() > MaxNamedFields)
            list = MenuTexts::tr("%1 and %2 more").arg(list).arg(fields.size() - MaxNamedFields);
        lines << MenuTexts::tr("Fields: %1").arg(list);
    }
    // An empty report yields an empty string.
    return lines.join(QStringLiteral("\r\n"));
}
