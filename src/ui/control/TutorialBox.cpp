#include "ui/control/TutorialBox.h"

#include <QFrame>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "ui/control/ControlArt.h"
#include "ui/control/ControlLabel.h"

TutorialBox::TutorialBox(QWidget* playArea)
{
    auto* box = new QFrame(playArea);
    box->setObjectName("Picture2");
    box->setGeometry(TwipRect(12825, 7995, 2295, 3015));
    box->setStyleSheet("#Picture2 { background: rgb(0, 64, 0); border: 1px solid rgb(0, 192, 0); }");
    Picture2 = box;

    Label21 = new QLabel(Picture2);
    Label21->setObjectName("Label21");
    Label21->setGeometry(TwipRect(120, 120, 1695, 255));
    Label21->setFont(GameFont(8.25, true));
    SetTextColour(Label21, 0x0080FF80u);

    Label19 = new QLabel(Picture2);
    Label19->setObjectName("Label19");
    // The text ends above the arrows, which sit at its foot.
    Label19->setGeometry(TwipRect(120, 360, 2055, 1650));
    Label19->setWordWrap(true);
    Label19->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label19->setTextFormat(Qt::PlainText);
    SetTextColour(Label19, QColor(Qt::white));

    Image2 = new ControlLabel(Picture2);
    Image2->setObjectName("Image2");
    Image2->setGeometry(TwipRect(1080, 2040, 390, 345));
    Image2->setPixmap(TutorialArrowPicture(ArrowDirection::Left, Image2->size()));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->hide();

    Image1 = new ControlLabel(Picture2);
    Image1->setObjectName("Image1");
    Image1->setGeometry(TwipRect(1560, 2040, 390, 345));
    Image1->setPixmap(TutorialArrowPicture(ArrowDirection::Right, Image1->size()));
    Image1->setCursor(Qt::PointingHandCursor);

    Label20 = new QLabel("Press F2 to hide or show this window.", Picture2);
    Label20->setObjectName("Label20");
    Label20->setGeometry(TwipRect(120, 2520, 2055, 495));
    Label20->setFont(GameFont(8.25, true));
    Label20->setWordWrap(true);
    SetTextColour(Label20, QColor(Qt::white));

    QObject::connect(Image1, &ControlLabel::clicked, Image1, [this] { Next(); });
    QObject::connect(Image2, &ControlLabel::clicked, Image2, [this] { Previous(); });
}

void TutorialBox::Restart()
{
    m_tutorial = TutorialState{};
    Show();
}

void TutorialBox::Next()
{
    NextTutorialStep(m_tutorial);
    Show();
}

void TutorialBox::Previous()
{
    PreviousTutorialStep(m_tutorial);
    Show();
}

void TutorialBox::Toggle()
{
    m_tutorial.visible = !m_tutorial.visible;
    Picture2->setVisible(m_tutorial.visible);
}

void TutorialBox::FitText()
{
    // The largest of the game's small sizes at which the whole step fits above the arrows.
    for (const double points : {9.0, 8.25, 7.5, 6.75}) {
        Label19->setFont(GameFont(points));
        if (Label19->heightForWidth(Label19->width()) <= Label19->height())
            return;
    }
}

void TutorialBox::Show()
{
    Label19->setText(QString::fromStdString(TutorialText(m_tutorial.step)).replace("\r\n", "\n"));
    FitText();
    Label21->setText(QString::fromStdString(TutorialCounter(m_tutorial.step)));
    Image1->setVisible(ShowsNextArrow(m_tutorial));
    Image2->setVisible(ShowsPreviousArrow(m_tutorial));
    Picture2->setVisible(m_tutorial.visible);
}
