#pragma once
// The picture's menu on the screen.

#include "program/view.h"

#include <functional>
#include <optional>

class QPoint;
class QWidget;

// Pops up `menu` at `globalPos` as a menu of `parent`, its entries as they come. Returns at
// once; `closed` is called once after the menu has closed, with
// the command chosen or none.
void PopUpPictureMenu(QWidget& parent, const program::PictureMenu& menu, const QPoint& globalPos,
                      std::function<void(std::optional<program::PictureCommandId>)> closed);
