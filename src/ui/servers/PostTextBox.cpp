// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/servers/PostTextBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <string_view>

#include "rules/servers/PostViewerRules.h"

PostTextBox::PostTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QString PostTextBox::selectWordAt(const QPoint& viewportPos)
{
    // The caret position nearest the pointer lies before or after the character under it,
    // depending on which half of the character was hit.
    QTextCursor nearest = cursorForPosition(viewportPos);
    const QRect caret = cursorRect(nearest);
    std::ptrdiff_t index = nearest.position();
    if (viewportPos.x() < caret.left())
        --index;
    if (viewportPos.y() < caret.top() || viewportPos.y() > caret.bottom())
        index = -1;  // above or below every line

    // Positions of the document count one character per line break, as its plain text does.
    return selectWord(index);
}

QString PostTextBox::selectWordAtCaret()
{
    const std::ptrdiff_t caret = textCursor().position();
    const QString word = selectWord(caret);
    return word.isEmpty() && caret > 0 ? selectWord(caret - 1) : word;
}

QString PostTextBox::selectWord(std::ptrdiff_t index)
{
    const QString text = document()->toPlainText();
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    const WordSpan span = WordAt(view, index);

    QTextCursor selection(document());
    selection.setPosition(static_cast<int>(span.start));
    selection.setPosition(static_cast<int>(span.end), QTextCursor::KeepAnchor);
    setTextCursor(selection);
    return text.mid(static_cast<qsizetype>(span.start), static_cast<qsizetype>(span.end - span.start));
}

void PostTextBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit wordPicked(selectWordAtCaret());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PostTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    m_endingDoubleClick = true;
    emit wordPicked(selectWordAt(event->position().toPoint()));
}

void PostTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The release that ends a double click keeps the word selected: the text box would otherwise
    // take it for the end of a press on the old selection and drop the new one.
    if (m_endingDoubleClick && event->button() == Qt::LeftButton) {
        m_endingDoubleClick = false;
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}
