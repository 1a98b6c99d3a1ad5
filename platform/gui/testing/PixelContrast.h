// Reading a picture of a control as a person does: the mark it shows while it has the keyboard.
#pragma once

#include <QImage>
#include <QRect>

namespace ui {

// The second picture of a control shows a mark around the area that the first does not: on each
// side (the outer quarter of the area's height or width), pixels along at least a quarter of its
// length changed by a contrast of at least 3:1.
bool MarksAllAround(const QImage& before, const QImage& after, const QRect& area);

}  // namespace ui
