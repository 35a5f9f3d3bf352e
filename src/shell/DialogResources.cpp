// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DialogResources.h"

// The resources live in a static library: registering them by hand keeps the linker from
// dropping them as unreferenced.
static void registerDialogResources()
{
  static const bool registered = [] {
    Q_INIT_RESOURCE(dialogs);
    return true;
  }();
  Q_UNUSED(registered);
}

namespace qf {

QPixmap aboutBoxBackground(qreal devicePixelRatio)
{
  registerDialogResources();
  return QPixmap(devicePixelRatio > 1 ? QStringLiteral(":/dialogs/AboutBoxBackground@2x.png")
                                      : QStringLiteral(":/dialogs/AboutBoxBackground.png"));
}

QIcon applicationIcon()
{
  registerDialogResources();
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/dialogs/quillfern-%1.png").arg(size), QSize(size, size));
  return icon;
}

} // namespace qf
