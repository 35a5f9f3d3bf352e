// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutWindow.h"

#include "BuildInfo.h"
#include "shell/DialogResources.h"
#include "text/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qf {

QString AboutWindow::composeAboutText(int stageCode, const QString& shortVersion, const QString& copyright)
{
  QString stage;
  switch (stageCode) {
  case 0:
    stage = tr("Development ");
    break;
  case 1:
    stage = tr("Alpha ");
    break;
  case 2:
    stage = tr("Beta ");
    break;
  default:
    break;
  }
  const QStringList lines = {
      QStringLiteral("Quillfern!"),       stage + shortVersion,     QString(),
      tr("A better way to batch-rename"), tr("files and folders."), text::charsFrom(copyright, 6),
  };
  return lines.join(QLatin1Char('\n'));
}

AboutWindow::AboutWindow(UrlOpener openUrl, QWidget* parent) : QDialog(parent)
{
  setObjectName(QStringLiteral("AboutWindow"));
  setWindowTitle(tr("About Quillfern"));
  setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(345, 200);

  auto* aboutText = new QLabel(this);
  aboutText->setObjectName(QStringLiteral("aboutText"));
  aboutText->setTextFormat(Qt::PlainText);
  aboutText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  aboutText->setFixedWidth(305);
  aboutText->setText(composeAboutText(build::stageCode, QString::fromLatin1(build::shortVersion),
                                      QString::fromUtf8(build::copyright)));

  const QString site = QString::fromUtf8(build::makerUrl);
  auto* link = new QLabel(this);
  link->setObjectName(QStringLiteral("StaticText2"));
  link->setAlignment(Qt::AlignHCenter);
  link->setFixedWidth(305);
  link->setTextFormat(Qt::RichText);
  link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(site.toHtmlEscaped(), site.toHtmlEscaped()));
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  link->setOpenExternalLinks(false);
  link->setAccessibleName(tr("Quillfern web site"));
  connect(link, &QLabel::linkActivated, this, [openUrl, site] {
    const QUrl address(site);
    if (isWebAddress(address))
      openUrl(address);
  });

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("PushButton1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  buttonRow->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 14, 14, 12);
  layout->setSpacing(4);
  layout->addWidget(aboutText, 0, Qt::AlignHCenter);
  layout->addWidget(link, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  layout->addLayout(buttonRow);

  ok->setFocus();
}

void AboutWindow::paintEvent(QPaintEvent* event)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), aboutBoxBackground(devicePixelRatioF()));
  QDialog::paintEvent(event);
}

} // namespace qf
