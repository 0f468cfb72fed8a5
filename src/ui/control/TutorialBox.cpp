// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/KeyboardControl.h"
#include "ui/control/TutorialBox.h"

#include <QFrame>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "ui/control/ControlArt.h"
#include "ui/control/ControlLabel.h"
#include "ui/control/ControlTexts.h"

// Every part is a child of m_box, so hiding the box hides them all. The previous arrow starts
// hidden; show() sets both arrows from the state.
TutorialBox::TutorialBox(QWidget* playArea)
{
    m_box = new QFrame(playArea);
    m_box->setObjectName("tutorialBox");
    m_box->setGeometry(TwipRect(12825, 7995, 2295, 3015));
    m_box->setAccessibleName(tr("Tutorial"));
    // The style sheet is keyed to the object name, so the background and border apply to the frame
    // alone and not to its child labels.
    m_box->setStyleSheet("#tutorialBox { background: rgb(0, 64, 0); border: 1px solid rgb(0, 192, 0); }");

    m_counter = new QLabel(m_box);
    m_counter->setObjectName("tutorialCounter");
    m_counter->setGeometry(TwipRect(120, 120, 1695, 255));
    m_counter->setFont(GameFont(8.25, true));
    SetTextColour(m_counter, 0x0080FF80u);

    m_text = new QLabel(m_box);
    m_text->setObjectName("tutorialText");
    // The text ends above the arrows, which sit at its foot.
    m_text->setGeometry(TwipRect(120, 360, 2055, 1650));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps a step's text from being read as rich text.
    m_text->setTextFormat(Qt::PlainText);
    SetTextColour(m_text, QColor(Qt::white));

    m_previousArrow = new ControlLabel(m_box);
    m_previousArrow->setObjectName("tutorialPrevious");
    m_previousArrow->setGeometry(TwipRect(1080, 2040, 390, 345));
    m_previousArrow->setPixmap(TutorialArrowPicture(ArrowDirection::Left, m_previousArrow->size()));
    m_previousArrow->setCursor(Qt::PointingHandCursor);
    MakeLabelButton(m_previousArrow, tr("Previous tip"));
    m_previousArrow->hide();

    m_nextArrow = new ControlLabel(m_box);
    m_nextArrow->setObjectName("tutorialNext");
    m_nextArrow->setGeometry(TwipRect(1560, 2040, 390, 345));
    m_nextArrow->setPixmap(TutorialArrowPicture(ArrowDirection::Right, m_nextArrow->size()));
    m_nextArrow->setCursor(Qt::PointingHandCursor);
    MakeLabelButton(m_nextArrow, tr("Next tip"));

    auto* hint = new QLabel(tr("Press F2 to hide or show this window."), m_box);
    hint->setObjectName("tutorialHint");
    hint->setGeometry(TwipRect(120, 2520, 2055, 495));
    hint->setFont(GameFont(8.25, true));
    hint->setWordWrap(true);
    SetTextColour(hint, QColor(Qt::white));

    // The arrow is the context object, so the connection ends if the arrow is destroyed.
    QObject::connect(m_nextArrow, &ControlLabel::clicked, m_nextArrow, [this] { next(); });
    QObject::connect(m_previousArrow, &ControlLabel::clicked, m_previousArrow, [this] { previous(); });
}

void TutorialBox::restart()
{
    // A fresh default state; show() then draws its step and visibility.
    m_tutorial = TutorialState{};
    show();
}

void TutorialBox::next()
{
    // The tutorial rules move the step; show() redraws the text, the counter and the arrows for
    // it.
    NextTutorialStep(m_tutorial);
    show();
}

void TutorialBox::previous()
{
    PreviousTutorialStep(m_tutorial);
    show();
}

void TutorialBox::toggle()
{
    // Only the visibility flips; the step and its text are left as they were.
    m_tutorial.visible = !m_tutorial.visible;
    m_box->setVisible(m_tutorial.visible);
}

void TutorialBox::fitText()
{
    // The largest of the game's small sizes at which the whole step fits above the arrows.
    for (const double points : {9.0, 8.25, 7.5, 6.75}) {
        // Sizes are tried from largest to smallest. heightForWidth gives the height the wrapped
        // text needs at the label's width, and the first size that fits within the label's height
        // is kept. If none fits, the text stays at 6.75 points.
        m_text->setFont(GameFont(points));
        if (m_text->heightForWidth(m_text->width()) <= m_text->height())
            return;
    }
}

void TutorialBox::show()
{
    // The text is set before fitText, because the fitting measures this text.
    m_text->setText(TutorialStepText(m_tutorial.step));
    fitText();
    m_counter->setText(TutorialCounterText(m_tutorial.step));
    m_nextArrow->setVisible(ShowsNextArrow(m_tutorial));
    m_previousArrow->setVisible(ShowsPreviousArrow(m_tutorial));
    // The box follows the stored visibility, so paging does not bring back a box hidden with F2.
    m_box->setVisible(m_tutorial.visible);
}
