// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/SignUpBox.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QValidator>
#include <utility>

#include "core/GamePaths.h"
#include "core/WorldSeed.h"
#include "platform/GameFont.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/game/NewAgent.h"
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
            // Accepting the swallowed press keeps it from being passed on to the parent widget.
            event->accept();
            return;
        }
        QLineEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The flag is reset after every release, whatever the press did, so it cannot outlast the
        // click that gave the focus.
        QLineEdit::mouseReleaseEvent(event);
        m_focusByPress = false;
    }

private:
    // Set only by a focus-in whose reason is a mouse click; cleared by the next press or release.
    bool m_focusByPress = false;
};

// Keeps control characters out of a sign-up field, as a paste can bring them (an e-mail copied
// with a stray 0x03): an edit that would put one in is refused whole, as one past the field's
// limit is. The sign-up's own checks refuse them too, whatever reaches them.
class NoControlCharacters : public QValidator {
public:
    using QValidator::QValidator;

    // Has no Intermediate answer: one control character anywhere makes the whole text Invalid, so
    // QLineEdit refuses the edit and keeps its old text. Pasting "a", 0x03, "b" leaves the field
    // unchanged. Tabs and line breaks are Other_Control too, so they are refused, and an empty
    // text is Acceptable. The cursor position is not used.
    State validate(QString& input, int&) const override
    {
        // std::as_const lets the loop read the QString without a non-const access that could
        // detach it.
        for (const QChar c : std::as_const(input))
            if (c.category() == QChar::Other_Control)
                return Invalid;
        return Acceptable;
    }
};

// Shared by all four text fields; the :focus rule changes only the border of the field that has
// the keyboard.
const char* const FieldStyle =
    "QLineEdit { color: #e8fff0; background: #050a07; border: 1px solid #3e6aee;"
    " selection-background-color: #1f7a3a; selection-color: white; padding: 0 4px; }"
    "QLineEdit:focus { border: 1px solid #33ff66; }";

const char* const CaptionStyle = "color: #8aa6ff; background: transparent;";

// Every field gets the same left edge, width, height, font, alignment and validator, so callers
// pass only the top; the seed field overrides the width and font afterwards.
QLineEdit* MakeField(const QString& text, int top, QWidget* parent)
{
    auto* field = new SignUpField(text, parent);
    field->setGeometry(TwipRect(720, top, 5055, 435));
    field->setFont(GameFont(14.25));
    field->setAlignment(Qt::AlignCenter);
    field->setStyleSheet(FieldStyle);
    // Parented to the field, so the validator is deleted with it.
    field->setValidator(new NoControlCharacters(field));
    return field;
}

// A caption over `field`, which it names for a screen reader.
QLabel* MakeCaption(const QString& text, int top, QWidget* field, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setBuddy(field);
    caption->setGeometry(TwipRect(720, top, 5055, 255));
    caption->setFont(GameFont(8.25, true));
    caption->setStyleSheet(CaptionStyle);
    return caption;
}

} // namespace

