// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PreferencesWindow.h"

#include "settings/Preferences.h"
#include "shell/VersionCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qf {

namespace {

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption)
{
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setChecked(true);
  return box;
}

QComboBox* popup(QWidget* parent, const QString& name, const QStringList& rows)
{
  auto* menu = new QComboBox(parent);
  menu->setObjectName(name);
  menu->addItems(rows);
  return menu;
}

QFrame* separator(QWidget* parent, const QString& name)
{
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// A row number from the record. One outside the popup's rows (from a hand-edited file) shows
// the first row instead of an empty popup.
void setRow(QComboBox* menu, const SettingsPopup& popup, qint64 row)
{
  menu->setCurrentIndex(static_cast<int>(popup.shownRow(row)));
}

} // namespace

PreferencesWindow::PreferencesWindow(PreferencesRecord& preferences, QWidget* parent)
    : QDialog(parent), m_preferences(preferences)
{
  setObjectName(QStringLiteral("preferencesWindow"));
  setWindowTitle(tr("Quillfern Preferences"));
  setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowModality(Qt::WindowModal);
  setFixedSize(600, 468);

  auto* intro =
      new QLabel(tr("For each tab below, select your preferred default values. Each time you open Quillfern, "
                    "these values will be pre-selected. If you prefer to have Quillfern remember your most "
                    "recent selections, check the \"Use most recent settings\" box."),
                 this);
  intro->setObjectName(QStringLiteral("StaticText14"));
  intro->setWordWrap(true);

  m_useRecentCheckbox = checkBox(this, QStringLiteral("useRecentCheckbox"), tr("Use Most Recent Selections"));

  QStringList tabNames;
  for (const OperationInfo& operation : operations)
    tabNames << operation.captionText();
  m_defaultTabMenu = popup(this, QStringLiteral("defaultTabMenu"), tabNames);
  m_defaultLabel = new QLabel(tr("Default tab:"), this);
  m_defaultLabel->setObjectName(QStringLiteral("defaultLabel"));
  m_defaultLabel->setBuddy(m_defaultTabMenu);

  m_defaultsTabs = new QTabWidget(this);
  m_defaultsTabs->setObjectName(QStringLiteral("functionTab"));
  m_defaultsTabs->setAccessibleName(tr("Defaults of each tab"));
  m_pages.emplace(m_defaultsTabs, FormUse::Defaults);

  m_folderPopupDefault =
      popup(this, QStringLiteral("folderPopupDefault"), folderScopeCaptions());
  m_folderPopupDefault->setAccessibleName(tr("Folders"));

  m_versionCheckBox =
      checkBox(this, QStringLiteral("check4UpdatesCheckbox"), tr("Check for Quillfern Updates"));
  if (!versionCheckBuilt()) {
    // Still shown, so that the user sees why nothing is checked.
    m_versionCheckBox->setEnabled(false);
    m_versionCheckBox->setToolTip(tr("Updates come with your system's packages."));
  }

  // Return on a focused "Cancel" cancels; elsewhere it presses OK, the default button.
  auto* cancelButton = new QPushButton(tr("Cancel"), this);
  cancelButton->setObjectName(QStringLiteral("PrefCancelButton"));
  auto* okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName(QStringLiteral("PrefOKButton"));
  okButton->setDefault(true);

  auto* defaultRow = new QHBoxLayout;
  defaultRow->addWidget(m_defaultLabel);
  defaultRow->addWidget(m_defaultTabMenu);
  defaultRow->addStretch(1);

  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(m_versionCheckBox);
  bottomRow->addStretch(1);
  bottomRow->addWidget(cancelButton);
  bottomRow->addWidget(okButton);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 14, 20, 14);
  layout->setSpacing(6);
  layout->addWidget(intro);
  layout->addWidget(m_useRecentCheckbox);
  layout->addWidget(separator(this, QStringLiteral("Separator2")));
  layout->addLayout(defaultRow);
  layout->addWidget(m_defaultsTabs, 1);
  layout->addWidget(m_folderPopupDefault, 0, Qt::AlignLeft);
  layout->addWidget(separator(this, QStringLiteral("Separator1")));
  layout->addLayout(bottomRow);

  // The built state: most-recent mode, so everything below the box starts disabled.
  useRecentToggled();

  connect(m_useRecentCheckbox, &QCheckBox::toggled, this, &PreferencesWindow::useRecentToggled);
  connect(m_defaultsTabs, &QTabWidget::currentChanged, this, &PreferencesWindow::showTabDefaults);
  connect(m_folderPopupDefault, &QComboBox::currentIndexChanged, this,
          &PreferencesWindow::folderScopeDefaultChanged);
  // A mouse press counts as a change even before the click completes; a toggle from the keyboard
  // or an assistive tool counts too, so the box works without a mouse.
  m_versionCheckBox->installEventFilter(this);
  connect(m_versionCheckBox, &QCheckBox::clicked, this, [this] { m_versionCheckChanged = true; });
  connect(okButton, &QPushButton::clicked, this, &PreferencesWindow::takeEditsAndAccept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  openingStep();
}

