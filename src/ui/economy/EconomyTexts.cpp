// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/economy/EconomyTexts.h"

#include <array>

#include <QCoreApplication>

#include "rules/economy/SoftwareCatalogue.h"

namespace {

// The untranslated words of one tool; the lookups below translate them when they are asked for.
struct SoftwareWords {
    const char* name;
    const char* description;  // "%" for a line break, as the game writes its texts
};

// QT_TRANSLATE_NOOP only marks the strings for extraction, so the array keeps the source text, and
// translate() must use the same "SoftwareShop" context to find them. Entry n-1 is item n, so the
// order here has to follow the rules' numbering.
const std::array<SoftwareWords, SoftwareItems> Software{{
    {QT_TRANSLATE_NOOP("SoftwareShop", "Automatic Proxy"),
     QT_TRANSLATE_NOOP("SoftwareShop",
                       "When 'Automatic Proxy' is running, all your internet connections will be routed through a "
                       "remote server.%%This increases the time it takes to be traced down by 50%, which is usually "
                       "all the time you need.")},
    {QT_TRANSLATE_NOOP("SoftwareShop", "Chat Server"),
     QT_TRANSLATE_NOOP("SoftwareShop", "Bored? Try the chat server for a change.%%Talk for free to whoever is online.")},
    {QT_TRANSLATE_NOOP("SoftwareShop", "Dark Market"),
     QT_TRANSLATE_NOOP("SoftwareShop", "Sell the files you steal with 'File Ripper'.%%Or look at other people's files "
                                       "which are going around in the community.")},
    {QT_TRANSLATE_NOOP("SoftwareShop", "File Ripper"),
     QT_TRANSLATE_NOOP("SoftwareShop",
                       "Use 'File Ripper' to steal files.%%Select your target file on a server, and open 'File "
                       "Ripper'. Then you can temporarily hold the file in 'File Ripper', and even sell it on the "
                       "'Dark Market'")},
    {QT_TRANSLATE_NOOP("SoftwareShop", "IP Lookup"),
     QT_TRANSLATE_NOOP("SoftwareShop", "Advanced add-on to the 'Basic Lookup'. Gather information about money, "
                                       "tracetime, and files.")},
}};

// Item numbers start at 1: item 1 is Software[0]; 0, a negative number or anything past
// SoftwareItems gives nullptr, which both lookups turn into an empty string.
const SoftwareWords* Words(int item)
{
    return item >= 1 && item <= SoftwareItems ? &Software[static_cast<std::size_t>(item - 1)] : nullptr;
}

} // namespace

QString SoftwareNameText(int item)
{
    const SoftwareWords* words = Words(item);
    return words ? QCoreApplication::translate("SoftwareShop", words->name) : QString();
}

QString SoftwareDescriptionText(int item)
{
    const SoftwareWords* words = Words(item);
    if (!words)
        return {};
    // The text is translated before its "%" marks are turned into line breaks, so a translation
    // places its own breaks.
    const QString text = QCoreApplication::translate("SoftwareShop", words->description);
    return QString::fromStdString(BreakSoftwareLines(text.toStdString()));
}

QString CpuEntryText(std::string_view entry)
{
    // The entry is "<speed> Mhz - $<price>" as the rules build it from the CPU file's lines.
    const QString text = QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
    // The speed is the text before the first space and the price the text after the last '$': "233
    // Mhz - $1500" gives "233" and "1500", which the translated pattern puts back together.
    return QCoreApplication::translate("HardwareShop", "%1 Mhz - $%2").arg(text.section(' ', 0, 0), text.section('$', -1));
}
