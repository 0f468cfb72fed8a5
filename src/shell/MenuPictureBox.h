// A picture box of the start screen and the main menu: paints its picture stretched over its area,
// or black when the picture is missing, and reports mouse moves over its own background (not over
// its children) so a screen can drop its highlight there.
#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

class MenuPictureBox : public QWidget {
public:
    explicit MenuPictureBox(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return m_picture; }

    std::function<void()> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
};
