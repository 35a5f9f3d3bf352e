// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/UpdateAvailableWindow.h"

#include "settings/Preferences.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace qf {

namespace {

constexpr qint64 remindLaterSeconds = 604800; // one week

QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent)
{
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // Texts from the version document are shown as they are, never interpreted as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
  auto* result = new QPushButton(text, parent);
  result->setObjectName(name);
  // Return always means "Download Now", whichever button has the focus; Space presses the focused one.
  result->setAutoDefault(false);
  return result;
}

} // namespace

UpdateAvailableWindow::UpdateAvailableWindow(PreferencesRecord& preferences, const QString& productPage,
                                             UrlOpener openUrl, QWidget* parent)
    : QDialog(parent), m_preferences(preferences), m_productPage(productPage), m_openUrl(std::move(openUrl))
{
  setObjectName(QStringLiteral("updateAvailableWindow"));
  setWindowTitle(tr("Update Available"));
  setModal(true);
  setMinimumSize(600, 320);
  resize(600, 320);

  auto* headline =
      plainLabel(QStringLiteral("StaticText1"), tr("A new version of Quillfern is available!"), this);
  QFont bold = headline->font();
  bold.setBold(true);
  headline->setFont(bold);

  m_versionField = plainLabel(QStringLiteral("versionField"), QString(), this);
  m_versionField->setWordWrap(true);

  m_whatsNewArea = new QPlainTextEdit(this);
  m_whatsNewArea->setObjectName(QStringLiteral("WhatsNewArea"));
  m_whatsNewArea->setReadOnly(true);
  m_whatsNewArea->setFrameShape(QFrame::NoFrame);
  m_whatsNewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_whatsNewArea->setAccessibleName(tr("What's new"));
  // Tab moves on to the buttons instead of being swallowed by the read-only text.
  m_whatsNewArea->setTabChangesFocus(true);
  m_whatsNewArea->setBackgroundVisible(false);
  // Lines up with the labels above it.
  m_whatsNewArea->document()->setDocumentMargin(0);
  QPalette flat = m_whatsNewArea->palette();
  flat.setColor(QPalette::Base, palette().color(QPalette::Window));
  m_whatsNewArea->setPalette(flat);

  auto* warning = plainLabel(
      QStringLiteral("StaticText2"),
      tr("If you click \"Download Now\", Quillfern will quit before downloading the update."), this);
  warning->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  warning->setWordWrap(true);

  m_remindButton = button(QStringLiteral("ignoreButton1"), tr("Remind Later"), this);
  auto* ignoreButton = button(QStringLiteral("ignoreButton"), tr("Ignore Update"), this);
  auto* infoButton = button(QStringLiteral("infoButton"), tr("More Information"), this);
  auto* downloadButton = button(QStringLiteral("downloadButton"), tr("Download Now"), this);
  downloadButton->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_remindButton);
  buttons->addStretch(1);
  buttons->addWidget(ignoreButton);
  buttons->addWidget(infoButton);
  buttons->addWidget(downloadButton);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 18);
  layout->addWidget(headline);
  layout->addWidget(m_versionField);
  layout->addSpacing(4);
  layout->addWidget(m_whatsNewArea, 1);
  layout->addWidget(warning);
  layout->addSpacing(4);
  layout->addLayout(buttons);

  connect(downloadButton, &QPushButton::clicked, this, &UpdateAvailableWindow::downloadNow);
  connect(infoButton, &QPushButton::clicked, this, &UpdateAvailableWindow::showMoreInfo);
  connect(ignoreButton, &QPushButton::clicked, this, &UpdateAvailableWindow::ignoreThisVersion);
  connect(m_remindButton, &QPushButton::clicked, this, &UpdateAvailableWindow::remindLater);

  downloadButton->setFocus();
}

void UpdateAvailableWindow::setVersionText(const QString& text)
{
  m_versionField->setText(text);
}

void UpdateAvailableWindow::setWhatsNewText(const QString& text)
{
  m_whatsNewArea->setPlainText(text);
}

void UpdateAvailableWindow::keyPressEvent(QKeyEvent* event)
{
  // Escape answers "Remind Later"; only the close box leaves without an answer.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    m_remindButton->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void UpdateAvailableWindow::downloadNow()
{
  const QUrl address(m_downloadURL);
  if (isWebAddress(address))
    m_openUrl(address);
  m_quitApplication = true;
  accept();
}

void UpdateAvailableWindow::showMoreInfo()
{
  const QUrl address(m_productPage);
  if (isWebAddress(address))
    m_openUrl(address);
  accept();
}

void UpdateAvailableWindow::ignoreThisVersion()
{
  m_preferences.lastCheckedVersion = m_newVersion;
  accept();
}

void UpdateAvailableWindow::remindLater()
{
  const QDateTime later = QDateTime::currentDateTime().addSecs(remindLaterSeconds);
  m_preferences.nextVersionCheckTime = shortDateText(later.date());
  accept();
}

} // namespace qf
