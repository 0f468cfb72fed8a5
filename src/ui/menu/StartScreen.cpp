// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/StartScreen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QUrl>

#include "persist/SavedAgents.h"
#include "platform/BandedFill.h"
#include "platform/GameFont.h"
#include "platform/GameSettings.h"
#include "platform/LocaleLanguage.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/menu/MenuNavigation.h"
#include "ui/common/MessageBox.h"
#include "ui/common/PaintedBox.h"
#include "ui/common/PictureButton.h"

namespace {

// WidthTwips and HeightTwips go through TwipsToPixels to give the window's fixed size; the other
// sizes and positions are in the same units and go through TwipRect.
constexpr int WidthTwips = 5115;
constexpr int HeightTwips = 4245;
constexpr int ButtonLeft = 480;
constexpr int ButtonWidth = 2400;
constexpr int ButtonHeight = 450;
constexpr int SteppingHome = 4190;
// SteppingHome is also the stepping square's starting left edge; SteppingLast and the stride of
// SteppingWidth + 15 = 75 are handed to SteppingLight with it.
constexpr int SteppingLast = 4340;
constexpr int SteppingWidth = 60;

const QColor Green(51, 255, 102);
const QColor DimGreen(28, 138, 58);
const QColor Blue = BgrColour(0x00EE6A3E);

// Subtracts one to turn a choice into a slot of the arrays below, which holds only if the choices
// count up from one; every array here is indexed this way.
std::size_t Index(StartChoice choice)
{
    return static_cast<std::size_t>(choice) - 1;
}

// Button tops are 660 apart; frameChoice uses the same table to place the selection frame.
constexpr std::array<int, StartChoiceCount> ButtonTop{1620, 2280, 2940};
// Translated where shown: the arrays exist before the translators do.
const std::array<const char*, StartChoiceCount> Captions{QT_TRANSLATE_NOOP("StartScreen", "START GAME"),
                                                        QT_TRANSLATE_NOOP("StartScreen", "HOW TO PLAY"),
                                                        QT_TRANSLATE_NOOP("StartScreen", "EXIT")};
// Kept in the same order as Captions and ButtonTop, so one Index value picks matching entries from
// all three.
const std::array<const char*, StartChoiceCount> HoverText{QT_TRANSLATE_NOOP("StartScreen", "// Start the game"),
                                                         QT_TRANSLATE_NOOP("StartScreen", "// Learn how to play"),
                                                         QT_TRANSLATE_NOOP("StartScreen", "// Exit")};
// The order eventFilter walks to find which button an event belongs to.
constexpr std::array<StartChoice, StartChoiceCount> Choices{StartChoice::StartGame, StartChoice::HowToPlay,
                                                            StartChoice::Exit};

// The pictures of the three choices, drawn in the screen's own style: a prompt, a question mark
// and a power sign, glowing green on black.
QPixmap ChoicePicture(StartChoice choice, const QSize& size)
{
    QPixmap pixmap = CanvasPixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 6-pixel margin: the widest pen below is 3 + 3 * 3 = 12 pixels, half of which lies outside
    // the stroke's line, so even the widest glow stays inside the pixmap.
    const QRectF area = QRectF(QPoint(), size).adjusted(6, 6, -6, -6);

    // Four passes with pen widths 12, 9, 6 and 3: the three wide ones at alpha 40 overlap into a
    // soft halo, and the 3-pixel core at full alpha is drawn last, on top of them.
    for (int glow = 3; glow >= 0; --glow) {
        QColor colour = Green;
        colour.setAlpha(glow == 0 ? 255 : 40);
        QPen pen(colour, 3 + glow * 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        switch (choice) {
        case StartChoice::StartGame: {
            QPainterPath prompt;
            prompt.moveTo(area.left() + area.width() * 0.18, area.top() + area.height() * 0.28);
            prompt.lineTo(area.left() + area.width() * 0.46, area.center().y());
            prompt.lineTo(area.left() + area.width() * 0.18, area.top() + area.height() * 0.72);
            painter.drawPath(prompt);
            painter.drawLine(QPointF(area.left() + area.width() * 0.54, area.top() + area.height() * 0.74),
                             QPointF(area.left() + area.width() * 0.84, area.top() + area.height() * 0.74));
            break;
        }
        case StartChoice::HowToPlay: {
            QPainterPath mark;
            const QRectF arc(area.left() + area.width() * 0.3, area.top() + area.height() * 0.12,
                             area.width() * 0.4, area.height() * 0.36);
            // QPainterPath arcs take whole degrees; the hook starts at 160 and sweeps 250
            // clockwise (a negative sweep is clockwise), then the stem runs down to 64% of the
            // height and the dot sits at 84%.
            mark.arcMoveTo(arc, 160);
            mark.arcTo(arc, 160, -250);
            mark.lineTo(area.center().x(), area.top() + area.height() * 0.64);
            painter.drawPath(mark);
            painter.drawPoint(QPointF(area.center().x(), area.top() + area.height() * 0.84));
            break;
        }
        case StartChoice::Exit: {
            const QRectF ring = area.adjusted(area.width() * 0.16, area.height() * 0.2, -area.width() * 0.16,
                                              -area.height() * 0.12);
            // drawArc takes sixteenths of a degree, hence the factor 16: it starts at 120 degrees
            // and sweeps 240 clockwise.
            painter.drawArc(ring, 120 * 16, -240 * 16);
            painter.drawLine(QPointF(area.center().x(), area.top() + area.height() * 0.1),
                             QPointF(area.center().x(), area.top() + area.height() * 0.5));
            break;
        }
        }
    }
    return pixmap;
}

} // namespace

StartScreen::StartScreen(const GamePaths& paths, GameSettings& settings, QWidget* parent)
    : QWidget(parent), m_paths(paths), m_settings(settings)
{
    setObjectName("StartScreen");
    setWindowTitle("Corvexis Hacker");
    // Frameless, so there is no title bar; mousePressEvent and mouseMoveEvent let the window be
    // dragged instead.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(TwipsToPixels(WidthTwips), TwipsToPixels(HeightTwips));
    setFocusPolicy(Qt::StrongFocus);

    // No style sheets on this screen: the boxes, patches and colours below are set as
    // ui/common/PaintedBox does, the same pixels without Qt's style-sheet style before the first frame.
    m_selectionFrame = new EdgedBox(QColor(51, 255, 102, 18), Green, this);
    m_selectionFrame->setObjectName("selectionFrame");
    // The frame is larger than the button it surrounds, so it must let the mouse through or it
    // would take the hover and the clicks from the button.
    m_selectionFrame->setAttribute(Qt::WA_TransparentForMouseEvents);

    const auto makeButton = [this](StartChoice choice, const char* name) {
        // The captions were marked with the StartScreen context, and tr here uses that class's
        // context, so the lookup finds them.
        auto* button = new PictureButton(tr(Captions[Index(choice)]), this);
        button->setObjectName(name);
        button->setGeometry(TwipRect(ButtonLeft, ButtonTop[Index(choice)], ButtonWidth, ButtonHeight));
        // Mouse tracking makes moves reach the button without a press, and the filter passes them
        // to eventFilter for hover selection.
        button->setMouseTracking(true);
        button->installEventFilter(this);
        return button;
    };
    m_startButton = makeButton(StartChoice::StartGame, "startButton");
    m_howToPlayButton = makeButton(StartChoice::HowToPlay, "howToPlayButton");
    m_exitButton = makeButton(StartChoice::Exit, "exitButton");
    m_howToPlayButton->setPressedOffset(false);
    connect(m_startButton, &PictureButton::clicked, this, [this] { startGame(); });
    connect(m_howToPlayButton, &PictureButton::clicked, this, [this] { openHelpPage(); });
    connect(m_exitButton, &PictureButton::clicked, this, &QWidget::close);

    m_choicePicture = new EdgedPictureLabel(QColor(3, 6, 4), Blue, this);
    m_choicePicture->setObjectName("choicePicture");
    m_choicePicture->setGeometry(TwipRect(3300, 1560, 1380, 1380));
    m_choicePicture->setAlignment(Qt::AlignCenter);

    // Starts on StartGame's hint, matching the selection and frame set at the end of the
    // constructor.
    m_hintLine = new QLabel(tr(HoverText[Index(StartChoice::StartGame)]), this);
    m_hintLine->setObjectName("hintLine");
    m_hintLine->setGeometry(TwipRect(480, 3540, 4200, 285));
    m_hintLine->setFont(GameFont(9.75, true));
    SetPaletteTextColour(m_hintLine, Green);

    m_loadingLabel = new QLabel(tr("LOADING..."), this);
    m_loadingLabel->setObjectName("loadingLabel");
    m_loadingLabel->setGeometry(TwipRect(0, 2040, WidthTwips, 480));
    m_loadingLabel->setFont(GameFont(15.75, true));
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    SetPaletteTextColour(m_loadingLabel, Green);
    m_loadingLabel->hide();

    m_closeCorner = new HotSpot(tr("Close"), this);
    m_closeCorner->setObjectName("closeCorner");
    m_closeCorner->setGeometry(TwipRect(WidthTwips - 420, 0, 420, 420));
    m_closeCorner->setCursor(Qt::PointingHandCursor);
    connect(m_closeCorner, &HotSpot::clicked, this, &QWidget::close);

    m_blinkSquare = new QWidget(this);
    m_blinkSquare->setObjectName("blinkSquare");
    m_blinkSquare->setGeometry(TwipRect(3880, 3960, SteppingWidth, 105));
    FillWithColour(m_blinkSquare, Qt::white);
    m_steppingSquare = new QWidget(this);
    m_steppingSquare->setObjectName("steppingSquare");
    m_steppingSquare->setGeometry(TwipRect(SteppingHome, 3960, SteppingWidth, 105));
    FillWithColour(m_steppingSquare, Green);
    // The stride of 75 is the square's width plus a 15-unit gap between steps.
    m_steppingLight = std::make_unique<SteppingLight>(m_steppingSquare, SteppingHome, SteppingLast, SteppingWidth + 15);
    new ScreenKeyPreview(this, [this](QKeyEvent* event, QWidget*) { return keyPreview(event); });

    m_blinkTimer.setInterval(1000);
    m_stepTimer.setInterval(400);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] { blinkTick(); });
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { stepTick(); });

    // Centred on the primary screen; with no screen reported, the window stays where Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    frameChoice(StartChoice::StartGame);
    // Set directly because frameChoice does not touch the selection; the hint line already shows
    // this choice's text.
    m_selection = StartChoice::StartGame;
    m_choicePicture->setPixmap(choicePicture(StartChoice::StartGame));
    EnsureSavedFolder(m_paths.savedDir);
}

