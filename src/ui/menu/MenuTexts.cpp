// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/MenuTexts.h"

#include <QCoreApplication>
#include <cstdint>

#include "core/WorldSeed.h"
#include "persist/AgentPaths.h"

namespace {

// The context of these texts in the translation files.
struct MenuTexts {
    Q_DECLARE_TR_FUNCTIONS(MenuTexts)
};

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
    if (rejection.problem == SignUpProblem::CodenameTaken)
        return MenuTexts::tr("An agent with the codename %1 already exists.\r\n\r\n"
                         "Choose Load Agent to carry on as %1, or choose another codename.")
            .arg(QString::fromStdString(rejection.takenCodename));
    return MenuTexts::tr("%1\r\n\r\nPlease make the necessary changes, and resubmit your signup request.")
        .arg(CheckLine(rejection.problem));
}

QString PlayedElsewhereText(std::string_view codename)
{
    return MenuTexts::tr("%1 is being played in another window")
        .arg(QString::fromUtf8(codename.data(), static_cast<qsizetype>(codename.size())));
}

QString SeedCaptionText(const AgentRecord& agent)
{
    if (!agent.worldSeed)
        return MenuTexts::tr("none yet");
    const QString seed = QString::number(*agent.worldSeed);
    if (agent.contractDate == 0)
        return seed;
    return MenuTexts::tr("%1 (daily contract %2)").arg(seed, QString::fromStdString(ContractDateText(agent.contractDate)));
}
