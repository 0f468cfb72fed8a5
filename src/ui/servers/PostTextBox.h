// The post viewer's body: a read-only multi-line text box whose double click selects the word
// under the pointer split at blanks and line breaks only. Qt's own word selection stops at
// punctuation, which would cut "(10.1.2.3)" or "10.1.2.3?" apart before the address rule sees them.
#pragma once
#include <QPlainTextEdit>
#include <QString>

class PostTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PostTextBox(QWidget* parent = nullptr);

    // Selects the word whose character lies under `viewportPos` (viewport coordinates) and returns
    // it; with no character there (a blank, past a line's end, below the text) the selection is
    // empty and so is the result.
    QString selectWordAt(const QPoint& viewportPos);

signals:
    // After a double click: the selected word, possibly empty.
    void wordPicked(const QString& selection);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_endingDoubleClick = false;
};
