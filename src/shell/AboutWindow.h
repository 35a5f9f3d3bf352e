// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: name, version and release stage, tagline, copyright and the maker's web site.
#pragma once

#include "shell/UrlOpener.h"

#include <QDialog>
#include <QString>

namespace qf {

class AboutWindow : public QDialog {
  Q_OBJECT

public:
  explicit AboutWindow(UrlOpener openUrl = systemUrlOpener(), QWidget* parent = nullptr);

  // The six lines of the about text for a release stage (0 development, 1 alpha, 2 beta,
  // 3 final), a short version text and a copyright notice whose first five characters are dropped.
  static QString composeAboutText(int stageCode, const QString& shortVersion, const QString& copyright);

protected:
  void paintEvent(QPaintEvent* event) override;
};

} // namespace qf