const QPixmap& StartScreen::choicePicture(StartChoice choice)
{
    // Drawn on first request and cached per choice; the size, two pixels less than the label's
    // each way, is read then and is not redrawn later.
    QPixmap& picture = m_choicePictures[Index(choice)];
    if (picture.isNull())
        picture = ChoicePicture(choice, m_choicePicture->size() - QSize(2, 2));
    return picture;
}

void StartScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The timers start on show and stop on hide, so the animation does not tick while the window
    // is hidden or closed.
    m_blinkTimer.start();
    m_stepTimer.start();
}

void StartScreen::hideEvent(QHideEvent* event)
{
    m_blinkTimer.stop();
    m_stepTimer.stop();
    QWidget::hideEvent(event);
}

PictureButton* StartScreen::choiceButton(StartChoice choice) const
{
    // Exit and any value not listed fall through to the exit button, so the function never returns
    // null.
    switch (choice) {
    case StartChoice::StartGame: return m_startButton;
    case StartChoice::HowToPlay: return m_howToPlayButton;
    case StartChoice::Exit: break;
    }
    return m_exitButton;
}

void StartScreen::frameChoice(StartChoice choice)
{
    m_framed = choice;
    const int top = ButtonTop[Index(choice)];
    // The frame reaches 120 beyond the button on each side and 100 above and below: for StartGame
    // (top 1620) it spans 1520 to 2170, 2640 wide.
    m_selectionFrame->setGeometry(TwipRect(ButtonLeft - 120, top - 100, ButtonWidth + 240, ButtonHeight + 200));
    // Lowered so it stays behind the buttons it surrounds.
    m_selectionFrame->lower();
}

