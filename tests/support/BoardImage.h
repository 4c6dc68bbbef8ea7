// The board drawn through the real QPainter context into an image, for the pixel tests.
#pragma once

#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace board_image
{
// What the image holds wherever the board drew nothing.
inline const QColor kSentinel(255, 0, 255);
constexpr int kBoard = 378; // boxes 126, cells 42, slots 14 at 96 dpi

// The board drawn at (0, 0) with its full size into an image of logical size nSize x nSize at
// device pixel ratio nRatio.
inline QImage Render(CBoardWnd& board, int nRatio, int nSize = kBoard)
{
    QImage image(nSize * nRatio, nSize * nRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(nRatio);
    image.fill(kSentinel);
    QPainter painter(&image);
    CQtDC dc(painter, 96);
    board.DrawBoard(&dc, 0, 0, nSize, nSize);
    return image;
}
} // namespace board_image
