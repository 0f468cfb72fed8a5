#include "ui/common/ToolWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <algorithm>

#include "platform/GameFont.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"

namespace {

constexpr int CloseAllIntervalMs = 100;

// The close cross: a small X drawn in the chrome's blue, brighter under the mouse.
QPixmap CrossPicture(const QSize& size, const QColor& colour)
{
    QPixmap pixmap = CanvasPixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF box = QRectF(QPoint(), size).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    return pixmap;
}

enum class CornerGlyph { Cascade, TopRight, BottomLeft, BottomRight };

// The small marks under the invisible corner hot spots: two stacked frames for the cascade, an
// arrow into the corner each snap goes to.
void DrawCornerGlyph(QPainter& painter, const QRect& place, CornerGlyph glyph)
{
    const QRectF box = QRectF(place).adjusted(3.5, 3.5, -3.5, -3.5);
    painter.setPen(QPen(QColor(110, 150, 240, 200), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (glyph == CornerGlyph::Cascade) {
        const double step = box.width() / 3.0;
        painter.drawRect(QRectF(box.left(), box.top(), box.width() - step, box.height() - step));
        painter.drawRect(QRectF(box.left() + step, box.top() + step, box.width() - step, box.height() - step));
        return;
    }
    QPointF corner;
    QPointF from;
    switch (glyph) {
    case CornerGlyph::TopRight: corner = box.topRight(); from = box.bottomLeft(); break;
    case CornerGlyph::BottomLeft: corner = box.bottomLeft(); from = box.topRight(); break;
    default: corner = box.bottomRight(); from = box.topLeft(); break;
    }
    painter.drawLine(from, corner);
    const double arm = box.width() * 0.55;
    const double dx = from.x() < corner.x() ? -arm : arm;
    const double dy = from.y() < corner.y() ? -arm : arm;
    painter.drawLine(corner, corner + QPointF(dx, 0));
    painter.drawLine(corner, corner + QPointF(0, dy));
}

} // namespace

ToolWindow::ToolWindow(GameSession& session, const ToolWindowOptions& options, QWidget* screen)
    : FloatingWindow(screen ? screen : session.Screen(), options.widthTwips, options.heightTwips),
      m_session(session),
      m_state(session.State()),
      m_keys(options.keys),
      m_closeAll(options.closeAllTimer),
      m_cascade(options.cascade ? options.cascade : &session.Cascade())
{
    // Ready before registering: a window opened while the close-all flag is set starts it at once.
    Timer1.setInterval(CloseAllIntervalMs);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &ToolWindow::Timer1_Timer);
    session.AddToolWindow(this);
    if (!options.background.empty())
        SetBackground(LoadPicture(m_state.paths.AssetFile(options.background)));
    BuildChrome(options.heading);
    SetClosesToolMenus(options.toolMenuClosing == ToolMenuClosing::On);
    connect(this, &FloatingWindow::toolMenusToClose, this, [this] { m_session.CloseToolMenus(); });

    if (options.placement == ToolPlacement::Cascade)
        CascadeHere();
    else
        CentreOnScreen();
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::BuildChrome(const QString& heading)
{
    // Places for a 3765 x 3465 window, kept at the same distance from the right and bottom edges
    // for other sizes; tools whose layout differs move them.
    const int w = PixelsToTwips(width());
    const int h = PixelsToTwips(height());

    Head = new QLabel(heading, this);
    Head->setObjectName("Head");
    Head->setGeometry(TwipRect(360, 120, w - 1110, 255));
    Head->setFont(GameFont(9.75, true));
    Head->setStyleSheet("color: white; background: transparent;");
    Head->setAlignment(Qt::AlignCenter);

    closeHotArea = new HotSpot(this);
    closeHotArea->setObjectName("closeHotArea");
    closeHotArea->setGeometry(TwipRect(w - 405, 0, 495, 495));
    connect(closeHotArea, &HotSpot::clicked, this, &QWidget::close);

    Image5 = new PictureButton(this);
    Image5->setObjectName("Image5");
    Image5->setGeometry(TwipRect(w - 285, 160, 135, 150));
    Image5->SetPicture(CrossPicture(Image5->size(), QColor(140, 170, 240)));
    Image5->SetHoverPicture(CrossPicture(Image5->size(), QColor(128, 255, 128)));
    Image5->SetPressedOffset(false);
    connect(Image5, &PictureButton::clicked, this, &QWidget::close);

    Image6 = new PictureButton("CLOSE", this);
    Image6->setObjectName("Image6");
    Image6->setGeometry(TwipRect(w - 1005, h - 465, 825, 300));
    connect(Image6, &PictureButton::clicked, this, &QWidget::close);

    Image2 = new HotSpot(this);
    Image2->setObjectName("Image2");
    Image2->setGeometry(TwipRect(120, 120, 225, 225));
    connect(Image2, &HotSpot::clicked, this, &ToolWindow::CascadeHere);

    Image1 = new HotSpot(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(TwipRect(360, 120, 225, 225));
    connect(Image1, &HotSpot::clicked, this, &ToolWindow::SnapToTopRight);

    Image4 = new HotSpot(this);
    Image4->setObjectName("Image4");
    Image4->setGeometry(TwipRect(120, h - 385, 225, 225));
    connect(Image4, &HotSpot::clicked, this, &ToolWindow::SnapToBottomLeft);

    Image3 = new HotSpot(this);
    Image3->setObjectName("Image3");
    Image3->setGeometry(TwipRect(360, h - 385, 225, 225));
    connect(Image3, &HotSpot::clicked, this, &ToolWindow::SnapToBottomRight);
}

TwipPoint ToolWindow::WorkAreaOriginTwips() const
{
    return m_session.WorkAreaOrigin(parentWidget());
}

void ToolWindow::Timer1_Timer()
{
    Timer1.stop();
    if (m_state.closeAllTools)
        close();
}

void ToolWindow::CloseAllRequested()
{
    if (m_closeAll == CloseAllTimer::On && !Timer1.isActive())
        Timer1.start();
}

void ToolWindow::CascadeHere()
{
    MoveToTwips(CascadeWindow(*m_cascade, WorkAreaOriginTwips()));
}

void ToolWindow::SnapToTopRight()
{
    MoveToTwips(SnapTopRight(GeometryTwips(), WorkAreaOriginTwips()));
}

void ToolWindow::SnapToBottomRight()
{
    MoveToTwips(SnapBottomRight(GeometryTwips(), WorkAreaOriginTwips()));
}

void ToolWindow::SnapToBottomLeft()
{
    MoveToTwips(SnapBottomLeft(GeometryTwips(), WorkAreaOriginTwips()));
}

void ToolWindow::paintEvent(QPaintEvent* event)
{
    FloatingWindow::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::pair<HotSpot*, CornerGlyph> spots[] = {{Image2, CornerGlyph::Cascade},
                                                      {Image1, CornerGlyph::TopRight},
                                                      {Image4, CornerGlyph::BottomLeft},
                                                      {Image3, CornerGlyph::BottomRight}};
    // Where the heading's text actually lies: a mark never sits under a left-aligned heading.
    QRect headingText;
    if (Head && Head->isVisible() && !Head->text().isEmpty()) {
        const QRect area = Head->geometry();
        headingText = QStyle::alignedRect(Qt::LeftToRight, Head->alignment(),
                                          Head->fontMetrics().size(0, Head->text()), area);
    }
    for (const auto& [spot, glyph] : spots)
        if (spot && spot->isVisible() && !spot->geometry().intersects(headingText))
            DrawCornerGlyph(painter, spot->geometry(), glyph);
    // A small frame around the close cross.
    if (Image5 && Image5->isVisible()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QColor(64, 120, 204, 200));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(Image5->geometry().adjusted(-4, -4, 3, 3));
    }
}

bool ToolWindow::KeyPreview(QKeyEvent* event)
{
    if (m_keys == ToolKeys::EscCloses && event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

void ToolWindow::DragFinished()
{
    const WindowRect place = GeometryTwips();
    const TwipPoint origin = WorkAreaOriginTwips();
    MoveToTwips({ClampWindowLeft(place, origin), ClampWindowTop(place, origin)});
}
