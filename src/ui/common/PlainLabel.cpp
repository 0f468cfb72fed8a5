// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/PlainLabel.h"

#include <QFont>
#include <QRect>

QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, const QFont& font,
                   const char* colour)
{
    // The label is parented to `parent`, which owns and deletes it with its other children; the
    // returned pointer is only for later changes.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    // The colour goes into the style sheet as given, so any colour form Qt style sheets accept
    // works, such as "white" or "#ffd2cc".
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    return label;
}
