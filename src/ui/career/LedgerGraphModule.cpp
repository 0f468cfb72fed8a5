// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career/LedgerGraphModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <string>

#include "platform/GameLog.h"
#include "ui/career/LedgerGraph.h"

namespace {

// What loading the module came to. Process-wide, like the module itself once loaded: a library is
// loaded once per process, and a dossier opened again must not look for it again.
struct ModuleState {
    bool tried = false;
    LedgerGraphFactory factory = nullptr;
};
ModuleState GraphModule;

// The folders looked in, in order, for a program in `programDir`.
QStringList ModuleFolders(const QString& programDir)
{
    QStringList folders;
    for (const QString& folder : {programDir, programDir + "/../" CORVEXIS_GRAPH_MODULE_DIR,
                                  QStringLiteral(CORVEXIS_INSTALL_PREFIX "/" CORVEXIS_GRAPH_MODULE_DIR)}) {
        const QString clean = QDir::cleanPath(folder);
        if (!folders.contains(clean))
            folders.append(clean);
    }
    return folders;
}

void LogNoGraph(const QString& reason)
{
    LogLine("dossier: no graph, " + reason.toStdString());
}

// The factory of the first module file found, or null with the reason logged.
LedgerGraphFactory LoadFactory()
{
    const QStringList folders = ModuleFolders(QCoreApplication::applicationDirPath());
    QString file;
    for (const QString& folder : folders) {
        const QString candidate = folder + '/' + CORVEXIS_GRAPH_MODULE_FILE;
        if (QFileInfo(candidate).isFile()) {
            file = candidate;
            break;
        }
    }
    if (file.isEmpty()) {
        LogNoGraph(QStringLiteral(CORVEXIS_GRAPH_MODULE_FILE " not found in: ") + folders.join(", "));
        return nullptr;
    }
    // Every symbol resolved now: a module that cannot run fails here, as a value, not at a call.
    QLibrary library(file);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        LogNoGraph(library.errorString());
        return nullptr;
    }
    // The library stays loaded when `library` goes: a QLibrary unloads only when asked to.
    const auto factory = reinterpret_cast<LedgerGraphFactory>(library.resolve(LedgerGraphFactoryName));
    if (!factory) {
        LogNoGraph(library.errorString());
        return nullptr;
    }
    LogLine("dossier: graph module " + file.toStdString());
    return factory;
}

} // namespace

LedgerGraph* MakeLedgerGraph(QWidget* parent)
{
    if (!GraphModule.tried) {
        GraphModule.tried = true;
        GraphModule.factory = LoadFactory();
    }
    if (!GraphModule.factory)
        return nullptr;
    LedgerGraph* graph = GraphModule.factory(LedgerGraphInterfaceVersion, parent);
    if (!graph) {
        LogNoGraph(QStringLiteral("the module was built for another version of the game"));
        GraphModule.factory = nullptr;
    }
    return graph;
}