void StartScreen::hovered(StartChoice choice)
{
    // Compared with the framed choice, so repeated moves over the same button do not redraw the
    // hint and picture.
    if (choice != m_framed)
        select(choice);
}

void StartScreen::select(StartChoice choice)
{
    frameChoice(choice);
    m_selection = choice;
    // Translated here, at display time, because the array holds the untranslated text.
    m_hintLine->setText(tr(HoverText[Index(choice)]));
    m_choicePicture->setPixmap(choicePicture(choice));
}

void StartScreen::startGame()
{
    // The buttons and frame are hidden and the loading line shown before the hand-over, so nothing
    // clickable is left while the menu is being built.
    m_loadingLabel->show();
    m_startButton->hide();
    m_exitButton->hide();
    m_howToPlayButton->hide();
    m_selectionFrame->hide();
    // No repaint of its own: the menu opens at once and covers the screen.
    if (onStartGame)
        onStartGame();
    // Closes whether or not onStartGame is set.
    close();
    // Stored on the next turn of the event loop, once the menu is up: writing the settings file
    // and waiting for the disk are no part of the way to it. The settings outlive this screen.
    QTimer::singleShot(0, qApp, [&settings = m_settings] { settings.setValue(SettingKey::DisplayConf, "2"); });
}

void StartScreen::openHelpPage()
{
    const std::filesystem::path page = m_paths.helpPageIn(WindowLanguage());
    const QString file = QString::fromStdString(page.string());
    // The error_code overload makes a failing check return false instead of throwing, so an
    // unreadable path gets the same "missing" message as an absent file.
    std::error_code ec;
    QString problem;
    if (!std::filesystem::is_regular_file(page, ec))
        problem = tr("The handbook is missing. It belongs here:");
    else if (!openUrl(QUrl::fromLocalFile(file)))
        problem = tr("No web browser could be opened. Open the handbook yourself:");
    else
        return;
    (new MessageBox(m_paths, tr("How to Play"), QStringLiteral("%1\r\n\r\n%2").arg(problem, file), this))->show();
}

