// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the dialogs and the application's icon, kept in resources/dialogs.qrc.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace qf {

// The about box's backdrop, at double resolution on screens that use it.
QPixmap aboutBoxBackground(qreal devicePixelRatio);
QIcon applicationIcon();

} // namespace qf
