// SPDX-License-Identifier: GPL-3.0-or-later
// A picture box of the start screen and the main menu: paints its picture stretched over its area,
// or black when the picture is missing, and reports mouse moves over its own background (not over
// its children) so a screen can drop its highlight there.
#pragma once
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <functional>

class MenuPictureBox : public QWidget {
public:
    explicit MenuPictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The picture is read from `file` when it is first painted or asked for: a box the player
    // never opens costs neither the time to decode it nor the memory to hold it. A picture of the
    // file already read (decoded ahead) may come with it; it is kept until released.
    void setPictureFile(std::filesystem::path file, QPixmap alreadyRead = QPixmap());
    const QPixmap& picture() const;
    // Lets go of a picture read from its file, to be read again when next painted or asked for.
    void releasePicture();

    std::function<void()> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    mutable QPixmap m_picture;
    std::filesystem::path m_file;  // where the picture comes from, when it comes from a file
    mutable bool m_read = false;
};