void StartScreen::blinkTick()
{
    // Toggles once a second: one second shown, one second hidden.
    m_blinkSquare->setVisible(!m_blinkSquare->isVisible());
}

void StartScreen::stepTick()
{
    m_steppingLight->step();
}

bool StartScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Enter catches the pointer arriving; MouseMove is needed too, because after the arrow keys
    // move the selection away, the pointer may still be over a button and the next move selects
    // that button again.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (const StartChoice choice : Choices)
            if (watched == choiceButton(choice))
                hovered(choice);
    }
    // Never consumes the event, so the buttons still get their hover and click handling.
    return QWidget::eventFilter(watched, event);
}

bool StartScreen::keyPreview(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        select(PreviousChoice(m_selection));
        return true;
    case Qt::Key_Down:
        select(NextChoice(m_selection));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on "how to play" does nothing: the handbook opens by a click only.
        if (m_selection == StartChoice::StartGame)
            startGame();
        else if (m_selection == StartChoice::Exit)
            close();
        // Return and Enter are always consumed, even on "how to play", where they do nothing.
        return true;
    default:
        // Other keys are left for the rest of the screen.
        return false;
    }
}

void StartScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The grab is the pointer's offset from the window's top-left: pressing at (100, 50)
        // inside it means the window follows with its corner kept 100 left of and 50 above the
        // pointer.
        m_dragGrab = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void StartScreen::mouseMoveEvent(QMouseEvent* event)
{
    // Moves only while the left button is still held; a drag started elsewhere does nothing.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragGrab);
}

void StartScreen::mouseReleaseEvent(QMouseEvent*)
{
    // Any button's release ends the drag.
    m_dragging = false;
}

void StartScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    QLinearGradient fill(0, 0, 0, area.height());
    fill.setColorAt(0.0, QColor(12, 20, 16));
    fill.setColorAt(1.0, QColor(3, 6, 4));
    FillInBands(painter, area, fill);

    // A faint grid and scanlines, as on every panel of the game. What is as tall as the screen is
    // filled in bands (platform/BandedFill): the grid's upright lines as columns one pixel wide, the
    // pixels a line takes there, and the frames' sides.
    const QColor gridColour(62, 106, 238, 22);
    // Columns every 16 pixels starting at 16, so no grid line lies on the left or top edge.
    for (int x = 16; x < area.width(); x += 16)
        FillInBands(painter, QRect(x, 0, 1, area.height()), gridColour);
    painter.setPen(gridColour);
    for (int y = 16; y < area.height(); y += 16)
        painter.drawLine(0, y, area.width(), y);
    painter.setPen(QColor(255, 255, 255, 9));
    // Scanlines on every odd row, one pixel apart from the next.
    for (int y = 1; y < area.height(); y += 2)
        painter.drawLine(0, y, area.width(), y);

    // Outer frame at the window's edge and a second one 3 pixels inside it.
    FrameInBands(painter, area.adjusted(0, 0, -1, -1), Blue);
    FrameInBands(painter, area.adjusted(3, 3, -4, -4), QColor(51, 255, 102, 90));

    // Title.
    QFont title = GameFont(20.25, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    painter.setFont(title);
    const QRect titleRect = TwipRect(480, 300, 4200, 600);
    QColor glow = Green;
    glow.setAlpha(60);
    painter.setPen(glow);
    // The title is drawn four times, shifted one pixel left, right, up and down at alpha 60, then
    // once solid on top for the glow.
    for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        painter.drawText(titleRect.translated(offset), Qt::AlignLeft | Qt::AlignVCenter, "CORVEXIS");
    painter.setPen(Green);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, "CORVEXIS");

    QFont subtitle = GameFont(9.75, true);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    painter.setFont(subtitle);
    painter.setPen(Blue.lighter(140));
    painter.drawText(TwipRect(510, 900, 4200, 300), Qt::AlignLeft | Qt::AlignVCenter, "HACKER");
    painter.setPen(QColor(51, 255, 102, 120));
    // A rule across the screen, 480 in from each side.
    painter.drawLine(TwipPointToPixels(480, 1320), TwipPointToPixels(WidthTwips - 480, 1320));

    // The close mark over the invisible click area in the corner.
    const QRect close = m_closeCorner->geometry().adjusted(8, 8, -8, -8);
    // Antialiasing is turned on only here, so the grid, scanlines and frames above stay crisp and
    // only the close mark's diagonals are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(DimGreen, 2));
    painter.drawLine(close.topLeft(), close.bottomRight());
    painter.drawLine(close.topRight(), close.bottomLeft());
}
