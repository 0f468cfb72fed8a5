// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/servers/ServerListBox.h"

#include "platform/GameFont.h"
#include "platform/Twips.h"

QListWidget* MakeServerListBox(QWidget* parent, const QRect& place, const char* objectName)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setGeometry(place);
    list->setFont(GameFont(8.25));
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Style sheets rather than a palette: a screen's own style sheet would otherwise reach in.
    list->setStyleSheet(QString("QListWidget { background: black; color: %1; border: none; }"
                                " QListWidget::item:selected { background: %2; color: white; }")
                            .arg(BgrColour(0x0000FF00).name(), BgrColour(0x00008000).name()));
    return list;
}
