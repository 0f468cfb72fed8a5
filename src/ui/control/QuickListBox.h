// SPDX-License-Identifier: GPL-3.0-or-later
// The quick list on the control center's play area: its heading, the list box, the add box with
// its button (and a larger click area over it), the delete button, the hint and, under it, the
// last cracked password. It shows the quick list of the game state; the adding and deleting rules
// are the quick list's (rules/control/QuickList.h).
#pragma once
#include <QCoreApplication>
#include <QString>
#include <string>

#include "rules/control/QuickList.h"

class ControlLabel;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

class QuickListBox {
    Q_DECLARE_TR_FUNCTIONS(QuickListBox)

public:
    // `entries` is the game state's quick list, which the box shows and its buttons change.
    QuickListBox(QWidget* playArea, QuickList& entries);

    // Shows the list as it is now. Additions only append rows, so a long list is not rebuilt for
    // every address; a changed row and everything after it are drawn again.
    void showEntries();
    void showPassword(const std::string& password);

    // The list with its heading and buttons; hiding also closes the add box.
    void show();
    void hide();
    void hideAddBox();

    // The quick list's operations, each shown at once: add an entry; the add button (the first
    // press opens the add box, the next adds what was typed, marked " ?"); delete the selected
    // entry, selecting the one that takes its place.
    void add(const std::string& text);
    void addTyped();
    void deleteSelected();

    // Whether `widget` is the list box, where Delete deletes the selected entry.
    bool isListBox(const QWidget* widget) const;

private:
    QuickList& m_entries;
    QLabel* m_heading = nullptr;
    QListWidget* m_listBox = nullptr;
    QLineEdit* m_addBox = nullptr;
    ControlLabel* m_addButton = nullptr;
    ControlLabel* m_addArea = nullptr;
    ControlLabel* m_deleteButton = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_crackedPassword = nullptr;
};
