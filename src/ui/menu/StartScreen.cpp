#include "ui/menu/StartScreen.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QUrl>

#include "persist/SavedAgents.h"
#include "platform/GameFont.h"
#include "platform/GameSettings.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/menu/MenuNavigation.h"
#include "ui/common/MessageBox.h"
#include "ui/common/PictureButton.h"

namespace {

constexpr int WidthTwips = 5115;
constexpr int HeightTwips = 4245;
constexpr int ButtonLeft = 480;
constexpr std::array<int, 4> ButtonTop{0, 1620, 2280, 2940};
constexpr int ButtonWidth = 2400;
constexpr int ButtonHeight = 450;
constexpr int Shape3Home = 4190;
constexpr int Shape3LastLeft = 4340;
constexpr int Shape3Width = 60;

const QColor Green(51, 255, 102);
const QColor DimGreen(28, 138, 58);
const QColor Blue = VbColor(0x00EE6A3E);

const std::array<QString, 4> HoverText{QString(), "// Start the game", "// Learn how to play", "// Exit"};

// The three pictures Image4 shows, drawn in the screen's own style: a prompt, a question mark and
// a power sign, glowing green on black.
QPixmap ChoicePicture(int choice, const QSize& size)
{
    QPixmap pixmap = CanvasPixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(QPoint(), size).adjusted(6, 6, -6, -6);

    for (int glow = 3; glow >= 0; --glow) {
        QColor colour = glow == 0 ? Green : Green;
        colour.setAlpha(glow == 0 ? 255 : 40);
        QPen pen(colour, 3 + glow * 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        switch (choice) {
        case 1: {
            QPainterPath prompt;
            prompt.moveTo(area.left() + area.width() * 0.18, area.top() + area.height() * 0.28);
            prompt.lineTo(area.left() + area.width() * 0.46, area.center().y());
            prompt.lineTo(area.left() + area.width() * 0.18, area.top() + area.height() * 0.72);
            painter.drawPath(prompt);
            painter.drawLine(QPointF(area.left() + area.width() * 0.54, area.top() + area.height() * 0.74),
                             QPointF(area.left() + area.width() * 0.84, area.top() + area.height() * 0.74));
            break;
        }
        case 2: {
            QPainterPath mark;
            const QRectF arc(area.left() + area.width() * 0.3, area.top() + area.height() * 0.12,
                             area.width() * 0.4, area.height() * 0.36);
            mark.arcMoveTo(arc, 160);
            mark.arcTo(arc, 160, -250);
            mark.lineTo(area.center().x(), area.top() + area.height() * 0.64);
            painter.drawPath(mark);
            painter.drawPoint(QPointF(area.center().x(), area.top() + area.height() * 0.84));
            break;
        }
        default: {
            const QRectF ring = area.adjusted(area.width() * 0.16, area.height() * 0.2, -area.width() * 0.16,
                                              -area.height() * 0.12);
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
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(TwipsToPixels(WidthTwips), TwipsToPixels(HeightTwips));
    setFocusPolicy(Qt::StrongFocus);

    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setStyleSheet("QFrame { border: 1px solid #33ff66; background: rgba(51, 255, 102, 18); }");
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const std::array<QString, 4> captions{QString(), "START GAME", "HOW TO PLAY", "EXIT"};
    for (int choice = 1; choice <= StartChoiceCount; ++choice) {
        auto* button = new PictureButton(captions[static_cast<std::size_t>(choice)], this);
        button->setGeometry(TwipRect(ButtonLeft, ButtonTop[static_cast<std::size_t>(choice)], ButtonWidth,
                                     ButtonHeight));
        button->setMouseTracking(true);
        button->installEventFilter(this);
        if (choice == 1)
            Command1 = button;
        else if (choice == 2)
            Command3 = button;
        else
            Command2 = button;
    }
    Command1->setObjectName("Command1");
    Command3->setObjectName("Command3");
    Command2->setObjectName("Command2");
    Command3->setPressedOffset(false);
    connect(Command1, &PictureButton::clicked, this, [this] { StartGamenOw(); });
    connect(Command3, &PictureButton::clicked, this, [this] { OpenHelpPage(); });
    connect(Command2, &PictureButton::clicked, this, &QWidget::close);

    Image4 = new QLabel(this);
    Image4->setObjectName("Image4");
    Image4->setGeometry(TwipRect(3300, 1560, 1380, 1380));
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setStyleSheet("background: #030604; border: 1px solid #3e6aee;");
    for (int choice = 1; choice <= StartChoiceCount; ++choice)
        m_choicePicture[static_cast<std::size_t>(choice)] = ChoicePicture(choice, Image4->size() - QSize(2, 2));

    Label3 = new QLabel("// Start the game", this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(TwipRect(480, 3540, 4200, 285));
    Label3->setFont(GameFont(9.75, true));
    Label3->setStyleSheet("color: #33ff66; background: transparent;");

    ll = new QLabel("LOADING...", this);
    ll->setObjectName("ll");
    ll->setGeometry(TwipRect(0, 2040, WidthTwips, 480));
    ll->setFont(GameFont(15.75, true));
    ll->setAlignment(Qt::AlignCenter);
    ll->setStyleSheet("color: #33ff66; background: transparent;");
    ll->hide();

    Label2 = new HotSpot(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(TwipRect(WidthTwips - 420, 0, 420, 420));
    Label2->setCursor(Qt::PointingHandCursor);
    connect(Label2, &HotSpot::clicked, this, &QWidget::close);

    Shape2 = new QWidget(this);
    Shape2->setGeometry(TwipRect(3880, 3960, Shape3Width, 105));
    Shape2->setStyleSheet("background: white;");
    Shape3 = new QWidget(this);
    Shape3->setGeometry(TwipRect(Shape3Home, 3960, Shape3Width, 105));
    Shape3->setStyleSheet("background: #33ff66;");
    m_stepLight = std::make_unique<SteppingLight>(Shape3, Shape3Home, Shape3LastLeft, Shape3Width + 15);
    new ScreenKeyPreview(this, [this](QKeyEvent* event, QWidget*) { return keyPreview(event); });

    Timer1.setInterval(1000);
    Timer2.setInterval(400);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    SetXt(1);
    m_selection = 1;
    Image4->setPixmap(m_choicePicture[1]);
    EnsureSavedFolder(m_paths.savedDir);
}

void StartScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Timer1.start();
    Timer2.start();
}

void StartScreen::hideEvent(QHideEvent* event)
{
    Timer1.stop();
    Timer2.stop();
    QWidget::hideEvent(event);
}

PictureButton* StartScreen::Choice(int choice) const
{
    return choice == 1 ? Command1 : choice == 2 ? Command3 : Command2;
}

void StartScreen::StatX(int choice)
{
    if (choice >= 1 && choice <= StartChoiceCount)
        Label3->setText(HoverText[static_cast<std::size_t>(choice)]);
}

void StartScreen::SetXt(int choice)
{
    if (choice < 1 || choice > StartChoiceCount)
        return;
    m_framed = choice;
    const auto top = ButtonTop[static_cast<std::size_t>(choice)];
    Shape1->setGeometry(TwipRect(ButtonLeft - 120, top - 100, ButtonWidth + 240, ButtonHeight + 200));
    Shape1->lower();
}

void StartScreen::SetOpt(const QString& value)
{
    m_settings.setValue(SettingKey::DisplayConf, value);
}

void StartScreen::Hovered(int choice)
{
    if (choice != m_framed)
        Select(choice);
}

void StartScreen::Select(int choice)
{
    // The frame, the hint line and the picture always describe the same choice, whether the mouse
    // or the arrow keys picked it.
    SetXt(choice);
    m_selection = choice;
    StatX(choice);
    Image4->setPixmap(m_choicePicture[static_cast<std::size_t>(choice)]);
}

void StartScreen::StartGamenOw()
{
    SetOpt("2");
    ll->show();
    Command1->hide();
    Command2->hide();
    Command3->hide();
    Shape1->hide();
    repaint();
    if (onStartGame)
        onStartGame();
    close();
}

void StartScreen::OpenHelpPage()
{
    const QString file = QString::fromStdString(m_paths.helpPage.string());
    std::error_code ec;
    QString problem;
    if (!std::filesystem::is_regular_file(m_paths.helpPage, ec))
        problem = "The handbook is missing. It belongs here:";
    else if (!openUrl(QUrl::fromLocalFile(file)))
        problem = "No web browser could be opened. Open the handbook yourself:";
    else
        return;
    (new MessageBox(m_paths, "How to Play", problem + "\r\n\r\n" + file, this))->show();
}

void StartScreen::Timer1_Timer()
{
    Shape2->setVisible(!Shape2->isVisible());
}

void StartScreen::Timer2_Timer()
{
    m_stepLight->step();
}

bool StartScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (int choice = 1; choice <= StartChoiceCount; ++choice)
            if (watched == Choice(choice))
                Hovered(choice);
    }
    return QWidget::eventFilter(watched, event);
}

bool StartScreen::keyPreview(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        Select(PreviousSelection(m_selection, StartChoiceCount));
        return true;
    case Qt::Key_Down:
        Select(NextSelection(m_selection, StartChoiceCount));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_selection == 1)
            StartGamenOw();
        else if (m_selection == 3)
            close();
        return true;
    default:
        return false;
    }
}

void StartScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragGrab = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void StartScreen::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragGrab);
}

