// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ItemChooser.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace qf {

ItemChooser systemItemChooser()
{
  return [](QWidget* parent, ChooseItems what) -> QList<QUrl> {
    // Addresses rather than texts: a native dialog hands over a name that is not valid UTF-8 with
    // its bytes percent-encoded, as a file manager's drop does.
    const QStringList localOnly = {QStringLiteral("file")};
    if (what == ChooseItems::Files)
      return QFileDialog::getOpenFileUrls(parent, QCoreApplication::translate("qf::ItemChooser", "Add Files"),
                                          {}, {}, nullptr, {}, localOnly);
    const QUrl folder = QFileDialog::getExistingDirectoryUrl(
        parent, QCoreApplication::translate("qf::ItemChooser", "Add Folders"), {}, QFileDialog::ShowDirsOnly,
        localOnly);
    return folder.isEmpty() ? QList<QUrl>() : QList<QUrl>{folder};
  };
}

} // namespace qf
