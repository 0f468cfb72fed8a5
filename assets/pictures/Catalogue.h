// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the `id` folder that the generator draws: each has its file name, its size in
// pixels (the size of the control that shows it) and the routine that draws it.
#pragma once
#include <QPainter>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

struct Picture {
    std::string name;
    QSize size;
    std::function<void(QPainter&, const QSize&)> draw;
};

std::vector<Picture> MenuPictures();     // main menu: background, items, boxes, buttons
std::vector<Picture> ControlPictures();  // control center: play area, menus, trace lights, exit
std::vector<Picture> WindowPictures();   // tool windows, message box, end screen, small icons

// The launcher icon, square, at any size.
void DrawIcon(QPainter& p, const QSize& size);