void StartScreen::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

void StartScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    QLinearGradient fill(0, 0, 0, area.height());
    fill.setColorAt(0.0, QColor(12, 20, 16));
    fill.setColorAt(1.0, QColor(3, 6, 4));
    painter.fillRect(area, fill);

    // A faint grid and scanlines, as on every panel of the game.
    painter.setPen(QColor(62, 106, 238, 22));
    for (int x = 16; x < area.width(); x += 16)
        painter.drawLine(x, 0, x, area.height());
    for (int y = 16; y < area.height(); y += 16)
        painter.drawLine(0, y, area.width(), y);
    painter.setPen(QColor(255, 255, 255, 9));
    for (int y = 1; y < area.height(); y += 2)
        painter.drawLine(0, y, area.width(), y);

    painter.setPen(Blue);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(51, 255, 102, 90));
    painter.drawRect(area.adjusted(3, 3, -4, -4));

    // Title.
    QFont title = GameFont(20.25, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    painter.setFont(title);
    const QRect titleRect = TwipRect(480, 300, 4200, 600);
    QColor glow = Green;
    glow.setAlpha(60);
    painter.setPen(glow);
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
    painter.drawLine(TwipPointToPixels(480, 1320), TwipPointToPixels(WidthTwips - 480, 1320));

    // The close mark over the invisible click area in the corner.
    const QRect close = Label2->geometry().adjusted(8, 8, -8, -8);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(DimGreen, 2));
    painter.drawLine(close.topLeft(), close.bottomRight());
    painter.drawLine(close.topRight(), close.bottomLeft());
}
