// SPDX-License-Identifier: GPL-3.0-or-later
// How the program asks the user for files or folders to add to the list: the platform's file
// dialog. The File menu takes one of these so that tests can answer in the dialog's place.
#pragma once

#include <QList>
#include <QUrl>

#include <functional>

class QWidget;

namespace qf {

enum class ChooseItems { Files, Folders };

// The chosen items as file addresses, whose paths keep the names' bytes; none when cancelled.
using ItemChooser = std::function<QList<QUrl>(QWidget* parent, ChooseItems what)>;

ItemChooser systemItemChooser();

} // namespace qf