// The captions sit 270 above their fields (1650 - 1380) and the fields follow 900 apart (1650,
// 2550, 3450), with the seed row 870 below the e-mail row. The codename field sets no max length,
// so QLineEdit's default limit applies.
SignUpBox::SignUpBox(QWidget* parent) : MenuPictureBox(parent)
{
    setObjectName("signUpBox");
    m_codenameField = MakeField(tr("new agent"), 1650, this);
    MakeCaption(tr("CODENAME"), 1380, m_codenameField, this);
    m_codenameField->setObjectName("codenameField");
    m_locationField = MakeField(tr("unknown"), 2550, this);
    MakeCaption(tr("LOCATION"), 2280, m_locationField, this);
    m_locationField->setObjectName("locationField");
    m_locationField->setMaxLength(LocationLimit);
    // The example address is real text, not a placeholder, so email() returns it unless the player
    // changes it.
    m_emailField = MakeField(ExampleEmail, 3450, this);
    MakeCaption(tr("E-MAIL CONTACT"), 3180, m_emailField, this);
    m_emailField->setObjectName("emailField");
    m_emailField->setMaxLength(EmailLimit);

    // What the seed field takes, in its caption and for a screen reader.
    const QString seedHint = tr("digits only, blank for random");
    // Starts empty with only a placeholder, so seedText() returns an empty string until something
    // is typed.
    m_seedField = MakeField("", 4320, this);
    MakeCaption(tr("WORLD SEED  \u00b7  %1").arg(seedHint), 4050, m_seedField, this);
    m_seedField->setObjectName("seedField");
    // Narrowed from 5055 to 3255: the field ends at 3975, 120 before the tick box at 4095, and the
    // box ends at 5775, where the other fields end (720 + 5055).
    m_seedField->setGeometry(TwipRect(720, 4320, 3255, 435));
    m_seedField->setMaxLength(SeedLimit);
    m_seedField->setFont(GameFont(11.25));  // the longest seed, twenty digits, fits whole
    m_seedField->setPlaceholderText(tr("random"));
    m_seedField->setAccessibleName(tr("World seed"));
    m_seedField->setAccessibleDescription(seedHint);
    m_seedField->setToolTip(tr("Type a seed to play a world another player shares; leave blank for a random world."));
    m_dailyContractBox = new QCheckBox(tr("Daily contract"), this);
    m_dailyContractBox->setObjectName("dailyContractBox");
    m_dailyContractBox->setGeometry(TwipRect(4095, 4320, 1680, 435));
    m_dailyContractBox->setFont(GameFont(8.25, true));
    m_dailyContractBox->setAccessibleName(tr("Daily contract"));
    m_dailyContractBox->setStyleSheet(
        "QCheckBox { color: #e8fff0; background: transparent; spacing: 6px; }"
        "QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid #3e6aee; background: #050a07; }"
        "QCheckBox::indicator:checked { background: #33ff66; border: 1px solid #33ff66; }"
        "QCheckBox:focus { color: #33ff66; }");
    m_dailyContractBox->setToolTip(tr("Today's world, the same for every agent (UTC date): three game days, then a score card."));
    // toggled fires for ticking and unticking alike, so the field's contents and state follow the
    // box both ways.
    connect(m_dailyContractBox, &QCheckBox::toggled, this, [this](bool chosen) { showDailyContract(chosen); });

    m_submitButton = new PictureButton(this);
    m_submitButton->setObjectName("submitButton");
    m_submitButton->setAccessibleName(tr("Submit"));
    m_submitButton->setGeometry(TwipRect(2160, 4920, 2175, 525));
    connect(m_submitButton, &PictureButton::clicked, this, [this] { submit(); });

    m_connectionStatus = new QLabel(this);
    m_connectionStatus->setObjectName("connectionStatus");
    m_connectionStatus->setGeometry(TwipRect(240, 5580, 6015, 300));
    m_connectionStatus->setFont(GameFont(9.75));
    m_connectionStatus->setAlignment(Qt::AlignCenter);
    m_connectionStatus->setStyleSheet("color: #33ff66; background: transparent;");

    m_connectingTimer.setInterval(1000);
    m_sendingTimer.setInterval(1400);
    m_receivingTimer.setInterval(800);
    // Each tick stops its own timer and starts the next, so the three run one after another and
    // each fires once per submit.
    connect(&m_connectingTimer, &QTimer::timeout, this, [this] { connectingTick(); });
    connect(&m_sendingTimer, &QTimer::timeout, this, [this] { sendingTick(); });
    connect(&m_receivingTimer, &QTimer::timeout, this, [this] { receivingTick(); });
}

std::vector<std::filesystem::path> SignUpBox::buttonPictures(const GamePaths& paths)
{
    // Order matters: loadPictures takes index 0 as the normal picture and index 1 as the hover
    // picture.
    return {paths.assetFile("m-03.imz"), paths.assetFile("m-s03.imz")};
}

