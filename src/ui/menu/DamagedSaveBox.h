// SPDX-License-Identifier: GPL-3.0-or-later
// The box the main menu shows before a damaged agent starts: which file lost how many lines and
// which fields, and the player's choice to play on with what was read, to put the previous save
// back, or to go back to the menu. Until the player chooses, the agent's files stay as they are.
#pragma once
#include <QLabel>
#include <QString>

#include "platform/FloatingWindow.h"

class GameSession;
struct GamePaths;
class PictureButton;

enum class DamagedSaveChoice { Cancel, LoadAnyway, RestorePrevious };

class DamagedSaveBox : public FloatingWindow {
    Q_OBJECT

public:
    // `canRestore` false: there is no kept previous save, and its button is not shown.
    DamagedSaveBox(const GamePaths& paths, const QString& summary, bool canRestore, QWidget* screen);

    QString text() const;
    // Whether the restore button is offered (there is a previous save).
    bool offersRestore() const;

signals:
    void chosen(DamagedSaveChoice choice);

protected:
    bool keyPreview(QKeyEvent* event) override;

private:
    void choose(DamagedSaveChoice choice);

    QLabel* m_heading = nullptr;
    QLabel* m_text = nullptr;
    PictureButton* m_loadAnywayButton = nullptr;
    PictureButton* m_restoreButton = nullptr;
    PictureButton* m_cancelButton = nullptr;
};

// Shows the box modal over the session's screen and returns the player's choice (Cancel when the
// box was closed any other way).
DamagedSaveChoice AskAboutDamagedSave(GameSession& session, const QString& summary, bool canRestore);
