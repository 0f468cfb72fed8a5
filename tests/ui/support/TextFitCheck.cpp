// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TextFitCheck.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <optional>

#include "ui/common/PictureButton.h"

namespace uitest {

namespace {

const QChar Ellipsis(0x2026);

// The room a line edit gives its text: its contents rectangle as its style draws it, less the text
// margins and the two pixels a side QLineEdit keeps.
QSize LineEditRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    constexpr int LineEditMargin = 2;
    return contents.adjusted(LineEditMargin, 0, -LineEditMargin, 0).size();
}

QSize TextSize(const QFont& font, const QString& text, bool rich)
{
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setHtml(text);
        return document.size().toSize();
    }
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
}

struct Measure {
    QString text;
    QSize needs;
    QSize has;
};

// What `widget` shows as text and the room it has, or no text when it shows none to check.
std::optional<Measure> Measured(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QString text = label->text();
        if (text.isEmpty() || label->wordWrap() || text.endsWith(Ellipsis))
            return std::nullopt;
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        const int inset = 2 * label->margin() + qMax(label->indent(), 0);
        return Measure{text, TextSize(label->font(), text, rich),
                       label->contentsRect().size() - QSize(inset, 2 * label->margin())};
    }
    if (const auto* button = qobject_cast<const PictureButton*>(widget)) {
        if (button->caption().isEmpty() || !button->picture().isNull())
            return std::nullopt;
        // The caption is drawn inside the button's one-pixel frame.
        return Measure{button->caption(), TextSize(PictureButton::captionFont(button->size()), button->caption(), false),
                       button->size() - QSize(2, 2)};
    }
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        const auto* button = static_cast<const QAbstractButton*>(widget);
        if (button->text().isEmpty())
            return std::nullopt;
        // The size hint is the indicator, its spacing and the text, as the style sheet lays them out.
        return Measure{button->text(), button->sizeHint(), button->size()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return std::nullopt;
        return Measure{button->text(), TextSize(button->font(), button->text(), false), button->contentsRect().size()};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        if (!edit->text().isEmpty() || edit->placeholderText().isEmpty())
            return std::nullopt;
        const QSize needs = TextSize(edit->font(), edit->placeholderText(), false);
        // A line edit centres its line vertically whatever its height: only the width clips.
        return Measure{edit->placeholderText(), needs, QSize(LineEditRoom(edit).width(), needs.height())};
    }
    return std::nullopt;
}

} // namespace

QStringList TextsThatDoNotFit(const QWidget* root)
{
    QStringList clipped;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<const QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        const std::optional<Measure> measure = Measured(widget);
        if (!measure || (measure->needs.width() <= measure->has.width() && measure->needs.height() <= measure->has.height()))
            continue;
        clipped << QStringLiteral("%1 (%2) \"%3\": needs %4 x %5, has %6 x %7")
                       .arg(widget->objectName(), widget->metaObject()->className(), measure->text)
                       .arg(measure->needs.width())
                       .arg(measure->needs.height())
                       .arg(measure->has.width())
                       .arg(measure->has.height());
    }
    return clipped;
}

} // namespace uitest