void SignUpBox::loadPictures(const GamePaths& paths, PicturePrefetch* prefetched)
{
    setPictureFile(paths.assetFile("a-01.imz"));
    // The same list that names the pictures for the prefetch, so the paths looked up match the
    // ones prefetched.
    const std::vector<std::filesystem::path> buttons = buttonPictures(paths);
    m_submitButton->setPicture(TakePicture(prefetched, buttons[0]));
    m_submitButton->setHoverPicture(TakePicture(prefetched, buttons[1]));
}

QString SignUpBox::codename() const
{
    return m_codenameField->text();
}

QString SignUpBox::location() const
{
    return m_locationField->text();
}

QString SignUpBox::email() const
{
    return m_emailField->text();
}

QString SignUpBox::seedText() const
{
    // Returns an empty string while the contract is chosen, although the field shows the
    // contract's seed, so callers must check dailyContract() and the shown number is never taken
    // as a typed seed.
    return m_dailyContractBox->isChecked() ? QString() : m_seedField->text();
}

bool SignUpBox::dailyContract() const
{
    return m_dailyContractBox->isChecked();
}

void SignUpBox::showDailyContract(bool chosen)
{
    // The field shows the contract's seed, which cannot be changed; what the player typed comes
    // back when he unticks the box.
    if (chosen) {
        // Saved before being overwritten; showDailyContract runs only on a toggle, so every untick
        // follows a tick and finds this value.
        m_typedSeed = m_seedField->text();
        // Computed once when the box is ticked; the number shown does not change if the date does
        // while the box stays ticked.
        m_seedField->setText(QString::number(ContractSeed(TodaysContractDate())));
    } else {
        m_seedField->setText(m_typedSeed);
    }
    // Disabled as well as read-only, so the field also cannot take the focus while the contract is
    // chosen.
    m_seedField->setReadOnly(chosen);
    m_seedField->setEnabled(!chosen);
}

void SignUpBox::focusCodename()
{
    // OtherFocusReason rather than a mouse reason, so SignUpField selects the whole text and does
    // not arm its press-swallowing flag.
    m_codenameField->setFocus(Qt::OtherFocusReason);
}

bool SignUpBox::isAnimating() const
{
    // Since every tick stops its own timer before starting the next, at most one timer is active
    // at any moment; all three are stopped before the submit and after the last tick.
    return m_connectingTimer.isActive() || m_sendingTimer.isActive() || m_receivingTimer.isActive();
}

void SignUpBox::submit()
{
    if (isAnimating())
        return;
    m_connectionStatus->setText(tr("Connecting to Server..."));
    m_connectingTimer.start();
}

void SignUpBox::connectingTick()
{
    // A QTimer repeats by default; without this stop the step would fire again and restart the
    // sequence after the first tick.
    m_connectingTimer.stop();
    m_sendingTimer.start();
    m_connectionStatus->setText(tr("Sending Request..."));
}

void SignUpBox::sendingTick()
{
    m_sendingTimer.stop();
    m_receivingTimer.start();
    m_connectionStatus->setText(tr("Receiving data from the Corvexis Agency.."));
}

void SignUpBox::receivingTick()
{
    m_receivingTimer.stop();
    // All three timers are stopped before onAnimationDone runs, so isAnimating() is false inside
    // it and a new submit would be accepted; the callback may be empty.
    m_connectionStatus->clear();
    if (onAnimationDone)
        onAnimationDone();
}

bool SignUpBox::isField(const QWidget* widget) const
{
    // A null widget is never a field; the captions, status label and submit button are not counted
    // either.
    return widget
        && (widget == m_codenameField || widget == m_locationField || widget == m_emailField || widget == m_seedField
            || widget == m_dailyContractBox);
}

void SignUpBox::enterPressed(QWidget* field)
{
    // Any widget other than these five does nothing; a submit from here is still ignored while the
    // animation runs.
    if (field == m_codenameField)
        m_locationField->setFocus(Qt::TabFocusReason);
    else if (field == m_locationField)
        m_emailField->setFocus(Qt::TabFocusReason);
    else if (field == m_emailField || field == m_seedField || field == m_dailyContractBox)
        submit();
}