void PreferencesWindow::openingStep()
{
  // The order matters: each control's change handler runs as it is set, and the digits popup
  // must come after the two number texts so that it ends on the record's row.
  const RenameSettings& s = m_preferences.settings;
  m_useRecentCheckbox->setChecked(s.useMostRecent);
  setRow(m_folderPopupDefault, folderScopePopup, s.renameOptionsPref);

  m_pages->show(s);

  setRow(m_defaultTabMenu, defaultTabPopup, s.defaultTab);
  const int shownBefore = m_defaultsTabs->currentIndex();
  m_defaultsTabs->setCurrentIndex(m_defaultTabMenu->currentIndex());
  // The panel opens with the focus in its tab's first control, also when that tab was already on show.
  if (m_defaultsTabs->currentIndex() == shownBefore)
    showTabDefaults();

  m_versionCheckBox->setChecked(versionCheckBuilt() &&
                                      m_preferences.nextVersionCheckTime != QLatin1String("0"));
}

void PreferencesWindow::useRecentToggled()
{
  const bool editable = !m_useRecentCheckbox->isChecked();
  m_defaultLabel->setEnabled(editable);
  m_defaultTabMenu->setEnabled(editable);
  m_defaultsTabs->setEnabled(editable);
  m_folderPopupDefault->setEnabled(editable);
}

void PreferencesWindow::showTabDefaults()
{
  m_pages->focusFirstControl(m_defaultsTabs->currentIndex(), Qt::TabFocusReason);
}

void PreferencesWindow::folderScopeDefaultChanged()
{
  // The rule holds for the tab on show, as in the main window.
  const OperationPage& page = (*m_pages)[m_defaultsTabs->currentIndex()];
  if (const std::string_view field = page.form().operation().inFoldersField; !field.empty())
    page.controlShowing(field)->setEnabled(entersFolders(m_folderPopupDefault->currentIndex()));
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_versionCheckBox && event->type() == QEvent::MouseButtonPress)
    m_versionCheckChanged = true;
  return QDialog::eventFilter(watched, event);
}

void PreferencesWindow::takeEditsAndAccept()
{
  RenameSettings& s = m_preferences.settings;
  s.useMostRecent = m_useRecentCheckbox->isChecked();
  s.renameOptionsPref = m_folderPopupDefault->currentIndex();

  m_pages->take(s);

  s.defaultTab = m_defaultTabMenu->currentIndex();

  if (m_versionCheckChanged && m_versionCheckBox->isEnabled()) {
    m_preferences.nextVersionCheckTime =
        m_versionCheckBox->isChecked() ? shortDateText(QDate::currentDate()) : QStringLiteral("0");
  }
  accept();
}

} // namespace qf
