// SPDX-License-Identifier: GPL-3.0-or-later
// The post viewer's body: a read-only multi-line text box whose double click selects the word
// under the pointer split at blanks and line breaks only. Qt's own word selection stops at
// punctuation, which would cut "(10.1.2.3)" or "10.1.2.3?" apart before the address rule sees them.
// Without a mouse, the arrows move a caret through the text and Enter picks the word at it.
#pragma once
#include <QPlainTextEdit>
#include <QString>
#include <cstddef>

class PostTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PostTextBox(QWidget* parent = nullptr);

    // Selects the word whose character lies under `viewportPos` (viewport coordinates) and returns
    // it; with no character there (a blank, past a line's end, below the text) the selection is
    // empty and so is the result.
    QString selectWordAt(const QPoint& viewportPos);

    // Selects the word at the caret (or the one just before it) and returns it.
    QString selectWordAtCaret();

signals:
    // After a double click or Enter: the selected word, possibly empty.
    void wordPicked(const QString& selection);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString selectWord(std::ptrdiff_t index);

    bool m_endingDoubleClick = false;
};
