// SPDX-License-Identifier: GPL-3.0-or-later
// The post viewer: a small read-only window showing one titled text. The server browser opens one
// for every post; other windows show their titled texts in it (the welcome post, the trace-tracker
// help, about texts, descriptions, game files). A double click on an address in the text adds it
// to the quick list marked " *".
//
// Every text gets a window of its own; a viewer keeps the texts it was opened with.
#pragma once
#include <QString>
#include <QTimer>

#include "rules/servers/PostViewerRules.h"
#include "ui/common/ToolWindow.h"

class PostTextBox;
class QWidget;

class PostViewer : public ToolWindow {
    Q_OBJECT

public:
    // A viewer of `text` under `heading`; `screen` null: the session's screen.
    PostViewer(GameSession& session, const QString& heading, const QString& text,
               PercentSigns percent = PercentSigns::BreakLines, QWidget* screen = nullptr);

    // Opens a new viewer showing `heading` and `text` and returns it.
    static PostViewer* showText(GameSession& session, const QString& heading, const QString& text,
                                QWidget* screen = nullptr, PercentSigns percent = PercentSigns::BreakLines);

    // The text as the viewer shows it.
    QString bodyText() const;

    // The double click's work once the word is selected: a message for an empty selection,
    // nothing for a word without an address, else the address with " *" into the quick list.
    void pickAddress(const QString& selection);
    // The help button.
    void showHelp();

    // Scrolls one step for each arrow held; runs from an arrow's press until no arrow is held.
    void scrollTick();
    const QTimer& scrollTimer() const { return m_scrollTimer; }

private:
    void scrollBody(ScrollDirection direction);
    void arrowHeld(bool& held, bool now);

    bool m_upHeld = false;
    bool m_downHeld = false;

    PostTextBox* m_body = nullptr;
    PictureButton* m_scrollUpButton = nullptr;
    PictureButton* m_scrollDownButton = nullptr;
    QWidget* m_scrollTrack = nullptr;
    PictureButton* m_helpButton = nullptr;
    QTimer m_scrollTimer;  // 16 ms while an arrow is held
};
