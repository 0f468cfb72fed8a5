#include "ui/menu/SignUpBox.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "ui/common/PictureButton.h"

namespace {

// A sign-up text box selects its whole text whenever it gets the focus, by mouse too: the click
// that gives the focus does not also drop a cursor into the text and undo the selection.
class SignUpField : public QLineEdit {
public:
    SignUpField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        selectAll();
        m_focusByPress = event->reason() == Qt::MouseFocusReason;
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (m_focusByPress) {
            m_focusByPress = false;
            event->accept();
            return;
        }
        QLineEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        m_focusByPress = false;
    }

private:
    bool m_focusByPress = false;
};

const char* const FieldStyle =
    "QLineEdit { color: #e8fff0; background: #050a07; border: 1px solid #3e6aee;"
    " selection-background-color: #1f7a3a; selection-color: white; padding: 0 4px; }"
    "QLineEdit:focus { border: 1px solid #33ff66; }";

const char* const CaptionStyle = "color: #8aa6ff; background: transparent;";

QLineEdit* MakeField(const QString& text, int top, QWidget* parent)
{
    auto* field = new SignUpField(text, parent);
    field->setGeometry(TwipRect(720, top, 5055, 435));
    field->setFont(GameFont(14.25));
    field->setAlignment(Qt::AlignCenter);
    field->setStyleSheet(FieldStyle);
    return field;
}

void MakeCaption(const QString& text, int top, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setGeometry(TwipRect(720, top, 5055, 255));
    caption->setFont(GameFont(8.25, true));
    caption->setStyleSheet(CaptionStyle);
}

} // namespace

SignUpBox::SignUpBox(QWidget* parent) : MenuPictureBox(parent)
{
    setObjectName("BoxNewGame");
    MakeCaption("CODENAME", 1380, this);
    txtName = MakeField("new agent", 1650, this);
    txtName->setObjectName("txtName");
    MakeCaption("LOCATION", 2280, this);
    txtLocation = MakeField("unknown", 2550, this);
    txtLocation->setObjectName("txtLocation");
    txtLocation->setMaxLength(LocationLimit);
    MakeCaption("E-MAIL CONTACT", 3180, this);
    txtEmail = MakeField(ExampleEmail, 3450, this);
    txtEmail->setObjectName("txtEmail");
    txtEmail->setMaxLength(EmailLimit);

    imOK = new PictureButton(this);
    imOK->setObjectName("imOK");
    imOK->setGeometry(TwipRect(2160, 4320, 2175, 525));
    connect(imOK, &PictureButton::clicked, this, [this] { SubIT(); });

    status = new QLabel(this);
    status->setObjectName("status");
    status->setGeometry(TwipRect(240, 5160, 6015, 300));
    status->setFont(GameFont(9.75));
    status->setAlignment(Qt::AlignCenter);
    status->setStyleSheet("color: #33ff66; background: transparent;");

    tmr1.setInterval(1000);
    tmr2.setInterval(1400);
    tmr3.setInterval(800);
    connect(&tmr1, &QTimer::timeout, this, [this] { tmr1_Timer(); });
    connect(&tmr2, &QTimer::timeout, this, [this] { tmr2_Timer(); });
    connect(&tmr3, &QTimer::timeout, this, [this] { tmr3_Timer(); });
}

bool SignUpBox::IsAnimating() const
{
    return tmr1.isActive() || tmr2.isActive() || tmr3.isActive();
}

void SignUpBox::SubIT()
{
    if (IsAnimating())
        return;
    status->setText("Connecting to Server...");
    tmr1.start();
}

void SignUpBox::tmr1_Timer()
{
    tmr1.stop();
    tmr2.start();
    status->setText("Sending Request...");
}

void SignUpBox::tmr2_Timer()
{
    tmr2.stop();
    tmr3.start();
    status->setText("Receiving data from the Corvexis Agency..");
}

void SignUpBox::tmr3_Timer()
{
    tmr3.stop();
    status->clear();
    if (onAnimationDone)
        onAnimationDone();
}

bool SignUpBox::IsField(const QWidget* widget) const
{
    return widget && (widget == txtName || widget == txtLocation || widget == txtEmail);
}

void SignUpBox::EnterPressed(QWidget* field)
{
    if (field == txtName)
        txtLocation->setFocus(Qt::TabFocusReason);
    else if (field == txtLocation)
        txtEmail->setFocus(Qt::TabFocusReason);
    else if (field == txtEmail)
        SubIT();
}
