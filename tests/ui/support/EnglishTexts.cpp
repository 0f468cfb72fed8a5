// SPDX-License-Identifier: GPL-3.0-or-later
// Every window test runs with the game's English translation installed, as the game itself runs in
// English: the English forms of the texts that change with a count ("1 line", "2 lines") come from
// it. Installed as soon as the test's application object exists.
#include <QCoreApplication>

#include "platform/GameLanguage.h"
#include "support/UiTestSupport.h"

namespace {

void InstallEnglish()
{
    InstallLanguage(TextLanguage::English, uitest::StagedPaths().assetFile(TranslationsFolder));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglish)
